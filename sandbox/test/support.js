import { Clock } from '../core/clock.js';
import { CTOS, GTOC, STOC } from '../core/codes.js';
import { tokenFor } from '../core/members.js';
import { Random } from '../core/random.js';
import { DAY } from '../core/units.js';
import { openRoom } from '../services/index.js';

export const newRoom = (seed = 1) =>
    openRoom({ clock: new Clock(Date.parse('2026-03-04T12:00:00Z')), random: new Random(seed) });

/** A signed-in player without a socket. `ask` returns the reply's envelope, if there is one. */
export function signIn(room, name) {
    const inbox = [];
    const connection = { account: null, send: (envelope) => inbox.push(JSON.parse(JSON.stringify(envelope))) };
    const ask = (request, data = null) => {
        const before = inbox.length;
        room.handle(connection, { ctos: CTOS[request], data });
        return inbox.slice(before).find(({ stoc }) => stoc === STOC[`S${request.slice(1)}`]);
    };
    ask('C_LOGIN', { passtoken: tokenFor(name) });
    ask('C_CREATE_ACCOUNT', {});
    ask('C_AUTH', ask('C_LOGIN', { passtoken: tokenFor(name) }).data);
    const events = (event) => inbox.filter(({ stoc, data }) => stoc === STOC.S_NOTI_GAME && data.gtoc === GTOC[event])
        .map(({ data }) => data.pack);
    return { account: connection.account, inbox, ask, events };
}

export const command = (room, name, args) => room.commands.get(name)(args);

/** Fires timer after timer until `isDone()`, for at most a day of the room's time. */
export function runUntil(room, isDone) {
    const limit = room.clock.now() + DAY;
    while (!isDone()) {
        if (room.clock.now() > limit) throw new Error('it never happened');
        room.clock.advance(room.clock.untilNextTimer());
    }
}

// Hold'em and Omaha, as one game of the room.
import { GAME_TYPE, SUB_TYPE } from '../core/codes.js';
import { CashTable } from './cash_table.js';
import { controlCommands } from './control.js';
import { Records } from './records.js';
import { tableRequests } from './requests.js';
import { tournamentRequests } from './tournament/requests.js';
import { Schedule } from './tournament/schedule.js';

// The gold tables that are always there, as [channel, house players].
const GOLD_TABLES = [
    [10604, 4], [10605, 3], [10606, 5], [10608, 4], [10610, 2], [10616, 7], [10618, 6], [10619, 5], [10621, 8],
    [10624, 3], [10629, 5], [10631, 4], [10635, 3],
];

class Poker {
    /** By table id. */
    tables = new Map();

    constructor(room) {
        this.room = room;
        this.records = new Records(room);
        this.schedule = new Schedule(this);
    }

    tablesIn(channel) {
        return [...this.tables.values()].filter((table) => table.cid === channel.cid);
    }

    /** A cash table with its house players already seated. */
    openTable(channel, { crowd = channel.seat_max - 2, ...options } = {}) {
        const table = new CashTable(this, channel, { crowd, ...options });
        while (table.seats.length < crowd) table.seatHousePlayer();
        return table;
    }
}

export function install(room) {
    const poker = new Poker(room);
    for (const [cid, crowd] of GOLD_TABLES) poker.openTable(room.channels.get(cid), { crowd, permanent: true });
    for (const channel of room.channels.values()) {
        const isRing = [SUB_TYPE.ring, SUB_TYPE.omahaRing].includes(channel.sub_type);
        if (isRing) poker.openTable(channel, { permanent: true });
    }

    room.addGame({
        gameType: GAME_TYPE.holdem,
        requests: tableRequests(poker),
        findTable: (tid) => poker.tables.get(tid),
        listTables: (channel) => poker.tablesIn(channel).map(({ tid, seats }) => ({ tid, userCnt: seats.length })),
        restoreList: (account) => [...poker.tables.values()]
            .filter((table) => table.seatOf(account) && table.isStillIn(table.seatOf(account)))
            .map(({ subType, cid, tid, pass = '' }) =>
                ({ sub_type: subType, cuid: String(cid), tid, password: String(pass) })),
    });
    room.on({ ...tournamentRequests(poker), ...poker.records.requests });
    room.control(controlCommands(poker));
    room.events.on('disconnected', (account) => {
        for (const table of poker.tables.values()) table.disconnect(account);
    });
}

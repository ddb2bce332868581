// The interface by which tests steer the sandbox: one JSON line in, one JSON line out. See README.md.
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { CTOS, ERR, GTOC, PROPERTY, STOC } from './core/codes.js';
import { faults } from './core/log.js';
import { memberNamed, tokenFor } from './core/members.js';

const codeOf = (table, nameOrNumber) => (typeof nameOrNumber === 'string' ? table[nameOrNumber] : nameOrNumber);

function connectionCommands(room, sockets) {
    const addressed = ({ name, socket }) => [...sockets.connections.values()].filter((connection) =>
        (!socket || connection.id === socket) && (!name || connection.account === room.accountNamed(name)));

    const forEach = (action) => async (args) => {
        const connections = addressed(args);
        for (const connection of connections) await action(connection, args);
        return { count: connections.length };
    };

    return {
        step({ ms = 0 }) {
            room.clock.advance(ms);
            const reply = { now: room.clock.now(), open: [], emitted: {}, pings: {}, frames: {} };
            for (const { id, emitted, pings, frames } of sockets.connections.values()) {
                reply.open.push(id);
                reply.emitted[id] = emitted;
                reply.pings[id] = pings;
                reply.frames[id] = frames;
            }
            return { ...reply, nextTimerMs: room.clock.untilNextTimer(), faults };
        },
        send: forEach((connection, { stoc, err, data }) =>
            connection.send({ stoc: codeOf(STOC, stoc), err: codeOf(ERR, err), data })),
        event: forEach((connection, { gtoc, pack }) =>
            connection.send({ stoc: STOC.S_NOTI_GAME, data: { gtoc: codeOf(GTOC, gtoc), pack } })),
        raw: forEach((connection, { frame, counted }) => {
            if (counted) connection.emitted++;
            return connection.sendFrame(frame);
        }),
        drop: forEach((connection) => connection.drop()),
        kick: forEach((connection, { type = 0, msg = '' }) =>
            connection.send({ stoc: STOC.S_DESTORY, data: { type, msg } })),
        close: forEach((connection) => connection.close()),
        heartbeat: forEach((connection, { on }) => (connection.sendsPings = on)),
        accept({ on }) {
            sockets.acceptsConnections = on;
        },
    };
}

function requestCommands(room) {
    const plans = [];
    let requests = [];
    const plan = (answer) => (args) => {
        plans.push({ ctos: codeOf(CTOS, args.ctos), times: args.times ?? 1, answer: (it) => answer(it, args) });
    };

    room.intercept = (request, packet) => {
        const { name, connection, account } = request;
        requests.push({ request: name, socket: connection.id, nick: account?.nick, ...packet });
        const planned = plans.find((entry) => entry.ctos === packet.ctos && entry.times > 0);
        if (!planned) return false;
        planned.times--;
        planned.answer(request);
        return true;
    };

    return {
        refuse: plan((request, { err }) => request.fail(codeOf(ERR, err))),
        answer: plan((request, { data }) => request.reply(data)),
        ignore: plan(() => {}),
        requests({ ctos, clear }) {
            const found = requests.filter((entry) => ctos === undefined || entry.ctos === codeOf(CTOS, ctos));
            if (clear) requests = [];
            return { requests: found };
        },
    };
}

function accountCommands(room) {
    return {
        token: ({ name }) => ({ token: tokenFor(name) }),

        account({ name, gold, chip, ruby, properties = {}, tickets = [], items = [], gifts = [], ...rest }) {
            const { uuid, email } = memberNamed(name);
            const account = room.accounts.byUuid(uuid) ??
                Object.assign(room.accounts.create({ uuid, email, nick: name }), { hasChosenNick: true });
            for (const field of ['nick', 'avatar', 'hasChosenNick', 'blockedUntil', 'otp', 'safe']) {
                if (field in rest) account[field] = rest[field];
            }
            for (const list of rest.empty ?? []) account[list].length = 0;
            const balances = { [PROPERTY.gold]: gold, [PROPERTY.chip]: chip, [PROPERTY.ruby]: ruby, ...properties };
            for (const [pid, amount] of Object.entries(balances)) {
                if (amount !== undefined) account.setBalance(Number(pid), amount);
            }
            tickets.forEach((itemId) => account.giveTicket(itemId));
            items.forEach((itemId) => account.giveItem(itemId));
            gifts.forEach((gift) => account.addGift(gift));
            rest.messages?.forEach((message) => account.addMessage(message));
            const { connection, ...state } = account;
            return {
                ...state, token: tokenFor(name), online: Boolean(connection), gold: account.gold,
                chip: account.balance(PROPERTY.chip), ruby: account.balance(PROPERTY.ruby),
            };
        },
    };
}

/** Serves commands until standard input closes. */
export async function serveControl(room, sockets) {
    room.control({ ...connectionCommands(room, sockets), ...requestCommands(room), ...accountCommands(room) });
    room.control({ faults: () => ({ faults }) });

    const hasCaughtUp = ({ sent = {}, closed = [] }) =>
        Object.entries(sent).every(([id, count]) => (sockets.connections.get(id)?.handled ?? count) >= count) &&
        !closed.some((id) => sockets.connections.has(id));

    async function run(line) {
        const args = JSON.parse(line);
        const command = room.commands.get(args.cmd);
        if (!command) throw new Error(`unknown command ${args.cmd}`);
        while (!hasCaughtUp(args)) await once(sockets, 'progress');
        return JSON.stringify({ ok: true, ...(await command(args)) });
    }

    // Leave at once, even if a command is waiting for packets that will never come.
    const lines = createInterface({ input: process.stdin }).on('close', () => setImmediate(process.exit));
    for await (const line of lines) {
        const reply = await run(line).catch((error) => JSON.stringify({ ok: false, error: error.message }));
        process.stdout.write(`${reply}\n`);
    }
}

import { EventEmitter } from 'node:events';
import { Accounts } from './accounts.js';
import { channels } from './channels.js';
import { CTOS, ERR, STOC } from './codes.js';
import { log, reportFault } from './log.js';
import { memberNamed } from './members.js';
import { Refusal, refuse } from './refusal.js';

const REQUEST_NAMES = new Map(Object.entries(CTOS).map(([name, code]) => [code, name]));
const BEFORE_AUTH = new Set(['C_LOGIN', 'C_CREATE_ACCOUNT', 'C_AUTH']);

/** What the services share, and the router that hands each request to one of them. It knows no socket. */
export class Room {
    events = new EventEmitter().setMaxListeners(0);
    accounts = new Accounts(this);
    channels = channels;
    games = [];
    commands = new Map();
    /** Where the room's own web pages are, once the server listens. */
    webAddress = '';
    /** Sees each request first, and returns true to keep it from its handler. */
    intercept = () => false;
    #handlers = new Map();
    #counters = new Map();

    constructor({ clock, random }) {
        this.clock = clock;
        this.random = random;
    }

    /** 1, 2, 3 ... for each kind of thing. */
    nextId(kind) {
        this.#counters.set(kind, (this.#counters.get(kind) ?? 0) + 1);
        return this.#counters.get(kind);
    }

    /** Registers request handlers by request name. */
    on(handlers) {
        for (const [name, handler] of Object.entries(handlers)) {
            if (this.#handlers.has(CTOS[name])) throw new Error(`${name} already has a handler`);
            this.#handlers.set(CTOS[name], handler);
        }
    }

    /** Registers control commands by name. */
    control(commands) {
        for (const [name, command] of Object.entries(commands)) {
            if (this.commands.has(name)) throw new Error(`${name} is already a command`);
            this.commands.set(name, command);
        }
    }

    /** Several games may handle one request: it goes to the game whose table or channel it names. */
    addGame(game) {
        for (const name of Object.keys(game.requests)) {
            if (this.games.some((other) => name in other.requests)) continue;
            this.on({ [name]: (request) => this.#gameFor(name, request.data).requests[name](request) });
        }
        this.games.push(game);
    }

    /** The account that a control command means: by sign-in name, else by nickname. */
    accountNamed(name) {
        const account = this.accounts.byUuid(memberNamed(name).uuid) ?? this.accounts.byNick(name);
        if (!account) throw new Error(`nobody is called ${name}`);
        return account;
    }

    gameOf(channel) {
        return this.games.find((game) => game.gameType === channel?.game_type);
    }

    findTable(tid) {
        return this.games.map((game) => game.findTable(String(tid))).find(Boolean);
    }

    /** Answers one packet. `connection` has `account` and `send(envelope)`. */
    handle(connection, packet) {
        const name = REQUEST_NAMES.get(packet?.ctos);
        if (!name) return connection.send({ stoc: STOC.S_FAIL, err: ERR.INVALID_PROTOCOL });
        const stoc = STOC[`S${name.slice(1)}`];
        const request = {
            name, connection, account: connection.account, data: packet.data ?? {},
            reply: (data = {}) => connection.send({ stoc, data }),
            fail: (err) => connection.send({ stoc, err }),
        };
        try {
            if (this.intercept(request, packet)) return;
            if (!request.account && !BEFORE_AUTH.has(name)) refuse('INVALID_AUTH');
            const handler = this.#handlers.get(packet.ctos);
            if (!handler) log(`nothing answers ${name}`);
            const result = handler ? handler(request) : refuse('INVALID_REQUEST');
            if (result !== undefined) request.reply(result);
        } catch (error) {
            if (!(error instanceof Refusal)) reportFault(error);
            request.fail(error instanceof Refusal ? error.code : ERR.EXCEPTION);
        }
    }

    #gameFor(name, { tid, cid }) {
        const candidates = this.games.filter((game) => name in game.requests);
        const channelGame = this.gameOf(this.channels.get(Number(cid)));
        return candidates.find((game) => game.findTable(String(tid))) ??
            candidates.find((game) => game === channelGame) ?? candidates[0];
    }
}

// The commands by which tests lay tables, stack decks and read the truth. See README.md.
import { MINUTE } from '../core/units.js';
import { DECK } from './cards.js';
import { CashTable } from './cash_table.js';
import { newSeat } from './table.js';

function handState(hand) {
    const { id, round, board, fullBoard, blinds, mainPot, sidePot } = hand;
    return {
        id, round, board, fullBoard, ...blinds, mainPot, sidePot,
        pots: hand.pots.map(({ amount, contenders }) => ({ amount, names: contenders.map(({ name }) => name) })),
        players: hand.players.map(({ name, seat, hole, bet, folded, allIn, startChips, endChips, best }) => ({
            name, seat: seat.number, cards: hole, bet, folded, allIn, startChips, chips: endChips ?? seat.chips,
            handName: best?.name, bestCards: best?.cards,
        })),
        actions: hand.log.map(({ player, ...entry }) => ({ name: player.name, ...entry })),
        winners: hand.winners?.map(({ player, potId, amount }) => ({ name: player.name, potId, amount })) ?? null,
    };
}

function tableState(table) {
    const { tid, cid, size, button, hand, turn, finishedHands, pass } = table;
    return {
        tid, cid, size, button, pass, finishedHands, ...table.blinds,
        seats: table.seats.map((seat) => ({
            seat: seat.number, name: seat.name, chips: seat.chips, bet: hand?.playerAt(seat)?.bet ?? 0,
            away: seat.isAway, house: seat.account.isHouse,
        })),
        turn: turn && { name: turn.seat.name, seat: turn.seat.number, deadline: turn.deadline, ...hand.options },
        hand: hand && handState(hand),
    };
}

function tournamentState(tournament) {
    const { id, level, isFinished, isRegistrationOpen, floor } = tournament;
    return {
        mtt_id: id, level, isFinished, isRegistrationOpen, prizePool: tournament.prizePool, prizes: tournament.prizes,
        onBreak: Boolean(tournament.timetable.breakNow), handForHand: floor.isHandForHand,
        finalTid: floor.finalTable?.tid ?? '', tables: floor.tables.map(tableState),
        entries: tournament.entries.map((entry) => ({
            name: entry.account.nick, seq: entry.seq, tid: entry.table?.tid ?? '', chips: entry.seat.chips,
            rebuys: entry.rebuys, addOns: entry.addOns, rank: tournament.placeOf(entry), prize: entry.prize,
        })),
    };
}

export function controlCommands(poker) {
    const { room, schedule } = poker;
    const fail = (message) => {
        throw new Error(message);
    };
    const tournamentOf = (id) => schedule.find(id) ?? fail(`there is no tournament ${id}`);

    /** By its id, else the newest at which `name` sits or watches. */
    function tableOf({ tid, name }) {
        if (tid) return poker.tables.get(String(tid)) ?? fail(`there is no table ${tid}`);
        const account = room.accountNamed(name);
        const tables = [...poker.tables.values()].reverse();
        return tables.find((table) => table.seatOf(account)) ?? tables.find((table) => table.members.has(account)) ??
            fail(`${name} is at no table`);
    }

    function changePlayer(table, seat, { chips, actions, then }) {
        if (actions) seat.script = [...actions];
        if (then) seat.policy = then;
        if (chips === undefined) return;
        if (table.isInHand(seat) && !table.hand.winners) fail(`${seat.name} is in a hand`);
        table.changeSeat(seat, { chips });
    }

    function seatPlayer(table, { name, seat: number = table.freeSeats[0], chips = 100 * table.blinds.bb, ...script }) {
        if (!table.freeSeats.includes(number)) fail(`seat ${number} is not free`);
        const account = name === undefined ? table.newHousePlayer() : room.accounts.byNick(name) ??
            room.accounts.create({ uuid: `scripted-${name}`, nick: name, isHouse: true });
        changePlayer(table, table.addSeat(newSeat(account, chips), number), script);
    }

    return {
        'poker.table'({ cid = 10101, players = [], size, blinds, minPlayers = 2, hold = false, roundEndMs = 0,
            privateCardsMs = 0 }) {
            const channel = room.channels.get(Number(cid)) ?? fail(`there is no channel ${cid}`);
            const table = new CashTable(poker, channel, {
                size, blinds, minPlayers, isHeld: hold, permanent: true, playsAlone: true,
                roundEndPause: roundEndMs, privateCardsPause: privateCardsMs,
            });
            const listed = Number.isInteger(players) ? Array(players).fill({}) : players;
            for (const player of listed) seatPlayer(table, player);
            table.onIdle();
            return tableState(table);
        },

        'poker.seat'({ tid, ...player }) {
            const table = tableOf({ tid });
            seatPlayer(table, player);
            table.onIdle();
        },

        'poker.player'(args) {
            const table = tableOf(args);
            changePlayer(table, table.seats.find(({ name }) => name === args.name) ?? fail('not seated there'), args);
        },

        'poker.deck'(args) {
            const { hands = {}, board = [], button } = args;
            const cards = [...Object.values(hands).flat(), ...board];
            if (DECK.filter((card) => cards.includes(card)).length < cards.length) fail('unknown or repeated card');
            tableOf(args).stackedDecks.push({ hands, board, button });
        },

        'poker.hold'(args) {
            const table = tableOf(args);
            table.isHeld = args.on ?? true;
            table.onIdle();
        },

        'poker.state': (args) => tableState(tableOf(args)),
        'poker.results': (args) => ({ hands: tableOf(args).recentHands.slice(-(args.last ?? 1)).map(handState) }),

        'tournament.create'({ cmd, sent, closed, startInMs = 2 * MINUTE, ...settings }) {
            const tournament = schedule.add({ startIn: startInMs, ...settings });
            schedule.announce();
            return tournamentState(tournament);
        },

        'tournament.state': ({ mtt_id }) => tournamentState(tournamentOf(mtt_id)),
        'tournament.cancel': ({ mtt_id }) => tournamentOf(mtt_id).cancel(),

        'tournament.play'({ mtt_id, then }) {
            for (const { account, seat } of tournamentOf(mtt_id).entries) if (account.isHouse) seat.policy = then;
        },

        'tournament.eliminate'({ mtt_id, names = [], leave }) {
            const tournament = tournamentOf(mtt_id);
            const house = tournament.live.filter(({ account }) => account.isHouse);
            const surplus = leave === undefined ? [] : house.slice(0, Math.max(0, tournament.live.length - leave));
            const named = tournament.live.filter(({ account }) => names.includes(account.nick));
            for (const entry of [...surplus, ...named]) entry.isDoomed = true;
            for (const table of tournament.floor.tables) if (!table.hand) table.tidyUp();
            tournament.floor.direct();
        },
    };
}

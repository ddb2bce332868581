// Baccarat: one standing table in each channel, and those that players open.
import { GAME_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { MINUTE } from '../core/units.js';
import { DECK } from './rules.js';
import { Table } from './table.js';

const cardList = (cards = []) =>
    (Array.isArray(cards) && cards.every((card) => DECK.includes(card)) ? [...cards] : refuse('INVALID_PARAMETER'));

export function install(room) {
    const tables = new Map();
    const tablesIn = (channel) => [...tables.values()].filter((table) => table.channel === channel);
    const tableOf = ({ tid }) => tables.get(tid) ?? refuse('NOT_FOUND_DATA');
    const channelOf = ({ cid }) => {
        const channel = room.channels.get(Number(cid));
        return channel?.game_type === GAME_TYPE.baccarat ? channel : refuse('DEFINE_CHANNEL_NOT_EXIST_IN_MAP');
    };

    function open(channel, housePlayers) {
        const table = new Table(room, channel);
        tables.set(table.tid, table);
        table.setHousePlayers(housePlayers);
        return table;
    }

    /** A table that players open goes once it has stood idle for a while. */
    function openForPlayers(channel) {
        const table = open(channel, 2);
        const sweeper = room.clock.every(MINUTE, () => {
            if (!table.isResting) return;
            tables.delete(table.tid);
            sweeper.cancel();
        });
        return table;
    }

    function assign({ account, reply }, { tid, channel }) {
        const place = { cid: String(channel.cid), tid, sub_type: channel.sub_type };
        reply(place);
        account.push('S_NOTI_SEL_TABLE', place);
    }

    const atSeat = (action) => ({ account, data }) => {
        const table = tableOf(data);
        action(table, table.seatOf(account) ?? refuse('INGAME_INVALID_PLAYER'), data);
    };

    // A finger may still be moving when its card has been turned or its time is up: such steps are dropped.
    const squeeze = (event) => atSeat((table, seat, { tid, ...info }) => {
        if (table.hand?.isSqueezing(info.card_idx)) table.hand.relaySqueeze(seat, event, info);
    });

    for (const channel of room.channels.values()) {
        if (channel.game_type !== GAME_TYPE.baccarat) continue;
        const table = open(channel, 2 + (channel.cid % 3));
        table.shoe.skipHands(table.random.between(8, 36));
    }

    room.addGame({
        gameType: GAME_TYPE.baccarat,
        findTable: (tid) => tables.get(tid),
        listTables: (channel) => tablesIn(channel).map(({ tid, seats }) => ({ tid, userCnt: seats.length })),
        leaveChannel: (account, channel) => tablesIn(channel).forEach((table) => table.leave(account)),
        restoreList: (account) => [...tables.values()].filter((table) => table.seatOf(account)?.isLeaving === false)
            .map(({ tid, channel }) => ({ sub_type: channel.sub_type, cuid: channel.cid, tid, password: '' })),

        requests: {
            C_WAIT_TABLE: (request) => assign(request, tablesIn(channelOf(request.data))[0]),

            C_CREATE_TABLE: (request) => assign(request, openForPlayers(channelOf(request.data))),

            // Another table of the channel, opened if need be. A seated player has a seat there before arriving; the
            // table left keeps the bets in play until its hand is over, as for any leave.
            C_WAIT_MOVE_TABLE(request) {
                const { account } = request;
                const channel = channelOf(request.data);
                const here = tablesIn(channel).find((table) => table.members.has(account));
                const isFree = (table) => table !== here && !table.seatOf(account) && table.freeSeatNums.length > 0;
                const there = tablesIn(channel).find(isFree) ?? openForPlayers(channel);
                const seat = here?.seatOf(account);
                if (seat && !seat.isLeaving) {
                    const free = there.freeSeatNums;
                    there.seatArrival(account, free.includes(seat.seatNum) ? seat.seatNum : free[0]);
                }
                assign(request, there);
            },

            C_JOIN_TABLE({ account, data, reply }) {
                const table = tableOf(data);
                for (const other of tables.values()) if (other !== table) other.leave(account);
                reply({ cid: String(table.channel.cid), tid: table.tid });
                table.join(account);
            },

            C_LEAVE_TABLE({ account, data }) {
                const table = tableOf(data);
                table.leave(account);
                return { cid: String(table.channel.cid), tid: table.tid };
            },

            C_SIT_TABLE({ account, data }) {
                const table = tableOf(data);
                if (!table.members.has(account)) refuse('INGAME_INVALID_REQ');
                table.sit(account, data.seatNum);
                return data;
            },

            C_GET_GAME_TABLE_INFO: ({ data }) => tableOf(data).describe(),

            C_BCR_TABLE_RESULTS: ({ data }) => ({
                results: (data.tids ?? []).map((tid) => tables.get(tid)).filter(Boolean).map((table) => {
                    table.catchUp();
                    return { tid: table.tid, list: table.shoe.results.map((result) => JSON.stringify(result)) };
                }),
            }),

            C_BCR_BET: atSeat((table, seat, { type, chip }) => table.bet(seat, type, chip)),
            C_BCR_BET_RESET: atSeat((table, seat) => table.reset(seat)),
            C_BCR_BET_COMPLETE: atSeat((table, seat) => table.complete(seat)),
            C_BCR_BET_PASS: atSeat((table, seat) => table.pass(seat)),
            C_BCR_CARD_STAND_CHANGE: squeeze('BCR_CARD_STAND_CHANGE'),
            C_BCR_CARD_MENUAL_OPEN: squeeze('BCR_CARD_MENUAL_OPEN'),

            C_BCR_CHEAT({ data }) {
                tableOf(data).shoe.stacked = { player: cardList(data.pc), banker: cardList(data.bc) };
                return {};
            },
        },
    });

    room.events.on('disconnected', (account) => tables.forEach((table) => table.disconnect(account)));

    room.control({
        baccarat({ tid, cid, name, player, banker, house, cardsLeft, running }) {
            const isPresent = (table) => table.members.has(room.accountNamed(name));
            const table = name ? [...tables.values()].find(isPresent)
                : tables.get(tid) ?? tablesIn(room.channels.get(Number(cid)))[0];
            if (!table) throw new Error('no such Baccarat table');
            table.catchUp();
            if (player || banker) table.shoe.stacked = { player: cardList(player), banker: cardList(banker) };
            if (house !== undefined) table.setHousePlayers(house);
            if (cardsLeft !== undefined) table.shoe.cutTo(cardsLeft);
            if (running) table.keepDealing();
            return table.describe();
        },
    });
}

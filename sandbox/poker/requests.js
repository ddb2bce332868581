// Finding, joining and leaving a table, and what a player does there. Tournaments have their own way in.
import { GTOC, SUB_TYPE } from '../core/codes.js';
import { Refusal, refuse } from '../core/refusal.js';
import { SECOND } from '../core/units.js';
import { CashTable } from './cash_table.js';
import { seatPack } from './packs.js';
import { SitAndGo } from './sit_and_go.js';

/** A house player hosts a friend table behind this pass, so that one person alone can try joining one. */
const HOUSE_PASS = 12345;
const HOUSE_PASS_CHANNEL = 10701;

export function tableRequests(poker) {
    const { room, tables } = poker;
    const passes = room.random.fork('passes');

    const channelOf = (cid) => room.channels.get(Number(cid)) ?? refuse('DEFINE_CHANNEL_NOT_EXIST_IN_MAP');
    const tableOf = (tid) => tables.get(String(tid)) ?? refuse('NOT_FOUND_DATA');
    const ofKind = (Kind, table) => (table instanceof Kind ? table : refuse('INGAME_INVALID_REQ'));
    const seatOf = (table, account) => table.seatOf(account) ?? refuse('INGAME_INVALID_PLAYER');
    const idsOf = (table) => ({ cid: String(table.cid), tid: table.tid });
    const withPass = (pass) => [...tables.values()].find((table) => table.pass === pass);

    function attended(account, tid) {
        const table = tableOf(tid);
        return table.members.has(account) ? table : refuse('INGAME_INVALID_PLAYER');
    }

    /** A table action has no reply: it shows as an event, and so does its refusal. */
    const action = (event, perform) => ({ account, data }) => {
        try {
            perform(attended(account, data.tid), account, data);
        } catch (error) {
            if (!(error instanceof Refusal)) throw error;
            account.push('S_NOTI_GAME', { gtoc: GTOC[event], err: error.code });
        }
    };

    const bet = (event, name) => action(event, (table, account, { betMoney }) => table.play(account, name, betMoney));

    function tableFor(account, channel) {
        const others = poker.tablesIn(channel).filter((it) => !it.members.has(account) && !it.seatOf(account));
        if (channel.sub_type === SUB_TYPE.sitGo) return others.find((it) => it.isOpen) ?? new SitAndGo(poker, channel);
        // A table that a test has laid comes first.
        const open = others.filter((table) => table.freeSeats.length > 0);
        return open.findLast((table) => table.crowd === null) ?? open[0] ?? poker.openTable(channel);
    }

    function assign({ account, reply }, table) {
        reply(idsOf(table));
        account.push('S_NOTI_SEL_TABLE', { ...idsOf(table), sub_type: table.subType });
    }

    const waitForTable = (request) => assign(request, tableFor(request.account, channelOf(request.data.cid)));

    function leave({ account, data }) {
        const table = tables.get(String(data.tid));
        if (!table) return { cid: '', tid: data.tid };
        table.leave(account);
        return idsOf(table);
    }

    function checkFriendBuyIn(account, channel) {
        if (account.gold >= (channel.buyin_limit_type ? channel.bb : channel.buyin)) return;
        refuse(`NOT_ENOUGH_${channel.sub_type === SUB_TYPE.friend ? '' : 'GOLD_'}CHANNEL_BUYIN_${channel.bi_grade}`);
    }

    // House players come late to a friend table, and leave it to the friends.
    const openFriendTable = (channel, pass) =>
        new CashTable(poker, channel, { pass, crowd: 2, arrivalTime: 15 * SECOND });

    return {
        C_WAIT_TABLE: waitForTable,
        C_WAIT_MOVE_TABLE: waitForTable,
        C_LEAVE_TABLE: leave,
        C_SITGO_LEAVE_TABLE: leave,

        C_CREATE_TABLE(request) {
            const channel = channelOf(request.data.cid);
            if (channel.sub_type === SUB_TYPE.sitGo) refuse('INVALID_REQUEST');
            assign(request, new CashTable(poker, channel, { crowd: 3 }));
        },

        C_JOIN_TABLE({ account, data, reply }) {
            const table = ofKind(CashTable, tableOf(data.tid));
            if (table.pass && !table.seatOf(account)) refuse('NEED_PERMITION');
            reply(idsOf(table));
            table.join(account);
        },

        C_SITGO_JOIN_TABLE({ account, data, reply }) {
            const table = ofKind(SitAndGo, tableOf(data.tid));
            if (!table.seatOf(account)) table.buyIn(account);
            reply(idsOf(table));
            table.join(account);
        },

        C_GET_GAME_TABLE_INFO({ data }) {
            const table = tableOf(data.tid);
            return { table: idsOf(table), seats: table.seats.map(seatPack) };
        },

        C_FRIEND_GAME_CREATE({ account, data }) {
            const channel = channelOf(data.cid);
            if (![SUB_TYPE.friend, SUB_TYPE.free_friend].includes(channel.sub_type)) refuse('INVALID_PARAMETER');
            checkFriendBuyIn(account, channel);
            let pass;
            do pass = passes.between(20_000, 99_999); while (withPass(pass));
            return { pass, info: idsOf(openFriendTable(channel, pass)) };
        },

        C_FRIEND_GAME_JOIN({ account, data, reply }) {
            const pass = Number(data.pass);
            if (pass === HOUSE_PASS && !withPass(pass)) {
                openFriendTable(channelOf(HOUSE_PASS_CHANNEL), pass).seatHousePlayer();
            }
            const table = withPass(pass) ?? refuse('NOT_FOUND_DATA');
            if (!table.seatOf(account)) {
                checkFriendBuyIn(account, table.channel);
                table.sit(account, table.freeSeats[0] ?? refuse('INGAME_ADD_MEMBER_LIMIT'));
            }
            reply({ pass, info: idsOf(table) });
            table.join(account);
        },

        C_SIT_TABLE({ account, data }) {
            const table = ofKind(CashTable, attended(account, data.tid));
            table.sit(account, Number(data.seatNum));
            return { ...idsOf(table), seatNum: data.seatNum };
        },

        C_RESERVE_SEAT: action('SEAT_STATE_CHANGE', (table, account, { seatNum, bOn }) => {
            if (bOn) ofKind(CashTable, table).reserve(account, seatNum);
            else ofKind(CashTable, table).release(account);
        }),

        C_SIT_TABLE_FOR_RESERVE: action('ADD_PLAYER', (table, account, { seatNum, userBuyin }) => {
            try {
                ofKind(CashTable, table).sit(account, seatNum, Number(userBuyin));
            } finally {
                table.release?.(account);
            }
        }),

        C_BET_FOLD: bet('FOLD', 'fold'),
        C_BET_CHECK: bet('CHECK', 'check'),
        C_BET_CALL: bet('CALL', 'call'),
        C_BET_RACE: bet('BET', 'raise'),
        C_BET_ALLIN: bet('ALLIN', 'allin'),
        C_CARD_OPEN: action('PRIVATE_CARD_OPEN', (table, account) => table.showCards(account)),

        // The chips come once the hand's result has been shown.
        C_REBUYIN: action('TIME_REBUY', (table, account) => {
            seatOf(ofKind(CashTable, table), account).wantsRebuy = true;
        }),

        C_RESOVE_EMPTY_GAME: action('USER_STATE_CHANGE', (table, account, { bEmpty }) =>
            table.setAway(seatOf(table, account), Boolean(bEmpty))),

        C_WAIT_BIG_BLIND: action('WAIT_BB', (table, account, { bWait }) =>
            ofKind(CashTable, table).setWaitsForBlind(seatOf(table, account), Boolean(bWait))),
    };
}

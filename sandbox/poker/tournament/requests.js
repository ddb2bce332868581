// The tournament lobby's lists, and a player's way into and out of a tournament.
import { SUB_TYPE } from '../../core/codes.js';
import { refuse } from '../../core/refusal.js';
import { SECOND, iso } from '../../core/units.js';
import { TEMPLATE } from './programme.js';
import { SEATING_LEAD } from './tournament.js';

const CLOCK_SKEW = 10 * SECOND;

const counts = (tournament) => ({
    mtt_id: tournament.id, mtt_state: tournament.state, ingame_state: Number(tournament.isBlocked),
    isFinalTable: Boolean(tournament.floor.finalTable), reg_cnt: tournament.entries.length,
    cur_live: tournament.live.length, reg_prizeSum: tournament.entryTakings, add_prizeSum: tournament.extraTakings,
    tmt_finishTime: tournament.finishTime && iso(tournament.finishTime),
});

const listEntry = (tournament) => ({
    ...tournament.settings, ...counts(tournament), startTime: iso(tournament.startTime),
    show_startTime: iso(tournament.regStartTime), reg_startTime: iso(tournament.regStartTime),
    reg_endTime: iso(tournament.regEndTime), off_endTime: iso(tournament.regEndTime),
    group_reg_cnt: tournament.entries.length, group_prizeSum: tournament.entryTakings,
});

/** A negative rank means "out, but the place is not final", on which the client offers a re-entry. */
function stateRow(tournament, account) {
    const entry = tournament.entryOf(account);
    if (!entry) return counts(tournament);
    const mayReturn = entry.dropTime && tournament.settings.re_entryCnt > 0 && tournament.isRegistrationOpen;
    return {
        ...counts(tournament), mtt_rank: mayReturn ? -1 : tournament.placeOf(entry), re_entry_seq: entry.seq,
        prize_money: entry.prize, product_uid: entry.product,
    };
}

const playerRow = ({ account, nick, seat }) => ({ userkey: account.userkey, nick, chip: seat.chips });

/** With what lies in front of the player, so that an all-in does not look like a bust. */
function stackOf({ table, seat }) {
    const player = table?.hand && !table.hand.winners ? table.hand.playerAt(seat) : null;
    return player && !player.folded ? player.startChips : seat.chips;
}

const liveRow = (entry) => ({ ...playerRow(entry), chip: stackOf(entry) });

export function tournamentRequests({ schedule, tables, room }) {
    const tournamentOf = (data) => schedule.find(data.mtt_id) ?? refuse('TMT_NOT_FOUND');
    const entered = (account) => schedule.all.filter((tournament) => tournament.entryOf(account));

    function tableOf(data) {
        const { floor } = tournamentOf(data);
        return floor.tables.find((table) => table.tid === String(data.tid)) ?? refuse('NOT_FOUND_DATA');
    }

    function liveEntry({ account, data }) {
        const tournament = tournamentOf(data);
        const entry = tournament.entryOf(account);
        if (tournament.isFinished) refuse('TMT_END');
        if (!entry || entry.dropTime) refuse('TMT_NOT_REGIST');
        return [tournament, entry];
    }

    /** Hands the tournament and the player's entry in it to `perform`, whose result joins the reply. */
    const forEntry = (perform) => (request) => {
        const [tournament, entry] = liveEntry(request);
        return { mtt_id: tournament.id, ...perform(tournament, entry, request) };
    };

    return {
        C_MTT_POPUP_LINK_LIST: () => TEMPLATE,

        // At sign-in the client asks for the gold list alone, so the chip tournaments ride along in it. A second,
        // unasked list would make it ask for its registrations twice, and so re-enter its tables twice.
        C_TOURNAMENT_LIST({ data: { sub_type } }) {
            schedule.topUp();
            const isListed = ({ settings }) => sub_type === SUB_TYPE.gold_tournament || settings.sub_type === sub_type;
            return { sub_type, tmtList: schedule.listed.filter(isListed).map(listEntry) };
        },

        C_TOURNAMENT_STATE_LIST({ account, data, reply }) {
            const asked = (data.mtt_ids ?? []).map((id) => schedule.find(id)).filter(Boolean);
            reply({ tmtStateList: asked.map((tournament) => stateRow(tournament, account)) });
            // A table asks after its own tournament only; whoever asks after many is looking at the lobby.
            if (asked.length > 1 && schedule.topUp()) schedule.announce();
        },

        C_TOURNAMENT_USER_HIST: ({ account }) => ({ list: entered(account).map((it) => stateRow(it, account)) }),

        C_TOURNAMENT_MY_INFO: ({ account }) => ({
            list: entered(account).filter((it) => !it.isFinished && !it.entryOf(account).dropTime).map((tournament) => {
                const { regTime, addOns, rebuys, seq, isPresent, ticketId } = tournament.entryOf(account);
                return {
                    mtt_id: tournament.id, reg_time: iso(regTime), addon_cnt: addOns, rebuy_cnt: rebuys,
                    re_entry_seq: seq, is_join: isPresent, is_end: false, ticket_id: ticketId,
                };
            }),
        }),

        // Everybody who is registered gets the start notice anyway.
        C_JOIN_TOURNAMENT: ({ data }) => data,

        C_TOURNAMENT_REG({ account, data }) {
            const tournament = tournamentOf(data);
            const { seq } = tournament.register(account, Number(data.ticket_id ?? 0));
            return { mtt_id: tournament.id, re_entry_seq: seq };
        },

        C_TOURNAMENT_REG_CANCEL_PRE_INFO: forEntry((_, entry) => ({ ticket_id: entry.ticketId })),
        C_TOURNAMENT_REG_CANCEL: forEntry((tournament, entry) => tournament.unregister(entry)),
        C_TOURNAMENT_REBUY: forEntry((tournament, entry, { data }) => tournament.rebuy(entry, data.ticket_id)),
        C_TOURNAMENT_ADDON: forEntry((tournament, entry, { data }) => tournament.addOn(entry, data.ticket_id)),
        C_TMT_SHOTCLOCK_INFO: forEntry((_, entry) => ({ count: entry.shotClocks })),
        C_TMT_SHOTCLOCK_USE: forEntry((_, __, { account, data }) => tableOf(data).useShotClock(account)),
        C_TMT_GET_PLAYER_TID: forEntry((_, entry) => ({ tid: entry.table?.tid ?? '' })),

        C_TOURNAMENT_ENTER({ account, data, reply }) {
            const [tournament, entry] = liveEntry({ account, data });
            const { table, seat, nick, seq } = entry;
            if (tournament.startTime - room.clock.now() > SEATING_LEAD + CLOCK_SKEW) refuse('TMT_NOT_YET_START');
            // Without a seat yet, the client asks again.
            const place = { tid: table?.tid ?? '', seatNum: table ? seat.number : 0 };
            reply({ playerInfo: { mtt_id: tournament.id, ...place, tmt_nick: nick, re_entry_seq: seq } });
            if (!table) return;
            entry.isPresent = true;
            table.setAway(seat, false);
            table.join(account);
        },

        // The table may have closed since.
        C_TOURNAMENT_LEAVE({ account, data }) {
            const seated = schedule.find(data.mtt_id)?.entryOf(account)?.table;
            (seated?.members.has(account) ? seated : tables.get(String(data.tid)))?.leave(account);
            return data;
        },

        C_TMT_OPSERVER_ENTER({ account, data, reply }) {
            const table = tableOf(data);
            reply(data);
            table.watch(account);
        },

        C_TMT_OPSERVER_LEAVE({ account, data }) {
            const table = tables.get(String(data.tid));
            if (table?.observers?.has(account)) table.part(account);
            return data;
        },

        // The client goes on asking for as long as it shows the table, also after a knock-out.
        C_TOURNAMENT_MY_CHIP_RANK({ account, data }) {
            const tournament = tournamentOf(data);
            const { id: mtt_id, live, entries } = tournament;
            const entry = tournament.entryOf(account) ?? refuse('TMT_NOT_REGIST');
            if (entry.dropTime) return { mtt_id, rank: tournament.placeOf(entry), total: entries.length };
            const rank = 1 + live.filter((other) => stackOf(other) > stackOf(entry)).length;
            return { mtt_id, rank, total: live.length };
        },

        C_TOURNAMENT_CHIP_RANK_LIST({ account, data }) {
            const tournament = tournamentOf(data);
            return {
                mtt_id: tournament.id, prizeSum: tournament.entryTakings + tournament.extraTakings,
                liveCnt: tournament.live.length, tmt_nick: tournament.entryOf(account)?.nick ?? '',
                rankList: tournament.live.map(liveRow),
                dropList: tournament.entries.filter((entry) => entry.dropTime)
                    .map(({ nick, dropTime }) => JSON.stringify({ nick, dropTime })),
            };
        },

        C_TOURNAMENT_PRIZE_AMOUNT: ({ data }) => ({ mtt_id: data.mtt_id, prizeSum: tournamentOf(data).prizePool }),

        C_TMT_PRE_START_REG_USER_LIST: ({ data }) => ({
            list: tournamentOf(data).entries.map((entry) => JSON.stringify(playerRow(entry))),
        }),

        C_TMT_TBL_LIST: ({ data }) => ({
            tblList: tournamentOf(data).floor.tables.map(({ tid, seats }) => ({ tid, userCnt: seats.length })),
        }),

        C_TMT_LOBBY_TABLE_PLAYER_LIST: ({ data }) => ({
            tid: data.tid, list: tableOf(data).seats.map(({ entry }) => liveRow(entry)),
        }),
    };
}

// The tournaments on offer. They are made when somebody looks, so an empty room costs nothing however long it stands.
import { GAME_TYPE, SUB_TYPE } from '../../core/codes.js';
import { DAY, MINUTE, SECOND, dollars } from '../../core/units.js';
import { BLIND_GROUP } from '../tables.js';
import { PrizeType } from './prizes.js';
import { PROGRAMME } from './programme.js';
import { MttState, Tournament } from './tournament.js';

const FIRST_TOURNAMENT_ID = 100_000;
const ENDED_LISTED = 6;

const DEFAULTS = {
    game_type: GAME_TYPE.holdem, sub_type: SUB_TYPE.gold_tournament, mtt_title: 'Turbo', mtt_show_id: '', sort_type: 2,
    buyin: dollars(11), prize_sumRate: 0.9, guarantee: 0, prize_type: PrizeType.Money, prize_product_uid: '0',
    prizeGtdGroup: 0, isTicketOnly: false, in_ticket_item_id: 0, startChip: 5000, start_chip_type: 0, seat_max: 6,
    mtt_minPlayer: 2, mtt_maxPlayer: 180, rebuyCnt: 0, addonCnt: 0, re_entryCnt: 0,
    blindup_group: String(BLIND_GROUP.turbo), blindup_min: 3, bl_level_const: 0,
    shot_clock_count: 3, shot_clock_sec: 30, multi_group: 0, multi_phase: 0, next_mtt_id: 0, is_off: false,
    end_type: 0, end_live_count: 0, end_comp_percent: 0, end_comp_level: 0,
};

export class Schedule {
    #poker;
    #tournaments = new Map();
    /** The latest tournament made from each line of the programme. */
    #current = new Map();

    constructor(poker) {
        this.#poker = poker;
    }

    get all() { return [...this.#tournaments.values()]; }

    get listed() {
        const ended = this.all.filter(({ state }) => state === MttState.Ended);
        ended.sort((a, b) => a.finishTime - b.finishTime);
        return [...this.all.filter((tournament) => !tournament.isFinished), ...ended.slice(-ENDED_LISTED)];
    }

    find(id) { return this.#tournaments.get(Number(id)); }

    /** Makes whatever the programme lacks, and tells whether there was any. */
    topUp() {
        const now = this.#poker.room.clock.now();
        const isDue = (line) => {
            const latest = this.#current.get(line);
            if (!latest) return true;
            if (line.ended) return now - latest.finishTime > DAY;
            return latest.isFinished || now >= (line.startIn > 0 ? latest.startTime : latest.startTime + DAY);
        };
        const due = PROGRAMME.filter(isDue);
        for (const line of due) {
            const { leadsTo, ...rest } = line;
            const previous = this.#current.get(line);
            if (previous && line.startIn > 0) this.#retire(previous);
            const next = leadsTo && this.#current.get(PROGRAMME.find(({ mtt_title }) => mtt_title === leadsTo));
            this.#current.set(line, this.add({ ...rest, next_mtt_id: next?.id ?? 0 }));
        }
        return due.length > 0;
    }

    announce() {
        for (const account of this.#poker.room.accounts.all) account.push('S_NOTI_TMT_LIST_RESET', {});
    }

    /** Times count from now, `lateRegMs` from the start. What is left over replaces fields of the list entry. */
    add({ startIn, regStartInMs = -DAY, lateRegMs = 10 * MINUTE, housePlayers = 17, housePlay, ended, ...fields }) {
        const { room } = this.#poker;
        const now = room.clock.now();
        const startTime = Math.floor((now + startIn) / SECOND) * SECOND;
        const settings = { ...DEFAULTS, ...fields, mtt_id: FIRST_TOURNAMENT_ID + room.nextId('tournament') };
        const times = { startTime, regStartTime: now + regStartInMs, regEndTime: startTime + lateRegMs };
        const tournament = new Tournament(this.#poker, settings, times);
        this.#tournaments.set(tournament.id, tournament);

        const first = tournament.random.between(0, Math.max(0, 48 - housePlayers));
        for (let i = 0; i < housePlayers; i++) {
            tournament.admit(room.accounts.house(first + i)).seat.policy = housePlay ?? 'house';
        }
        if (ended) this.#inventResult(tournament);
        else if (!settings.is_off) tournament.begin();
        return tournament;
    }

    #inventResult(tournament) {
        for (const entry of tournament.random.shuffle(tournament.entries).slice(1)) tournament.drop(entry);
        tournament.finish();
        tournament.finishTime = tournament.startTime + 50 * MINUTE;
    }

    /** A tournament that has been replaced is called off when registration closes, if no person is in or at it. */
    #retire(tournament) {
        const { clock } = tournament;
        clock.after(tournament.regEndTime - clock.now(), () => {
            const isWatched = tournament.floor.tables.some((table) => table.members.size > 0);
            if (!isWatched && tournament.entries.every(({ account }) => account.isHouse)) tournament.cancel();
        });
    }
}

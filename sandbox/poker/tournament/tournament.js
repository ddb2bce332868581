// A multi-table tournament from registration to the prizes: its entries and its money. The floor runs the tables.
import { refuse } from '../../core/refusal.js';
import { MINUTE } from '../../core/units.js';
import { sum } from '../hand.js';
import { newSeat } from '../table.js';
import { Floor } from './floor.js';
import { prizeList, prizePool } from './prizes.js';
import { Timetable } from './timetable.js';

export const MttState = { Cancelled: -1, Init: 0, InProgress: 1, Ended: 2 };

export const SEATING_LEAD = MINUTE;

export class Tournament {
    state = MttState.Init;
    /** A re-entry is an entry of its own. */
    entries = [];
    /** Registration, rebuys and add-ons end early once the prizes are near, so that these no longer change. */
    isBlocked = false;
    isSeated = false;
    finishTime = null;
    floor = new Floor(this);
    #dropped = [];
    #timers = [];

    /** `settings` are those fields of the list entry that never change. */
    constructor(poker, settings, { startTime, regStartTime, regEndTime }) {
        Object.assign(this, { poker, settings, id: settings.mtt_id, clock: poker.room.clock });
        Object.assign(this, { startTime, regStartTime, regEndTime });
        this.random = poker.room.random.fork(`tournament ${this.id}`);
        this.timetable = new Timetable(this);
    }

    get live() { return this.entries.filter((entry) => !entry.dropTime); }
    get level() { return this.timetable.level; }
    get isRunning() { return this.state === MttState.InProgress; }
    get isFinished() { return this.state === MttState.Ended || this.state === MttState.Cancelled; }
    get isRegistrationOpen() { return !this.isFinished && !this.isBlocked && this.clock.now() < this.regEndTime; }
    get isOnBubble() { return this.live.length === this.prizes.length + 1; }
    get isDecided() { return this.live.length <= this.#survivors; }
    get entryTakings() { return this.entries.length * this.settings.buyin; }
    get extraTakings() { return sum(this.entries, (entry) => entry.rebuys + entry.addOns) * this.settings.buyin; }
    get prizePool() { return prizePool(this.settings, this.entryTakings + this.extraTakings); }
    get prizes() { return prizeList(this.settings, this.prizePool, this.entries.length); }

    /** A first phase ends with several players, who all go on to the next. */
    get #survivors() { return Math.max(1, this.settings.end_live_count); }

    entryOf(account) { return this.entries.findLast((entry) => entry.account === account); }

    /** 0 while still in. It slips as long as others enter late. */
    placeOf(entry) {
        if (!entry.dropTime) return 0;
        return entry.hasWon ? 1 : this.entries.length - this.#dropped.indexOf(entry);
    }

    /** Sets the clock going; whatever is overdue happens at once. */
    begin() {
        const at = (time, action) => {
            if (time > this.clock.now()) this.#timers.push(this.clock.after(time - this.clock.now(), action));
            else action();
        };
        at(this.startTime - SEATING_LEAD, () => this.#callIn());
        at(this.startTime, () => {
            if (!this.isFinished) this.state = MttState.InProgress;
            this.floor.direct();
        });
        at(this.regEndTime, () => this.floor.direct());
    }

    register(account, ticketId) {
        const { settings } = this;
        const previous = this.entryOf(account);
        if (this.isFinished) refuse(this.state === MttState.Cancelled ? 'TMT_CANCEL_END' : 'TMT_END');
        if (settings.multi_phase > 1 || settings.is_off) refuse('TMT_NOT_POSSIBLE');
        if (!this.isRegistrationOpen || this.clock.now() < this.regStartTime) refuse('TMT_INVALID_REGIST_TIME');
        if (previous && !previous.dropTime) refuse('TMT_ALREADY_JOINED');
        if (previous?.seq >= settings.re_entryCnt) refuse('TMT_RE_ENTRY_OVER_COUNT');
        if (this.entries.length >= settings.mtt_maxPlayer) refuse('TMT_LIMIT');
        if (settings.isTicketOnly && !ticketId) refuse('TICKET_TICKETONLY_EMPTY_TICKET_ID');
        this.#charge(account, ticketId);
        return this.admit(account, { ticketId, seq: previous ? previous.seq + 1 : 0 });
    }

    /** Adds an entry that has been paid for or earned. */
    admit(account, { ticketId = 0, seq = 0 } = {}) {
        const entry = {
            account, ticketId, seq, nick: seq ? `${account.nick}_${seq}` : account.nick, regTime: this.clock.now(),
            table: null, isPresent: false, rebuys: 0, addOns: 0, shotClocks: this.settings.shot_clock_count,
            dropTime: 0, prize: 0, product: 0, best: null, knockouts: [],
        };
        entry.seat = { ...newSeat(account, this.settings.startChip), entry, isAway: !account.isHouse };
        this.entries.push(entry);
        if (this.isSeated) {
            this.floor.seat(entry);
            this.floor.direct();
        }
        return entry;
    }

    unregister(entry) {
        if (this.isSeated || this.isFinished || this.settings.multi_phase > 1) refuse('TMT_CANCEL_FAILED');
        this.entries = this.entries.filter((other) => other !== entry);
        this.#refund(entry);
    }

    mayRebuy(entry) {
        const isBusted = entry.seat.chips === 0 && !entry.dropTime && !this.#isPlaying(entry);
        return isBusted && this.isRegistrationOpen && entry.rebuys < this.settings.rebuyCnt;
    }

    rebuy(entry, ticketId) {
        if (!this.mayRebuy(entry)) refuse('TMT_NOT_POSSIBLE');
        this.#buyChips(entry, ticketId);
        entry.rebuys++;
    }

    addOn(entry, ticketId) {
        const { breakNow, sellsAddOns } = this.timetable;
        const isAllowed = breakNow && sellsAddOns && entry.addOns < this.settings.addonCnt;
        if (!isAllowed || this.#isPlaying(entry)) refuse('TMT_NOT_POSSIBLE');
        this.#buyChips(entry, ticketId);
        entry.addOns++;
    }

    drop(entry) {
        const { table, account, seat } = entry;
        // The ranking orders those who are out by this time, and takes equal times for a tie.
        entry.dropTime = Math.max(this.clock.now(), (this.#dropped.at(-1)?.dropTime ?? 0) + 1);
        entry.table = null;
        this.#dropped.push(entry);
        entry.beatenBy?.knockouts.push(account);
        const rank = this.placeOf(entry);
        const { prize = 0, product = 0 } = this.prizes[rank - 1] ?? {};
        Object.assign(entry, { prize, product });
        if (this.live.length <= this.prizes.length + 1) this.isBlocked = true;
        if (!account.isHouse) this.#report(entry, table, rank);
        if (!entry.hasWon) {
            seat.chips = 0;
            table?.removeSeat(seat);
        }
    }

    finish() {
        const next = this.poker.schedule.find(this.settings.next_mtt_id);
        this.#end(MttState.Ended);
        for (const entry of this.live) {
            Object.assign(entry, { hasWon: true, beatenBy: null });
            if (next && !next.isFinished && !next.entryOf(entry.account)) next.admit(entry.account);
            this.drop(entry);
        }
        this.floor.close();
    }

    cancel() {
        if (this.isFinished) return;
        this.#end(MttState.Cancelled);
        for (const entry of this.live) {
            this.#refund(entry);
            entry.account.push('S_TOURNAMENT_NOTI_CANCEL', { mtt_id: this.id });
        }
        this.floor.close();
    }

    #callIn() {
        if (this.entries.length < this.settings.mtt_minPlayer) return this.cancel();
        this.isSeated = true;
        this.floor.seatEverybody(this.random.shuffle(this.entries));
        for (const { account } of this.entries) account.push('S_TOURNAMENT_NOTI_START', { mtt_id: this.id });
    }

    #end(state) {
        this.state = state;
        this.finishTime = this.clock.now();
        for (const timer of this.#timers) timer.cancel();
    }

    #isPlaying({ table, seat }) {
        return !table || (table.isInHand(seat) && !table.hand.winners);
    }

    #charge(account, ticketId) {
        if (ticketId) account.useTicket(ticketId, this.settings.in_ticket_item_id);
        else if (!account.isHouse) account.debit(this.settings.buyin);
    }

    #refund({ account, ticketId, rebuys, addOns }) {
        if (account.isHouse) return;
        const wasPaid = !ticketId && this.settings.multi_phase < 2;
        if (ticketId) account.returnTicket(ticketId);
        account.credit((Number(wasPaid) + rebuys + addOns) * this.settings.buyin);
    }

    #buyChips(entry, ticketId) {
        this.#charge(entry.account, ticketId);
        entry.beatenBy = null;
        entry.table.changeSeat(entry.seat, { chips: entry.seat.chips + this.settings.startChip });
    }

    #report({ account, seat, prize, product, best, knockouts }, table, rank) {
        if (prize > 0) account.credit(prize);
        if (product) account.giveProduct(product);
        table.send(account, 'TOURNAMENT_DROP', {
            totalCnt: this.entries.length,
            prizeList: [{ name: seat.name, rank, prize, product_uid: product, give_count: product ? 1 : 0 }],
            bestHandInfo: { msg: best?.name ?? '', cards: best?.cards.join(',') ?? '' },
            dropByMe: {
                drop_cnt: knockouts.length,
                drop_list: knockouts.map(({ userkey, avatar, nick }) => ({ userkey, avata: avatar, nick })),
            },
        });
        this.poker.room.events.emit('tournamentPlayed', account, { subType: table.subType, rank, prize });
    }
}

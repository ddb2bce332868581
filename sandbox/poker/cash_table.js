// Ring, gold and friend tables: players come and go with their own money, and house players keep them company.
import { refuse } from '../core/refusal.js';
import { MINUTE, SECOND, iso } from '../core/units.js';
import { Table, newSeat } from './table.js';

const SeatState = { Empty: 0, Reserved: 1, Taken: 2 };

const RESERVATION_TIME = 17 * SECOND; // the client gives the seat back after 15
const LONGEST_ABSENCE = 5 * MINUTE;
const FIRST_HAND_DELAY = 3 * SECOND;

export class CashTable extends Table {
    isForMoney = true;
    /** By seat number. */
    #reservations = new Map();
    #arrival = null;
    #isRunning = false;

    /**
     * `crowd` is how many house players it wants, or null to leave its seats alone. A table that is not `permanent`
     * closes behind the last person. One without a person stands still, unless it `playsAlone`.
     */
    constructor(poker, channel, { size = channel.seat_max, blinds, crowd = null, ...options } = {}) {
        super(poker, { cid: channel.cid, subType: channel.sub_type, size });
        const { sb, bb, ante } = channel;
        Object.assign(this, { channel, crowd, minBuyIn: channel.min_limit, blinds: { sb, bb, ante, ...blinds } });
        Object.assign(this, { permanent: false, playsAlone: false, minPlayers: 2, arrivalTime: 3 * SECOND }, options);
    }

    get candidates() { return super.candidates.filter((seat) => !seat.isAway && !seat.isLeaving); }
    get freeSeats() { return super.freeSeats.filter((number) => !this.#reservations.has(number)); }
    get canDeal() { return super.canDeal && this.candidates.length >= this.minPlayers && this.#isAttended; }

    get #people() { return this.seats.filter((seat) => !seat.account.isHouse); }
    get #isAttended() { return this.playsAlone || this.members.size > 0 || this.#people.length > 0; }

    /** House players keep one seat free for a newcomer, but leave nobody without an opponent. */
    get #houseWanted() {
        const people = this.#people.length;
        if (this.pass && people !== 1) return 0;
        return Math.min(this.crowd, Math.max(this.size - people - 1, people === 1 ? 1 : 0));
    }

    snapshot() {
        const seatStateArray = Array.from({ length: this.size }, (_, i) => this.#seatState(i + 1));
        return { ...super.snapshot(), seatStateArray };
    }

    seatHousePlayer() {
        return this.addSeat(newSeat(this.newHousePlayer(), this.blinds.bb * this.random.between(60, 160)));
    }

    join(account) {
        super.join(account);
        this.onIdle();
    }

    part(account) {
        this.release(account);
        super.part(account);
    }

    disconnect(account) {
        if (!this.members.has(account)) return;
        super.disconnect(account);
        this.onIdle();
    }

    /** Whoever leaves in mid-hand takes the stack along at once; the seat folds when its turn comes. */
    leave(account) {
        const seat = this.seatOf(account);
        this.part(account);
        if (seat) {
            this.#payOut(seat);
            if (this.isInHand(seat)) this.changeSeat(seat, { isLeaving: true });
            else this.removeSeat(seat);
        }
        this.onIdle();
    }

    reserve(account, number) {
        this.#checkSeat(account, number);
        if (account.gold < this.minBuyIn) refuse('NOT_ENOUGH_PROPERTY');
        this.release(account);
        const timer = this.clock.after(RESERVATION_TIME, () => this.release(account));
        this.#reservations.set(number, { account, timer, time: this.clock.now() });
        this.broadcast('SEAT_STATE_CHANGE', { seatState: this.#seatState(number) });
    }

    release(account) {
        const number = this.#dropReservation(account);
        if (!number) return;
        this.broadcast('SEAT_STATE_CHANGE', { seatState: { ...this.#seatState(number), userkey: account.userkey } });
    }

    /** What a player brings who is not asked for an amount. */
    usualBuyIn(account) {
        const { buyin, buyin_limit_type: takesAll } = this.channel;
        if (takesAll) return Math.max(account.gold, this.blinds.bb);
        return Math.min(buyin, Math.max(account.gold, this.minBuyIn));
    }

    sit(account, number, chosenBuyIn) {
        this.#checkSeat(account, number);
        if (chosenBuyIn < this.minBuyIn || chosenBuyIn > this.channel.max_limit) refuse('INGAME_INVALID_PARAMETER');
        const buyIn = chosenBuyIn ?? this.usualBuyIn(account);
        account.debit(buyIn);
        if (this.#reservations.has(number)) this.#dropReservation(account);
        else this.release(account);
        this.addSeat({ ...newSeat(account, buyIn), posts: this.#isRunning && this.seats.length > 1 }, number);
        this.onIdle();
    }

    setAway(seat, isAway) {
        super.setAway(seat, isAway);
        if (!isAway) return this.onIdle();
        // The end of a hand clears such a seat, but without its owner there may be no hands.
        this.clock.after(LONGEST_ABSENCE, () => {
            if (this.hand || !this.seats.includes(seat)) return;
            this.tidyUp();
            this.onIdle();
        });
    }

    /** Whoever does not wait for the big blind posts one to be dealt in at once. */
    setWaitsForBlind(seat, waits) {
        const isNewcomer = !this.isInHand(seat) && this.#isRunning;
        Object.assign(seat, { waitsForBlind: waits && isNewcomer, posts: isNewcomer && this.seats.length > 2 });
        this.send(seat.account, 'WAIT_BB', { isWaitingBB: waits });
    }

    nextButton() {
        return this.clockwise(this.#regulars, this.button)[0].number;
    }

    dealtIn() {
        const regulars = this.#regulars;
        const [smallBlind] = this.clockwise(regulars, this.button);
        const [bigBlind] = this.clockwise(this.candidates, smallBlind.number);
        return this.candidates.filter((seat) => regulars.includes(seat) || seat === bigBlind);
    }

    beforeResult() {
        this.#isRunning = true;
        for (const { seat } of this.hand.players) {
            if (this.members.has(seat.account)) this.send(seat.account, 'TIME_REBUY', { cid: String(this.cid) });
        }
    }

    tidyUp() {
        for (const seat of this.seats) {
            if (seat.wantsRebuy || (seat.account.isHouse && seat.chips === 0)) this.#topUp(seat);
            const isGone = seat.isAway && this.clock.now() - seat.awaySince >= LONGEST_ABSENCE;
            if (!seat.isLeaving && !isGone && seat.chips > 0) continue;
            this.#payOut(seat);
            this.removeSeat(seat);
        }
    }

    onIdle() {
        if (!this.#isAttended && !this.permanent) return this.close();
        if (this.crowd !== null && this.#isAttended) this.#adjustCrowd();
        if (!this.isIdle) return;
        if (!this.canDeal) {
            this.#isRunning = false;
        } else if (this.#isRunning) {
            this.dealIn();
        } else {
            this.broadcast('TIME_READY_START', { waitSec: FIRST_HAND_DELAY / SECOND });
            this.dealIn(FIRST_HAND_DELAY);
        }
    }

    close() {
        this.#arrival?.cancel();
        super.close();
    }

    /** Those who need not wait for the big blind; nobody waits if the hand would fail for it. */
    get #regulars() {
        const regulars = this.candidates.filter((seat) => !seat.waitsForBlind);
        return regulars.length > 1 ? regulars : this.candidates;
    }

    #adjustCrowd() {
        const house = () => this.seats.filter((seat) => seat.account.isHouse);
        while (!this.hand && house().length > this.#houseWanted) this.removeSeat(this.random.pick(house()));
        const isShort = () => house().length < this.#houseWanted && this.freeSeats.length > 0;
        if (this.#arrival || !isShort()) return;
        this.#arrival = this.clock.after(this.arrivalTime, () => {
            this.#arrival = null;
            if (isShort()) this.seatHousePlayer();
            this.onIdle();
        });
    }

    #topUp(seat) {
        const { account } = seat;
        const amount = Math.min(seat.buyIn - seat.chips, account.isHouse ? Infinity : account.gold);
        seat.wantsRebuy = false;
        if (amount <= 0 || seat.isLeaving) return;
        if (!account.isHouse) account.debit(amount);
        this.changeSeat(seat, { chips: seat.chips + amount });
    }

    #payOut(seat) {
        const due = seat.chips - (seat.paidOut ?? 0);
        seat.paidOut = seat.chips;
        if (due > 0 && !seat.account.isHouse) seat.account.credit(due);
    }

    #checkSeat(account, number) {
        if (this.seatOf(account)) refuse('INGAME_DUPLE_PLAYER');
        const isOwn = this.#reservations.get(number)?.account === account;
        if (!isOwn && !this.freeSeats.includes(number)) refuse('INGAME_ALREADY_SEAT');
    }

    #dropReservation(account) {
        const [number, held] = [...this.#reservations].find(([, entry]) => entry.account === account) ?? [];
        held?.timer.cancel();
        this.#reservations.delete(number);
        return number;
    }

    #seatState(seatNum) {
        const held = this.#reservations.get(seatNum);
        const seat = this.seatAt(seatNum);
        return {
            seatNum, state: seat ? SeatState.Taken : held ? SeatState.Reserved : SeatState.Empty,
            reserveTime: held ? iso(held.time) : null, userkey: (seat ?? held)?.account.userkey ?? '',
        };
    }
}

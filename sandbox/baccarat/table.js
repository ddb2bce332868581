import { refuse } from '../core/refusal.js';
import { MINUTE, SECOND, iso } from '../core/units.js';
import { Hand } from './hand.js';
import { BET, isMainBet } from './rules.js';
import { Seat } from './seat.js';
import { Shoe } from './shoe.js';

const TABLE_STATE = { waiting: 2, playing: 3 };
const SCENE_LOADING = 3 * SECOND;
const UNWATCHED_HAND = 45 * SECOND;
const SEAT_HELD = 3 * MINUTE;
const FREE_PASS = { fromChannel: 22105, earlyHands: 4, inARow: 3 };

/** A table deals only while a person is at it; in between, its shoe is just moved on. */
export class Table {
    /** The people who get this table's events. */
    members = new Set();
    seats = [];
    hand = null;
    #pause = null;
    #course = null;
    #restingSince;
    #dealsUnwatched = false;

    constructor(room, channel) {
        Object.assign(this, { room, channel, tid: `B${100 + room.nextId('baccarat table')}` });
        this.random = room.random.fork(this.tid);
        this.shoe = new Shoe(this.random.fork('shoe'));
        this.#restingSince = room.clock.now();
    }

    get isResting() {
        return !this.#course;
    }

    seatAt(seatNum) {
        return this.seats.find((seat) => seat.seatNum === seatNum);
    }

    seatOf(account) {
        return this.seats.find((seat) => seat.account === account);
    }

    get freeSeatNums() {
        const seatNums = Array.from({ length: this.channel.seat_max }, (_, i) => i + 1);
        return seatNums.filter((seatNum) => !this.seatAt(seatNum));
    }

    broadcast(event, pack) {
        for (const account of this.members) account.tableEvent(event, { tid: this.tid, ...pack });
    }

    catchUp() {
        if (!this.isResting) return;
        const missed = Math.floor((this.room.clock.now() - this.#restingSince) / UNWATCHED_HAND);
        this.#restingSince += missed * UNWATCHED_HAND;
        this.shoe.skipHands(missed % 100); // a shoe or two are as good as any number
    }

    describe() {
        const { tid, channel, shoe } = this;
        return {
            tid, tableTime: iso(this.room.clock.now()), memberLength: this.#memberCount(),
            seats: this.seats.map((seat) => seat.describe()),
            table: {
                tid, cid: channel.cid, state: this.hand ? TABLE_STATE.playing : TABLE_STATE.waiting,
                min: channel.min_limit, max: channel.max_limit, shoeLength: shoe.cards.length,
                shoeHandCount: shoe.results.length, shoeState: shoe.state, fortuneArray: [...shoe.results],
                game: this.hand?.describe() ?? {},
            },
        };
    }

    join(account) {
        this.catchUp();
        const seat = this.seatOf(account);
        if (seat) Object.assign(seat, { isLeaving: false, awaySince: null });
        this.members.add(account);
        account.tableEvent('BACCARRAT_GAME_INFO', this.describe());
        this.broadcast('ADD_MEMBER', { memberLength: this.#memberCount() });
        this.#wake();
    }

    /** Deals from now on, whether or not anybody watches. */
    keepDealing() {
        this.#dealsUnwatched = true;
        this.#wake();
    }

    /** Bets that are in play stay, with their seat, until the hand is over. */
    leave(account) {
        const seat = this.seatOf(account);
        if (seat?.bets.size && this.hand.holdsBets) seat.isLeaving = true;
        else if (seat) this.#standUp(seat);
        if (this.members.delete(account)) this.broadcast('REMOVE_MEMBER', { memberLength: this.#memberCount() });
    }

    disconnect(account) {
        const seat = this.seatOf(account);
        if (!seat) return this.leave(account);
        seat.awaySince ??= this.room.clock.now();
        this.members.delete(account);
    }

    sit(account, seatNum) {
        if (!Number.isInteger(seatNum) || seatNum < 1) refuse('INGAME_INVALID_SEAT_UNDER');
        if (seatNum > this.channel.seat_max) refuse('INGAME_INVALID_SEAT_OVER');
        if (this.seatAt(seatNum)) refuse('INGAME_ALREADY_SEAT');
        if (this.seatOf(account)) refuse('INGAME_DUPLE_PLAYER');
        if (account.gold < this.channel.min_limit / 10) refuse('NOT_ENOUGH_PROPERTY');
        const seat = new Seat(seatNum, account, this.channel.min_limit * this.random.between(200, 2000));
        this.seats = [...this.seats, seat].sort((a, b) => a.seatNum - b.seatNum);
        this.broadcast('ADD_PLAYER', { ...seat.describe(), chip: seat.chips });
    }

    /** Seats a player on the way from another table. Until they join, the seat is held as for a lost connection. */
    seatArrival(account, seatNum) {
        this.sit(account, seatNum);
        this.seatOf(account).awaySince = this.room.clock.now();
    }

    /** Seats house players, or sends them away, until there are this many. Seats 1 and 4 are the last they take. */
    setHousePlayers(count) {
        const present = this.seats.filter((seat) => seat.account.isHouse);
        present.slice(count).forEach((seat) => this.#standUp(seat));
        const free = [2, 6, 3, 5, 7, 1, 4].filter((seatNum) => !this.seatAt(seatNum));
        const guests = this.random.shuffle(Array.from({ length: 48 }, (_, i) => this.room.accounts.house(i)))
            .filter((account) => !this.seatOf(account));
        free.slice(0, Math.max(0, count - present.length)).forEach((seatNum) => this.sit(guests.pop(), seatNum));
    }

    freeAbandonedSeats() {
        const isAbandoned = ({ isLeaving, awaySince }) =>
            isLeaving || (awaySince !== null && this.room.clock.now() - awaySince >= SEAT_HELD);
        this.seats.filter(isAbandoned).forEach((seat) => this.#standUp(seat));
    }

    bet(seat, type, amount) {
        this.#requireTurn(seat);
        if (!Object.values(BET).includes(type) || !Number.isSafeInteger(amount) || amount <= 0) {
            refuse('INGAME_INVALID_PARAMETER');
        }
        const total = seat.stakeOn(type) + amount;
        const share = isMainBet(type) ? 1 : 10;
        if (total < this.channel.min_limit / share || total > this.channel.max_limit / share) refuse('BCR_ERROR');
        if (isMainBet(type) && seat.stakeOn(type === BET.player ? BET.banker : BET.player)) refuse('BCR_ERROR');
        if (amount > seat.chips) refuse('NOT_ENOUGH_PROPERTY');
        seat.addChips(-amount);
        seat.bets.set(type, total);
        this.broadcast('BCR_BET', {
            seatNum: seat.seatNum, bet: { type, chip: total, lastChip: amount }, userChip: seat.chips,
        });
    }

    reset(seat) {
        this.#requireTurn(seat);
        this.#returnBets(seat);
        this.broadcast('BCR_BET_RESET', { seatNum: seat.seatNum, userChip: seat.chips });
    }

    complete(seat) {
        this.#requireTurn(seat);
        if (!seat.bets.size) refuse('BCR_ERROR');
        seat.isReady = true;
        this.#announceDone('BCR_BET_COMPLETE', seat);
    }

    pass(seat) {
        this.#requireTurn(seat);
        if (seat.bets.size) refuse('BCR_PASS_ALREADY_BET_EXIST');
        if (this.channel.cid < FREE_PASS.fromChannel && this.shoe.results.length >= FREE_PASS.earlyHands) {
            refuse('BCR_PASS_UNFIT_CHANNEL');
        }
        if (seat.passesInARow >= FREE_PASS.inARow) refuse('BCR_PASS_OVER_COUNT');
        seat.hasPassed = true;
        seat.passesInARow++;
        this.#announceDone('BCR_BET_PASS', seat);
    }

    cutPauseShort() {
        this.#pause.cancel();
        this.#goOn();
    }

    #wake() {
        if (!this.isResting) return;
        this.#course = this.#deal();
        this.#goOn();
    }

    *#deal() {
        yield SCENE_LOADING;
        while (this.#dealsUnwatched || this.members.size || this.#seatsPeople()) {
            this.hand = new Hand(this, `${this.tid}-${this.room.nextId(this.tid)}`);
            yield* this.hand.play();
            this.hand = null;
        }
        this.#course = null;
        this.#restingSince = this.room.clock.now();
    }

    #goOn() {
        const { done, value: pause } = this.#course.next();
        if (!done) this.#pause = this.room.clock.after(pause, () => this.#goOn());
    }

    #seatsPeople() {
        return this.seats.some((seat) => !seat.account.isHouse);
    }

    #memberCount() {
        return new Set([...this.members, ...this.seats.map((seat) => seat.account)]).size;
    }

    #requireTurn(seat) {
        if (!this.hand?.isBetting || seat.isDone) refuse('INGAME_INVALID_ACTION');
    }

    // Betting closes early only for a person's sake: a watcher gets the whole time to sit down and bet.
    #announceDone(event, seat) {
        this.broadcast(event, { seatNum: seat.seatNum });
        if (this.#seatsPeople() && this.seats.every(({ isDone }) => isDone)) this.cutPauseShort();
    }

    #returnBets(seat) {
        seat.addChips(seat.staked);
        seat.bets.clear();
    }

    #standUp(seat) {
        if (this.hand?.isBetting) this.#returnBets(seat);
        this.seats = this.seats.filter((other) => other !== seat);
        this.broadcast('REMOVE_PLAYER', { seatNum: seat.seatNum, id: seat.account.userkey, name: seat.account.nick });
    }
}

// What all poker tables share: seats, onlookers, and a dealer who paces each hand to the client's animations.
import { SUB_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { SECOND, iso } from '../core/units.js';
import { DECK } from './cards.js';
import { Hand, Round } from './hand.js';
import { chooseMove } from './house.js';
import * as packs from './packs.js';

export const TableState = { Join: 2, InProgress: 3 };

const FIRST_TABLE_ID = 5000;
const TURN_TIME = 15 * SECOND; // 13 on the gauge, and 2 for the way there and back
const MISSED_TURNS_TO_AWAY = 2;
const RECENT_HANDS = 50;
const PAUSE = {
    deal: 1500, dealWithAntes: 3000, street: 2000, river: 5000, awayTurn: 500, scriptedTurn: 1000,
    folds: 4000, showdown: 7000, allIn: 15_000, sidePot: 2000, nextHand: 500,
};

export const newSeat = (account, chips) => ({
    account, name: account.nick, number: 0, chips, buyIn: chips, isAway: false, isDisconnected: false,
    isLeaving: false, waitsForBlind: false, posts: false, missedTurns: 0, script: [],
    policy: account.isHouse ? 'house' : 'wait',
});

/** A kind of table says who is dealt in (`candidates`), and what happens around a hand (`tidyUp`, `onIdle`). */
export class Table {
    /** In seat order. */
    seats = [];
    /** The accounts that are sent this table's events. */
    members = new Set();
    state = TableState.Join;
    button = 0;
    minBuyIn = 0;
    /** The running hand; it stays through the pause after its end. */
    hand = null;
    turn = null;
    finishedHands = 0;
    recentHands = [];
    stackedDecks = [];
    isHeld = false;
    /** How long a betting round that has just closed waits for its end; a real dealer may take a moment. */
    roundEndPause = 0;
    /** How long the hole cards take to reach their owners after the deal has begun. */
    privateCardsPause = 0;
    #timer = null;
    #isCleared = false;

    constructor(poker, { cid, subType, size }) {
        Object.assign(this, { poker, cid, subType, size, clock: poker.room.clock });
        this.tid = String(FIRST_TABLE_ID + poker.room.nextId('pokerTable'));
        this.random = poker.room.random.fork(`table ${this.tid}`);
        poker.tables.set(this.tid, this);
    }

    get isIdle() { return !this.#timer; }
    get candidates() { return this.seats.filter((seat) => seat.chips > 0); }
    get canDeal() { return !this.isHeld && this.candidates.length > 1; }

    get headCount() {
        return new Set([...this.members, ...this.seats.filter((s) => !s.isLeaving).map((s) => s.account)]).size;
    }

    get freeSeats() {
        return Array.from({ length: this.size }, (_, i) => i + 1).filter((number) => !this.seatAt(number));
    }

    seatAt(number) { return this.seats.find((seat) => seat.number === number); }
    seatOf(account) { return this.seats.find((seat) => seat.account === account); }
    isStillIn(seat) { return !seat.isLeaving; }
    isInHand(seat) { return Boolean(this.hand?.playerAt(seat)); }

    /** A house player who is not at this table yet. */
    newHousePlayer() {
        for (let index = this.random.between(0, 38); ; index++) {
            const account = this.poker.room.accounts.house(index);
            if (!this.seatOf(account)) return account;
        }
    }

    send(account, event, pack = {}) {
        account.tableEvent(event, { tid: this.tid, ...pack });
    }

    broadcast(event, pack) {
        for (const account of this.members) this.send(account, event, pack);
    }

    snapshot() {
        return packs.snapshot(this);
    }

    join(account, event = 'ADD_MEMBER') {
        const seat = this.seatOf(account);
        if (seat?.isDisconnected) this.changeSeat(seat, { isDisconnected: false });
        this.members.add(account);
        this.#isCleared = false;
        this.send(account, 'GAME_INFO', this.snapshot(account));
        const player = this.hand?.playerAt(seat);
        if (player && !player.folded) this.send(account, 'DEAL_PRIVATE', { cards: player.hole });
        // In the pause after a hand the snapshot shows it as it stood before its end, which comes again, with the
        // round's end that took the bets to the pot: a client that missed it knows nothing of the result, and takes
        // no second end of a hand that it sees as ended.
        if (this.hand?.winners) {
            this.send(account, 'TIME_ROUND_END', packs.roundEnd(this.hand));
            this.send(account, 'END_GAME', packs.endGame(this.hand, account));
        }
        this.announceHeadCount(event);
    }

    part(account, event = 'REMOVE_MEMBER') {
        if (this.members.delete(account)) this.announceHeadCount(event);
    }

    /** The seat outlives the connection. */
    disconnect(account) {
        if (!this.members.has(account)) return;
        this.part(account);
        if (this.seatOf(account)) this.changeSeat(this.seatOf(account), { isDisconnected: true });
    }

    announceHeadCount(event) {
        this.broadcast(event, { memberLength: this.headCount });
    }

    addSeat(seat, number = this.random.pick(this.freeSeats)) {
        seat.number = number;
        this.seats = [...this.seats, seat].sort((a, b) => a.number - b.number);
        this.announceHeadCount('ADD_MEMBER');
        this.broadcast('ADD_PLAYER', { ...packs.seatPack(seat), chip: seat.chips });
        if (seat.isAway) this.changeSeat(seat, {});
        return seat;
    }

    removeSeat(seat) {
        this.seats = this.seats.filter((other) => other !== seat);
        this.broadcast('REMOVE_PLAYER', { seatNum: seat.number, name: seat.name });
        this.announceHeadCount('REMOVE_MEMBER');
    }

    changeSeat(seat, changes) {
        Object.assign(seat, changes);
        this.broadcast('USER_STATE_CHANGE', { user: packs.seatPack(seat) });
        if (this.turn?.seat === seat && (seat.isAway || seat.isLeaving)) this.#passTurn(PAUSE.awayTurn);
    }

    setAway(seat, isAway) {
        this.changeSeat(seat, { isAway, missedTurns: 0, awaySince: this.clock.now() });
        if (this.turn?.seat === seat && !isAway) this.#runOutAt(this.turn.deadline);
    }

    close() {
        this.#timer?.cancel();
        this.poker.tables.delete(this.tid);
    }

    dealIn(delay = PAUSE.nextHand) {
        if (!this.isIdle || !this.canDeal) return;
        this.#after(delay, () => (this.canDeal ? this.#deal() : this.onIdle()));
    }

    play(account, action, raiseBy) {
        const seat = this.turn?.seat;
        if (seat?.account !== account) refuse('INGAME_NOT_YOUR_TURN');
        if (!this.#act(action, raiseBy)) refuse('INGAME_INVALID_ACTION');
        seat.missedTurns = 0;
    }

    extendTurn(extra) {
        this.turn.deadline += extra;
        this.#runOutAt(this.turn.deadline);
    }

    showCards(account) {
        const player = this.hand?.winners && this.hand.playerAt(this.seatOf(account));
        if (player) this.broadcast('PRIVATE_CARD_OPEN', { seatNum: player.seat.number, cards: player.hole });
    }

    /** The seats from the one after `number`, round the table. */
    clockwise(seats, number) {
        return [...seats.filter((seat) => seat.number > number), ...seats.filter((seat) => seat.number <= number)];
    }

    /** Who plays the next hand, once the button is known. */
    dealtIn() { return this.candidates; }
    nextButton() { return this.clockwise(this.candidates, this.button)[0].number; }
    newRoundPack() { return packs.newRound(this); }
    beforeResult() {}
    /** May return extra time for the pause that follows. */
    afterResult() {}

    #after(delay, action) {
        this.#timer?.cancel();
        this.#timer = this.clock.after(delay, () => {
            this.#timer = null;
            action();
        });
    }

    #deal() {
        const { hands = {}, board = [], button } = this.stackedDecks.shift() ?? {};
        this.button = button ?? this.nextButton();
        const seats = this.clockwise(this.dealtIn(), this.button);
        if (seats.length === 2) seats.reverse();

        const stacked = [...Object.values(hands).flat(), ...board];
        const deck = this.random.shuffle(DECK.filter((card) => !stacked.includes(card)));
        const fill = (cards, count) => [...cards, ...deck.splice(0, count - cards.length)];
        const isOmaha = this.subType === SUB_TYPE.omahaRing;
        this.hand = new Hand({
            id: `${this.tid}-${this.finishedHands + 1}`, seats, blinds: this.blinds, potLimit: isOmaha,
            holes: seats.map((seat) => fill(hands[seat.name] ?? hands[seat.number] ?? [], isOmaha ? 4 : 2)),
            board: fill(board, 5),
        });
        for (const seat of seats) Object.assign(seat, { posts: false, waitsForBlind: false });

        this.state = TableState.InProgress;
        if (!this.#isCleared) this.broadcast('INIT_GAME');
        this.broadcast('NEW_ROUND', this.newRoundPack());
        const { hand } = this;
        const dealPrivate = () => {
            if (this.hand !== hand) return;
            for (const { seat: { account }, hole } of hand.players) {
                if (this.members.has(account)) this.send(account, 'DEAL_PRIVATE', { cards: hole });
            }
        };
        if (this.privateCardsPause > 0) this.clock.after(this.privateCardsPause, dealPrivate);
        else dealPrivate();
        this.broadcast('START_GAME', { tableTime: iso(this.clock.now()) });
        this.#after(this.hand.blinds.ante ? PAUSE.dealWithAntes : PAUSE.deal, () => this.#proceed());
    }

    #proceed() {
        const { hand } = this;
        if (hand.turn) return this.#startTurn();
        hand.collect();
        this.broadcast('TIME_ROUND_END', packs.roundEnd(hand));
        if (hand.isDecided) return this.#finish();
        hand.nextRound();
        this.broadcast('DEAL_COMMON', { roundName: hand.round, cards: hand.board });
        this.#after(hand.round === Round.River ? PAUSE.river : PAUSE.street, () => this.#proceed());
    }

    #startTurn() {
        const { seat, turns } = this.hand.turn;
        const now = this.clock.now();
        this.turn = { seat, startedAt: now, deadline: now + TURN_TIME };
        this.broadcast('TURN_START', { name: seat.name, turnCount: turns + 1 });
        if (seat.isAway || seat.isLeaving) return this.#passTurn(PAUSE.awayTurn);

        const isScripted = seat.script.length > 0 || seat.policy !== 'house';
        const move = chooseMove(this.hand, this.random);
        if (!move) return this.#runOutAt(this.turn.deadline);
        const thinking = isScripted ? PAUSE.scriptedTurn : this.random.between(700, 2200);
        this.#after(thinking, () => this.#act(...move) || this.#act('fold'));
    }

    #passTurn(delay) {
        this.#after(delay, () => (!this.turn.seat.isLeaving && this.#act('check')) || this.#act('fold'));
    }

    #runOutAt(deadline) {
        const { seat } = this.turn;
        this.#after(deadline - this.clock.now(), () => {
            if (++seat.missedTurns >= MISSED_TURNS_TO_AWAY && !seat.account.isHouse) this.setAway(seat, true);
            if (!this.#act('check')) this.#act('fold');
        });
    }

    #act(action, raiseBy) {
        const entry = this.hand.act(action, raiseBy);
        if (!entry) return false;
        this.turn = null;
        this.broadcast(...packs.betEvent(entry));
        if (!this.hand.turn && this.roundEndPause > 0) this.#after(this.roundEndPause, () => this.#proceed());
        else this.#proceed();
        return true;
    }

    #finish() {
        const { hand } = this;
        hand.settle();
        this.finishedHands++;
        this.recentHands = [...this.recentHands.slice(1 - RECENT_HANDS), hand];
        this.beforeResult();
        for (const account of this.members) this.send(account, 'END_GAME', packs.endGame(hand, account));
        this.poker.records.add(this);

        const showdownPause = hand.live.some((player) => player.allIn) ? PAUSE.allIn : PAUSE.showdown;
        const pause = hand.hasShowdown ? showdownPause + (hand.sidePot ? PAUSE.sidePot : 0) : PAUSE.folds;
        this.#after(pause + (this.afterResult() ?? 0), () => {
            this.hand = null;
            this.tidyUp(hand);
            this.broadcast('INIT_GAME');
            this.#isCleared = true;
            this.onIdle();
        });
    }
}

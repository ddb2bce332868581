import { GAME_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { SECOND, iso } from '../core/units.js';
import { houseBets, houseSqueezes } from './house.js';
import { BET, drawsThird, isPair, payoff } from './rules.js';
import { SHOE_STATE } from './shoe.js';

const ROUND = { start: 0, betting: 2, betsClosed: 3, dealt: 100, result: 200, over: 201 };
const FLIP = 4;
const SIDES = {
    player: { event: 'PLAYER', firstCard: 11, rounds: [101, 103, 112], pairRound: 105 },
    banker: { event: 'BANKER', firstCard: 21, rounds: [106, 108, 114], pairRound: 110 },
};

// Long enough for the client's animations.
const PAUSE = {
    start: 1000, betting: 20 * SECOND, betsClosed: 1000, dealt: 2000, cards: [1000, 4500, 5500], pair: 1500,
    squeeze: 15 * SECOND, thirdCardDeal: 1000, squeezed: 1500, result: 9000, over: 1500, shuffle: 5000,
};

/** One hand, from the bets to the payout. `play` yields each pause; the table may cut one short. */
export class Hand {
    round = ROUND.start;
    cards = { player: [], banker: [] };
    leaders = { player: 0, banker: 0 };
    #squeeze = null; // the seat that may turn cards now, and the cards that are still face down
    #betStartTime;
    #table;

    constructor(table, id) {
        this.#table = table;
        this.id = id;
        this.#betStartTime = table.room.clock.now();
    }

    get isBetting() {
        return this.round === ROUND.betting;
    }

    /** From the close of betting until the chips have been shown going home. */
    get holdsBets() {
        return this.round > ROUND.betting && this.round < ROUND.over;
    }

    *play() {
        const table = this.#table;
        table.broadcast('BCR_START_GAME', { gameid: this.id, shoeHandCount: table.shoe.results.length });
        yield PAUSE.start;
        yield* this.#takeBets();

        this.round = ROUND.dealt;
        this.cards = table.shoe.deal();
        table.broadcast('BCR_DEAL_CARD_MAIN', this.#cardsPack());
        yield PAUSE.dealt;
        for (const side of Object.keys(SIDES)) yield* this.#openFirstCards(side);
        for (const side of Object.keys(SIDES)) {
            if (!drawsThird(side, this.cards)) continue;
            this.cards.draw(side);
            yield* this.#open(side, 2);
        }

        this.round = ROUND.result;
        const outcome = table.shoe.record(this.cards);
        const results = table.seats.filter((seat) => seat.bets.size).map((seat) => this.#settle(seat, outcome));
        table.broadcast('BCR_RESULT', { fortuneResult: outcome, results });
        yield PAUSE.result;
        yield* this.#finish();
    }

    describe() {
        const hasShownPair = (side) => this.round >= SIDES[side].pairRound && isPair(this.cards[side]);
        const leader = (side) => JSON.stringify({ seat: this.leaders[side] });
        return {
            id: this.id, currentRound: this.round, betStartTime: iso(this.#betStartTime), hand: this.#cardsPack(),
            bPassPlayerPair: hasShownPair('player'), bPassBankerPair: hasShownPair('banker'),
            chipMaster: { player: leader('player'), banker: leader('banker') },
            bets: this.#table.seats.map((seat) => seat.describeBets()),
        };
    }

    /** Shows the table what the leader does with a card. */
    relaySqueeze(seat, event, info) {
        if (seat !== this.#squeeze?.seat) refuse('INGAME_NOT_YOUR_TURN');
        this.#table.broadcast(event, { seatNum: seat.seatNum, info });
        if (!info.isDone) return;
        this.#squeeze.faceDown.delete(info.card_idx);
        if (!this.#squeeze.faceDown.size) this.#table.cutPauseShort();
    }

    /** Whether a card is being squeezed and is still face down. */
    isSqueezing(cardIndex) {
        return this.#squeeze?.faceDown.has(cardIndex) ?? false;
    }

    #cardsPack() {
        return { playerCards: [...this.cards.player], bankerCards: [...this.cards.banker] };
    }

    *#takeBets() {
        const table = this.#table;
        this.round = ROUND.betting;
        this.#betStartTime = table.room.clock.now();
        table.broadcast('BCR_TIME_BET_START', { betStartTime: iso(this.#betStartTime) });
        const plans = table.seats.filter((seat) => seat.account.isHouse).map((seat) => houseBets(table, seat));
        yield PAUSE.betting;
        plans.forEach((plan) => plan.cancel());

        this.round = ROUND.betsClosed;
        for (const side of table.channel.deal_cnt ? Object.keys(SIDES) : []) {
            const bettors = table.seats.filter((seat) => seat.stakeOn(BET[side]));
            this.leaders[side] = bettors.sort((a, b) => b.stakeOn(BET[side]) - a.stakeOn(BET[side]))[0]?.seatNum ?? 0;
        }
        const { player: playerSeat, banker: bankerSeat } = this.leaders;
        table.broadcast('BCR_TIME_BET_END', { playerSeat, bankerSeat, bReset: false });
        yield PAUSE.betsClosed;
    }

    *#openFirstCards(side) {
        yield* this.#open(side, 0);
        yield* this.#open(side, 1);
        if (!isPair(this.cards[side])) return;
        this.round = SIDES[side].pairRound;
        this.#table.broadcast(`BCR_${SIDES[side].event}_PAIR_EVENT`, {});
        yield PAUSE.pair;
    }

    *#open(side, position) {
        const { event, firstCard, rounds } = SIDES[side];
        const seatNum = this.leaders[side];
        this.round = rounds[position];
        this.#table.broadcast(`BCR_CARD_OPEN_${event}_${position + 1}`, {
            seatNum, isAuto: !seatNum, cards: [...this.cards[side]],
        });
        // A leader squeezes the first two cards together, once the second has been announced.
        if (!seatNum || position === 0) yield PAUSE.cards[position];
        else if (position === 1) yield* this.#awaitSqueeze(seatNum, [firstCard, firstCard + 1], 0);
        else yield* this.#awaitSqueeze(seatNum, [firstCard + 2], PAUSE.thirdCardDeal);
    }

    *#awaitSqueeze(seatNum, cardIndexes, lead) {
        const seat = this.#table.seatAt(seatNum);
        const faceDown = new Set(cardIndexes);
        this.#squeeze = { seat, faceDown };
        const plan = seat?.account.isHouse ? houseSqueezes(this.#table, seat, cardIndexes) : undefined;
        yield lead + PAUSE.squeeze;
        plan?.cancel();
        this.#squeeze = null;
        for (const card_idx of faceDown) {
            const info = { card_idx, dir: FLIP, val: 0, isDone: true };
            this.#table.broadcast('BCR_CARD_MENUAL_OPEN', { seatNum, info });
        }
        yield PAUSE.squeezed;
    }

    #settle(seat, outcome) {
        const resultArr = [...seat.bets].map(([type, stake]) => ({ type, resultChip: payoff(type, stake, outcome) }));
        const gain = resultArr.reduce((sum, { resultChip }) => sum + resultChip, 0);
        seat.addChips(seat.staked + gain);
        seat.passesInARow = 0;
        const { room, channel } = this.#table;
        room.events.emit('handPlayed', seat.account, {
            gameType: GAME_TYPE.baccarat, subType: channel.sub_type, won: gain > 0, gain,
        });
        return JSON.stringify({ seatNum: seat.seatNum, totalInChip: seat.staked, totalGetChip: gain, resultArr });
    }

    *#finish() {
        const { shoe, seats } = this.#table;
        this.round = ROUND.over;
        shoe.endHand();
        for (const seat of seats) {
            Object.assign(seat, { bets: new Map(), isReady: false, hasPassed: false });
            if (seat.account.isHouse) seat.houseStack = Math.max(seat.houseStack, 50 * this.#table.channel.min_limit);
        }
        this.#table.broadcast('BCR_END_GAME', {
            shoeLength: shoe.cards.length, shoeState: shoe.state,
            seats: seats.map(({ seatNum, chips }) => ({ seatNum, chips })),
        });
        this.#table.freeAbandonedSeats();
        yield shoe.state === SHOE_STATE.reset ? PAUSE.shuffle : PAUSE.over;
    }
}

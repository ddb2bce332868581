import { DECK, drawsThird, outcomeOf } from './rules.js';

const DECKS = 6;
const CUT_CARD = 16; // once no more cards than this are left, one last hand is dealt

export const SHOE_STATE = { running: 0, lastHand: 1, reset: 2 };

/** Six decks, and the results that they have given so far. */
export class Shoe {
    state = SHOE_STATE.running;
    /** Cards that the next deal gives to each side, whatever the shoe holds. */
    stacked = { player: [], banker: [] };
    #random;

    constructor(random) {
        this.#random = random;
        this.#shuffle();
    }

    /** Deals two cards to each side. The hand's `draw(side)` adds a third. */
    deal() {
        const stacked = this.stacked;
        this.stacked = { player: [], banker: [] };
        const hand = { player: [], banker: [] };
        hand.draw = (side) => {
            const top = this.cards.pop();
            hand[side].push(stacked[side].shift() ?? top);
        };
        ['player', 'banker', 'player', 'banker'].forEach(hand.draw);
        return hand;
    }

    record(hand) {
        this.results.push({ seq: this.results.length + 1, ...outcomeOf(hand) });
        return this.results.at(-1);
    }

    endHand() {
        if (this.state === SHOE_STATE.lastHand) {
            this.state = SHOE_STATE.reset;
            this.#shuffle();
        } else {
            this.state = this.cards.length <= CUT_CARD ? SHOE_STATE.lastHand : SHOE_STATE.running;
        }
    }

    /** Burns cards, but leaves enough for this hand and a last one. */
    cutTo(count) {
        this.cards = this.cards.slice(0, Math.max(count, 12));
    }

    /** Plays hands that nobody watches. */
    skipHands(count) {
        const { stacked } = this;
        this.stacked = { player: [], banker: [] };
        for (let i = 0; i < count; i++) {
            const hand = this.deal();
            for (const side of ['player', 'banker']) if (drawsThird(side, hand)) hand.draw(side);
            this.record(hand);
            this.endHand();
        }
        this.stacked = stacked;
    }

    #shuffle() {
        this.cards = this.#random.shuffle(Array(DECKS).fill(DECK).flat());
        this.results = [];
    }
}

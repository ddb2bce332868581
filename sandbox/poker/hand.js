// The rules of one hand of Hold'em or Omaha. It knows no clock and no connection: the table drives it.
import { bestHand, compareHands } from './cards.js';

export const Round = { Start: 0, Deal: 1, Flop: 2, Turn: 3, River: 4, GameEnd: 5 };

const BOARD_SIZE = [0, 0, 3, 4, 5];

export const sum = (items, value = (item) => item) => items.reduce((total, item) => total + value(item), 0);

/** Splits what was paid in at every all-in amount. Folded players leave their chips but contest nothing. */
export function buildPots(players) {
    const caps = players.filter((player) => player.allIn).map((player) => player.paid);
    const pots = [];
    let floor = 0;
    for (const cap of [...caps.sort((a, b) => a - b), Infinity]) {
        const amount = sum(players, ({ paid }) => Math.max(0, Math.min(paid, cap) - floor));
        const contenders = players.filter((player) => !player.folded && player.paid > floor);
        if (contenders.length === 0 && pots.length > 0) pots.at(-1).amount += amount;
        else if (amount > 0) pots.push({ amount, contenders });
        floor = cap;
    }
    return pots;
}

export class Hand {
    round = Round.Deal;
    pots = [];
    log = [];
    /** Who is to act; null once the betting round is over. */
    turn = null;
    /** Set by settle(): a { player, potId, amount } for each share of each pot. */
    winners = null;

    /**
     * `seats` run from the small blind round to the button (heads-up, the button is the small blind), and their
     * `chips` change as the hand goes. `holes` holds the cards of each, `board` all five.
     */
    constructor({ id, seats, holes, board, blinds, potLimit = false }) {
        Object.assign(this, { id, fullBoard: board, blinds, potLimit });
        this.players = seats.map((seat, i) => ({
            seat, name: seat.name, offset: i + 1, hole: holes[i], startChips: seat.chips, posted: i > 1 && !!seat.posts,
            bet: 0, paid: 0, folded: false, allIn: false, turns: 0, last: null, returned: 0, best: null,
        }));
        this.#postAntes();
        for (const player of this.players) {
            const blind = ['sb', 'bb'][player.offset - 1] ?? (player.posted ? 'pb' : null);
            if (blind && !player.allIn) this.#put(player, blind, blind === 'sb' ? blinds.sb : blinds.bb);
        }
        this.minRaise = blinds.bb;
        this.toMatch = this.#able.length > 1 ? blinds.bb : this.#highestBet;
        // Heads-up against an all-in blind there is nothing to decide, but the client expects the turn all the same.
        this.turn = seats.length === 2 && this.#able.length === 1 ? this.#able[0] : this.#nextAfter(1);
    }

    get live() { return this.players.filter((player) => !player.folded); }
    get board() { return this.fullBoard.slice(0, BOARD_SIZE[this.round]); }
    get mainPot() { return this.pots[0]?.amount ?? 0; }
    get sidePot() { return sum(this.pots.slice(1), (pot) => pot.amount); }
    get hasShowdown() { return this.live.length > 1; }
    /** After a betting round: is there nothing left to bet on? */
    get isDecided() { return this.round === Round.River || this.#able.length < 2; }

    get #able() { return this.live.filter((player) => !player.allIn); }
    get #highestBet() { return Math.max(...this.live.map((player) => player.bet)); }

    playerAt(seat) { return this.players.find((player) => player.seat === seat); }

    /** What the player to act may do. Raises are counted on top of the call. */
    get options() {
        const { seat, bet, turns } = this.turn;
        const toCall = Math.max(0, this.toMatch - bet);
        const pot = sum(this.players, (player) => player.paid + player.bet) + toCall;
        // An all-in short of a full raise does not reopen the betting.
        const isOpen = turns === 0 || toCall >= this.minRaise;
        const maxRaise = isOpen ? Math.max(0, Math.min(seat.chips - toCall, this.potLimit ? pot : Infinity)) : 0;
        return { toCall, pot, minRaise: Math.min(this.minRaise, maxRaise), maxRaise };
    }

    /** Plays the turn and returns its log entry, or null when the rules forbid the action. */
    act(action, raiseBy = 0) {
        const player = this.turn;
        const { toCall, minRaise, maxRaise } = this.options;
        let raise = 0;
        if (action === 'allin' || (action === 'raise' && raiseBy >= player.seat.chips - toCall)) {
            raise = maxRaise;
        } else if (action === 'raise') {
            if (!Number.isInteger(raiseBy) || raiseBy < Math.max(1, minRaise) || raiseBy > maxRaise) return null;
            raise = raiseBy;
        } else if (action === 'check' && toCall > 0) {
            return null;
        }

        player.turns += 1;
        player.folded = action === 'fold';
        const amount = player.folded ? 0 : toCall + raise;
        if (player.folded) action = 'fold';
        else if (amount >= player.seat.chips) action = 'allin';
        else if (raise > 0) action = this.toMatch > 0 ? 'raise' : 'bet';
        else action = toCall > 0 ? 'call' : 'check';
        this.#put(player, action, amount);
        this.minRaise = Math.max(this.minRaise, raise);
        this.toMatch = Math.max(this.toMatch, player.bet);
        this.turn = this.#nextAfter(player.offset - 1);
        return player.last;
    }

    /** Sweeps the bets into the pots, handing back what nobody matched. */
    collect() {
        for (const player of this.players) {
            Object.assign(player, { paid: player.paid + player.bet, bet: 0, turns: 0, returned: 0 });
        }
        const [top, second] = [...this.players].sort((a, b) => b.paid - a.paid);
        top.returned = top.paid - second.paid;
        top.paid = second.paid;
        top.seat.chips += top.returned;
        this.pots = buildPots(this.players);
    }

    nextRound() {
        this.round += 1;
        this.toMatch = 0;
        this.minRaise = this.blinds.bb;
        this.turn = this.#nextAfter(this.players.length === 2 ? 0 : -1);
    }

    /** Pays every pot. Odd chips go to the winners who sit first. */
    settle() {
        for (const player of this.live) player.best = bestHand(player.hole, this.fullBoard);
        this.winners = this.pots.flatMap(({ amount, contenders }, potId) => {
            const best = contenders.filter((a) => contenders.every((b) => compareHands(a.best, b.best) >= 0));
            const share = Math.floor(amount / best.length);
            return best.map((player, i) => ({ player, potId, amount: share + (i < amount % best.length ? 1 : 0) }));
        });
        for (const { player, amount } of this.winners) player.seat.chips += amount;
        for (const player of this.players) player.endChips = player.seat.chips;
    }

    #postAntes() {
        if (!this.blinds.ante) return;
        for (const player of this.players) {
            this.#put(player, 'ante', this.blinds.ante);
            Object.assign(player.last, { bet: 0, paid: player.bet });
            Object.assign(player, { paid: player.bet, bet: 0 });
        }
        // An ante that nobody could match is in no pot; it goes back with the round's end.
        this.pots = buildPots(this.players).filter((pot) => pot.contenders.length > 1);
    }

    #put(player, action, wanted) {
        const amount = Math.min(wanted, player.seat.chips);
        player.seat.chips -= amount;
        player.bet += amount;
        player.allIn = player.seat.chips === 0;
        const { bet, paid, seat: { chips } } = player;
        player.last = { player, round: this.round, action, amount, bet, paid, chips };
        this.log.push(player.last);
    }

    #nextAfter(index) {
        const able = this.#able;
        if (this.live.length < 2 || (able.length === 1 && able[0].bet >= this.#highestBet)) return null;
        const order = [...this.players.slice(index + 1), ...this.players.slice(0, index + 1)];
        return order.find((player) => able.includes(player) && (!player.turns || player.bet < this.toMatch)) ?? null;
    }
}

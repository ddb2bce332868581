// Card codes ("AS", "TD") and the judging of hands, which is left to pokersolver.
import pokersolver from 'pokersolver';

const { Hand: Solver } = pokersolver;

export const RANKS = '23456789TJQKA';
export const DECK = [...'SDHC'].flatMap((suit) => [...RANKS].map((rank) => rank + suit));

const CATEGORIES = [
    'High Card', 'Pair', 'Two Pair', 'Three of a Kind', 'Straight', 'Flush', 'Full House', 'Four of a Kind',
    'Straight Flush',
];

function choose(cards, count) {
    if (count === 0) return [[]];
    return cards.flatMap((card, i) => choose(cards.slice(i + 1), count - 1).map((rest) => [card, ...rest]));
}

function judge(cards) {
    const solved = Solver.solve(cards.map(([rank, suit]) => rank + suit.toLowerCase()));
    return {
        solved,
        category: CATEGORIES.indexOf(solved.name),
        name: solved.descr === 'Royal Flush' ? solved.descr : solved.name,
        // The solver writes the ace of a wheel as "1".
        cards: solved.cards.slice(0, 5).map(({ value, suit }) => (value === '1' ? 'A' : value) + suit.toUpperCase()),
    };
}

/** Above 0 when `a` beats `b`, 0 for a tie. */
export const compareHands = (a, b) => b.solved.compare(a.solved);

/** The best five cards. Four hole cards mean Omaha, where exactly two of them play. */
export function bestHand(hole, board) {
    if (hole.length === 2) return judge([...hole, ...board]);
    return choose(hole, 2)
        .flatMap((two) => choose(board, 3).map((three) => judge([...two, ...three])))
        .reduce((best, hand) => (compareHands(hand, best) > 0 ? hand : best));
}

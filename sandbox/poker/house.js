// How a seat plays when no person plays it: by its script, or by a rough feel for its cards.
import { RANKS, bestHand } from './cards.js';

const valueOf = (card) => RANKS.indexOf(card[0]);

function startingStrength(hole) {
    const pairs = hole.flatMap((a, i) => hole.slice(i + 1).map((b) => [a, b]));
    const best = Math.max(...pairs.map(([a, b]) => {
        const gap = Math.abs(valueOf(a) - valueOf(b));
        if (gap === 0) return 0.55 + valueOf(a) / 28;
        return (valueOf(a) + valueOf(b)) / 34 + (a[1] === b[1] ? 0.08 : 0) + (gap <= 2 ? 0.06 : 0);
    }));
    return hole.length > 2 ? best - 0.15 : best;
}

/** From 0 to about 1. What the board gives to everybody counts for nothing. */
function strength(hole, board) {
    if (board.length === 0) return startingStrength(hole);
    const { category, cards } = bestHand(hole, board);
    const boardPairs = board.length - new Set(board.map(valueOf)).size;
    const own = category > 3 ? category : Math.max(0, category - boardPairs);
    const made = [0.1, 0.42, 0.68, 0.76][own] ?? 0.9;
    return made + valueOf(cards[0]) / 70 - (hole.length > 2 ? 0.15 : 0);
}

function byFeel(hand, random) {
    const { seat, hole } = hand.turn;
    const { toCall, pot, minRaise, maxRaise } = hand.options;
    const { sb, bb } = hand.blinds;
    const feel = strength(hole, hand.board) + (random.next() - 0.5) * 0.2;
    if (seat.chips < 8 * bb && feel > 0.6) return ['allin'];

    const atRisk = Math.min(1, toCall / seat.chips);
    const needed = toCall === 0 ? 0 : 0.22 + (0.4 * toCall) / pot + 0.35 * atRisk + (toCall > 4 * bb ? 0.08 : 0);
    const isBluff = toCall === 0 && random.chance(0.1);
    if (maxRaise > 0 && (isBluff || (feel > Math.max(0.6, needed + 0.3) && random.chance(0.65)))) {
        const size = Math.round((pot * random.pick([0.5, 0.66, 0.75])) / sb) * sb;
        return ['raise', Math.min(maxRaise, Math.max(minRaise, size))];
    }
    return [feel >= needed ? 'call' : 'fold'];
}

/** The next move of the seat to act as [action, raise], or null if it is left to its owner and the clock. */
export function chooseMove(hand, random) {
    const { seat } = hand.turn;
    const move = seat.script.shift() ?? seat.policy;
    if (move === 'house') return byFeel(hand, random);
    if (move === 'wait') return null;
    const [action, raise] = move.split(' ');
    return [action, Number(raise)];
}

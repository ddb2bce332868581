// What house players do at a Baccarat table. Each function returns a plan that can be cancelled.
import { BET } from './rules.js';

const SIDEWAYS_SQUEEZES = [1, 2, 3];
const SIDE_BETS = [BET.tie, BET.playerPair, BET.bankerPair, BET.super6];

/** Runs `[delay, action]` steps one after another, while the seat is still taken. */
function plan(table, seat, steps) {
    let time = 0;
    const timers = steps.map(([delay, action]) =>
        table.room.clock.after((time += delay), () => table.seats.includes(seat) && action()));
    return { cancel: () => timers.forEach((timer) => timer.cancel()) };
}

/** Never more than five times the minimum, so that a person can easily outbid them for the lead. */
export function houseBets(table, seat) {
    const { random, channel: { min_limit: minimum } } = table;
    const bet = (type, amount) => () => table.bet(seat, type, amount);
    const steps = [[random.between(1000, 4000), bet(random.between(1, 2), minimum * random.between(1, 5))]];
    if (random.chance(0.3)) steps.push([600, bet(random.pick(SIDE_BETS), minimum)]);
    return plan(table, seat, [...steps, [random.between(600, 1500), () => table.complete(seat)]]);
}

export function houseSqueezes(table, seat, cardIndexes) {
    return plan(table, seat, cardIndexes.flatMap((card_idx) => {
        const dir = table.random.pick(SIDEWAYS_SQUEEZES);
        return [0, 0.12, 0.2, 0.32, 0.4, 0.55, 0.7].map((val) => [val ? 280 : 1300, () =>
            table.hand.relaySqueeze(seat, 'BCR_CARD_MENUAL_OPEN', { card_idx, dir, val, isDone: val === 0.7 })]);
    }));
}

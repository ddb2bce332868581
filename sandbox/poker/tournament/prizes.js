// What each place wins. The client shows prizes that it computes itself, so the rounding has to be the same.
import { items, products } from '../../core/goods.js';
import { fixedPrizeRates, prizeRates } from '../tables.js';

export const PrizeType = { Money: 0, Tickets: 1, None: 3, Fixed: 6 };

function roundHalfEven(value) {
    const rounded = Math.round(value);
    return rounded - value === 0.5 && rounded % 2 === 1 ? rounded - 1 : rounded;
}

export function prizePool({ prize_type, guarantee, prize_sumRate }, takings) {
    return prize_type === PrizeType.Fixed ? guarantee : Math.max(guarantee, roundHalfEven(prize_sumRate * takings));
}

/** As many tickets as the pool buys; the rest is money for one more place, or two if it is over half a ticket. */
function ticketPrizes(product, pool) {
    const { worth } = items.get(products.get(product).itemId);
    if (pool < worth) return [];
    const [rest, half] = [pool % worth, Math.floor(worth / 2)];
    const money = (rest > half ? [half, rest - half] : [rest]).filter((prize) => prize > 0);
    return [...Array(Math.floor(pool / worth)).fill({ prize: 0, product }), ...money.map((prize) => ({ prize }))];
}

/** A { prize, product } for each paid place, first place first. */
export function prizeList(settings, pool, entrants) {
    if (pool < 1 || settings.prize_type === PrizeType.None) return [];
    if (settings.prize_type === PrizeType.Tickets) return ticketPrizes(Number(settings.prize_product_uid), pool);
    const isFixed = settings.prize_type === PrizeType.Fixed;
    const rates = isFixed ? fixedPrizeRates(settings.prizeGtdGroup) : prizeRates(entrants);
    return rates.map((rate) => ({ prize: roundHalfEven(rate * pool) }));
}

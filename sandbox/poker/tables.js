// The game data tables about tournaments: blind levels and prizes. The client works from the same rows as the dealer.

export const BLIND_GROUP = { turbo: 1, deep: 2 };

const SMALL_BLINDS = {
    [BLIND_GROUP.turbo]: [50, 100, 150, 250, 400, 600, 1000, 1500, 2500, 4000, 6000, 10_000, 20_000, 40_000, 80_000],
    [BLIND_GROUP.deep]: [
        25, 50, 75, 100, 150, 200, 300, 400, 600, 800, 1000, 1500, 2000, 3000, 5000, 8000,
        12_000, 20_000, 40_000, 80_000,
    ],
};
const FIRST_ANTE_LEVEL = 3;

export const blindLevels = (group) =>
    SMALL_BLINDS[group].map((sb, i) => ({ sb, bb: 2 * sb, ante: i + 1 >= FIRST_ANTE_LEVEL ? sb / 5 : 0 }));

// The most entrants of each group, and its prizes as [places, percent for each of them].
const PAYOUTS = [
    [4, [[1, 100]]],
    [9, [[1, 65], [1, 35]]],
    [18, [[1, 50], [1, 30], [1, 20]]],
    [36, [[1, 40], [1, 25], [1, 16], [1, 11], [1, 8]]],
    [99, [[1, 30], [1, 20], [1, 14], [1, 10], [2, 7], [3, 4]]],
    [65_535, [[1, 25], [1, 16], [1, 11], [1, 8], [2, 5], [3, 4], [9, 2]]],
];

const FIXED_PAYOUTS = { 1: [50, 30, 20], 2: [35, 22, 15, 10, 8, 6, 4] };

const ratesOf = (steps) => steps.flatMap(([places, percent]) => Array(places).fill(percent / 100));

/** Each place's share of the prize pool, first place first. */
export const prizeRates = (entrants) => ratesOf(PAYOUTS.find(([most]) => entrants <= most)[1]);
export const fixedPrizeRates = (group) => FIXED_PAYOUTS[group].map((percent) => percent / 100);

const numbered = (rows) => rows.map((row, i) => ({ id: i + 1, ...row }));
const upTo = (count) => Array.from({ length: count }, (_, i) => i + 1);

/** Rows by table name; the first key of a row is the table's key column. */
export const tables = {
    BlindUpDefine: numbered(Object.values(BLIND_GROUP).flatMap((group) =>
        blindLevels(group).map((level, i) => ({ blindup_group: group, hand_seq: i + 1, ...level })))),

    MTTPrizeGroup: PAYOUTS.map(([most, steps], i) => ({
        prize_group: i + 1, user_min: (PAYOUTS[i - 1]?.[0] ?? 0) + 1, user_max: most,
        prize_count: ratesOf(steps).length,
    })),

    MTTPrizeSub: numbered(PAYOUTS.flatMap(([, steps], group) => steps.map(([places, percent], i) => {
        const above = ratesOf(steps.slice(0, i)).length;
        return {
            prize_group: group + 1, sub_seq: i + 1, rank_top: above + 1, rank_bottom: above + places,
            prize_rate: percent / 100, rank_range: places,
        };
    }))),

    // Tickets are dealt round the first fourteen places.
    MTTPrizeTicketDyn: upTo(100).map((count) => ({
        ticket_count: count,
        ...Object.fromEntries(upTo(14).map((rank) => [`rank_${rank}`, Math.floor((count + 14 - rank) / 14)])),
        winner_count: Math.min(count, 14),
    })),

    MTTPCTPrizeTicket: upTo(100).map((entrants) => {
        const [main, sub] = [Math.ceil(entrants / 20), Math.floor(entrants / 10)];
        return {
            reg_cnt: entrants, prize_cnt: main + sub, main_cnt: main, main_prize: 2, sub_cnt: sub, sub_prize: 1,
            sys_fee: 0,
        };
    }),

    MTTPrizeGuarantee: numbered(Object.keys(FIXED_PAYOUTS).flatMap((group) =>
        fixedPrizeRates(group).map((rate, i) => ({ prizeGtdGroup: Number(group), sub_seq: i + 1, prize_rate: rate })))),
};

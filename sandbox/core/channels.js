// Every channel but the tournaments, in the form in which the channel list carries them. All are played for gold.
import { GAME_TYPE, PROPERTY, SUB_TYPE } from './codes.js';
import { dollars } from './units.js';

const channel = (cid, subType, fields) => ({
    cid, game_type: GAME_TYPE.holdem, sub_type: subType, pid: PROPERTY.gold, bi_grade: 1, buyin: 0, sb: 0, bb: 0,
    ante: 0, seat_max: 6, prize: '[]', is_min_max: 1, min_limit: 0, max_limit: 0, deal_cnt: 0, ...fields,
});

/** A cash game for 40 to 200 big blinds. */
const stakes = (bigBlind) => ({
    sb: dollars(bigBlind / 2), bb: dollars(bigBlind), buyin: dollars(100 * bigBlind),
    min_limit: dollars(40 * bigBlind), max_limit: dollars(200 * bigBlind),
});

const GRADES = [1, 2, 3, 4, 5, 8];

const ring = (firstId, subType) => [0.2, 0.5, 1, 2, 5, 10].map((bigBlind, i) =>
    channel(firstId + i, subType, { ...stakes(bigBlind), bi_grade: GRADES[i] }));

// Five players; the first two share four and a half buy-ins. Its chips are not money, but show as dollars.
const sitAndGo = [2, 5, 10, 20, 50, 100].map((buyIn, i) => channel(10301 + i, SUB_TYPE.sitGo, {
    bi_grade: i + 1, seat_max: 5, buyin: dollars(buyIn), min_limit: dollars(buyIn), max_limit: dollars(buyIn),
    sb: dollars(10), bb: dollars(20), prize: JSON.stringify([dollars(3 * buyIn), dollars(1.5 * buyIn)]),
}));

// At the last stake a player brings all the gold they have.
const friend = (firstId, subType) => [0.2, 1, 2, 10, 2].map((bigBlind, i) =>
    channel(firstId + i, subType, { ...stakes(bigBlind), bi_grade: i + 1, buyin_limit_type: i === 4 }));

// Twelve stakes for each table size; the five highest have an ante.
const gold = (firstId, seats) => [0.02, 0.04, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100].map((bigBlind, i) =>
    channel(firstId + i, SUB_TYPE.free_ring, {
        ...stakes(bigBlind), buyin: dollars(40 * bigBlind), bi_grade: i + 1, seat_max: seats,
        ante: i >= 7 ? dollars(bigBlind / 10) : 0,
    }));

// Each pair of limits comes twice: cards open by themselves at odd ids, and are squeezed at even ones.
// The client has betting chips for minimums of $1 and $10 only.
const baccarat = [[1, 100], [1, 1000], [10, 2000], [10, 10_000]].flatMap(([min, max], i) => [0, 1].map((manual) =>
    channel(22101 + 2 * i + manual, SUB_TYPE.baccarrat_gold, {
        game_type: GAME_TYPE.baccarat, bi_grade: i + 1, seat_max: 7, buyin: dollars(min), min_limit: dollars(min),
        max_limit: dollars(max), deal_cnt: manual,
    })));

/** By channel id, as a number. */
export const channels = new Map([
    ...ring(10101, SUB_TYPE.ring), ...ring(10201, SUB_TYPE.omahaRing), ...sitAndGo,
    ...friend(10501, SUB_TYPE.friend), ...gold(10601, 6), ...gold(10613, 9), ...gold(10625, 7),
    ...friend(10701, SUB_TYPE.free_friend), ...baccarat,
].map((entry) => [entry.cid, entry]));

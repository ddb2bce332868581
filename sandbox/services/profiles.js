// Nicknames, avatars, playing statistics and rankings.
import pokersolver from 'pokersolver';
import { GAME_TYPE, PROPERTY, SUB_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { DAY, dollars, weekOf, weekStart } from '../core/units.js';

const { Hand } = pokersolver;
const RANKED_PLAYERS = 48;
const WEEKLY = 1;
const ACTION_KEYS = { bet: 'bet_betCnt', call: 'bet_callCnt', check: 'bet_checkCnt', fold: 'bet_foldCnt' };
const HOUSE_BEST_HANDS = [
    ['Four of a Kind', '9S,9D,9H,9C,KD'], ['Full House', 'AS,AD,AH,JC,JD'], ['Straight Flush', '5H,6H,7H,8H,9H'],
];

const isTournament = (subType) => [SUB_TYPE.sitGo, SUB_TYPE.tournament, SUB_TYPE.gold_tournament].includes(subType);
const solve = (cards) => Hand.solve(cards.map((card) => card[0] + card[1].toLowerCase()));

const blankStats = (subType) => ({
    sub_type: subType, total_hand: 0, max_gain: 0, win_cnt: 0, total_tmt: 0, prizeCnt: 0, best_handMsg: '',
    best_handCards: '', bet_betCnt: 0, bet_callCnt: 0, bet_checkCnt: 0, bet_foldCnt: 0, fold_1_cnt: 0, fold_2_cnt: 0,
    fold_3_cnt: 0, fold_4_cnt: 0, gain: 0,
});

/** A house player's past is made up, but the same each time it is asked for. */
function houseStats(random, subType) {
    const hands = random.between(800, 20_000);
    const share = (low, high) => Math.round((hands * random.between(low, high)) / 100);
    const [name, cards] = random.pick(HOUSE_BEST_HANDS);
    return {
        sub_type: subType, total_hand: hands, max_gain: dollars(random.between(200, 4000)), win_cnt: share(14, 26),
        total_tmt: random.between(60, 200), prizeCnt: random.between(8, 40), best_handMsg: name, best_handCards: cards,
        bet_betCnt: share(20, 45), bet_callCnt: share(30, 60), bet_checkCnt: share(30, 50), bet_foldCnt: share(55, 70),
        fold_1_cnt: share(35, 45), fold_2_cnt: share(10, 15), fold_3_cnt: share(4, 8), fold_4_cnt: share(2, 5),
        gain: dollars(random.between(-3000, 9000)),
    };
}

function installNames(room) {
    const isFree = (account, nick) => (room.accounts.byNick(nick) ?? account) === account;

    function rename(account, nick) {
        if (typeof nick !== 'string' || !nick.trim()) refuse('INVALID_PARAMETER');
        if (!isFree(account, nick)) refuse('ALREADY_EXIST');
        if (account.hasChosenNick) account.debit(1, PROPERTY.nickTicket);
        Object.assign(account, { nick, hasChosenNick: true });
        return { nick };
    }

    room.on({
        C_USER_NICK_UNIQ_CHECK: ({ account, data }) => ({ uniq: isFree(account, data.nick) }),
        C_USER_CREATE_NICK: ({ account, data }) => rename(account, data.nick),
        C_USER_NICK_CHANGE: ({ account, data }) => rename(account, data.nick),

        C_USER_AVATA_SET({ account, data }) {
            account.avatar = data.avata;
            return data;
        },
    });
}

function installStatistics(room) {
    const targetOf = (data) => room.accounts.byKey(data.targetUserkey) ?? refuse('DB_NOT_FOUND_USERINFO');
    const statsOf = (account, subType) => (account.isHouse
        ? houseStats(room.random.fork(`stats/${account.uuid}/${subType}`), subType)
        : (account.stats[subType] ??= blankStats(subType)));

    room.events.on('handPlayed', (account, hand) => {
        if (account.isHouse || hand.gameType !== GAME_TYPE.holdem) return;
        const { subType = SUB_TYPE.free_ring, won, gain = 0, handName, cards, actions = {}, foldedIn } = hand;
        const stats = statsOf(account, subType);
        stats.total_hand++;
        stats.win_cnt += won ? 1 : 0;
        stats.gain += gain;
        stats.max_gain = Math.max(stats.max_gain, gain);
        for (const [action, key] of Object.entries(ACTION_KEYS)) stats[key] += actions[action] ?? 0;
        if (foldedIn) stats[`fold_${foldedIn}_cnt`]++;
        if (!handName || !cards) return;
        if (stats.best_handCards && !solve(stats.best_handCards.split(',')).loseTo(solve(cards))) return;
        Object.assign(stats, { best_handMsg: handName, best_handCards: cards.join(',') });
    });

    room.events.on('tournamentPlayed', (account, { subType = SUB_TYPE.gold_tournament, prize }) => {
        if (account.isHouse) return;
        const stats = statsOf(account, subType);
        stats.total_tmt++;
        stats.prizeCnt += prize ? 1 : 0;
    });

    room.on({
        C_USER_PROFILE({ account, data }) {
            const target = targetOf(data);
            const records = (...names) => names.map((name) => statsOf(target, SUB_TYPE[name]));
            const isOwn = target === account;
            return {
                main: {
                    userkey: target.userkey, nick: target.nick, isPublicProfile: target.settings.isPublicProfile,
                    amount: isOwn ? target.balance(PROPERTY.chip) : 0, gold: isOwn ? target.gold : 0,
                },
                ring: records('ring', 'omahaRing'),
                tmt: records('sitGo', 'tournament'),
                gold: records('free_ring', 'gold_tournament'),
            };
        },

        C_GOLD_PROFILE({ data }) {
            const target = targetOf(data);
            const stats = statsOf(target, SUB_TYPE.free_ring);
            return {
                profile: {
                    info: { total: stats.total_hand, win: stats.win_cnt, gold: stats.gain },
                    UserGold: String(target.gold), isPublicProfile: target.settings.isPublicProfile,
                },
            };
        },
    });
}

function installRankings(room) {
    // A week belongs to the year of its Thursday.
    function currentPeriods() {
        const now = new Date(room.clock.now());
        const thursday = new Date(weekStart(weekOf(now.getTime())) + 3 * DAY);
        const year = thursday.getUTCFullYear();
        const week = Math.floor((thursday - Date.UTC(year, 0, 1)) / (7 * DAY)) + 1;
        return [`${year}w${week}`, `${now.getUTCFullYear()}m${now.getUTCMonth() + 1}`];
    }

    function score(account, subType, points) {
        if (account.isHouse) return;
        for (const period of currentPeriods()) {
            account.points[`${subType}/${period}`] = (account.points[`${subType}/${period}`] ?? 0) + points;
        }
    }

    room.events.on('handPlayed', (account, { gameType, subType, won }) => {
        if (gameType === GAME_TYPE.holdem && !isTournament(subType)) score(account, SUB_TYPE.ring, won ? 4 : 1);
    });
    room.events.on('tournamentPlayed', (account, { rank = 100 }) =>
        score(account, SUB_TYPE.tournament, Math.ceil(200 / Math.max(rank, 1))));

    room.on({
        // Every period has made-up standings, with the asker in the lower half; real points come on top.
        C_HOLDEM_RANK_LIST({ account, data: { periodType, sub_type, key = {} } }) {
            const isWeekly = periodType === WEEKLY;
            const board = `${sub_type}/${key.year}${isWeekly ? `w${key.week}` : `m${key.month}`}`;
            const random = room.random.fork(`ranking/${board}`);
            const scale = isWeekly ? 1 : 4;
            const row = ({ userkey, nick, avatar }, point) => ({ userkey, nick, avata: avatar, point });
            const own = row(account, scale * random.between(300, 700) + (account.points[board] ?? 0));
            const rows = [own, ...Array.from({ length: RANKED_PLAYERS }, (_, i) =>
                row(room.accounts.house(i), Math.round(scale * (100 + 4000 * random.next() ** 2))))];
            return {
                myRank: { rank: 1 + rows.filter(({ point }) => point > own.point).length, score: String(own.point) },
                list: Object.fromEntries(rows.map((entry) => [entry.userkey, JSON.stringify(entry)])),
            };
        },
    });
}

export function install(room) {
    for (let i = 0; i < RANKED_PLAYERS; i++) room.accounts.house(i);
    installNames(room);
    installStatistics(room);
    installRankings(room);
}

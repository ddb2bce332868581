// Daily and weekly missions, and the bonus for coming back each day.
import { GAME_TYPE } from '../core/codes.js';
import { chipProduct, goldProduct } from '../core/goods.js';
import { refuse } from '../core/refusal.js';
import { DAY, MINUTE, dayOf, iso, weekOf, weekStart } from '../core/units.js';

// `counts` names what a mission counts; `start` is the progress that a new account finds.
export const missions = [
    [1, 'missions', 6, 100, 'Complete all daily missions'],
    [2, 'days', 1, 10, 'Sign in today'],
    [3, 'minutes', 30, 20, 'Play for 30 minutes', 30],
    [4, 'hands', 30, 30, "Play 30 hands of Hold'em", 12],
    [5, 'baccarat', 5, 20, 'Play 5 hands of Baccarat'],
    [6, 'Flush', 3, 50, 'Show a flush 3 times', 1],
    [7, 'wins', 10, 50, "Win 10 hands of Hold'em", 4],
    [101, 'missions', 6, 1000, 'Complete all weekly missions'],
    [102, 'days', 5, 100, 'Sign in on 5 days', 2],
    [103, 'minutes', 200, 150, 'Play for 200 minutes', 75],
    [104, 'hands', 200, 200, "Play 200 hands of Hold'em", 86],
    [105, 'baccarat', 30, 150, 'Play 30 hands of Baccarat', 9],
    [106, 'Full House', 5, 300, 'Show a full house 5 times', 5],
    [107, 'wins', 70, 300, "Win 70 hands of Hold'em", 31],
].map(([id, counts, goal, reward, text, start = 0]) =>
    ({ id, counts, goal, text, start, isDaily: id <= 100, rewards: [chipProduct(reward), goldProduct(reward)] }));

const WEEK_BONUS = [10, 20, 30, 50, 75, 100, 200].map(goldProduct);

export function install(room) {
    const { clock } = room;
    const periodOf = (mission) => (mission.isDaily ? dayOf : weekOf)(clock.now());

    /** The account's record of a mission, begun anew when its day or week is over. */
    function recordOf(account, mission) {
        const period = periodOf(mission);
        if (account.missions[mission.id].period !== period) {
            account.missions[mission.id] = { period, count: 0, isClaimed: false };
        }
        return account.missions[mission.id];
    }

    function progress(account, mission) {
        if (mission.counts !== 'missions') return recordOf(account, mission).count;
        return missions.filter((other) => other !== mission && other.isDaily === mission.isDaily)
            .filter((other) => progress(account, other) >= other.goal).length;
    }

    function count(account, what) {
        if (account.isHouse) return;
        for (const mission of missions) if (mission.counts === what) recordOf(account, mission).count++;
    }

    function attend(account) {
        if (account.lastSeenDay !== dayOf(clock.now())) count(account, 'days');
        account.lastSeenDay = dayOf(clock.now());
    }

    const bonusSteps = (account) => (weekOf(account.bonusDay * DAY) === weekOf(clock.now()) ? account.bonusSteps : 0);

    room.events.on('created', (account) => {
        account.missions = Object.fromEntries(missions.map((mission) =>
            [mission.id, { period: periodOf(mission), count: mission.start, isClaimed: false }]));
    });
    room.events.on('signedIn', attend);
    room.events.on('handPlayed', (account, { gameType, won, handName }) => {
        if (gameType === GAME_TYPE.baccarat) return count(account, 'baccarat');
        for (const what of ['hands', won && 'wins', handName]) count(account, what);
    });
    clock.every(MINUTE, () => {
        for (const account of room.accounts.all.filter(({ connection }) => connection)) {
            attend(account);
            count(account, 'minutes');
        }
    });

    room.on({
        C_MISSION_LIST({ account }) {
            const rows = (isDaily) => missions.filter((mission) => mission.isDaily === isDaily).map((mission) => ({
                mid: mission.id, completeCnt: progress(account, mission),
                state: progress(account, mission) >= mission.goal, isRecv: recordOf(account, mission).isClaimed,
            }));
            return { list: rows(true), week_list: rows(false) };
        },

        C_MISSION_GET_BONUS({ account, data }) {
            const due = missions.filter((mission) => data.midArr?.includes(mission.id) &&
                progress(account, mission) >= mission.goal && !recordOf(account, mission).isClaimed);
            if (!due.length) refuse('CONDITION_VIOLATION');
            for (const mission of due) recordOf(account, mission).isClaimed = true;
            const puidArr = due.flatMap((mission) => mission.rewards);
            puidArr.forEach((uid) => account.giveProduct(uid));
            return { m_type: data.m_type, midArr: due.map((mission) => mission.id), puidArr };
        },

        C_WEEK_BONUS_GET_INFO: ({ account }) => ({
            info: {
                recvSeq: bonusSteps(account), is_today_recv: account.bonusDay === dayOf(clock.now()),
                seasonTime: iso(weekStart(weekOf(clock.now()))),
            },
        }),

        C_WEEK_BONUS_GAIN({ account, data }) {
            if (account.bonusDay === dayOf(clock.now())) refuse('CONDITION_VIOLATION_TODAY');
            if (data.targetSeq !== bonusSteps(account) + 1) refuse('INVALID_PARAMETER');
            Object.assign(account, { bonusDay: dayOf(clock.now()), bonusSteps: data.targetSeq });
            const product = WEEK_BONUS[data.targetSeq - 1];
            account.giveProduct(product);
            return { product: [product] };
        },
    });

    room.control({
        mission({ name, mid, count: value }) {
            recordOf(room.accountNamed(name), missions.find((mission) => mission.id === mid)).count = value;
        },
    });
}

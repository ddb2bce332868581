// Safes, transfers, refills, rakeback and purchases.
import { PROPERTY } from '../core/codes.js';
import { shop } from '../core/goods.js';
import { refuse } from '../core/refusal.js';
import { dollars, iso, weekOf, weekStart } from '../core/units.js';

const SAFE_LIMIT = dollars(500_000);
const CHECK_BY_EMAIL = 1;
const REFILL = { count: 5, dollars: 1000, below: dollars(1) };
const RAKEBACK = [12.4, 31.75, 8.2, 19, 26.55].map(dollars);

/** A positive whole amount, sent as a number or as digits. */
function amountOf(value, error) {
    const amount = /^\d+$/.test(value) ? Number(value) : 0;
    return amount > 0 && Number.isSafeInteger(amount) ? amount : refuse(error);
}

function installSafes(room) {
    const safeData = (account, kind) => ({
        safeData: {
            limit_amount: SAFE_LIMIT,
            safeInfo: { [`${kind}_safe`]: account.safe[kind] },
            safeList: account.friends.map(({ userkey }) => ({ userkey, nick: room.accounts.byKey(userkey)?.nick })),
        },
    });

    const deposit = (kind) => ({ account, data }) => {
        const amount = amountOf(data[kind], 'SAFE_ZERO_PARAM');
        if (amount > account.balance(PROPERTY[kind])) refuse('SAFE_IN_NOT_ENOUGH_IN_BANK');
        if (account.safe[kind] + amount > SAFE_LIMIT) refuse('SAFE_OVER_LIMIT');
        account.transact('Into the safe', -amount, PROPERTY[kind]);
        account.safe[kind] += amount;
        return safeData(account, kind);
    };

    function heldInSafe(account, kind, text) {
        const amount = amountOf(text, 'SAFE_ZERO_PARAM');
        return amount <= account.safe[kind] ? amount : refuse('SAFE_OUT_NOT_ENOUGH_IN_SAFE');
    }

    const withdraw = (kind) => ({ account, data }) => {
        const amount = heldInSafe(account, kind, data[kind]);
        if (!account.hasRoomFor(amount, PROPERTY[kind])) refuse('SAFE_OVER_LIMIT');
        account.safe[kind] -= amount;
        account.transact('Out of the safe', amount, PROPERTY[kind]);
        return safeData(account, kind);
    };

    room.on({
        C_GET_GOLD_SAFE: ({ account }) => safeData(account, 'gold'),
        C_GET_CHIP_SAFE: ({ account }) => safeData(account, 'chip'),
        C_PUSH_GOLD_SAFE: deposit('gold'),
        C_PUSH_CHIP_SAFE: deposit('chip'),
        C_TAKE_GOLD_SAFE: withdraw('gold'),
        C_TAKE_CHIP_SAFE: withdraw('chip'),

        C_MOVE_GOLD_SAFE({ account, data }) {
            const target = room.accounts.byKey(data.targetKey) ?? refuse('SAFE_ERROR');
            const amount = heldInSafe(account, 'gold', data.gold);
            if (target.safe.gold + amount > SAFE_LIMIT) refuse('SAFE_OVER_LIMIT');
            account.safe.gold -= amount;
            target.safe.gold += amount;
            return safeData(account, 'gold');
        },
    });
}

function installRefills(room) {
    const isBroke = (account, kind) => account.balance(PROPERTY[kind]) + account.safe[kind] < REFILL.below;

    // The reply counts whole dollars: the client reads it as a 16-bit number and shows it as it is.
    function refill(account, kind) {
        const counter = PROPERTY[`${kind}Refill`];
        account.debit(1, counter);
        account.transact('Free refill', dollars(REFILL.dollars), PROPERTY[kind]);
        return {
            pay: { pid: counter, amount: REFILL.count - account.balance(counter) },
            give: { pid: PROPERTY[kind], amount: REFILL.dollars },
        };
    }

    room.on({
        C_REFILL_FREE_MONEY({ account, data }) {
            const kind = [PROPERTY.chip, PROPERTY.chipRefill].includes(data.pid) ? 'chip' : 'gold';
            return isBroke(account, kind) ? refill(account, kind) : refuse('CONDITION_VIOLATION');
        },
    });

    // The client has no need to ask: a player who is broke and sits at no table is refilled within the minute.
    room.events.on('keptAlive', (account) => {
        if (!isBroke(account, 'gold') || !account.balance(PROPERTY.goldRefill)) return;
        if (room.games.some((game) => game.restoreList(account).length)) return;
        account.push('S_REFILL_FREE_MONEY', refill(account, 'gold'));
    });
}

export function install(room) {
    installSafes(room);
    installRefills(room);

    const recipient = (account, target) => (target && target !== account ? target : refuse('DB_NOT_FOUND_USERINFO'));

    room.on({
        C_CHECK_TRANSFER_MONEY({ account, data }) {
            const wanted = String(data.check_data).toLowerCase();
            const target = data.check_type === CHECK_BY_EMAIL
                ? room.accounts.all.find(({ email }) => email && email.toLowerCase() === wanted)
                : room.accounts.byNick(wanted);
            return { targetKey: recipient(account, target).userkey };
        },

        C_TRANSFER_MONEY({ account, data }) {
            const target = recipient(account, room.accounts.byKey(data.userkey));
            const amount = amountOf(data.amount, 'INVALID_PARAMETER');
            if (!target.hasRoomFor(amount)) refuse('CONDITION_VIOLATION');
            account.transact(`Transfer to ${target.nick}`, -amount);
            target.transact(`Transfer from ${account.nick}`, amount);
            return { userkey: target.userkey, amount };
        },

        C_GET_USER_WEEK_RAKEBACK_HIST_LIST: () => ({
            rakeback_gold: dollars(4.35),
            total_sum: RAKEBACK.reduce((sum, amount) => sum + amount),
            list: RAKEBACK.map((amount, i) =>
                ({ recv_amount: amount, resetTime: iso(weekStart(weekOf(room.clock.now()) - 1 - i)) })),
        }),

        C_AD_BONUS_INFO: () => ({ max_limit: 5, chip_ad_cnt: 0, gold_ad_cnt: 0 }),

        C_DEBUG_BILLING({ account, data }) {
            const offer = shop.find(({ id }) => id === data.shop_id) ?? refuse('DEFINE_SHOP_NOT_EXIST_IN_MAP');
            offer.products.forEach((uid) => account.giveProduct(uid));
            return { shop_id: offer.id, puidArr: offer.products };
        },
    });
}

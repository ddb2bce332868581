// Codes that a player types in, and the partner's coupons that rubies buy.
import { PROPERTY } from '../core/codes.js';
import { hash } from '../core/random.js';
import { refuse } from '../core/refusal.js';
import { dollars, iso } from '../core/units.js';

const RUBIES_PER_POINT = 10;
const RECOMMENDER_CODE = 'CORVANE';
const EXPIRED_CODE = 'LASTSUMMER';
const GOLD_CODES = new Map([['WELCOME100', dollars(100)], ['HIGHROLLER', dollars(5000)]]);

export function install(room) {
    const random = room.random.fork('coupons');
    const offers = new Map(); // validated, but not yet confirmed

    room.on({
        C_COUPON_REG({ account, data: { coupon_uid: code } }) {
            if (code === EXPIRED_CODE) refuse('COUPON_INFO_ALREADY_EXPIRED');
            const amount = GOLD_CODES.get(code) ?? refuse('COUPON_CHECK_UID_INVALID');
            if (account.usedCodes.includes(code)) refuse('COUPON_CHECK_ALREADY_USED_YOURSELF');
            account.usedCodes.push(code);
            account.transact('Coupon', amount);
            return { property: { type: PROPERTY.gold, amount } };
        },

        C_RECOMMEND_AGENT_REG({ account, data }) {
            if (account.agentCode) refuse('RECOMMEND_AGENT_REGIST_DUPLICATED');
            if (String(data.agent_code).toUpperCase() !== RECOMMENDER_CODE) refuse('NOT_FOUND_DATA');
            account.agentCode = data.agent_code;
            return data;
        },

        C_ZRM_MEMBER_VALIDATION({ account, data: { zrm_email: email, zrm_point: points } }) {
            if (!/.@./.test(email) || /@example\.com$/i.test(email)) refuse('ZRM_MEMBER_INVALID_EMAIL');
            if (!Number.isSafeInteger(points) || points <= 0) refuse('INVALID_PARAMETER');
            if (account.balance(PROPERTY.ruby) < points * RUBIES_PER_POINT) refuse('ZRM_NOT_ENOUGH_RUBBY');
            const id = room.nextId('coupon');
            const memberId = `KV${100_000 + (hash(email) % 900_000)}`;
            offers.set(account, { cpn_id: id, jp_email: email, jp_point: points, kelvary_id: memberId });
            return { cpn_id: id, zrm_point: points, kelvary_id: memberId };
        },

        C_ZRM_RUBBY_COUPON_ACTIVATION({ account, data }) {
            const offer = offers.get(account);
            if (!offer || offer.cpn_id !== data.cpn_id) refuse('ZRM_COUPON_ACTIVATION_FAIL');
            account.debit(offer.jp_point * RUBIES_PER_POINT, PROPERTY.ruby);
            offers.delete(account);
            const code = ['KV', ...[1, 2, 3].map(() => random.between(1000, 9999))].join('-');
            account.coupons.push({ ...offer, cpn_code: code, createdAt: iso(room.clock.now()) });
            return { cpn_code: code };
        },

        C_ZRM_RUBBY_COUPON_HIST_LIST: ({ account }) => ({ list: account.coupons }),
    });
}

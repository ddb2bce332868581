// Friends and friend requests. House players accept a request after a moment's thought.
import { refuse } from '../core/refusal.js';
import { DAY, HOUR, SECOND, iso } from '../core/units.js';

const FRIENDSHIP_ALLOWED = 1;
const REQUEST_LIFE = 7 * DAY;
const HOUSE_DELAY = 3 * SECOND;

/** The requests that wait for this account's answer. */
export const openAsks = (room, account) => account.asks.filter(
    (ask) => room.accounts.byKey(ask.userkey) && room.clock.now() < ask.time + REQUEST_LIFE);

export function install(room) {
    const { accounts, clock } = room;
    const names = (account) => (entry) => entry.userkey === account.userkey;

    function ask(sender, target, age = 0) {
        target.asks.push({ frid: room.nextId('ask'), userkey: sender.userkey, time: clock.now() - age });
    }

    function befriend(first, second) {
        for (const [account, other] of [[first, second], [second, first]]) {
            account.asks = account.asks.filter((entry) => !names(other)(entry));
            if (account.friends.some(names(other))) continue;
            account.friends.push({ fid: room.nextId('friend'), userkey: other.userkey });
        }
    }

    function answer(account, asks, isAllowed) {
        account.asks = account.asks.filter((entry) => !asks.includes(entry));
        if (isAllowed) asks.forEach(({ userkey }) => befriend(account, accounts.byKey(userkey)));
        return {};
    }

    const askById = (account, frid) =>
        openAsks(room, account).find((entry) => entry.frid === frid) ?? refuse('FRIEND_ASK_NOT_FOUND_TARGET');

    room.events.on('created', (account) => {
        if (account.isHouse) return;
        for (const index of [0, 1, 2, 3, 4]) befriend(account, accounts.house(index));
        ask(accounts.house(5), account, 2 * HOUR);
        ask(accounts.house(6), account, 2 * DAY);
    });

    room.on({
        C_SEARCH_USER({ data }) {
            const { userkey, nick, avatar, settings } = accounts.byNick(data.nick) ?? refuse('FRIEND_NOT_FOUND');
            return { user: { userkey, nick, avata: avatar, isPublicProfile: settings.isPublicProfile } };
        },

        C_FRIEND_LIST: ({ account }) => ({
            arr: account.friends.filter(({ userkey }) => accounts.byKey(userkey)).map(({ fid, userkey }) => {
                const { nick, avatar } = accounts.byKey(userkey);
                return {
                    fid, f_userkey: userkey, f_nick: nick, avata: avatar, state: FRIENDSHIP_ALLOWED, recved: 0,
                    dayCnt: 0,
                };
            }),
        }),

        C_RECV_FRIEND_ASK_LIST: ({ account }) => ({
            arr: openAsks(room, account).map(({ frid, userkey, time }) => {
                const { nick, avatar } = accounts.byKey(userkey);
                return { frid, req_userkey: userkey, req_nick: nick, avata: avatar, state: 0, reqDate: iso(time) };
            }),
        }),

        C_ADD_FRIEND_ASK({ account, data }) {
            const target = accounts.byKey(data.targetUserkey) ?? refuse('FRIEND_ASK_NOT_FOUND_TARGET');
            if (target === account) refuse('FRIEND_ASK_FAILED');
            if (account.friends.some(names(target))) refuse('FRIEND_ASK_TARGET_ALREADY_EXIST_MY_LIST');
            if (openAsks(room, account).some(names(target))) refuse('FRIEND_ASK_TARGET_ALREADY_ASK_TO_ME');
            if (openAsks(room, target).some(names(account))) refuse('FRIEND_ASK_ALREADY_EXIST');
            ask(account, target);
            if (target.isHouse) clock.after(HOUSE_DELAY, () => befriend(account, target));
            return {};
        },

        C_FRIEND_ASK_ALLOW: ({ account, data }) => answer(account, [askById(account, data.frid)], true),
        C_FRIEND_ASK_REFUSE: ({ account, data }) => answer(account, [askById(account, data.frid)], false),
        C_FRIEND_ASK_ALLOW_ALL: ({ account }) => answer(account, openAsks(room, account), true),
        C_FRIEND_ASK_REFUSE_ALL: ({ account }) => answer(account, openAsks(room, account), false),

        C_FRIEND_DEL({ account, data }) {
            const entry = account.friends.find(({ fid }) => fid === data.fid) ?? refuse('FRIEND_NOT_FOUND');
            account.friends = account.friends.filter((other) => other !== entry);
            const friend = accounts.byKey(entry.userkey);
            if (friend) friend.friends = friend.friends.filter((other) => !names(account)(other));
            return { fid: data.fid };
        },
    });

    room.control({
        friendAsk({ from, name }) {
            ask(room.accountNamed(from), room.accountNamed(name));
        },
    });
}

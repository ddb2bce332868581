// The login chain, the player's record and what the player owns.
import { randomInt } from 'node:crypto';
import { PROPERTY } from '../core/codes.js';
import { ACTIONS, CARD_BACK, ITEM_TYPE, TICKET, items } from '../core/goods.js';
import { memberOf } from '../core/members.js';
import { refuse } from '../core/refusal.js';
import { DAY, dayOf, dollars, iso } from '../core/units.js';

const KICK_DUPLICATE = 0;
const CARD_BACK_SLOT = 1;

function giveStarterKit(account) {
    account.transact('Welcome gold', dollars(12_500));
    account.credit(dollars(5000), PROPERTY.chip);
    account.credit(dollars(25), PROPERTY.ruby);
    ACTIONS.forEach((_, i) => account.credit(5, PROPERTY.firstAction + i));
    for (const pid of [PROPERTY.nickTicket, PROPERTY.freeWheel]) account.credit(1, pid);
    for (const pid of [PROPERTY.chipRefill, PROPERTY.goldRefill]) account.credit(5, pid);
    for (const itemId of [TICKET.daily, TICKET.daily, TICKET.major, TICKET.satellite]) account.giveTicket(itemId);
    account.giveItem(CARD_BACK.gold, 30 * DAY);
    account.giveItem(CARD_BACK.green);
}

export function install(room) {
    const { accounts, clock } = room;
    const byOtp = new Map();

    room.events.on('created', (account) => account.isHouse || giveStarterKit(account));

    room.on({
        C_LOGIN({ connection, data }) {
            // Load-test clients have no membership: they send an empty token and go by their uuid.
            const member = data.passtoken ? memberOf(data.passtoken) ?? refuse('INVALID_AUTH') : undefined;
            connection.applicant = { uuid: member?.uuid ?? `guest-${data.uuid}`, nick: member?.name };
            const account = accounts.byUuid(connection.applicant.uuid) ?? refuse('NOT_EXIST_ACCOUNT');
            byOtp.delete(account.otp);
            do account.otp = randomInt(10 ** 9, 2 ** 31); while (byOtp.has(account.otp));
            byOtp.set(account.otp, account);
            const rankingStart = iso((dayOf(clock.now()) - 400) * DAY);
            return {
                otp: account.otp, tagName: 'sandbox', countryCode: 'gb', blockExpireTime: account.blockedUntil ?? '',
                startTimeRank_ring: rankingStart, startTimeRank_mtt: rankingStart,
            };
        },

        C_CREATE_ACCOUNT({ connection, data }) {
            const applicant = connection.applicant ?? refuse('FAIL_CREATE_ACCOUNT');
            if (accounts.byUuid(applicant.uuid)) refuse('ALREADY_EXIST');
            accounts.create({ ...applicant, email: String(data.email ?? '') });
            return {};
        },

        C_AUTH({ connection, data, reply }) {
            const account = byOtp.get(Number(data.otp));
            if (!account?.otp || !accounts.byUuid(account.uuid)) refuse('SESSION_NOT_FOUND_RELOGIN');
            if (account.connection && account.connection !== connection) {
                account.push('S_DESTORY', { type: KICK_DUPLICATE, msg: '' });
                account.connection.close();
            }
            account.connection = connection;
            connection.account = account;
            reply({
                isTodayRecv: account.bonusDay === dayOf(clock.now()), agent_code: account.agentCode ?? '',
                accountCreateTime: iso(account.createdAt), lobbyTime: iso(clock.now()),
                handMaxChipLimit: dollars(500_000),
            });
            room.events.emit('signedIn', account);
        },

        C_GET_USER_INFO({ account }) {
            const { userkey, nick, avatar, hasChosenNick } = account;
            const tables = room.games.flatMap((game) => game.restoreList(account));
            return {
                user: {
                    userInfo: { userkey, nick, avata: avatar, isCreateNick: hasChosenNick },
                    propertyMap: account.properties,
                },
                restoreInfo: tables.length ? { myTableInfoArray: tables } : {},
            };
        },

        C_DELETE_ACCOUNT({ account }) {
            accounts.remove(account);
            return {};
        },

        C_GET_LOSE_CHIP_INFO: () => ({ losechipInfo: { lose_chip: 0, limit_chip: 0 } }),
        C_USER_SETTING_GET: ({ account }) => ({ info: account.settings }),

        C_USER_SETTING_SET({ account, data }) {
            account.settings = { isPublicProfile: data.isPublicProfile, autoRebuy: data.autoRebuy };
            return { info: account.settings };
        },

        C_USER_ITEM_LIST: ({ account }) => ({ list: account.items }),
        C_USER_TICKET_ITEM_LIST: ({ account }) => ({ list: account.tickets }),
        C_USER_PUT_ON_GET: ({ account }) => ({ list: [{ type: CARD_BACK_SLOT, itemId: account.cardBack ?? 0 }] }),

        C_USER_PUT_ON_SET({ account, data }) {
            if (data.itemId !== 0 && !account.items.some((item) => item.itemId === data.itemId)) {
                refuse('NOT_FOUND_DATA');
            }
            account.cardBack = data.itemId;
            return data;
        },

        C_TICKET_TITLE_LIST: () => ({
            list: [...items.values()].filter((item) => item.type === ITEM_TYPE.ticket)
                .map((item) => ({ itemId: item.id, ticket_title: item.name })),
        }),
    });
}

// What the house tells everybody: notices, banners and broadcasts.
import { SUB_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { DAY, MINUTE, iso } from '../core/units.js';

const PAGE_SIZE = 10;
const NOTICE_LINK = { none: 0, web: 1, copy: 2 };
const BANNER_LINK = { notice: 2, screen: 3 };
const SCREEN = { missions: 106, ranking: 107 };

const NOTICES = [
    {
        title: 'Welcome to the Corvane card room', sort_num: 1,
        content: "Hold'em, Omaha, tournaments and Baccarat, all for play money.\n\nThe house players never sleep, " +
            'so there is always a game, and a tournament is always about to start.',
    },
    {
        title: 'A $100 code for every new player', sort_num: 2, link_type: NOTICE_LINK.copy, link_addr: 'WELCOME100',
        content: 'Copy the code and enter it in the account tab of the settings. It works once for each account.',
    },
    {
        title: 'Baccarat: squeeze your own cards', sort_num: 3,
        content: 'Open Baccarat in the gold lobby and pick a manual table. The highest bet on each side turns ' +
            'its cards.\n\nPlayer pays 1 to 1, Banker 0.95 to 1, a tie 8, a pair 11 and Super 6 pays 12.',
    },
    {
        title: 'How the ranking works',
        content: 'Every hand scores a point and every win three more. Tournaments score by your place. ' +
            'Weeks begin on Monday.',
    },
    {
        title: 'Our terms of service', link_type: NOTICE_LINK.web, link_addr: '/termsofservice/',
        content: 'They are short, and come down to this: play fair and be kind.',
    },
];

const BANNERS = [
    ['major', BANNER_LINK.screen, SUB_TYPE.gold_tournament],
    ['missions', BANNER_LINK.screen, SCREEN.missions],
    ['baccarat', BANNER_LINK.notice, 3],
    ['ranking', BANNER_LINK.screen, SCREEN.ranking],
].map(([name, linkType, target], i) => ({
    bid: i + 1, link_type: linkType, link_addr: String(target), img_home: `banner-${name}.png`,
    img_lobby: `banner-${name}.png`, sort_num: i + 1,
}));

const BROADCASTS = [
    'A tournament is about to start. Register now in the Tournament tab!',
    'Have you claimed your mission rewards today?',
    'Invite a friend to a private table: all they need is its number.',
];

export function install(room) {
    const notices = NOTICES.map((notice, i) => ({
        id: i + 1, regTime: iso(room.clock.now() - (i + 1) * DAY), sort_num: null, link_type: NOTICE_LINK.none,
        link_addr: '', ...notice,
    }));

    room.on({
        C_ANNOUNCE_LIST: ({ data: { reqPage = 0 } }) => ({
            reqPage, total: notices.length,
            list: notices.slice(reqPage * PAGE_SIZE, (reqPage + 1) * PAGE_SIZE)
                .map(({ id, title, regTime, sort_num }) => ({ id, title, regTime, sort_num })),
        }),

        C_ANNOUNCE_DETAIL({ data }) {
            const notice = notices.find(({ id }) => id === data.id) ?? refuse('NOT_FOUND_DATA');
            const base = notice.link_type === NOTICE_LINK.web ? room.webAddress : '';
            return { ...notice, link_addr: base + notice.link_addr };
        },

        C_BANNER_LIST: () => ({ list: BANNERS }),
    });

    // Only for people: a test sends the broadcasts that it wants to see.
    if (room.clock.isStepped) return;
    room.clock.every(10 * MINUTE, () => {
        const msg = BROADCASTS[room.nextId('broadcast') % BROADCASTS.length];
        for (const account of room.accounts.all) account.push('S_BROADCAST_NOTICE', { nType: 0, msg });
    });
}

// Messages, the gift box, and the keep-alive that tells the client how much is waiting.
import { GIFT_TYPE, PROPERTY, SUB_TYPE } from '../core/codes.js';
import { TICKET } from '../core/goods.js';
import { refuse } from '../core/refusal.js';
import { DAY, HOUR, dollars, iso } from '../core/units.js';
import { openAsks } from './friends.js';

// More than a page of them, newest first.
const FIRST_MESSAGES = [
    ['Welcome to Corvane', 'Your gold and tickets are ready, and there are gifts in your mailbox. Good luck!'],
    ['Your tickets', 'A ticket pays for one tournament entry. The ticket tab shows what yours are good for.'],
    ['A code to try', 'Enter WELCOME100 in the account tab of the settings for $100 in gold.'],
    ['Did someone invite you?', 'Enter their code during your first week. No code at hand? Use CORVANE.'],
    ['Daily missions', 'Missions start anew at midnight UTC. Claim your rewards before then.'],
    ['Play with friends', 'Open a friend table and pass on its five-digit number.'],
    ['Several tables at once', "Tap the plus at the top of a Hold'em table to join another."],
    ['Omaha in a sentence', 'You get four cards and must use exactly two of them.'],
    ['Squeeze the cards', 'At a manual Baccarat table the highest bet on each side turns its cards.'],
    ['Keep some gold safe', 'Gold in your safe never comes to a table.'],
    ['Your own raise buttons', 'Choose the four quick raises in the betting tab of the settings.'],
    ['Look back at a hand', 'Every hand that you play is in your history for a week.'],
].map(([title, text], i) => ({ title, text, age: i * 9 * HOUR }));

const FIRST_GIFTS = [
    { type: GIFT_TYPE.gameManager, gold: dollars(250), content: 'A welcome from the house' },
    { type: GIFT_TYPE.system, product: TICKET.satellite, content: 'Try a satellite on us', age: 5 * HOUR },
    {
        type: GIFT_TYPE.rankReward, gold: dollars(75), age: 2 * DAY,
        content: { sub_type: SUB_TYPE.ring, periodType: 1, periodKey: '202609', rank: '12' },
    },
];

export function install(room) {
    const unexpired = (entries) => entries.filter((entry) => Date.parse(entry.expireDate) >= room.clock.now());

    function removeGift(account, ugid) {
        const gift = unexpired(account.gifts).find((entry) => entry.ugid === ugid) ?? refuse('DB_NOT_FOUND_GIFT_ELE');
        account.gifts = account.gifts.filter((entry) => entry !== gift);
        return gift;
    }

    room.events.on('created', (account) => {
        if (account.isHouse) return;
        FIRST_MESSAGES.forEach((message) => account.addMessage(message));
        FIRST_GIFTS.forEach((gift) => account.addGift(gift));
    });

    room.on({
        C_LIVE_WITH_ALARM({ account, reply }) {
            reply({
                lobbyTime: iso(room.clock.now()),
                alarm: {
                    askCnt: openAsks(room, account).length,
                    giftCnt: unexpired(account.gifts).filter((gift) => gift.gift_type !== GIFT_TYPE.user).length,
                    msgCnt: unexpired(account.messages).length,
                },
            });
            room.events.emit('keptAlive', account);
        },

        // The client goes on from the highest id that it holds, so pages run by rising id.
        C_MSG_GET_LIST: ({ account, data }) => ({
            list: unexpired(account.messages).filter((message) => message.msg_id > data.msg_id)
                .slice(0, data.list_cnt).map(({ msg_text, ...heading }) => heading),
        }),

        C_MSG_GET_TEXT({ account, data }) {
            const message = account.messages.find(({ msg_id }) => msg_id === data.msg_id) ?? refuse('NOT_FOUND_DATA');
            message.state = 1;
            return { msg: message };
        },

        C_GIFT_LIST: ({ account }) => ({ arr: unexpired(account.gifts) }),

        C_GAIN_GIFT({ account, data }) {
            const gift = removeGift(account, data.ugid);
            if (gift.product_uid) account.giveProduct(gift.product_uid);
            if (gift.recvChip) account.credit(gift.recvChip, PROPERTY.chip);
            if (gift.recvGold) account.transact(`Gift from ${gift.sender}`, gift.recvGold);
            return { giftInfo: { ...gift, state: 2 } };
        },

        C_DEL_GIFT: ({ account, data }) => ({ ugid: removeGift(account, data.ugid).ugid }),
    });
}

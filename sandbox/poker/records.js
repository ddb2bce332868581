// The hands that people have played, for the hand history, and their favourites.
import { GAME_TYPE } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { iso } from '../core/units.js';
import { sum } from './hand.js';
import { isShown } from './packs.js';

const HANDS_KEPT = 500;
const STREETS = [null, 'Deal', 'Flop', 'Turn', 'River'];

const winnings = (hand, player) => sum(hand.winners.filter((share) => share.player === player), (s) => s.amount);

function detail({ hand, seatNumbers, summary }, viewer) {
    const who = (player) => ({ name: player.name, seatNum: seatNumbers.get(player), dealOffset: player.offset });
    const board = JSON.stringify(hand.fullBoard);
    const boardLength = hand.hasShowdown ? 5 : hand.board.length;
    return {
        summary: { ...summary, blind: hand.blinds.bb, ante: hand.blinds.ante, board, boardLength },
        player: hand.players.map((player) => ({
            ...who(player), holeCards: JSON.stringify(isShown(hand, player, viewer) ? player.hole : []),
            resultCards: JSON.stringify((hand.hasShowdown && player.best?.cards) || []),
            resultMsg: (hand.hasShowdown && player.best?.name) || '', boardCards: board, originChip: player.startChips,
            resultChip: player.endChips, rake: 0, isFold: player.folded, updatedAt: summary.updatedAt,
        })),
        pot: hand.pots.map(({ amount, contenders }, i) => ({
            potId: i + 1, potMoney: amount, users: contenders.map((player) => player.name),
        })),
        detail: hand.log.map(({ player, round, action, amount, bet, paid, chips }) => ({
            gameid: hand.id, ...who(player), roundName: STREETS[round], action, betMoney: amount, roundBetMoney: bet,
            totalRoundBet: paid, chips,
        })),
    };
}

/** For missions, profiles and rankings. */
function statistics(table, player) {
    const { hand } = table;
    const count = (...actions) => hand.log.filter((it) => it.player === player && actions.includes(it.action)).length;
    const best = hand.hasShowdown ? player.best : null;
    return {
        gameType: GAME_TYPE.holdem, subType: table.subType, won: winnings(hand, player) > 0,
        // Tournament chips are not money.
        gain: table.isForMoney ? player.endChips - player.startChips : 0,
        handName: best?.solved.name, cards: best?.cards, foldedIn: player.folded ? player.last.round : undefined,
        actions: {
            bet: count('bet', 'raise', 'allin'), call: count('call'), check: count('check'), fold: count('fold'),
        },
    };
}

export class Records {
    #room;
    #shelves = new Map();

    constructor(room) {
        this.#room = room;
    }

    /** Files the hand that has just ended at a table. */
    add(table) {
        const { hand } = table;
        const record = {
            hand, sortType: table.channel.sort_type,
            seatNumbers: new Map(hand.players.map((it) => [it, it.seat.number])),
            summary: {
                cuid: String(table.cid), sub_type: table.subType, tid: table.tid, dealer: table.button,
                buyin: table.channel.buyin, updatedAt: iso(this.#room.clock.now()),
            },
        };
        for (const player of hand.players.filter(({ seat }) => !seat.account.isHouse)) {
            const { account } = player.seat;
            const { hands } = this.#shelfOf(account);
            if (hands.unshift(record) > HANDS_KEPT) hands.pop();
            this.#room.events.emit('handPlayed', account, statistics(table, player));
        }
    }

    requests = {
        C_HAND_USER_SUMMARY: ({ account }) => {
            const latest = new Map(this.#handsOf(account).reverse().map((record) => [record.summary.cuid, record]));
            return {
                summary: [...latest.values()].map(({ summary: { cuid, sub_type, buyin, updatedAt }, sortType }) =>
                    ({ cuid, sub_type, buyin, lastUpdate: updatedAt, sort_type: sortType })),
            };
        },

        C_HAND_USER_LIST: ({ account, data }) => ({
            list: this.#handsOf(account, ({ summary }) => summary.cuid === String(data.cuid))
                .map(({ hand, summary: { cuid, sub_type, tid } }) => ({ cuid, sub_type, tid, gameid: hand.id })),
        }),

        C_HAND_INFO_PAGE: ({ account, data }) => {
            const kept = this.#shelfOf(account).favourites.get(data.gameid)?.record;
            return detail(kept ?? this.#recordOf(account, data.gameid), account);
        },

        C_HAND_USER_FAVORITE_LIST: ({ account }) => ({
            list: [...this.#shelfOf(account).favourites.values()].map(({ info }) => info),
        }),

        C_HAND_USER_FAVORITE_REG: ({ account, data: { info } }) => {
            const { gameid } = JSON.parse(info);
            this.#shelfOf(account).favourites.set(gameid, { info, record: this.#recordOf(account, gameid) });
            return { info };
        },

        // Only the very text that was stored removes a favourite.
        C_HAND_USER_FAVORITE_DEL: ({ account, data: { remove } }) => {
            const { favourites } = this.#shelfOf(account);
            const [gameid] = [...favourites].find(([, { info }]) => info === remove) ?? [];
            return { rmSize: Number(favourites.delete(gameid)), remove };
        },
    };

    #shelfOf(account) {
        if (!this.#shelves.has(account)) this.#shelves.set(account, { hands: [], favourites: new Map() });
        return this.#shelves.get(account);
    }

    /** Newest first. Refuses the request if there is none. */
    #handsOf(account, isWanted = () => true) {
        const found = this.#shelfOf(account).hands.filter(isWanted);
        return found.length > 0 ? found : refuse('NOT_FOUND_DATA');
    }

    #recordOf(account, gameid) {
        return this.#handsOf(account, ({ hand }) => hand.id === gameid)[0];
    }
}

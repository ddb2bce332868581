// What a table tells its clients. Several fields are JSON inside a text, as the client expects them.
import { iso } from '../core/units.js';

const COUNTRIES = ['gb', 'kr', 'jp', 'de', 'br', 'ca', 'fr', 'tw', 'se', 'au', 'es', 'us'];

const countryOf = (account) => (account.isHouse ? COUNTRIES[account.userkey % COUNTRIES.length] : 'gb');

export const seatPack = (seat) => ({
    seatNum: seat.number, id: seat.account.userkey, name: seat.name, avata: seat.account.avatar, chips: seat.chips,
    userBuyin: seat.buyIn, isDisConnected: seat.isDisconnected, isEmpty: seat.isAway, isLeave: seat.isLeaving,
    isWaitingBB: seat.waitsForBlind, countryCode: countryOf(seat.account),
});

const turnBet = ({ action, amount, bet, round }) =>
    JSON.stringify({ action, amount: action === 'ante' ? amount : bet, roundName: round });

const playerPack = (player) => ({
    id: player.seat.account.userkey, name: player.name, chips: player.seat.chips, folded: player.folded,
    allIn: player.allIn, dealBtnOffset: player.offset, isPayPostBlind: player.posted,
    turnBet: player.last ? turnBet(player.last) : undefined,
});

export const newRound = ({ hand, button }) => ({
    gameid: hand.id, dealerIndex: button, ...hand.blinds,
    playerArray: hand.players.map((player) => ({ ...playerPack(player), overChips: 0 })),
});

const BET_EVENTS = { call: 'CALL', check: 'CHECK', bet: 'BET', raise: 'BET', fold: 'FOLD', allin: 'ALLIN' };

export const betEvent = ({ player, action, bet, chips }) =>
    [BET_EVENTS[action], { name: player.name, msg: action, betMoney: bet, chips }];

export const roundEnd = (hand) => ({
    mainPot: hand.mainPot,
    sidePot: hand.sidePot,
    players: hand.players.map(({ name, seat, last, returned }) => {
        const bet = last?.round === hand.round ? last.bet : 0;
        const action = last?.action ?? 'check';
        return {
            name, chips: seat.chips, overChips: Math.min(returned, bet),
            turnBet: JSON.stringify({ action, amount: bet, roundName: hand.round }),
        };
    }),
});

/** A viewer sees their own cards and those of a showdown, and no others. */
export const isShown = (hand, player, viewer) => player.seat.account === viewer || (hand.hasShowdown && !player.folded);

export const endGame = (hand, viewer) => ({
    board: hand.fullBoard,
    winners: hand.winners.map(({ player, potId, amount }) => ({ name: player.name, potId, amount })),
    players: hand.players.map((player) => {
        const best = isShown(hand, player, viewer) ? player.best : null;
        return {
            name: player.name, chips: player.endChips, folded: player.folded, allIn: player.allIn,
            hand: JSON.stringify({ message: best?.name ?? '', cards: best?.cards ?? [] }),
            pocket_card: isShown(hand, player, viewer) ? player.hole : [],
        };
    }),
});

function gamePack({ hand, turn }) {
    const curTurnPlayer = { roundName: hand.round, seatNum: turn?.seat.number ?? 0, isShotClock: false };
    if (turn) Object.assign(curTurnPlayer, { turnStartTime: iso(turn.startedAt), turnCount: hand.turn.turns + 1 });
    if (turn?.shotClock) {
        const { sec, shotClockStartTime } = turn.shotClock;
        Object.assign(curTurnPlayer, { isShotClock: true, turnSec: sec, shotClockStartTime });
    }
    return {
        id: hand.id, roundName: hand.round, pot: hand.mainPot + hand.sidePot,
        mainPot: hand.mainPot, board: JSON.stringify(hand.board), curTurnPlayer: JSON.stringify(curTurnPlayer),
    };
}

export function snapshot(table) {
    const { hand } = table;
    const { sb, bb, ante } = hand?.blinds ?? table.blinds;
    return {
        tableTime: iso(table.clock.now()),
        seats: table.seats.map(seatPack),
        table: {
            cid: String(table.cid), tid: table.tid, state: table.state, sub_type: table.subType,
            minBuyIn: table.minBuyIn, maxPlayers: table.size, dealer: table.button, smallBlind: sb, bigBlind: bb, ante,
            memberLength: table.headCount, game: hand ? gamePack(table) : {},
            players: hand?.players.map(playerPack) ?? [],
            gameWinners: hand?.winners?.map(({ player }) => ({ playerName: player.name })) ?? [],
        },
    };
}

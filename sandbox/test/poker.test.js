import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { faults } from '../core/log.js';
import { MINUTE, SECOND, dollars } from '../core/units.js';
import { bestHand, compareHands } from '../poker/cards.js';
import { Hand, sum } from '../poker/hand.js';
import { command, newRoom, runUntil, signIn } from './support.js';

afterEach(() => assert.deepEqual(faults, []));

const cards = (text) => text.split(' ');

function deal(stacks, options) {
    const holes = ['AS AH', 'KS KH', 'QS QH', 'JS JH'].map(cards);
    const seats = stacks.map((chips, i) => ({ name: 'ABCD'[i], chips }));
    return new Hand({ seats, holes, board: cards('2C 7D 9C 3D 4H'), blinds: { sb: 5, bb: 10, ante: 0 }, ...options });
}

function playOut(hand, actions) {
    for (const action of actions) assert.ok(hand.act(action), action);
    assert.equal(hand.turn, null);
    hand.collect();
    hand.settle();
    return hand.winners.map(({ player, potId, amount }) => `${player.name} ${potId} ${amount}`);
}

test('Omaha plays exactly two hole cards, and a wheel is the lowest straight', () => {
    assert.equal(bestHand(cards('AS KD KC 2H'), cards('3S 7S 9S JS 8D')).name, 'Pair');
    const [wheel, sixHigh] = ['AS KD', '6S KH'].map((hole) => bestHand(cards(hole), cards('2C 3D 4H 5S 9D')));
    assert.deepEqual(wheel.cards.sort(), cards('2C 3D 4H 5S AS'));
    assert.ok(compareHands(sixHigh, wheel) > 0);
});

test('each all-in caps a pot, and what nobody matched goes back', () => {
    const hand = deal([100, 250, 400, 1000]);
    assert.deepEqual(playOut(hand, ['allin', 'allin', 'allin', 'allin']), ['A 0 400', 'B 1 450', 'C 2 300']);
    assert.deepEqual(hand.players.map(({ seat }) => seat.chips), [400, 450, 300, 600]);
});

test('a split pot gives the odd chip to the first seat', () => {
    const hand = deal([100, 100, 100], { board: cards('TC JC QC KC AC') });
    assert.deepEqual(playOut(hand, ['call', 'fold', 'check']), ['B 0 13', 'C 0 12']);
});

test('a stack that the ante takes whole contests only the antes', () => {
    const hand = deal([2, 100, 100], { blinds: { sb: 5, bb: 10, ante: 3 } });
    assert.deepEqual(playOut(hand, ['call', 'check']), ['A 0 6', 'B 1 22']);
});

test('raises keep to the minimum and the pot limit, and a short all-in does not reopen the betting', () => {
    const omaha = deal([500, 500, 500], { potLimit: true });
    assert.deepEqual([omaha.act('raise', 9), omaha.act('raise', 26), omaha.act('check')], [null, null, null]);
    assert.equal(omaha.act('allin').bet, 35);

    const hand = deal([60, 500, 500]);
    hand.act('raise', 40);
    hand.act('allin');
    assert.equal(hand.options.minRaise, 40);
    hand.act('call');
    assert.deepEqual([hand.options.toCall, hand.options.maxRaise], [10, 0]);
});

for (const [cid, size, ante] of [[10101, 2, 0], [10101, 9, 50_000], [10201, 6, 0]]) {
    test(`300 hands at ${size} seats of channel ${cid} conserve the chips and show no hidden card`, () => {
        const room = newRoom(size);
        const watcher = signIn(room, 'Ada');
        const { tid } = command(room, 'poker.table', { cid, size, players: size, blinds: { ante } });
        watcher.ask('C_JOIN_TABLE', { cid, tid });
        let showdowns = 0;
        for (let count = 1; count <= 300; count++) {
            runUntil(room, () => room.findTable(tid).finishedHands === count);
            const [{ players, winners, mainPot, sidePot }] = command(room, 'poker.results', { tid }).hands;
            assert.equal(sum(players, (it) => it.chips), sum(players, (it) => it.startChips));
            assert.equal(sum(winners, (it) => it.amount), mainPot + sidePot);
            showdowns += players.filter((it) => !it.folded).length > 1;
        }
        assert.ok(showdowns > 30 && showdowns < 270, `${showdowns} showdowns`);
        assert.deepEqual(watcher.events('DEAL_PRIVATE'), []);
        for (const { players } of watcher.events('END_GAME')) {
            const live = players.filter((it) => !it.folded);
            assert.deepEqual(players.filter((it) => it.pocket_card.length > 0), live.length > 1 ? live : []);
        }
    });
}

function seatAda(room, players) {
    const ada = signIn(room, 'Ada');
    const { tid } = command(room, 'poker.table', { players, minPlayers: players.length + 1 });
    assert.equal(ada.ask('C_WAIT_TABLE', { cid: '10101' }).data.tid, tid);
    ada.ask('C_JOIN_TABLE', { cid: '10101', tid });
    ada.ask('C_RESERVE_SEAT', { tid, seatNum: 6, bOn: true });
    ada.ask('C_SIT_TABLE_FOR_RESERVE', { tid, seatNum: 6, userBuyin: String(dollars(10)) });
    const awaitTurn = () => runUntil(room, () => room.findTable(tid).turn?.seat.name === 'Ada');
    return { ada, tid, awaitTurn };
}

test('a lost hand is recorded, and the rebuy and the leaving move exactly the right money', () => {
    const room = newRoom();
    const { ada, tid, awaitTurn } = seatAda(room, [{ name: 'Bo', then: 'call' }, { name: 'Cy', then: 'fold' }]);
    const goldAtTable = ada.account.gold;
    command(room, 'poker.deck', {
        tid, button: 6, hands: { Ada: cards('KS KH'), Bo: cards('AS AH') }, board: cards('2C 7D 9C 3D 4H'),
    });
    awaitTurn();
    ada.ask('C_BET_ALLIN', { tid });
    runUntil(room, () => ada.events('END_GAME').length === 1);
    ada.ask('C_REBUYIN', ada.events('TIME_REBUY')[0]);

    const [{ gameid }] = ada.ask('C_HAND_USER_LIST', { cuid: '10101' }).data.list;
    const { player, pot } = ada.ask('C_HAND_INFO_PAGE', { gameid }).data;
    assert.deepEqual(player.map((it) => [it.name, it.holeCards]), [
        ['Bo', '["AS","AH"]'], ['Cy', '[]'], ['Ada', '["KS","KH"]'],
    ]);
    assert.deepEqual(pot, [{ potId: 1, potMoney: dollars(20.2), users: ['Bo', 'Ada'] }]);
    assert.ok(signIn(room, 'Eve').ask('C_HAND_INFO_PAGE', { gameid }).err);

    awaitTurn();
    assert.equal(ada.account.gold, goldAtTable - dollars(10));
    ada.ask('C_LEAVE_TABLE', { tid });
    room.clock.advance(MINUTE);
    assert.equal(ada.account.gold, goldAtTable - dollars(0.2), 'all but her big blind');
    assert.equal(room.findTable(tid).seatOf(ada.account), undefined);
});

test('a seat outlives its connection, but not a long absence', () => {
    const room = newRoom();
    const { ada, tid, awaitTurn } = seatAda(room, [{ name: 'Bo', then: 'call' }]);
    awaitTurn();
    room.events.emit('disconnected', ada.account);
    assert.equal(ada.ask('C_GET_USER_INFO').data.restoreInfo.myTableInfoArray[0].tid, tid);
    ada.ask('C_JOIN_TABLE', { cid: '10101', tid });
    assert.equal(JSON.parse(ada.events('GAME_INFO')[1].table.game.curTurnPlayer).seatNum, 6);
    assert.deepEqual(ada.events('DEAL_PRIVATE')[1], ada.events('DEAL_PRIVATE')[0]);

    room.clock.advance(10 * MINUTE);
    assert.deepEqual(ada.ask('C_GET_USER_INFO').data.restoreInfo, {});
});

test('who waits for the big blind is first dealt in as the big blind', () => {
    const room = newRoom();
    const ada = signIn(room, 'Ada');
    const { tid } = command(room, 'poker.table', { players: 5 });
    runUntil(room, () => room.findTable(tid).finishedHands === 1);
    ada.ask('C_JOIN_TABLE', { tid });
    ada.ask('C_SIT_TABLE', { tid, seatNum: 6 });
    ada.ask('C_WAIT_BIG_BLIND', { tid, bWait: true });
    runUntil(room, () => ada.events('DEAL_PRIVATE').length === 1);
    assert.ok(ada.events('NEW_ROUND').length > 1);
    assert.equal(ada.events('NEW_ROUND').at(-1).playerArray[1].name, 'Ada');
});

test('friends meet by the pass, and by nothing else', () => {
    const room = newRoom();
    const [ada, bo] = ['Ada', 'Bo'].map((name) => signIn(room, name));
    const { pass, info } = ada.ask('C_FRIEND_GAME_CREATE', { cid: 10701 }).data;
    ada.ask('C_FRIEND_GAME_JOIN', { pass });
    assert.ok(bo.ask('C_JOIN_TABLE', info).err);
    assert.ok(bo.ask('C_FRIEND_GAME_JOIN', { pass: 11111 }).err);
    bo.ask('C_FRIEND_GAME_JOIN', { pass });
    room.clock.advance(5 * SECOND);
    assert.deepEqual(bo.events('NEW_ROUND')[0].playerArray.map(({ name }) => name).sort(), ['Ada', 'Bo']);
});

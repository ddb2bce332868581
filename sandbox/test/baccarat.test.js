import assert from 'node:assert/strict';
import { test } from 'node:test';
import { BET, drawsThird, outcomeOf } from '../baccarat/rules.js';
import { ERR } from '../core/codes.js';
import { faults } from '../core/log.js';
import { HOUR, MINUTE, dollars } from '../core/units.js';
import { newRoom, signIn } from './support.js';

function sitAt(tid) {
    const room = newRoom();
    const me = signIn(room, 'Marlow');
    me.ask('C_JOIN_TABLE', { tid });
    me.ask('C_SIT_TABLE', { tid, seatNum: 4 });
    const next = (event) => {
        const seen = me.events(event).length;
        const deadline = room.clock.now() + 3 * MINUTE;
        while (me.events(event).length === seen) {
            assert.ok(room.clock.now() < deadline, `${event} never came`);
            room.clock.advance(room.clock.untilNextTimer());
        }
        return me.events(event).at(-1);
    };
    next('BCR_TIME_BET_START');
    return { room, me, next, bet: (type, amount) => me.ask('C_BCR_BET', { tid, type, chip: dollars(amount) }) };
}

test('the drawing rules give the known odds of an endless shoe', () => {
    const odds = [0, 0, 0];
    const deal = (hand, chance) => {
        const side = ['player', 'banker'].find((name) => hand[name].length < 2) ??
            ['player', 'banker'].find((name) => hand[name].length < 3 && hand.banker.length < 3 &&
                drawsThird(name, hand));
        if (!side) return (odds[outcomeOf(hand).m_type] += chance);
        for (const rank of 'A23456789T') {
            deal({ ...hand, [side]: [...hand[side], `${rank}S`] }, (chance * (rank === 'T' ? 4 : 1)) / 13);
        }
    };
    deal({ player: [], banker: [] }, 1);
    assert.deepEqual(odds.map((chance) => chance.toFixed(5)), ['0.09543', '0.44615', '0.45843']);
});

test('bets are paid by the cards', () => {
    for (const [pc, bc, bets, gain] of [
        [['9S', 'KD'], ['2S', '3D'], { player: 10, tie: 1 }, 9],
        [['4S', '4D'], ['8S', 'KD'], { banker: 10, tie: 1, playerPair: 2, bankerPair: 1 }, 29],
        [['2S', 'KD', '2H'], ['3S', '3D'], { banker: 10, super6: 1, bankerPair: 1 }, 32.5],
        [['7S', 'KD'], ['5S', 'KD', '3C'], { player: 10, super6: 1 }, -11],
    ]) {
        const { me, next, bet } = sitAt('B101');
        const before = me.account.gold;
        me.ask('C_BCR_CHEAT', { tid: 'B101', pc, bc });
        for (const [name, amount] of Object.entries(bets)) bet(BET[name], amount);
        const own = next('BCR_RESULT').results.map(JSON.parse).find(({ seatNum }) => seatNum === 4);
        assert.equal(me.account.gold - before, dollars(gain));
        assert.equal(me.events('BCR_BET').findLast(({ seatNum }) => seatNum === 4).userChip + own.totalInChip +
            own.totalGetChip, me.account.gold);
    }
});

test('a leader squeezes, and the table turns what is left when time is up', () => {
    const { room, me, next, bet } = sitAt('B102');
    bet(BET.player, 50);
    assert.equal(bet(BET.banker, 1).err, ERR.BCR_ERROR);
    assert.equal(next('BCR_CARD_OPEN_PLAYER_2').seatNum, 4);
    const start = room.clock.now();
    me.ask('C_BCR_CARD_MENUAL_OPEN', { tid: 'B102', card_idx: 11, dir: 1, val: 0.7, isDone: true });
    assert.deepEqual(next('BCR_CARD_MENUAL_OPEN').info, { card_idx: 12, dir: 4, val: 0, isDone: true });
    assert.equal(room.clock.now() - start, 15_000);
});

test('leaving returns open bets, and lets those in play be settled', () => {
    for (const [isLate, gain] of [[false, 0], [true, 10]]) {
        const { room, me, next, bet } = sitAt('B101');
        const before = me.account.gold;
        me.ask('C_BCR_CHEAT', { tid: 'B101', pc: ['9S', 'KD'], bc: ['2S', '3D'] });
        bet(BET.player, 10);
        if (isLate) next('BCR_DEAL_CARD_MAIN');
        me.ask('C_LEAVE_TABLE', { tid: 'B101' });
        room.clock.advance(2 * MINUTE);
        assert.equal(me.account.gold - before, dollars(gain));
        assert.ok(room.findTable('B101').isResting);
    }
});

test('house players get through shoe after shoe', () => {
    const { room, me } = sitAt('B108');
    room.clock.advance(4 * HOUR);
    const ends = me.events('BCR_END_GAME');
    const reset = ends.findIndex(({ shoeState }) => shoeState === 2);
    assert.deepEqual([ends[reset - 1].shoeState, ends[reset].shoeLength], [1, 312]);
    assert.equal(me.events('BCR_RESULT')[reset + 1].fortuneResult.seq, 1);
    assert.deepEqual(faults, []);
});

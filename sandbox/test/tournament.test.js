import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { faults } from '../core/log.js';
import { TICKET } from '../core/goods.js';
import { DAY, MINUTE, dollars } from '../core/units.js';
import { sum } from '../poker/hand.js';
import { command, newRoom, runUntil, signIn } from './support.js';

afterEach(() => assert.deepEqual(faults, []));

function enter(seed, settings) {
    const room = newRoom(seed);
    const ada = signIn(room, 'Ada');
    const { mtt_id } = command(room, 'tournament.create', settings);
    ada.ask('C_TOURNAMENT_REG', { mtt_id, ticket_id: 0 });
    room.clock.advance(MINUTE);
    ada.ask('C_TOURNAMENT_ENTER', { mtt_id: String(mtt_id) });
    return { room, ada, mtt_id, state: () => command(room, 'tournament.state', { mtt_id }) };
}

test('a tournament keeps its chips and its tables even, and pays out its pool', () => {
    for (let seed = 1; seed <= 12; seed++) {
        const seat_max = [2, 6, 9][seed % 3];
        const extras = seed % 2;
        const { room, ada, state } = enter(seed, { seat_max, housePlayers: 25, rebuyCnt: extras, addonCnt: extras });
        const gold = ada.account.gold;
        command(room, 'poker.player', { name: 'Ada', then: 'call' });
        runUntil(room, () => {
            const { tables, entries, isFinished } = state();
            const inPlay = tables.filter(({ hand }) => hand && !hand.winners)
                .flatMap(({ hand }) => hand.players.map((player) => player.startChips - player.chips));
            assert.equal(sum(entries, (it) => it.chips) + sum(inPlay), 5000 * sum(entries, (it) => 1 + it.rebuys));
            assert.ok(tables.every(({ seats }) => seats.length <= seat_max));
            return isFinished;
        });
        const { entries, prizePool } = state();
        assert.deepEqual(entries.map((it) => it.rank).sort((a, b) => a - b), entries.map((_, i) => i + 1));
        assert.equal(sum(entries, (it) => it.prize), prizePool);
        const { rank, prize } = entries.find(({ name }) => name === 'Ada');
        assert.deepEqual(ada.events('TOURNAMENT_DROP').map(({ prizeList }) => prizeList[0].rank), [rank]);
        assert.equal(ada.account.gold, gold + prize);
    }
});

test('a player is taken through a shot clock, a rebuy, the add-on and the final draw', () => {
    const { room, ada, mtt_id, state } = enter(1, { housePlay: 'fold', rebuyCnt: 1, addonCnt: 1, shot_clock_count: 1 });
    const table = () => command(room, 'poker.state', { name: 'Ada' });
    runUntil(room, () => table().turn?.name === 'Ada');
    const { tid, turn, finishedHands } = table();
    ada.ask('C_TMT_SHOTCLOCK_USE', { mtt_id, tid });
    assert.ok(ada.ask('C_TMT_SHOTCLOCK_USE', { mtt_id, tid }).err);
    room.clock.advance(turn.deadline - room.clock.now() + 25_000);
    assert.equal(table().turn.name, 'Ada');

    command(room, 'poker.player', { name: 'Ada', then: 'call' });
    runUntil(room, () => table().finishedHands > finishedHands);
    assert.ok(ada.ask('C_TOURNAMENT_REBUY', { mtt_id }).err, 'she still has chips');
    command(room, 'poker.player', { name: 'Ada', chips: 0 });
    assert.ok(ada.ask('C_TOURNAMENT_REBUY', { mtt_id }).data);

    assert.ok(ada.ask('C_TOURNAMENT_ADDON', { mtt_id }).err, 'there is no break yet');
    runUntil(room, () => ada.events('TIME_TMT_BREAK').length === 1);
    assert.ok(ada.ask('C_TOURNAMENT_ADDON', { mtt_id }).data);
    assert.equal(state().prizePool, 0.9 * dollars(11) * 20);

    command(room, 'tournament.eliminate', { mtt_id, leave: 6 });
    runUntil(room, () => ada.events('TMT_FINAL_SELECT_DEALER').length === 1);
    const [draw] = ada.events('TMT_FINAL_SELECT_DEALER');
    assert.equal(ada.events('GAME_INFO').at(-1).tid, draw.tid);
    runUntil(room, () => ada.events('NEW_ROUND').at(-1).tid === draw.tid);
    assert.equal(ada.events('NEW_ROUND').at(-1).dealerIndex, draw.dealerSeat);
});

test('on the bubble the tables deal in step', () => {
    const { room, ada, mtt_id, state } = enter(1, { housePlay: 'fold', housePlayers: 19, seat_max: 5 });
    command(room, 'poker.player', { name: 'Ada', then: 'call' });
    command(room, 'tournament.eliminate', { mtt_id, leave: 6 });
    room.clock.advance(5 * MINUTE);
    const counts = state().tables.map((table) => table.finishedHands);
    assert.ok(ada.events('NEW_ROUND').at(-1).bHFH);
    assert.ok(counts.length === 2 && counts[0] > 5 && Math.abs(counts[0] - counts[1]) <= 1, `${counts}`);
});

test('a ticket comes back on cancelling, and a re-entry is a new entry', () => {
    const { room, ada, mtt_id } = enter(1, { re_entryCnt: 1, housePlay: 'fold' });
    const other = command(room, 'tournament.create', { in_ticket_item_id: TICKET.daily });
    const [ticket] = ada.account.tickets;
    const gold = ada.account.gold;
    ada.ask('C_TOURNAMENT_REG', { mtt_id: other.mtt_id, ticket_id: ticket.ticket_id });
    assert.equal(ticket.state, 1);
    ada.ask('C_TOURNAMENT_REG_CANCEL', { mtt_id: other.mtt_id });
    assert.deepEqual([ticket.state, ada.account.gold], [0, gold]);

    const bust = () => command(room, 'tournament.eliminate', { mtt_id, names: ['Ada'] });
    bust();
    assert.equal(ada.ask('C_TOURNAMENT_USER_HIST').data.list[0].mtt_rank, -1);
    assert.equal(ada.ask('C_TOURNAMENT_REG', { mtt_id }).data.re_entry_seq, 1);
    assert.equal(ada.ask('C_TOURNAMENT_ENTER', { mtt_id }).data.playerInfo.tmt_nick, 'Ada_1');
    bust();
    assert.ok(ada.ask('C_TOURNAMENT_REG', { mtt_id }).err);
});

test('whenever somebody looks, a tournament is about to start', () => {
    const room = newRoom();
    const ada = signIn(room, 'Ada');
    for (const wait of [0, 3 * MINUTE, 90 * MINUTE, 8 * DAY]) {
        room.clock.advance(wait);
        const waits = ada.ask('C_TOURNAMENT_LIST', { sub_type: 8 }).data.tmtList
            .filter((it) => it.mtt_state === 0 && it.reg_cnt > 1)
            .map((it) => Date.parse(it.startTime) - room.clock.now());
        assert.ok(waits.some((time) => time > 0 && time <= 2 * MINUTE));
    }
});

test('a sit-and-go fills, finishes and pays by place', () => {
    for (let seed = 1; seed <= 8; seed++) {
        const room = newRoom(seed);
        const ada = signIn(room, 'Ada');
        const gold = ada.account.gold;
        const place = ada.ask('C_WAIT_TABLE', { cid: '10301' }).data;
        ada.ask('C_SITGO_JOIN_TABLE', place);
        command(room, 'poker.player', { name: 'Ada', then: 'house' });
        runUntil(room, () => ada.events('PRIZE_LIST').length > 0);
        ada.ask('C_SITGO_LEAVE_TABLE', place);
        const { rank } = ada.events('PRIZE_LIST')[0].prizeList[0];
        assert.equal(ada.account.gold, gold + dollars([6, 3, 0, 0, 0][rank - 1] - 2));
        assert.equal(room.findTable(place.tid), undefined);
    }
});

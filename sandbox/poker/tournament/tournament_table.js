// One table of a tournament. The floor decides who sits here and when the next hand is dealt.
import { refuse } from '../../core/refusal.js';
import { SECOND, iso } from '../../core/units.js';
import { compareHands } from '../cards.js';
import { Table } from '../table.js';

const REBUY_TIME = 8 * SECOND;
// The client starts the extra time a second late and takes three off it for the network.
const SHOT_CLOCK_SLACK = 2 * SECOND;

export class TournamentTable extends Table {
    observers = new Set();
    /** The end of the break that this table has been told of. */
    breakEnd = 0;
    awaitsDraw = false;
    #drawnButton = null;
    #level = 1;

    constructor(tournament) {
        const { poker, id, settings } = tournament;
        super(poker, { cid: id, subType: settings.sub_type, size: settings.seat_max });
        Object.assign(this, { tournament, channel: settings });
    }

    get blinds() { return this.tournament.timetable.blinds; }
    get headCount() { return this.observers.size; }

    get #tmtState() {
        const { id, isBlocked, floor: { finalTable } } = this.tournament;
        const finalTid = finalTable?.tid ?? '';
        return { mtt_id: id, ingame_state: Number(isBlocked), isFinalTable: Boolean(finalTable), finalTid };
    }

    /** Only somebody who came to the table is brought back to it after a lost connection. */
    isStillIn(seat) { return seat.entry.isPresent; }

    send(account, event, pack) {
        super.send(account, event, { mtt_id: this.cid, ...pack });
    }

    snapshot(viewer) {
        const { timetable, floor, level } = this.tournament;
        const pause = this.breakEnd > this.clock.now() ? timetable.breakNow : null;
        const pack = super.snapshot();
        Object.assign(pack.table, {
            bHFH: floor.isHandForHand, bFinalRandomDealer: this.awaitsDraw,
            breakInfo: { active: !!pause, bNormal: !!pause?.isHourly, bLastAddon: !!pause?.isLastAddOn },
        });
        const blindLevel = this.hand ? this.#level : level;
        return { ...pack, blindLevel, tmtState: this.#tmtState, isTmtObserver: this.observers.has(viewer) };
    }

    newRoundPack() {
        this.#level = this.tournament.level;
        const bHFH = this.tournament.floor.isHandForHand;
        return { ...super.newRoundPack(), blindLevel: this.#level, bHFH, tmtState: this.#tmtState };
    }

    watch(account) {
        if (!this.seatOf(account)) this.observers.add(account);
        super.join(account, 'ADD_TMT_OPSERVER');
    }

    join(account) {
        this.observers.delete(account);
        super.join(account);
    }

    part(account) {
        super.part(account, this.observers.delete(account) ? 'REMOVE_TMT_OPSERVER' : 'REMOVE_MEMBER');
    }

    /** The seat stays, and is blinded away until its owner returns. */
    leave(account) {
        const seat = this.seatOf(account);
        this.part(account);
        if (!seat) return;
        seat.entry.isPresent = false;
        this.setAway(seat, true);
    }

    drawButton() {
        this.awaitsDraw = false;
        this.#drawnButton = this.button = this.random.pick(this.seats).number;
        this.broadcast('TMT_FINAL_SELECT_DEALER', { dealerSeat: this.button });
    }

    nextButton() {
        const button = this.seatAt(this.#drawnButton) ? this.#drawnButton : super.nextButton();
        this.#drawnButton = null;
        return button;
    }

    useShotClock(account) {
        const { turn } = this;
        if (turn?.seat.account !== account) refuse('INGAME_NOT_YOUR_TURN');
        const { entry } = turn.seat;
        if (turn.shotClock || entry.shotClocks === 0) refuse('INGAME_INVALID_ACTION');
        entry.shotClocks--;
        this.extendTurn(this.channel.shot_clock_sec * SECOND + SHOT_CLOCK_SLACK);
        // Despite its name, "sec" is the milliseconds from now to the turn's new end.
        turn.shotClock = { sec: turn.deadline - this.clock.now(), shotClockStartTime: iso(this.clock.now()) };
        this.broadcast('TMT_SHOTCLOCK_USE', { name: turn.seat.name, ...turn.shotClock });
        this.send(account, 'TMT_SHOTCLOCK_INFO', { count: entry.shotClocks });
    }

    afterResult() {
        const { hand } = this;
        let rebuyTime = 0;
        for (const player of hand.live) {
            const { entry, chips, account } = player.seat;
            const isRecord = !entry.best || compareHands(player.best, entry.best) > 0;
            if (hand.hasShowdown && isRecord) entry.best = player.best;
            if (chips > 0) continue;
            const lastPot = hand.pots.findLastIndex(({ contenders }) => contenders.includes(player));
            entry.beatenBy = hand.winners.find(({ potId }) => potId === lastPot).player.seat.entry;
            if (!account.isHouse && this.tournament.mayRebuy(entry)) rebuyTime = REBUY_TIME;
        }
        return rebuyTime;
    }

    /** Of those who bust in one hand, the shorter stack goes out first. */
    tidyUp(hand) {
        const { tournament } = this;
        const startChips = (seat) => hand?.playerAt(seat)?.startChips ?? 0;
        const out = this.seats.filter((seat) => seat.chips === 0 || seat.entry.isDoomed);
        for (const { entry, policy } of out.sort((a, b) => startChips(a) - startChips(b))) {
            const triesAgain = policy === 'house' && tournament.mayRebuy(entry) && this.random.chance(0.5);
            if (triesAgain) tournament.rebuy(entry);
            else tournament.drop(entry);
        }
    }

    onIdle() {
        this.tournament.floor.direct();
    }
}

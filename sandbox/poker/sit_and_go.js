// A tournament of one table, which starts as soon as it is full. House players fill it up.
import { refuse } from '../core/refusal.js';
import { MINUTE, SECOND } from '../core/units.js';
import { Table, TableState, newSeat } from './table.js';
import { BLIND_GROUP, blindLevels } from './tables.js';

const LEVELS = blindLevels(BLIND_GROUP.turbo);
const LEVEL_TIME = 2 * MINUTE;
const STACK_IN_BIG_BLINDS = 50;
const ARRIVAL_TIME = 1500;
const COUNTDOWN = 8 * SECOND;

export class SitAndGo extends Table {
    #startTime = null;
    #arrival = null;
    #placed = new Set();

    constructor(poker, channel) {
        super(poker, { cid: channel.cid, subType: channel.sub_type, size: channel.seat_max });
        Object.assign(this, { channel, minBuyIn: channel.buyin });
    }

    get isOpen() { return this.state === TableState.Join && this.freeSeats.length > 0; }
    get candidates() { return super.candidates.filter((seat) => !this.#placed.has(seat)); }
    get #level() { return Math.min(Math.floor(this.#playTime / LEVEL_TIME), LEVELS.length - 1); }
    get #playTime() { return this.#startTime === null ? 0 : Math.max(0, this.clock.now() - this.#startTime); }

    get blinds() {
        const scale = this.channel.bb / LEVELS[0].bb;
        const { sb, bb } = LEVELS[this.#level];
        return { sb: Math.round(sb * scale), bb: Math.round(bb * scale), ante: 0 };
    }

    snapshot() { return { ...super.snapshot(), blindLevel: this.#level + 1 }; }
    newRoundPack() { return { ...super.newRoundPack(), blindLevel: this.#level + 1 }; }
    isStillIn(seat) { return !this.#placed.has(seat); }

    buyIn(account) {
        if (!this.isOpen) refuse('INGAME_ADD_MEMBER_LIMIT');
        account.debit(this.channel.buyin);
        this.#seat(account);
    }

    join(account) {
        super.join(account);
        this.#fill();
    }

    /** Before the start the buy-in is returned; after it, leaving means the last place still open. */
    leave(account) {
        const seat = this.seatOf(account);
        if (seat && this.state === TableState.Join) {
            account.credit(this.channel.buyin);
            this.removeSeat(seat);
        } else if (seat && this.isStillIn(seat)) {
            this.#place(seat);
            if (this.isInHand(seat)) this.changeSeat(seat, { isLeaving: true });
            else this.removeSeat(seat);
        }
        this.part(account);
        this.onIdle();
    }

    afterResult() {
        const busted = this.hand.players.filter(({ seat }) => seat.chips === 0 && this.isStillIn(seat));
        for (const { seat } of busted.sort((a, b) => a.startChips - b.startChips)) this.#place(seat);
        this.#crownLastPlayer();
    }

    tidyUp() {
        for (const seat of this.seats) if (seat.chips === 0 || seat.isLeaving) this.removeSeat(seat);
    }

    onIdle() {
        if (!this.hand && this.state !== TableState.Join) this.#crownLastPlayer();
        const isPlayed = this.seats.some((seat) => !seat.account.isHouse && this.isStillIn(seat));
        if (!isPlayed && this.members.size === 0) this.close();
        else if (this.state !== TableState.Join) this.dealIn();
    }

    close() {
        this.#arrival?.cancel();
        super.close();
    }

    #seat(account) {
        this.addSeat(newSeat(account, this.channel.bb * STACK_IN_BIG_BLINDS));
    }

    #fill() {
        if (this.state !== TableState.Join) return;
        this.#arrival?.cancel();
        if (this.isOpen) {
            this.#arrival = this.clock.after(ARRIVAL_TIME, () => {
                this.#seat(this.newHousePlayer());
                this.#fill();
            });
            return;
        }
        this.state = TableState.InProgress;
        this.#startTime = this.clock.now() + COUNTDOWN;
        this.broadcast('TIME_READY_START', { waitSec: COUNTDOWN / SECOND });
        this.dealIn(COUNTDOWN);
    }

    #crownLastPlayer() {
        if (this.#placed.size === this.size - 1) this.#place(this.seats.find((seat) => this.isStillIn(seat)));
    }

    // The list goes to that player alone: any prize list tells a client that its game is over.
    #place(seat) {
        const { account, name } = seat;
        const rank = this.size - this.#placed.size;
        const prize = JSON.parse(this.channel.prize)[rank - 1] ?? 0;
        this.#placed.add(seat);
        if (account.isHouse) return;
        if (prize > 0) account.credit(prize);
        this.send(account, 'PRIZE_LIST', { prizeList: [{ name, rank, prize }] });
        this.poker.room.events.emit('tournamentPlayed', account, { subType: this.subType, rank, prize });
    }
}

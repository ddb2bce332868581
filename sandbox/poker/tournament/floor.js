// The tables of a tournament: seating, balancing, breaks, hand for hand and the final table.
import { SECOND } from '../../core/units.js';
import { TournamentTable } from './tournament_table.js';

const BreakType = { Regular: 1, LastAddOn: 2 };

const DRAW_DELAY = 3 * SECOND;
const DRAW_TIME = 12 * SECOND;
const NEXT_HAND_DELAY = SECOND;

const bySeats = (a, b) => a.seats.length - b.seats.length;

export class Floor {
    tables = [];
    finalTable = null;
    isHandForHand = false;
    #tournament;
    #tablesOpened = 0;
    #wakeUp = null;

    constructor(tournament) {
        this.#tournament = tournament;
    }

    get #size() { return this.#tournament.settings.seat_max; }
    get #tablesNeeded() { return Math.ceil(this.#tournament.live.length / this.#size); }

    seatEverybody(entries) {
        while (this.tables.length < this.#tablesNeeded) this.#open();
        for (const entry of entries) this.seat(entry);
    }

    /** At the emptiest table. */
    seat(entry) {
        entry.table = [...this.tables].sort(bySeats).find((table) => table.freeSeats.length > 0) ?? this.#open();
        entry.table.addSeat(entry.seat);
    }

    /** Decides what the tables that are between hands do next. Safe to call at any time. */
    direct() {
        const tournament = this.#tournament;
        if (!tournament.isRunning || this.finalTable?.awaitsDraw) return;
        const allIdle = () => this.tables.every((table) => table.isIdle);
        if (tournament.isDecided) return void (allIdle() && tournament.finish());

        const pause = tournament.timetable.breakNow;
        if (pause) return this.#takeBreak(pause);
        if (!this.finalTable && this.#tablesNeeded === 1 && !tournament.isRegistrationOpen) {
            return void (allIdle() && this.#formFinalTable());
        }
        this.#balance();
        this.#setHandForHand(this.tables.length > 1 && tournament.isOnBubble);
        if (this.isHandForHand && !allIdle()) return;
        for (const table of this.tables) table.dealIn(NEXT_HAND_DELAY);
    }

    close() {
        this.#wakeUp?.cancel();
        for (const table of this.tables) {
            for (const observer of table.observers) table.send(observer, 'RELEASE_TABLE');
            table.close();
        }
        this.tables = [];
    }

    #open() {
        this.#tablesOpened++;
        this.tables.push(new TournamentTable(this.#tournament));
        return this.tables.at(-1);
    }

    #after(delay, action) {
        this.#wakeUp?.cancel();
        this.#wakeUp = this.#tournament.clock.after(delay, action);
    }

    #takeBreak({ isHourly, end }) {
        const remaining = end - this.#tournament.clock.now();
        for (const table of this.tables.filter((it) => it.isIdle && it.breakEnd !== end)) {
            table.breakEnd = end;
            const breakType = isHourly ? BreakType.Regular : BreakType.LastAddOn;
            table.broadcast('TIME_TMT_BREAK', { breakType, remainSec: remaining / SECOND });
        }
        this.#after(remaining, () => this.direct());
    }

    #balance() {
        const idle = () => this.tables.filter((table) => table.isIdle).sort(bySeats);
        while (this.tables.length > this.#tablesNeeded && idle().length > 0) this.#breakUp([idle()[0]]);
        for (const table of idle()) {
            while (table.seats.length > Math.min(...this.tables.map(({ seats }) => seats.length)) + 1) {
                // The player who is due for the big blind moves, as in a card room.
                const { entry, account } = table.clockwise(table.seats, table.button)[2] ?? table.seats[0];
                const follows = this.#isWatching(entry);
                if (follows) table.send(account, 'TMT_SHUFFLE_RESERVED');
                this.#move(entry, follows);
            }
        }
    }

    #isWatching({ table, account }) {
        return table.members.has(account);
    }

    #move(entry, follows) {
        entry.table.part(entry.account);
        entry.table.removeSeat(entry.seat);
        this.seat(entry);
        if (follows) entry.table.join(entry.account);
    }

    #breakUp(closing) {
        this.tables = this.tables.filter((table) => !closing.includes(table));
        const movers = closing.flatMap(({ seats }) => seats.map(({ entry }) => [entry, this.#isWatching(entry)]));
        for (const table of closing) {
            table.broadcast('TOURNAMENT_DESTORY_TABLE');
            table.members.clear();
            table.close();
        }
        for (const [entry] of movers) this.seat(entry);
        for (const [entry, follows] of movers) if (follows) entry.table.join(entry.account);
    }

    #setHandForHand(isOn) {
        if (isOn === this.isHandForHand) return;
        this.isHandForHand = isOn;
        for (const table of this.tables) table.broadcast('TMT_HAND_FOR_HAND_EVENT', { bHFH: isOn });
    }

    #formFinalTable() {
        this.#setHandForHand(false);
        const former = this.tables.length > 1 ? [...this.tables] : [];
        const table = former.length > 0 ? this.#open() : this.tables[0];
        this.finalTable = table;
        this.#tournament.isBlocked = true;
        // A tournament that never had a second table has no use for a draw.
        table.awaitsDraw = this.#tablesOpened > 1;
        this.#breakUp(former);
        table.broadcast('TOURNAMENT_FINAL_TABLE_NOTI');
        if (!table.awaitsDraw) return this.direct();
        this.#after(DRAW_DELAY, () => {
            table.drawButton();
            table.dealIn(DRAW_TIME);
            this.direct();
        });
    }
}

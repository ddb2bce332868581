import { reportFault } from './log.js';

/** The room's only source of time. It follows the system's clock, or stands still until `advance` is called. */
export class Clock {
    #timers = []; // latest first, so that the next one is popped
    #steppedTime;
    #wakeUp;

    /** With a start time the clock is hand-stepped. */
    constructor(startTime) {
        this.#steppedTime = startTime;
    }

    get isStepped() {
        return this.#steppedTime !== undefined;
    }

    now() {
        return this.#steppedTime ?? Date.now();
    }

    /** Milliseconds until the next timer, or null without one. */
    untilNextTimer() {
        return this.#timers.length ? Math.max(0, this.#timers.at(-1).due - this.now()) : null;
    }

    /** Timers that are due together fire in the order they were set. Returns `{ due, cancel() }`. */
    after(delay, action) {
        const timer = { due: this.now() + Math.max(0, Math.ceil(delay)), action, cancel: () => this.#remove(timer) };
        const index = this.#timers.findIndex((other) => other.due <= timer.due);
        this.#timers.splice(index < 0 ? this.#timers.length : index, 0, timer);
        if (timer === this.#timers.at(-1)) this.#arm();
        return timer;
    }

    every(interval, action) {
        const tick = () => {
            timer = this.after(interval, tick);
            action();
        };
        let timer = this.after(interval, tick);
        return { cancel: () => timer.cancel() };
    }

    advance(duration) {
        const end = this.#steppedTime + duration;
        this.#fireUntil(end);
        this.#steppedTime = end;
    }

    #remove(timer) {
        const index = this.#timers.lastIndexOf(timer);
        if (index >= 0) this.#timers.splice(index, 1);
    }

    #fireUntil(end) {
        while (this.#timers.length && this.#timers.at(-1).due <= end) {
            const timer = this.#timers.pop();
            if (this.isStepped) this.#steppedTime = timer.due;
            try {
                timer.action();
            } catch (error) {
                reportFault(error);
            }
        }
    }

    #arm() {
        if (this.isStepped) return;
        clearTimeout(this.#wakeUp);
        if (!this.#timers.length) return;
        this.#wakeUp = setTimeout(() => {
            this.#fireUntil(this.now());
            this.#arm();
        }, Math.min(this.untilNextTimer(), 2 ** 31 - 1));
    }
}

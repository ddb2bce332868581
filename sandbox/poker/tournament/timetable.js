// A tournament's blind levels and breaks by the clock. The client works these out for itself, by the same rules.
import { HOUR, MINUTE } from '../../core/units.js';
import { blindLevels } from '../tables.js';

const BREAK_START = 55 * MINUTE;
const BREAK_TIME = 5 * MINUTE;

const hourlyBreakOf = (time) => time - (time % HOUR) + BREAK_START;

export class Timetable {
    #tournament;
    #levels;

    constructor(tournament) {
        this.#tournament = tournament;
        this.#levels = blindLevels(tournament.settings.blindup_group);
    }

    /** From 1. A level that reaches the hourly break lasts that much longer. */
    get level() {
        const { startTime, settings, clock } = this.#tournament;
        let end = startTime;
        for (let level = 1; level < this.#levels.length; level++) {
            const breakStart = hourlyBreakOf(end);
            end += settings.blindup_min * MINUTE;
            if (end >= breakStart) end += BREAK_TIME;
            if (end >= clock.now()) return level;
        }
        return this.#levels.length;
    }

    get blinds() { return this.#levels[this.level - 1]; }

    /** Add-ons are sold until five minutes after registration has closed. */
    get sellsAddOns() {
        const { settings, regEndTime, isBlocked, clock } = this.#tournament;
        return settings.addonCnt > 0 && !isBlocked && clock.now() < regEndTime + BREAK_TIME;
    }

    /** The break that is on now, if any: the hourly one, the last call for add-ons, or both. */
    get breakNow() {
        const { startTime, regEndTime, clock } = this.#tournament;
        const now = clock.now();
        const isHourly = now >= hourlyBreakOf(now);
        const isLastAddOn = this.sellsAddOns && now >= regEndTime;
        if (now < startTime || (!isHourly && !isLastAddOn)) return null;
        const lastStart = Math.max(isHourly ? hourlyBreakOf(now) : 0, isLastAddOn ? regEndTime : 0);
        return { isHourly, isLastAddOn, end: lastStart + BREAK_TIME };
    }
}

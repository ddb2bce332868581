import { createHash } from 'node:crypto';

/** A stable 32-bit number for a text. */
export const hash = (text) => createHash('sha256').update(text).digest().readUInt32BE();

/** Repeatable randomness; not for secrets. */
export class Random {
    #seed;
    #state;

    constructor(seed) {
        this.#seed = String(seed);
        this.#state = hash(this.#seed);
    }

    /** An independent stream, so that what one table draws does not depend on what happens at another. */
    fork(name) {
        return new Random(`${this.#seed}/${name}`);
    }

    /** From 0 up to, but without, 1. */
    next() {
        this.#state = (this.#state + 0x9e3779b9) | 0;
        let mixed = Math.imul(this.#state ^ (this.#state >>> 16), 0x21f0aaad);
        mixed = Math.imul(mixed ^ (mixed >>> 15), 0x735a2d97);
        return ((mixed ^ (mixed >>> 15)) >>> 0) / 2 ** 32;
    }

    /** A whole number from `low` to `high`, both included. */
    between(low, high) {
        return low + Math.floor(this.next() * (high - low + 1));
    }

    chance(probability) {
        return this.next() < probability;
    }

    pick(list) {
        return list[this.between(0, list.length - 1)];
    }

    /** A shuffled copy. */
    shuffle(list) {
        const result = [...list];
        for (let i = result.length - 1; i > 0; i--) {
            const j = this.between(0, i);
            [result[i], result[j]] = [result[j], result[i]];
        }
        return result;
    }
}

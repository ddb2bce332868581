import { ERR } from './codes.js';

/** Thrown by a handler to answer with an error code. */
export class Refusal extends Error {
    constructor(name) {
        super(name);
        this.code = ERR[name];
    }
}

export function refuse(name) {
    throw new Refusal(name);
}

// The membership site keeps no records: a token holds the member's name, and the rest follows from the name.
import { hash } from './random.js';

const PREFIX = 'sandbox-';

export const tokenFor = (name) => PREFIX + Buffer.from(name).toString('hex');

export function memberNamed(name) {
    const serial = hash(name.toLowerCase()) % 2 ** 31;
    const mailbox = name.toLowerCase().replace(/[^a-z0-9]/g, '') || `member${serial}`;
    return { name, serial, uuid: `CV${serial}`, email: `${mailbox}@corvane.test` };
}

/** The member whose token this is, if it is one. */
export function memberOf(token) {
    const name = Buffer.from(String(token).slice(PREFIX.length), 'hex').toString();
    return name && tokenFor(name) === token ? memberNamed(name) : undefined;
}

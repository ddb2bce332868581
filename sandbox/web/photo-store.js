import { randomBytes } from 'node:crypto';
import aws4 from 'aws4';
import { HOUR, MINUTE, SECOND } from '../core/units.js';

const REGION = 'local-1';
const CLOCK_SKEW = 15 * MINUTE;

export const IDENTITY_POOL_ID = `${REGION}:sandbox`;

/** Hands out temporary credentials, and takes the photos whose address was pre-signed with them. */
export class PhotoStore {
    photos = new Map();
    #clock;
    #identityId = `${REGION}:${randomBytes(8).toString('hex')}`;
    // The token has the characters that a careless signer forgets to escape.
    #credentials = {
        accessKeyId: 'SANDBOXKEY',
        secretAccessKey: randomBytes(30).toString('base64'),
        sessionToken: `${randomBytes(18).toString('base64')}+/=`,
    };

    constructor(clock) {
        this.#clock = clock;
    }

    /** The pool's id buys an identity, and the identity buys credentials. */
    identify({ IdentityPoolId, IdentityId }) {
        if (IdentityPoolId === IDENTITY_POOL_ID) return { IdentityId: this.#identityId };
        if (IdentityId !== this.#identityId) return undefined;
        const { accessKeyId, secretAccessKey, sessionToken } = this.#credentials;
        return {
            IdentityId,
            Credentials: {
                AccessKeyId: accessKeyId, SecretKey: secretAccessKey, SessionToken: sessionToken,
                Expiration: Math.floor((this.#clock.now() + HOUR) / SECOND),
            },
        };
    }

    put(request, name, bytes) {
        const isAllowed = this.#isSigned(request);
        if (isAllowed) this.photos.set(name, bytes);
        return isAllowed;
    }

    #isSigned({ url, headers }) {
        const { pathname, searchParams: query } = new URL(url, 'http://store');
        const stamp = query.get('X-Amz-Date') ?? '';
        const age = this.#clock.now() - Date.parse(stamp.replace(/^(....)(..)(..T..)(..)(..Z)$/, '$1-$2-$3:$4:$5'));
        if (!(age >= -CLOCK_SKEW && age <= query.get('X-Amz-Expires') * SECOND)) return false;

        const signedHeaders = (query.get('X-Amz-SignedHeaders') ?? '').split(';');
        const expected = aws4.sign({
            method: 'PUT', service: 's3', region: REGION, signQuery: true, host: headers.host,
            path: url.replace(/X-Amz-Signature=\w*&?/, '').replace(/&$/, ''),
            headers: Object.fromEntries(signedHeaders.map((header) => [header, headers[header] ?? ''])),
        }, this.#credentials);
        const wanted = new URL(expected.path, 'http://store');
        return wanted.pathname === pathname && [...wanted.searchParams].every(([key, text]) => query.get(key) === text);
    }
}

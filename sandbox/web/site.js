// Everything that the client asks for over HTTP. Paths are matched in order; a route returns a page, JSON or a file.
import { readFile } from 'node:fs/promises';
import { reportFault } from '../core/log.js';
import { memberOf, tokenFor } from '../core/members.js';
import { csvFiles } from './data-tables.js';
import { documentPage, historyPage, signInPage, socialPage } from './pages.js';
import { PhotoStore } from './photo-store.js';

const ZONES = [0, 1, 2];
const NOT_FOUND = { status: 404, body: 'Not found' };

const json = (value) => ({ type: 'application/json', body: JSON.stringify(value) });
const html = (body) => ({ type: 'text/html; charset=utf-8', body });
const file = (path, type) =>
    readFile(new URL(path, import.meta.url)).then((body) => ({ type, body }), () => NOT_FOUND);

function parseJson(body) {
    try {
        return JSON.parse(body) ?? {};
    } catch {
        return {};
    }
}

function gatewayRoutes(room, base) {
    let override = {};
    room.control({
        gateway(args) {
            override = args;
        },
    });
    const zone = (env) => ({
        env, host: base, cdn: `${base}/cdn/`, aos: '1.0.0', crv_url: `${base}/`, crv_api_url: `${base}/api/`,
        ...override.zone,
    });
    return [
        [/^POST \/gateway$/, () =>
            json({ serverInfo: override.serverInfo ?? ZONES.map(zone), maintenance: override.maintenance ?? {} })],
        [/^GET \/address$/, () => ({ body: '127.0.0.1' })],
    ];
}

function membershipRoutes(room) {
    const forMember = (answer) => ({ body }) => {
        const member = memberOf(parseJson(body).token);
        return json(member ? { result: 'OK', ...answer(member) } : { result: 'FAIL', msg: 'Unknown token' });
    };
    return [
        [/^GET \/signin$/, () => html(signInPage(tokenFor('')))],
        [/^POST \/api\/checktoken$/, forMember(() => ({}))],
        [/^POST \/api\/userinfo$/, forMember(({ name, serial, uuid, email }) => ({
            data: {
                mb_id: name, userSerial: serial, accountno: uuid, mb_name: name, mb_nick: name, mb_email: email,
                mb_sex: 0, mb_10: 'sandbox',
            },
        }))],
        [/^GET \/+(privacypolicy|termsofservice|partner)\/?$/, ({ match }) => html(documentPage(match[1]))],
        [/^GET \/+documents$/, ({ query }) => html(documentPage(query.get('document') ?? ''))],
        [/^GET \/+page\/global\/transactionhistory$/, ({ query }) =>
            html(historyPage(room.accounts.byKey(query.get('argu'))))],
        [/^GET \/social\/(list|send)\.php$/, ({ query }) => {
            const friends = room.accounts.byUuid(query.get('accountno'))?.friends ?? [];
            return html(socialPage(friends.map(({ userkey }) => room.accounts.byKey(userkey)).filter(Boolean)));
        }],
    ];
}

/** The client's own sheet. */
async function translationSheet() {
    return { body: await readFile(new URL('../../assets/translations.tsv', import.meta.url), 'utf8') };
}

function contentRoutes(room) {
    const store = new PhotoStore(room.clock);
    const assets = [...csvFiles.keys()].map((name) => ({ name, labels: ['data'], type: 'text', url: `${name}.csv` }));
    const found = (body, type) => (body ? { type, body } : NOT_FOUND);
    return [
        [/^GET \/translations\.tsv$/, translationSheet],
        [/^GET \/content\/catalog\.json$/, () => json({ assets })],
        [/^GET \/content\/(\w+)\.csv$/, ({ match }) => found(csvFiles.get(match[1]))],
        [/^GET \/cdn\/admin-[\w-]+\/([\w-]+\.png)$/, ({ match }) => file(`pictures/${match[1]}`, 'image/png')],
        [/^GET \/cdn\/user-images\/(\w+\.png)$/, ({ match }) => found(store.photos.get(match[1]), 'image/png')],
        [/^POST \/identity\//, ({ body }) => {
            const answer = store.identify(parseJson(body));
            return answer ? json(answer) : { status: 400, ...json({ message: 'Unknown identity' }) };
        }],
        [/^PUT \/terv-\w+\/user-images\/(\w+\.png)$/, ({ request, match, body }) =>
            (store.put(request, match[1], body) ? { body: '' } : { status: 403, body: 'The signature does not hold' })],
    ];
}

/** Returns the listener for the HTTP server's requests. `base` is the server's own address, without a last slash. */
export function openSite(room, base) {
    const routes = [...gatewayRoutes(room, base), ...membershipRoutes(room), ...contentRoutes(room)];
    const plans = [];
    const seen = [];
    room.control({
        web({ path, status = 200, body = '', times = 1 }) {
            plans.push({ path, times, status, ...(typeof body === 'string' ? { body } : json(body)) });
        },
        webRequests: ({ clear }) => ({ requests: clear ? seen.splice(0) : seen }),
    });

    async function answer(request) {
        const chunks = [];
        for await (const chunk of request) chunks.push(chunk);
        const body = Buffer.concat(chunks);
        const { pathname, searchParams: query } = new URL(base + request.url);
        if (room.clock.isStepped) {
            seen.push({ method: request.method, url: request.url, body: request.method === 'POST' ? `${body}` : '' });
        }
        const planned = plans.find((plan) => plan.times > 0 && pathname.startsWith(plan.path));
        if (planned) {
            planned.times--;
            return planned;
        }
        for (const [pattern, route] of routes) {
            const match = pattern.exec(`${request.method} ${pathname}`);
            if (match) return route({ request, match, query, body });
        }
        return NOT_FOUND;
    }

    return async (request, response) => {
        const { status = 200, type = 'text/plain; charset=utf-8', body } = await answer(request).catch((error) => {
            if (request.complete) reportFault(error);
            return { status: 500, body: 'Failed' };
        });
        response.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(body) }).end(body);
    };
}

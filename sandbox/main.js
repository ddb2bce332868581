#!/usr/bin/env node
// Starts the local card room. See README.md.
import { once } from 'node:events';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { parseArgs } from 'node:util';
import { serveControl } from './control.js';
import { Clock } from './core/clock.js';
import { Random } from './core/random.js';
import { Sockets } from './core/sockets.js';
import { openRoom } from './services/index.js';
import { openMailSink } from './web/mail.js';
import { IDENTITY_POOL_ID } from './web/photo-store.js';
import { openSite } from './web/site.js';

const { values: options } = parseArgs({
    options: {
        'port': { type: 'string', default: '0' },
        'config-out': { type: 'string' },
        'seed': { type: 'string' },
        'control': { type: 'boolean' },
        'start-time': { type: 'string' },
    },
});

const startTime = options['start-time'] ? Date.parse(options['start-time']) : Date.now();
const clock = new Clock(options.control ? startTime : undefined);
const room = openRoom({ clock, random: new Random(options.seed ?? (options.control ? 1 : Date.now())) });

// A signal must run the exit handlers too, which remove the mail certificate.
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => process.exit());

const server = createServer();
server.keepAliveTimeout = 0; // closing an idle connection could cross a request on it
await once(server.listen(Number(options.port), '127.0.0.1'), 'listening');
const { port } = server.address();
const base = `http://127.0.0.1:${port}`;
room.webAddress = base;
server.on('request', openSite(room, base));
const sockets = new Sockets(room, server);

const settings = {
    environment: { zone: 'Local', Local: { Gateway: `${base}/gateway`, Server: base } },
    addressLookupUrl: `${base}/address`,
    translationSheetUrl: `${base}/translations.tsv`,
    contentCatalogUrl: `${base}/content/catalog.json`,
    socialBaseUrl: `${base}/social/`,
    webSiteUrl: base,
    historyBaseUrl: base,
    documentUrl: `${base}/documents?document=`,
    partnerSiteUrl: `${base}/partner/`,
    mail: await openMailSink(room),
    objectStore: { identityPoolId: IDENTITY_POOL_ID, identityEndpoint: `${base}/identity/`, storeEndpoint: `${base}/` },
};

if (options['config-out']) writeFileSync(options['config-out'], JSON.stringify(settings, null, 4));
console.log(JSON.stringify({ ready: true, port }));
if (options.control) await serveControl(room, sockets);

#!/usr/bin/env node
// Starts the local card room. See README.md.
import { once } from 'node:events';
import { createServer } from 'node:http';
import { parseArgs } from 'node:util';
import { serveControl } from './control.js';
import { Clock } from './core/clock.js';
import { Random } from './core/random.js';
import { Sockets } from './core/sockets.js';
import { openRoom } from './services/index.js';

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

const server = createServer();
const sockets = new Sockets(room, server);
await once(server.listen(Number(options.port), '127.0.0.1'), 'listening');

console.log(JSON.stringify({ ready: true, port: server.address().port }));
if (options.control) await serveControl(room, sockets);

// The sandbox as a test of the client sees it: a process, a socket, a web site and a mail server.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import aws4 from 'aws4';
import { io } from 'socket.io-client';
import { CTOS, ERR, STOC } from '../core/codes.js';

async function start(context) {
    const folder = mkdtempSync(join(tmpdir(), 'corvane-test-'));
    const file = join(folder, 'settings.json');
    const main = fileURLToPath(new URL('../main.js', import.meta.url));
    const child = spawn(process.execPath, [main, '--control', '--config-out', file], { stdio: ['pipe', 'pipe', 2] });
    context.after(() => child.stdin.end());
    const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
    const read = async () => JSON.parse((await lines.next()).value);
    const { port } = await read();
    const settings = JSON.parse(readFileSync(file));
    rmSync(folder, { recursive: true });
    const command = (cmd, args) => {
        child.stdin.write(`${JSON.stringify({ cmd, ...args })}\n`);
        return read();
    };
    return { base: `http://127.0.0.1:${port}`, settings, command };
}

test('a step waits for what was sent, and counts what comes back', { timeout: 20_000 }, async (context) => {
    const { base, command } = await start(context);
    const socket = io(base, { transports: ['websocket'], reconnection: false });
    context.after(() => socket.close());
    await once(socket, 'connect');
    const { id } = socket;
    const { token } = await command('account', { name: 'Marlow' });
    await command('refuse', { ctos: 'C_LOGIN', err: 'NEED_DESTORY' });

    const replies = [];
    let frames = 2;
    socket.on('packet', (packet) => replies.push(packet));
    socket.io.engine.on('packet', () => frames++);
    const stepping = command('step', { ms: 60_000, sent: { [id]: 2 } });
    for (let i = 0; i < 2; i++) socket.emit('packet', { ctos: CTOS.C_LOGIN, data: { passtoken: token } });
    const step = await stepping;
    assert.deepEqual([step.open, step.emitted[id], step.pings[id], step.nextTimerMs], [[id], 2, 2, 15_000]);
    while (frames < step.frames[id] || replies.length < 2) await new Promise(setImmediate);
    assert.deepEqual(replies[0], { stoc: STOC.S_LOGIN, err: ERR.NEED_DESTORY });
    assert.ok(replies[1].data.otp);

    const lost = once(socket, 'disconnect');
    await command('drop');
    assert.deepEqual((await command('step', { sent: { [id]: 99 } })).open, []);
    assert.equal((await lost)[0], 'transport close');
});

test('the photo store takes only what is signed, and in time', { timeout: 20_000 }, async (context) => {
    const { base, settings: { objectStore }, command } = await start(context);
    const post = async (body) =>
        (await fetch(objectStore.identityEndpoint, { method: 'POST', body: JSON.stringify(body) })).json();
    const { Credentials } = await post(await post({ IdentityPoolId: objectStore.identityPoolId }));
    const headers = { 'Content-Type': 'image/png', 'Cache-Control': 'no-cache' };
    const { path } = aws4.sign({
        method: 'PUT', service: 's3', region: 'local-1', signQuery: true, host: new URL(base).host, headers,
        path: '/terv-local/user-images/7.png?X-Amz-Expires=600',
    }, {
        accessKeyId: Credentials.AccessKeyId, secretAccessKey: Credentials.SecretKey,
        sessionToken: Credentials.SessionToken,
    });
    const put = async (target, changes) =>
        (await fetch(base + target, { method: 'PUT', body: 'photo', headers: { ...headers, ...changes } })).status;

    assert.equal(await put(path.replace('7.png', '8.png')), 403);
    assert.equal(await put(path, { 'Content-Type': 'text/html' }), 403);
    assert.equal(await put(path), 200);
    assert.equal(await (await fetch(`${base}/cdn/user-images/7.png?v=1`)).text(), 'photo');
    await command('step', { ms: 660_000 });
    assert.equal(await put(path), 403);
});

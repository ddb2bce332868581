// A mail sink that insists on STARTTLS and a login, and keeps what it gets.
import { execFile } from 'node:child_process';
import { createCipheriv, randomBytes } from 'node:crypto';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { SMTPServer } from 'smtp-server';
import { log } from '../core/log.js';
import { parseMail } from './mime.js';

const secret = (length) => randomBytes(length / 2).toString('hex');

export const mailAccount = {
    supportAddress: 'support@corvane.test', password: secret(12), blindCopyAddress: 'archive@corvane.test',
    cipherKey: secret(32), cipherIv: secret(16),
};

/** The account's password as the environment table carries it. */
export function encipheredPassword() {
    const cipher = createCipheriv('aes-256-cbc', mailAccount.cipherKey, mailAccount.cipherIv);
    return Buffer.concat([cipher.update(mailAccount.password), cipher.final()]).toString('base64');
}

async function makeCertificate() {
    const folder = mkdtempSync(join(tmpdir(), 'corvane-sandbox-'));
    process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
    const [keyFile, certificateFile] = ['key.pem', 'certificate.pem'].map((name) => join(folder, name));
    await promisify(execFile)('openssl', [
        'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '30',
        '-subj', '/CN=localhost', '-addext', 'subjectAltName=DNS:localhost,IP:127.0.0.1',
        '-keyout', keyFile, '-out', certificateFile,
    ]);
    return { certificateFile, key: readFileSync(keyFile), cert: readFileSync(certificateFile) };
}

/** Resolves to the client's mail settings. */
export async function openMailSink(room) {
    const mails = [];
    let refusals = 0;
    room.control({
        mail: ({ clear }) => ({ mails: clear ? mails.splice(0) : mails }),
        refuseMail({ times = 1 }) {
            refusals = times;
        },
    });

    async function receive(stream, { envelope, secure }) {
        const chunks = [];
        for await (const chunk of stream) chunks.push(chunk);
        if (refusals-- > 0) throw Object.assign(new Error('Mailbox unavailable'), { responseCode: 550 });
        const raw = Buffer.concat(chunks);
        const to = envelope.rcptTo.map(({ address }) => address);
        mails.push({ from: envelope.mailFrom.address, to, secure, raw: raw.toString(), ...parseMail(raw) });
        if (!room.clock.isStepped) log(`mail to ${to[0]}: ${mails.at(-1).subject}`);
    }

    const { certificateFile, key, cert } = await makeCertificate();
    const sink = new SMTPServer({
        key, cert, disableReverseLookup: true,
        onAuth({ username, password }, _, answer) {
            const isKnown = username === mailAccount.supportAddress && password === mailAccount.password;
            answer(isKnown ? null : new Error('Invalid login'), { user: username });
        },
        onData: (stream, session, answer) => receive(stream, session).then(() => answer(), answer),
    });
    // A client that does not trust the certificate hangs up in mid-handshake.
    sink.on('error', (error) => log(`mail: ${error.message}`));
    await once(sink.listen(0, '127.0.0.1'), 'listening');
    const { port } = sink.server.address();
    return { host: '127.0.0.1', port, trustedCertificateFile: certificateFile, ...mailAccount };
}

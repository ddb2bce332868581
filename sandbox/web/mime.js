// Just enough of MIME to let a test read a mail. Texts hold one byte per character until they are decoded.

const unescapeBytes = (text, pattern) => text.replace(pattern, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
const fromQuoted = (text) => Buffer.from(unescapeBytes(text.replace(/=\r\n/g, ''), /=([0-9A-F]{2})/gi), 'latin1');
const utf8 = (bytes) => Buffer.from(bytes, 'latin1').toString();

function decodeWords(header) {
    const decode = (_, form, text) =>
        (/b/i.test(form) ? Buffer.from(text, 'base64') : fromQuoted(text.replaceAll('_', ' '))).toString('latin1');
    return utf8(header.replace(/\?=\s+=\?/g, '?==?').replace(/=\?[\w-]+\?([bq])\?([^?]*)\?=/gi, decode));
}

function fileName(disposition) {
    const escaped = /filename\*=[\w-]+''([^;]+)/i.exec(disposition)?.[1];
    if (escaped) return utf8(unescapeBytes(escaped, /%([0-9A-F]{2})/gi));
    return decodeWords(/filename="?([^";]*)/i.exec(disposition)?.[1] ?? '');
}

function parsePart(part) {
    const [head, ...rest] = part.split('\r\n\r\n');
    const unfolded = head.replace(/\r\n(?=[ \t])/g, '');
    const header = (name) => new RegExp(`^${name}:[ \t]*(.*)$`, 'im').exec(unfolded)?.[1] ?? '';
    return { header, body: rest.join('\r\n\r\n') };
}

function leaves({ header, body }) {
    const boundary = /boundary="?([^";]+)/i.exec(header('Content-Type'))?.[1];
    if (boundary) return `\r\n${body}`.split(`\r\n--${boundary}`).slice(1, -1).map(parsePart).flatMap(leaves);
    const encoding = header('Content-Transfer-Encoding').toLowerCase();
    const bytes = encoding === 'quoted-printable' ? fromQuoted(body)
        : Buffer.from(body, encoding === 'base64' ? 'base64' : 'latin1');
    return [{ name: fileName(header('Content-Disposition')), type: header('Content-Type'), bytes }];
}

export function parseMail(raw) {
    const mail = parsePart(raw.toString('latin1'));
    const parts = leaves(mail);
    return {
        subject: decodeWords(mail.header('Subject')),
        text: parts.find(({ name }) => !name)?.bytes.toString() ?? '',
        attachments: parts.filter(({ name }) => name).map(({ name, type, bytes }) => ({
            name, type, size: bytes.length, base64: bytes.toString('base64'),
            text: type.startsWith('text/') ? bytes.toString() : undefined,
        })),
    };
}

#!/usr/bin/env node
// Draws the banners and tournament pictures into pictures/. Needs rsvg-convert; the results are committed.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { SUITS } from './suits.js';

const GOLD = '#F0C05A';
const TINTS = {
    violet: ['#3B2A7C', '#A33A6B'], emerald: ['#0B4634', '#1E8F66'], ocean: ['#16306B', '#2B84C6'],
    crimson: ['#4A1426', '#C2413B'], amber: ['#4A2C0C', '#C08A2E'],
};

const svg = (width, height, content) =>
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="Inter">${content}</svg>`;
const at = (x, y, content, more = '') => `<g transform="translate(${x} ${y}) ${more}">${content}</g>`;
const text = (x, y, size, weight, words, more = 'fill="#F2F5FA"') =>
    `<text x="${x}" y="${y}" font-size="${size}" font-weight="${weight}" ${more}>${words}</text>`;
const centred = (x, y, size, words, fill = GOLD) => text(x, y, size, 800, words, `fill="${fill}" text-anchor="middle"`);
const suit = (name, x, y, size, paint) =>
    at(x - size / 2, y - size / 2, `<path d="${SUITS[name]}" ${paint}/>`, `scale(${size / 100})`);
const wash = (width, height, [from, to]) => `<linearGradient id="wash"><stop stop-color="${from}"/>
    <stop offset="1" stop-color="${to}"/></linearGradient>
    <rect width="${width}" height="${height}" fill="url(#wash)"/>`;

function card(x, angle, rank, name) {
    const ink = `fill="${name === 'spade' ? '#15171C' : '#D4302B'}"`;
    const plate = (y, paint) => `<rect x="-68" y="${y}" width="136" height="190" rx="14" ${paint}/>`;
    return at(x, 0, plate(-89, 'opacity=".25"') + plate(-95, 'fill="#FBFAF6" stroke="#0002"') +
        text(-54, -34, 60, 700, rank, ink) + suit(name, 18, 44, 66, ink), `rotate(${angle})`);
}

const chip = (x, y, colour) => at(x, y, `<circle cy="6" r="62" opacity=".25"/><circle r="62" fill="${colour}"/>
    <circle r="53" fill="none" stroke="#FBFAF6" stroke-width="17" stroke-dasharray="16.6 25"/>
    <circle r="36" fill="none" stroke="#FBFAF6" stroke-width="2.5"/>${suit('spade', 0, 0, 40, 'fill="#FBFAF6"')}`);

const ART = {
    aces: card(-52, -12, 'A', 'spade') + card(52, 9, 'A', 'heart'),
    nine: card(-52, -12, 'K', 'spade') + card(52, 9, '9', 'diamond'),
    chips: chip(-62, 34, '#4C8DF6') + chip(62, 38, '#E5534B') + chip(0, -40, '#D9A637'),
    trophy: `<path d="M-60-72h-38c0 52 20 70 56 76M60-72h38c0 52-20 70-56 76" fill="none" stroke="#D9A637"
        stroke-width="13"/><path d="M-66-98H66C66-10 44 20 12 32v30l34 14v22h-92V76l34-14V32C-44 20-66-10-66-98Z"
        fill="${GOLD}"/>${suit('spade', 0, -42, 58, 'fill="#8A6316"')}`,
};

// The words keep clear of the edges, so a view may crop a little.
const banner = (tint, art, kicker, headline, line) => svg(1000, 300, wash(1000, 300, TINTS[tint]) +
    '<circle cx="815" cy="150" r="215" fill="#fff" opacity=".06"/>' + at(815, 150, ART[art]) +
    text(52, 80, 28, 500, kicker, 'fill="#F2F5FA" letter-spacing="4"') + text(48, 170, 78, 800, headline) +
    text(52, 234, 32, 400, line));

// Dark and quiet, since a list row writes over it.
const backdrop = (tint) => svg(1000, 260, wash(1000, 260, ['#151F32', TINTS[tint][0]]) +
    [['spade', 880, 140, 300], ['heart', 660, 215, 150], ['diamond', 640, 50, 110]]
        .map((place) => suit(...place, `fill="${TINTS[tint][1]}" opacity=".16"`)).join(''));

const pictures = {
    'banner-major': banner('violet', 'aces', 'SUNDAY MAJOR', 'The big one', 'Your first ticket is on the house'),
    'banner-missions': banner('emerald', 'chips', 'DAILY MISSIONS', 'Play and earn', 'New rewards every day'),
    'banner-baccarat': banner('crimson', 'nine', 'BACCARAT', 'Find the nine', 'Bet the most and turn the cards'),
    'banner-ranking': banner('ocean', 'trophy', 'WEEKLY RANKING', 'Climb the list', 'Every hand scores points'),
    ...Object.fromEntries(Object.keys(TINTS).map((tint) => [`backdrop-${tint}`, backdrop(tint)])),
    'tab-series': svg(300, 100, suit('spade', 48, 50, 50, `fill="${GOLD}"`) + centred(182, 66, 46, 'SERIES')),
    'table-series': svg(600, 200, `<g opacity=".55">${suit('spade', 300, 44, 72, `fill="${GOLD}"`)}
        ${centred(300, 160, 58, 'CORVANE SERIES')}</g>`),
    'live-final': svg(1000, 600, wash(1000, 600, TINTS.amber) + at(500, 190, ART.trophy, 'scale(1.3)') +
        centred(500, 440, 84, 'Live Grand Final', '#F2F5FA') + centred(500, 515, 36, 'Qualify here, play in person')),
};

for (const [name, input] of Object.entries(pictures)) {
    execFileSync('rsvg-convert', ['-o', fileURLToPath(new URL(`pictures/${name}.png`, import.meta.url))], { input });
}

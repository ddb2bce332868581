// The pages that open inside the client. They talk to it through the bridge object that it puts into each of them.
import { readFileSync } from 'node:fs';
import { dollars, iso } from '../core/units.js';
import { SUITS } from './suits.js';

const STYLE = readFileSync(new URL('pages.css', import.meta.url), 'utf8');

const DOCUMENTS = {
    terms: ['Terms of Service', {
        'Play money': 'Gold, chips, rubies and tickets have no cash value and cannot be exchanged for any.',
        'Fair play': 'One account for each player. Do not collude, and do not let a program play for you.',
        'At the table': 'Be courteous. If you lose your connection, your hand is checked or folded when time runs out.',
        'This card room': 'It runs on your own computer, and starts afresh whenever it is restarted.',
    }],
    privacy: ['Privacy Policy', {
        'What is kept': 'The name that you sign in with, your photo if you upload one, and the hands that you play.',
        'Where it is kept': 'In the memory of the card room on this computer. Nothing leaves the machine.',
        'For how long': 'Until the card room stops.',
    }],
    notifications: ['Notifications', {
        'What we send': 'A reminder when a tournament that you registered for is about to start.',
        'Your choice': 'Switch them off, altogether or for the night, in the settings at any time.',
    }],
    partner: ['KELVARY', {
        'Points for rubies': 'Ten rubies buy one point. Your coupon code arrives by e-mail.',
        'Membership': 'In this card room every e-mail address counts as a member, except those at example.com.',
    }],
};

const escapeHtml = (text) => String(text).replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);

const page = (title, content, look = '') => `<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>${title || 'Corvane'}</title>
<style>${STYLE}</style>
<body class="${look}">
<header>
    <h1>${title}</h1>
    <button id="close" aria-label="Close" onclick="window.Zaduvavadu?.exit_webview()">&#10005;</button>
</header>
<main>${content}</main>`;

const rows = (list, emptyText) => list.join('') || `<p class="empty">${emptyText}</p>`;
const card = (suit) => `<div class="card">A<svg viewBox="0 0 100 100"><path d="${SUITS[suit]}"/></svg></div>`;

export const signInPage = (tokenPrefix) => page('', `
<div class="cards">${card('spade')}${card('heart')}</div>
<div class="brand">CORVANE</div>
<p>Hold'em &middot; Omaha &middot; Tournaments &middot; Baccarat</p>
<form id="form">
    <label for="name">Take a seat</label>
    <p>Any name will do. There is no password.</p>
    <input id="name" placeholder="Your name" maxlength="12" pattern=".*\\S.*" autocomplete="off" required autofocus>
    <button id="submit">Sign in</button>
</form>
<small>A local card room. Play money only.</small>
<script>
    document.getElementById('form').onsubmit = (event) => {
        event.preventDefault();
        const bytes = new TextEncoder().encode(document.getElementById('name').value.trim());
        const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
        window.Zaduvavadu?.login_ok('${tokenPrefix}' + hex);
    };
</script>`, 'sign-in');

export function documentPage(name) {
    const key = /push|night/i.test(name) ? 'notifications' : /privacy|partner/i.exec(name)?.[0].toLowerCase();
    const [title, sections] = DOCUMENTS[key ?? 'terms'];
    const section = ([heading, text]) => `<section><h2>${heading}</h2><p>${text}</p></section>`;
    return page(title, Object.entries(sections).map(section).join(''));
}

export function historyPage(account) {
    const money = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', signDisplay: 'always' });
    const row = ({ time, text, amount }) => `<div class="row">
        <div>${escapeHtml(text)}<small>${iso(time).slice(0, 16).replace('T', ' ')} UTC</small></div>
        <div class="${amount < 0 ? 'loss' : 'gain'}">${money.format(amount / dollars(1))}</div></div>`;
    return page('Transactions', rows((account?.transactions ?? []).map(row).reverse(), 'No transactions yet.'));
}

export function socialPage(friends) {
    const row = ({ nick, isHouse, connection }) => `<div class="row"><div>${escapeHtml(nick)}</div>
        ${isHouse || connection ? '<span class="gain">Online</span>' : '<small>Away</small>'}</div>`;
    return page('Your circle', rows(friends.map(row), 'Add a friend to see them here.'));
}

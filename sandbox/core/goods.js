// What can be owned and given. An item is a kind of thing; a product is an item with a count.
import { PROPERTY } from './codes.js';
import { DAY, dollars } from './units.js';

export const ITEM_TYPE = { property: 1, inventory: 2, ticket: 3 };
export const CARD_BACK = { gold: 11, green: 12, silver: 13 };
export const TICKET = { daily: 1001, major: 1002, satellite: 1003, final: 1004 };
export const ACTIONS = ['Dung', 'Bomb', 'Rose', 'Fire', 'Cake', 'Beer', 'Lips', 'Shark', 'Fish', 'Hen'];

const property = (id, name) => ({ id, name, type: ITEM_TYPE.property, period: 0, worth: 0 });
const cardBack = (id, name) => ({ id, name, type: ITEM_TYPE.inventory, period: 7 * DAY, worth: 0 });
const ticket = (id, name, worth) => ({ id, name, type: ITEM_TYPE.ticket, period: 30 * DAY, worth: dollars(worth) });

export const items = new Map([
    property(PROPERTY.chip, 'Chips'),
    property(PROPERTY.gold, 'Gold'),
    property(PROPERTY.ruby, 'Ruby'),
    cardBack(CARD_BACK.gold, 'Gold card back'),
    cardBack(CARD_BACK.green, 'Green card back'),
    cardBack(CARD_BACK.silver, 'Silver card back'),
    property(PROPERTY.nickTicket, 'Nickname change'),
    ...ACTIONS.map((name, i) => property(PROPERTY.firstAction + i, name)),
    property(PROPERTY.megaWheel, 'Mega wheel spin'),
    property(PROPERTY.freeWheel, 'Free wheel spin'),
    property(PROPERTY.chipRefill, 'Chip refill'),
    property(PROPERTY.goldRefill, 'Gold refill'),
    ticket(TICKET.daily, 'Daily $11 Ticket', 11),
    ticket(TICKET.major, 'Sunday Major Ticket', 109),
    ticket(TICKET.satellite, 'Satellite Ticket', 5.5),
    ticket(TICKET.final, 'Grand Final Ticket', 530),
].map((item) => [item.id, item]));

// The tables' numbers are exact up to 32 bits only, which caps a money product at about $2,000.
const MONEY_STEPS = [5, 10, 20, 30, 50, 75, 100, 150, 200, 300, 500, 1000, 2000];

export const goldProduct = (amount) => 20_000 + amount;
export const chipProduct = (amount) => 10_000 + amount;

/** By product uid. One of any ticket, card back or consumable is the product whose uid is the item's id. */
export const products = new Map([
    ...[...items.values()].filter((item) => item.id > PROPERTY.ruby)
        .map((item) => ({ uid: item.id, itemId: item.id, count: 1, name: item.name })),
    ...MONEY_STEPS.map((n) => ({ uid: chipProduct(n), itemId: PROPERTY.chip, count: dollars(n), name: `$${n} chips` })),
    ...MONEY_STEPS.map((n) => ({ uid: goldProduct(n), itemId: PROPERTY.gold, count: dollars(n), name: `$${n} gold` })),
].map((product) => [product.uid, product]));

/** What the debug purchase can buy. The prices are for show. */
export const shop = [
    ['Handful of gold', 99, [goldProduct(100)]],
    ['Stack of gold', 399, [goldProduct(500)]],
    ['Rack of gold', 699, [goldProduct(1000)]],
    ['Case of gold', 1299, [goldProduct(2000)]],
    ['Silver card back', 199, [CARD_BACK.silver]],
    ['Tournament pack', 499, [TICKET.daily, TICKET.major, TICKET.satellite]],
].map(([name, cents, uids], i) => ({ id: i + 1, name, cents, products: uids }));

// The game data tables, written from the same records that the services play by.
import { PROPERTY } from '../core/codes.js';
import { ACTIONS, ITEM_TYPE, goldProduct, items, products, shop } from '../core/goods.js';
import { SECOND, dollars } from '../core/units.js';
import { tables as tournamentTables } from '../poker/tables.js';
import { missions } from '../services/missions.js';
import { encipheredPassword, mailAccount } from './mail.js';

const packageRow = (id, uids, des) => ({ package_id: id, products: JSON.stringify(uids), des });

const tables = {
    ItemDefine: [...items.values()].map((item) => ({
        item_id: item.id, item_type: item.type, is_property: item.type === ITEM_TYPE.property,
        is_period: item.period > 0, period_sec: item.period / SECOND, worth: item.worth,
        ticket_name: item.type === ITEM_TYPE.ticket ? item.name : '', des: item.name,
        ticket_type: item.type === ITEM_TYPE.ticket,
    })),
    ProductDefine: [...products.values()].map(({ uid, itemId, count, name }) => ({
        product_uid: uid, item_id: itemId, origin: count, count, extra_percent: 0, product_name: name,
        translation_term: '',
    })),
    PackageDefine: [
        ...missions.map((mission) => packageRow(mission.id, mission.rewards, mission.text)),
        ...shop.map((offer) => packageRow(1000 + offer.id, offer.products, offer.name)),
    ],
    ShopDefine: shop.map(({ id, cents }) => ({
        shop_id: id, shop_type: 1, package_id: 1000 + id, wheel_group: 0, price_type: 0, price: cents, is_inapp: true,
        is_wheel: false, inapp_id: 100 + id,
    })),
    InAppDefine: shop.map(({ id, name, cents }) => ({
        inapp_id: 100 + id, product_id: `s_gold_000${id}`, product_name: name, currency: 'USD', price: cents,
        shop_id: id,
    })),
    BuyActionDefine: ACTIONS.map((name, i) => ({
        action_id: PROPERTY.firstAction + i, price_type: PROPERTY.gold, price: dollars(0.1), value: 1, des: name,
    })),
    WheelDefine: [[5, 35], [10, 25], [20, 15], [30, 10], [50, 8], [100, 4], [200, 2], [500, 1]].map(
        ([gold, prob], i) => ({ wheel_id: i + 1, wheel_group: 1, prob, product_id: goldProduct(gold) })),
    EnvDefine: [{ email_username: mailAccount.supportAddress, email_password: encipheredPassword() }],
    MissionDefine: missions.map(({ id, goal, text }) => ({ mid: id, goalCnt: goal, package_id: id, des: text })),
    ...tournamentTables,
};

// The client's dialect writes a comma as <c> and a line break as <br>.
const cell = (value) => String(typeof value === 'boolean' ? Number(value) : value)
    .replaceAll(',', '<c>').replaceAll('\n', '<br>');

function toCsv(rows) {
    const columns = Object.keys(rows[0]);
    const lines = [columns, ...rows.map((row) => columns.map((column) => cell(row[column])))];
    return lines.map((line) => `${line.join(',')}\n`).join('');
}

/** The text of each table by its name. */
export const csvFiles = new Map(Object.entries(tables).map(([name, rows]) => [name, toCsv(rows)]));

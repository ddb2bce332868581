import { GIFT_TYPE, GTOC, PROPERTY, STOC } from './codes.js';
import { ITEM_TYPE, items, products } from './goods.js';
import { refuse } from './refusal.js';
import { DAY, SECOND, iso } from './units.js';

const MAX_BALANCE = 10 ** 12 - 1;

/** A person or a house player. Whatever changes its belongings also tells its client, if one is connected. */
export class Account {
    connection = null;
    otp = 0;
    properties = { [PROPERTY.chip]: 0, [PROPERTY.gold]: 0, [PROPERTY.ruby]: 0 };
    tickets = [];
    items = [];
    gifts = [];
    messages = [];
    friends = [];
    asks = [];
    transactions = [];
    coupons = [];
    usedCodes = [];
    safe = { gold: 0, chip: 0 };
    stats = {};
    points = {};
    settings = { isPublicProfile: 1, autoRebuy: 70 };
    #room;

    constructor(room, { uuid, userkey, nick, email, avatar = 1, isHouse = false }) {
        this.#room = room;
        Object.assign(this, { uuid, userkey, nick, email, avatar, isHouse });
        this.hasChosenNick = isHouse;
        this.createdAt = room.clock.now();
    }

    get gold() {
        return this.balance(PROPERTY.gold);
    }

    /** Sends a reply or a push by its name. */
    push(name, data) {
        const stoc = STOC[name];
        this.connection?.send({ stoc, data });
    }

    tableEvent(name, pack) {
        this.push('S_NOTI_GAME', { gtoc: GTOC[name], pack });
    }

    balance(pid) {
        return this.properties[pid] ?? 0;
    }

    setBalance(pid, amount) {
        this.properties[pid] = Math.min(amount, MAX_BALANCE);
        this.push('S_NOTI_UPDATE_PROPERTY', { arr: [{ pid, amount: this.properties[pid] }] });
    }

    credit(amount, pid = PROPERTY.gold) {
        this.setBalance(pid, this.balance(pid) + amount);
    }

    /** Refuses the current request if the balance is too low. A house player never runs out. */
    debit(amount, pid = PROPERTY.gold) {
        if (!Number.isSafeInteger(amount) || amount < 0) refuse('INVALID_PARAMETER');
        if (this.balance(pid) >= amount) this.credit(-amount, pid);
        else if (!this.isHouse) refuse('NOT_ENOUGH_PROPERTY');
    }

    hasRoomFor(amount, pid = PROPERTY.gold) {
        return this.balance(pid) + amount <= MAX_BALANCE;
    }

    /** A credit, or with a negative amount a debit, that shows on the transaction history page. */
    transact(text, amount, pid = PROPERTY.gold) {
        if (amount < 0) this.debit(-amount, pid);
        else this.credit(amount, pid);
        if (pid === PROPERTY.gold) this.transactions.push({ time: this.#room.clock.now(), text, amount });
    }

    giveProduct(uid) {
        const { itemId, count } = products.get(uid) ?? refuse('DEFINE_PRODUCT_NOT_EXIST_IN_MAP');
        const { type } = items.get(itemId);
        if (type === ITEM_TYPE.ticket) this.giveTicket(itemId);
        else if (type === ITEM_TYPE.inventory) this.giveItem(itemId);
        else this.credit(count, itemId);
    }

    giveItem(itemId, period) {
        const item = this.#holding(itemId, period);
        this.items = [...this.items.filter((held) => held.itemId !== itemId), item];
        this.push('S_NOTI_UPDATE_ITEM', { arr: [item] });
    }

    giveTicket(itemId, period) {
        const ticket = { ticket_id: this.#room.nextId('ticket'), ...this.#holding(itemId, period) };
        this.tickets.push(ticket);
        this.push('S_NOTI_UPDATE_TICKET_ITEM', { arr: [ticket] });
        return ticket;
    }

    /** Spends a ticket, which must be an unused and unexpired one of that item. */
    useTicket(ticketId, itemId) {
        const ticket = this.tickets.find((held) => held.ticket_id === ticketId && held.state === 0);
        if (ticket?.itemId !== itemId) refuse('TICKET_INVALID_USER_ITEM');
        if (Date.parse(ticket.expireTime) < this.#room.clock.now()) refuse('TICKET_INVALID_EXPIRE_TIME');
        this.#setTicketState(ticket, 1);
    }

    returnTicket(ticketId) {
        this.#setTicketState(this.tickets.find((held) => held.ticket_id === ticketId), 0);
    }

    /** Puts money or a product into the gift box, where it waits to be claimed. */
    addGift({ type = GIFT_TYPE.system, gold = 0, chip = 0, product = 0, content = '', sender, age = 0 }) {
        const sentAt = this.#room.clock.now() - age;
        this.gifts.push({
            ugid: this.#room.nextId('gift'), gift_type: type, product_uid: product,
            content: typeof content === 'string' ? content : JSON.stringify(content),
            recvChip: chip, recvGold: gold, sender_userkey: sender?.userkey ?? '0', sender: sender?.nick ?? 'Corvane',
            avata: sender?.avatar ?? 1, state: 0, recvDate: iso(sentAt), expireDate: iso(sentAt + 7 * DAY),
        });
    }

    addMessage({ title, text, age = 0 }) {
        const sentAt = this.#room.clock.now() - age;
        this.messages.push({
            msg_id: this.#room.nextId('message'), msg_type: 100, title, msg_text: text, state: 0,
            recvDate: iso(sentAt), expireDate: iso(sentAt + 30 * DAY),
        });
    }

    #holding(itemId, period = items.get(itemId).period) {
        const { type, worth } = items.get(itemId);
        const now = this.#room.clock.now();
        return {
            itemId, itemType: type, amount: worth, startTime: iso(now), expireTime: iso(now + period),
            periodSec: period / SECOND, isDel: 0, state: 0,
        };
    }

    #setTicketState(ticket, state) {
        ticket.state = state;
        this.push('S_NOTI_UPDATE_TICKET_ITEM', { arr: [ticket] });
    }
}

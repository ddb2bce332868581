import { Account } from './account.js';
import { PROPERTY } from './codes.js';
import { hash } from './random.js';
import { dollars } from './units.js';

const HOUSE_NAMES = (
    'Juniper Okapi Tern Wren Basalt Saffron Quill Marten Indigo Fennel Cobalt Heron Tamarin Sorrel Onyx Pika ' +
    'Larch Mistral Nutmeg Osprey Pumice Raven Sable Thistle Umber Vesper Willow Yarrow Zephyr Alder Bramble Cinder ' +
    'Dune Ember Flint Gannet Hazel Ibis Jasper Kestrel Lupin Maple Nimbus Opal Plover Quartz Rowan Sierra'
).split(' ');

/** Everybody who has an account, house players included. */
export class Accounts {
    #room;
    #byUuid = new Map();
    #byKey = new Map();

    constructor(room) {
        this.#room = room;
    }

    get all() {
        return [...this.#byUuid.values()];
    }

    byUuid(uuid) {
        return this.#byUuid.get(uuid);
    }

    byKey(userkey) {
        return this.#byKey.get(String(userkey));
    }

    byNick(nick) {
        const wanted = String(nick).toLowerCase();
        return this.all.find((account) => account.nick.toLowerCase() === wanted);
    }

    /** The user key follows from the uuid, so what a client stores under it outlives the sandbox. */
    create({ uuid, nick, ...rest }) {
        let key = 10_000_000 + (hash(uuid) % 80_000_000);
        while (this.byKey(key)) key++;
        if (!rest.isHouse && (!nick || this.byNick(nick))) nick = `P${key}`;
        const account = new Account(this.#room, { uuid, userkey: String(key), nick, ...rest });
        this.#byUuid.set(uuid, account);
        this.#byKey.set(account.userkey, account);
        this.#room.events.emit('created', account);
        return account;
    }

    remove(account) {
        this.#byUuid.delete(account.uuid);
        this.#byKey.delete(account.userkey);
    }

    /** House player number `index`, from 0 without end, made on first use. */
    house(index) {
        const uuid = `house-${index}`;
        if (this.byUuid(uuid)) return this.byUuid(uuid);
        const round = Math.floor(index / HOUSE_NAMES.length);
        const nick = HOUSE_NAMES[index % HOUSE_NAMES.length] + (round ? round + 1 : '');
        const email = `${nick.toLowerCase()}@corvane.test`;
        const account = this.create({ uuid, nick, email, avatar: 1 + ((index * 7) % 19), isHouse: true });
        account.setBalance(PROPERTY.gold, dollars(5000 + (hash(uuid) % 90_000)));
        return account;
    }
}

import * as baccarat from '../baccarat/index.js';
import { Room } from '../core/room.js';
import * as poker from '../poker/index.js';
import * as chat from './chat.js';
import * as coupons from './coupons.js';
import * as friends from './friends.js';
import * as lobby from './lobby.js';
import * as login from './login.js';
import * as mailbox from './mailbox.js';
import * as missions from './missions.js';
import * as notices from './notices.js';
import * as profiles from './profiles.js';
import * as wallet from './wallet.js';

const SERVICES = [login, lobby, missions, friends, mailbox, notices, profiles, wallet, coupons, chat, poker, baccarat];

/** A card room with every service and game in it, but no network. */
export function openRoom({ clock, random }) {
    const room = new Room({ clock, random });
    for (const service of SERVICES) service.install(room);
    return room;
}

import { Room } from '../core/room.js';
import * as lobby from './lobby.js';
import * as login from './login.js';

const SERVICES = [login, lobby];

/** A card room with every service and game in it, but no network. */
export function openRoom({ clock, random }) {
    const room = new Room({ clock, random });
    for (const service of SERVICES) service.install(room);
    return room;
}

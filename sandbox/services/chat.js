// Emotes, set phrases and thrown items, at a table of any game.
import { PROPERTY } from '../core/codes.js';
import { refuse } from '../core/refusal.js';
import { dollars } from '../core/units.js';

const CHAT_ACTION = 1;

export function install(room) {
    const tableOf = (data) => room.findTable(data.tid) ?? refuse('INGAME_INVALID_REQ');
    const say = (table, account, line) =>
        table.broadcast('CHAT', { sender: account.nick, sender_userkey: account.userkey, ...line });

    room.on({
        C_CHAT({ account, data }) {
            say(tableOf(data), account, { chatType: data.chatType, toUser: data.toUser, content: data.content });
        },

        C_BUY_ACTION({ account, data }) {
            const table = tableOf(data);
            const id = data.action_id;
            if (!(id >= PROPERTY.firstAction && id <= PROPERTY.lastAction)) refuse('DEFINE_BUYACTION_NOT_EXIST_IN_MAP');
            if (data.isTicket) account.debit(1, id);
            else account.debit(dollars(0.1));
            say(table, account, { chatType: CHAT_ACTION, toUser: data.toUser, content: JSON.stringify({ id }) });
        },
    });
}

// Channels and the gold lobby's table lists. What happens at a table is up to its game.
import { refuse } from '../core/refusal.js';
import { MINUTE } from '../core/units.js';

export function install(room) {
    const channelOf = (cid) => room.channels.get(Number(cid)) ?? refuse('DEFINE_CHANNEL_NOT_EXIST_IN_MAP');
    const tablesIn = (channel) => room.gameOf(channel)?.listTables(channel) ?? [];
    const playerCounts = () => ({
        list: [...room.channels.values()].map((channel) => ({
            cid: channel.cid, count: tablesIn(channel).reduce((sum, table) => sum + table.userCnt, 0),
        })),
    });

    room.on({
        // The client asks for one sub type only, and expects every channel and the player counts in return.
        C_GET_CHANNEL_LIST({ account, data, reply }) {
            reply({ sub_type: data.sub_type, list: [...room.channels.values()] });
            account.push('S_GET_CHANNEL_STATE_LIST', playerCounts());
        },

        C_GET_CHANNEL_STATE_LIST: playerCounts,

        C_JOIN_CHANNEL({ account, data }) {
            const channel = channelOf(data.channelID);
            room.gameOf(channel)?.joinChannel?.(account, channel, Boolean(data.bRestore));
            return { channelUid: channel.cid, sub_type: channel.sub_type };
        },

        C_LEAVE_CHANNEL({ account, data }) {
            const channel = room.channels.get(Number(data.cid));
            room.gameOf(channel)?.leaveChannel?.(account, channel);
            return { cid: data.cid };
        },

        C_TABLE_LIST_IN_CHANNEL: ({ data }) => ({
            group: (data.cidArr ?? []).map(channelOf).map((channel) => ({ cid: channel.cid, list: tablesIn(channel) })),
        }),
    });

    room.clock.every(MINUTE, () => {
        const counts = playerCounts();
        for (const account of room.accounts.all) account.push('S_GET_CHANNEL_STATE_LIST', counts);
    });
}

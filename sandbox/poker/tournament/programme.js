// What the tournament lobby shows: a tournament in every state, and the tabs that they are sorted into.
// A title is the term Tournament/<mtt_title> of assets/translations.tsv.
import { SUB_TYPE } from '../../core/codes.js';
import { TICKET } from '../../core/goods.js';
import { DAY, HOUR, MINUTE, dollars } from '../../core/units.js';
import { BLIND_GROUP } from '../tables.js';
import { PrizeType } from './prizes.js';

const Sort = { Freeroll: 1, Guarantee: 2, Satellite: 3, Private: 4 };

const deep = { blindup_group: String(BLIND_GROUP.deep), blindup_min: 6, startChip: 10_000, seat_max: 9 };
const daily = { in_ticket_item_id: TICKET.daily, mtt_show_id: 'daily' };
const chips = { sub_type: SUB_TYPE.tournament, mtt_show_id: 'daily' };
const freeroll = { mtt_title: 'Freeroll', sort_type: Sort.Freeroll, buyin: 0, guarantee: dollars(100) };
const turbo = { mtt_title: 'Turbo', guarantee: dollars(200), re_entryCnt: 2, ...daily, mtt_show_id: 'turbo' };
const live = {
    mtt_title: 'LiveFinal', is_off: true, sort_type: Sort.Private, buyin: dollars(530), guarantee: dollars(25_000),
    housePlayers: 9, mtt_show_id: 'live', ...deep,
};

/** Arguments of `Schedule.add`. A line is made anew when its tournament has started or, if it was running, ended. */
export const PROGRAMME = [
    { startIn: 2 * MINUTE, lateRegMs: 5 * MINUTE, ...turbo },
    {
        startIn: 8 * MINUTE, prize_type: PrizeType.Fixed, prizeGtdGroup: 2, housePlayers: 26, seat_max: 9,
        mtt_show_id: 'daily', ...freeroll,
    },
    { mtt_title: 'Rebuy', startIn: 15 * MINUTE, rebuyCnt: 2, addonCnt: 1, guarantee: dollars(300), ...daily },
    {
        mtt_title: 'Satellite', startIn: 30 * MINUTE, sort_type: Sort.Satellite, buyin: dollars(5.5), housePlayers: 23,
        in_ticket_item_id: TICKET.satellite, guarantee: dollars(218), prize_type: PrizeType.Tickets,
        prize_product_uid: String(TICKET.major), mtt_show_id: 'satellite',
    },
    {
        mtt_title: 'Major', startIn: 3 * HOUR, lateRegMs: 30 * MINUTE, buyin: dollars(109), guarantee: dollars(10_000),
        in_ticket_item_id: TICKET.major, re_entryCnt: 1, housePlayers: 44, mtt_show_id: 'major', ...deep,
    },
    {
        mtt_title: 'GrandFinal', startIn: 8 * HOUR, sort_type: Sort.Private, buyin: dollars(530), isTicketOnly: true,
        in_ticket_item_id: TICKET.final, guarantee: dollars(20_000), mtt_show_id: 'major', ...deep,
    },
    {
        mtt_title: 'SeriesDayTwo', startIn: 12 * HOUR, lateRegMs: 0, multi_group: 1, multi_phase: 2, housePlayers: 12,
        buyin: dollars(22), guarantee: dollars(2500), prize_type: PrizeType.Fixed, prizeGtdGroup: 2,
        mtt_show_id: 'major', ...deep,
    },
    {
        mtt_title: 'SeriesDayOne', startIn: HOUR, multi_group: 1, multi_phase: 1, leadsTo: 'SeriesDayTwo', end_type: 3,
        end_live_count: 4, buyin: dollars(22), prize_type: PrizeType.None, mtt_show_id: 'major',
    },
    // With less than 23 hours of tournaments ahead, the client keeps asking for a longer list.
    { mtt_title: 'NightOwl', startIn: DAY - 10 * MINUTE, regStartInMs: 20 * HOUR, housePlayers: 0, ...daily },

    { mtt_title: 'DeepStack', startIn: -6 * MINUTE, lateRegMs: 40 * MINUTE, housePlayers: 25, ...daily, ...deep },
    { mtt_title: 'Marathon', startIn: -20 * MINUTE, buyin: dollars(55), mtt_show_id: 'major', ...deep },
    { mtt_title: 'SixMax', startIn: -4 * MINUTE, housePlayers: 12, mtt_maxPlayer: 12, ...daily, ...deep, seat_max: 6 },
    { startIn: -HOUR, lateRegMs: DAY, ...live },
    { startIn: -2 * HOUR, ended: true, ...turbo },
    { startIn: -9 * HOUR, ended: true, ...live },

    { startIn: 5 * MINUTE, ...freeroll, ...chips },
    { mtt_title: 'DeepStack', startIn: 45 * MINUTE, guarantee: dollars(500), ...deep, ...chips },
    { mtt_title: 'Rebuy', startIn: -3 * HOUR, ended: true, rebuyCnt: 2, addonCnt: 1, ...chips },
];

// The client shows the first tab set as its tab for everything.
const TabSet = { All: 1, Series: 2 };

const look = (id, tint, fields) => ({
    mtt_show_id: id, top_type: false, font_color: '#FFFFFF', bg_img: `backdrop-${tint}.png`, off_info_img: '',
    table_img: '', tabset_type: 0, tabset_id: String(TabSet.All), mtt_popup_link: '', is_personal: false, ...fields,
});

const series = { tabset_id: String(TabSet.Series), font_color: '#F0C05A', table_img: 'table-series.png' };

export const TEMPLATE = {
    list: [],
    showList: [
        look('daily', 'ocean'), look('turbo', 'crimson'), look('satellite', 'emerald'), look('major', 'violet', series),
        look('live', 'amber', { ...series, off_info_img: 'live-final.png' }),
    ],
    tabsetList: Object.values(TabSet).map((id) => ({
        tabset_id: id, order_seq: id, tabset_img: id === TabSet.Series ? 'tab-series.png' : '',
        is_show: 1, skin_set_id: 1,
    })),
};

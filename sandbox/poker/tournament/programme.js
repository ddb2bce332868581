// What the tournament lobby shows: a tournament in every state, and the tabs that they are sorted into.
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

/** Rows for the translation sheet, in its column order: en, ko, ja, zh-CN, zh-TW. */
export const TITLE_TERMS = Object.entries({
    Turbo: ['Turbo Sprint', '터보 스프린트', 'ターボスプリント', '极速赛', '極速賽'],
    Freeroll: ['Daily Freeroll', '데일리 프리롤', 'デイリーフリーロール', '每日免费赛', '每日免費賽'],
    Rebuy: ['Rebuy Rush', '리바이 러시', 'リバイラッシュ', '重购赛', '重購賽'],
    Satellite: ['Major Satellite', '메이저 새틀라이트', 'メジャーサテライト', '大赛卫星赛', '大賽衛星賽'],
    Major: ['Sunday Major', '선데이 메이저', 'サンデーメジャー', '周日大赛', '週日大賽'],
    GrandFinal: ['Grand Final', '그랜드 파이널', 'グランドファイナル', '总决赛', '總決賽'],
    SeriesDayOne: ['Series Day 1', '시리즈 데이 1', 'シリーズ Day 1', '系列赛第一天', '系列賽第一天'],
    SeriesDayTwo: ['Series Day 2', '시리즈 데이 2', 'シリーズ Day 2', '系列赛第二天', '系列賽第二天'],
    NightOwl: ['Night Owl', '나이트 아울', 'ナイトオウル', '夜猫赛', '夜貓賽'],
    DeepStack: ['Deep Stack', '딥스택', 'ディープスタック', '深筹赛', '深籌賽'],
    Marathon: ['Marathon', '마라톤', 'マラソン', '马拉松赛', '馬拉松賽'],
    SixMax: ['Six-Max Dozen', '식스맥스 12', 'シックスマックス 12', '六人桌赛', '六人桌賽'],
    LiveFinal: ['Live Final', '라이브 파이널', 'ライブファイナル', '线下决赛', '線下決賽'],
}).map(([title, texts]) => [`Tournament/${title}`, ...texts]);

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

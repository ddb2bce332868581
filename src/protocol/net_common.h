/*
 * Fixes the numbers and names of the enumerations shared with the server. Values are written out
 * because they are part of the message format: renumbering one changes what is sent and how
 * received data is read. Names are written and parsed as well, so even an odd spelling such as
 * readdy or rubby has to stay. Several enumerations group their values in ranges, and new entries
 * should keep to the range of their kind. IsTournament is the only logic here.
 */
#pragma once

#include "engine/enum.h"

/// The enumerations that travel in message fields, spelled as the server spells them.
/// `friend_` and `delete_` avoid C++ keywords; their names are written and parsed without the underscore.
namespace Corvane::NetCommon {

// clang-format off
CORVANE_ENUM(ACCOUNT_SITE, int32_t,
    LARKMOOR = 1, TROVA = 2, OSTREL = 3, ZUNDAR = 4, MIRAVEL = 5, QUESSA = 6, HALVET = 7, DORRIN = 8);

// The one negative state is delete_, so a test for "greater than 0" finds the blocked states but
// not a deleted account.
CORVANE_ENUM(ACCOUNT_STATE, int32_t,
    delete_ = -1, normal = 0, self_block = 1, system_block_1 = 2, system_block_2 = 3, system_block_3 = 4);

CORVANE_ENUM(ACCOUNT_TYPE, int32_t, guest = 1, auth_user = 2);

CORVANE_ENUM(AD_BONUS_TYPE, int32_t, ad_chip = 1, ad_gold = 2);

CORVANE_ENUM(BACCARRAT_BET_TYPE, int32_t,
    main_player = 1, main_banker = 2, side_tie = 3, side_pair_player = 4, side_pair_banker = 5, side_super6 = 6);

// The tens digit gives the side and the units digit the card: 10 and 20 stand for the side as a
// whole, and 22 is the banker's second card.
CORVANE_ENUM(BACCARRAT_CARD_IDX, int32_t,
    player = 10, player_1 = 11, player_2 = 12, player_3 = 13, banker = 20, banker_1 = 21, banker_2 = 22, banker_3 = 23);

CORVANE_ENUM(BACCARRAT_CARD_STAND_TYPE, int32_t, vertical = 1, horizontal = 2);

CORVANE_ENUM(CHAT_TYPE, int32_t, action = 1, emotion = 2, chat_macro = 3);

// Zero is a real reason here, duplicated, so a missing value read as 0 could not be told apart
// from it.
CORVANE_ENUM(DESTORY_TYPE, int32_t,
    duplicated = 0, server_maintenance = 1, hack_user = 2, admin_ban = 3, system_ban = 4);

CORVANE_ENUM(DEVICE_TYPE, int32_t, aos = 1, ios = 2, win = 3);

// Shares its numbers with FRIEND_STATE but not its names: 1 is allow here and allowed there. Code
// that works with names must use the right one of the two.
CORVANE_ENUM(FRIEND_ASK_STATE, int32_t, ask = 0, allow = 1, refuse = 2);

CORVANE_ENUM(FRIEND_RECVED, int32_t, ask_sender = 0, ask_recver = 1);

CORVANE_ENUM(FRIEND_STATE, int32_t, init = 0, allowed = 1, refused = 2);

CORVANE_ENUM(GAME_TYPE, int32_t, holdem = 1, baccarat = 2, blackjack = 3, slot = 4);

// The numbers have a gap after 10. The values 21, 31 and 41 belong to games other than hold'em,
// and their tens digit equals the GAME_TYPE value: 2 for baccarat, 3 for blackjack, 4 for slot.
// That rule does not hold for the hold'em kinds, which run from 1 to 10. The currency is not
// encoded in the number, only in the name.
CORVANE_ENUM(HOLDEM_SUB_TYPE, int32_t,
    ring = 1, omahaRing = 2, sitGo = 3, tournament = 4, friend_ = 5, free_ring = 6, free_friend = 7,
    gold_tournament = 8, gold_omahaRing = 9, gold_omahaAOF = 10, baccarrat_gold = 21, blackjack = 31, slot_gold = 41);

CORVANE_ENUM(INGAME_SEAT_STATE, int32_t, empty_seat = 0, reserve_seat = 1, sit_seat = 2);

// Players have odd values and observers even ones above 0: 1 and 2 for a channel, 3 and 4 for a
// tournament.
CORVANE_ENUM(INGAME_TYPE, int32_t,
    not_game = 0, channel_player = 1, channel_opserver = 2, tmt_player = 3, tmt_opserver = 4);

CORVANE_ENUM(ITEM_TYPE, int32_t, zero = 0, property = 1, inven_item = 2, ticket_item = 3);

CORVANE_ENUM(LOG_SAFE_ACT_TYPE, int32_t, in_safe = 1, out_safe = 2, transfer_safe = 3, recv_transfer_safe = 4);

CORVANE_ENUM(LOG_U_C_TYPE, int32_t, login = 1, logout = 2, auth = 3, disconnect = 4, hand_disconnect = 5);

// The units digit is the store and the tens digit the family: apple is 2, umbrial_apple 12 and
// ostrel_apple 22. The numbers 8 to 10 and 18 to 20 are unused, so a check for a store must cover
// all three families and not just 1 to 7.
CORVANE_ENUM(MARKET_TYPE, int32_t,
    google = 1, apple = 2, crv_web = 3, facebook = 4, amazon = 5, mswin = 6, onestore = 7, umbrial_google = 11,
    umbrial_apple = 12, umbrial_crv_web = 13, umbrial_facebook = 14, umbrial_amazon = 15, umbrial_mswin = 16,
    umbrial_onestore = 17, ostrel_google = 21, ostrel_apple = 22, ostrel_web = 23, ostrel_facebook = 24,
    ostrel_amazon = 25, ostrel_mswin = 26, ostrel_onestore = 27);

// MissionGetBonus::Send picks between these two from its isDaily flag.
CORVANE_ENUM(MISSION_TYPE, int32_t, day_mission = 1, week_mission = 2);

CORVANE_ENUM(MTT_INGAME_STATE, int32_t, init = 0, block = 1);

// The values don't follow the course of a tournament: readdy is 11, above tournament_end at 2, and
// a cancelled one is -1. Compare with named states, not with less than or greater than.
CORVANE_ENUM(MTT_STATE, int32_t, tournament_cancel = -1, init = 0, in_progress = 1, tournament_end = 2, readdy = 11);

// Currencies are 1 to 3, and tickets and free uses start at 100. From 100 to 109 the matching
// PAYCODE is the value plus 24000, so free_action_rose, 103, pairs with FREE_TICKET_ROSE, 24103.
// The pattern ends there: 110 is free_action_hen, but 24110 is MEGA_WHEEL_TICKET, whose property
// is 111.
CORVANE_ENUM(PROPERTY_TYPE, int32_t,
    chip = 1, gold = 2, rubby = 3, free_nick_ticket = 100, free_action_dung = 101, free_action_bomb = 102,
    free_action_rose = 103, free_action_fire = 104, free_action_cake = 105, free_action_beer = 106,
    free_action_lips = 107, free_action_shark = 108, free_action_fish = 109, free_action_hen = 110,
    ticket_mega_wheel = 111, ticket_free_wheel = 112, free_refill_chip = 113, free_refill_gold = 114);

CORVANE_ENUM(RANK_PERIOD_TYPE, int32_t, week = 1, month = 2);

// This is not a set of bit flags: all_enable is 1 and gold_show is 3, so combining or masking
// values gives wrong answers.
CORVANE_ENUM(TABSET_IS_SHOW_TYPE, int32_t, all_disable = 0, all_enable = 1, chip_show = 2, gold_show = 3);

CORVANE_ENUM(TMT_END_TYPE, int32_t,
    last_only_one = 0, multi_moneyin = 1, comp_level_or_percent = 2, define_live_count = 3, pct_condition = 4);

// Zero is the chip prize, not the absence of a prize; that is mtt_empty_prize, 3.
CORVANE_ENUM(TMT_PRIZE_TYPE, int32_t,
    chip_prize = 0, ticket_product = 1, ticket_product_dyn = 2, mtt_empty_prize = 3, mtt_drop_prize = 4,
    pct_ticket_prize = 5, guarantee_prize = 6, guarantee_prize_to_rubby = 7, chip_prize_to_rubby = 8);

CORVANE_ENUM(TMT_START_CHIP_TYPE, int32_t, startChip = 0, bestChip = 1, sumChip = 2);

CORVANE_ENUM(TMT_TICKET_STATE, int32_t, unused = 0, used = 1, used_complete = 2);

CORVANE_ENUM(USER_GIFT_STATE, int32_t, init = 0, read = 1, gift_down = 2);

// The hundreds give the sender: 0 a user, 100 the system, 200 a game manager, 300 web billing.
// Values 101 to 105 tell the system's reasons apart, so a test for system gifts must take in the
// range and not only 100.
CORVANE_ENUM(USER_GIFT_TYPE, int32_t,
    user = 0, system = 100, system_tmt_prize = 101, system_tmt_cancel = 102, system_rank_reward = 103,
    system_menual_cancel = 104, system_ingame_kick_cancel = 105, game_manager = 200, web_billing = 300);

CORVANE_ENUM(USER_MSG_STATE, int32_t, init = 0, read = 1);

// Uses the same 0, 100 and 200 as USER_GIFT_TYPE but has no finer values in between.
CORVANE_ENUM(USER_MSG_TYPE, int32_t, user = 0, system = 100, game_manager = 200);

/// Why money or an item moved.
CORVANE_ENUM(PAYCODE, int32_t,
    NICK_CHANGE = 1, ACTION_USE = 2, DEFEAT_RING = 3, BUYIN = 4, AUTO_REBUY = 5, MTT_REBUY = 6, MTT_DBL_REBUY = 7,
    MTT_ADDON = 8, MTT_REG = 9, GOLD_DEFEAT_RING = 10, GOLD_BUYIN = 11, GOLD_AUTO_REBUY = 12, GOLD_DEPOSIT = 13,
    GOLD_TRANSFER = 14, CHIP_DEPOSIT = 15, CHIP_TRANSFER = 16, GOLD_BC_MAIN_BET = 17, GOLD_BC_PAIR_BET = 18,
    GOLD_BC_TIE_BET = 19, GOLD_BC_SIX_BET = 20, CHIP_COUPON_USE = 21, GOLD_COUPON_USE = 22, DBL_BUYIN = 23,
    SLOT_BET = 24, DECREMENT_MONEY = 25, RUBBY_TO_POINT = 26, MONEY_TRANSFER_SEND = 27,
    ADMIN_GIVE = 20001, PROMOTION = 20002, REWARD = 20003, MTT_BACK_BUYIN = 20004, WIN_RING = 20005, PRIZE = 20006,
    RANK_REWARD = 20007, RING_LEAVE = 20008, MTT_PRISE_TICKET = 20009, ADMIN_GIVE_TICKET = 20010,
    PROMOTION_TICKET = 20011, MTT_BACK_TICKET = 20012, FRIEND_GIFT = 20013, WELCOME_CHIP = 20014,
    WELCOME_TICKET = 20015, WELCOME_GOLD = 20016, GOLD_WIN_RING = 20017, GOLD_AUTO_CHARGE = 20018,
    GOLD_ADMIN_GIVE = 20019, GOLD_PROMOTION = 20020, GOLD_WITHDRAW = 20021, CHIP_WITHDRAW = 20022,
    OVER_MAX_CHIP = 20023, GOLD_BC_MAIN_WIN = 20024, GOLD_BC_PAIR_WIN = 20025, GOLD_BC_TIE_WIN = 20026,
    GOLD_BC_SIX_WIN = 20027, GOLD_BC_FAIL_RETURN = 20028, GOLD_BC_BET_RESET = 20029, GOLD_BC_MAIN_NOWIN = 20030,
    CHIP_COUPON_GIVE = 20031, GOLD_COUPON_GIVE = 20032, INGAME_KICK = 20033, CHIP_AUTO_REFILL = 20034,
    GOLD_AUTO_REFILL = 20035, G_RECOMMEND_REWARD = 20036, GOLD_RAKEBACK = 20037, SLOT_WIN = 20038, SLOT_CANCEL = 20039,
    INCREMENT_MONEY = 20040, RUBBY_PRIZE = 20041, MONEY_TRANSFER_RECV = 20042,
    MISSION_ATTEND = 21001, MISSION_20 = 21002, MISSION_HOLDEM = 21003, MISSION_OMAHA = 21004, MISSION_TMT = 21005,
    MISSION_COMPLETE = 21006,
    WEEK_BONUS_1 = 21101, WEEK_BONUS_2 = 21102, WEEK_BONUS_3 = 21103, WEEK_BONUS_4 = 21104, WEEK_BONUS_5 = 21105,
    WEEK_BONUS_6 = 21106, WEEK_BONUS_7 = 21107,
    INAPP_CHIP_1 = 22001, INAPP_CHIP_2 = 22002, INAPP_CHIP_3 = 22003, INAPP_CHIP_4 = 22004, INAPP_CHIP_5 = 22005,
    INAPP_CHIP_6 = 22006, INAPP_CHIP_7 = 22007, INAPP_CHIP_8 = 22008, INAPP_CHIP_9 = 22009, INAPP_CHIP_10 = 22010,
    INAPP_CHIP_11 = 22011, INAPP_CHIP_12 = 22012,
    DAILY_WHEEL_1 = 23001, DAILY_WHEEL_2 = 23002, DAILY_WHEEL_3 = 23003, DAILY_WHEEL_4 = 23004, DAILY_WHEEL_5 = 23005,
    DAILY_WHEEL_6 = 23006, DAILY_WHEEL_7 = 23007, DAILY_WHEEL_8 = 23008, DAILY_WHEEL_9 = 23009, DAILY_WHEEL_10 = 23010,
    DAILY_WHEEL_11 = 23011, DAILY_WHEEL_12 = 23012,
    MEGA_WHEEL_1 = 23101, MEGA_WHEEL_2 = 23102, MEGA_WHEEL_3 = 23103, MEGA_WHEEL_4 = 23104, MEGA_WHEEL_5 = 23105,
    MEGA_WHEEL_6 = 23106, MEGA_WHEEL_7 = 23107, MEGA_WHEEL_8 = 23108, MEGA_WHEEL_9 = 23109, MEGA_WHEEL_10 = 23110,
    MEGA_WHEEL_11 = 23111, MEGA_WHEEL_12 = 23112,
    GOLD_CARD_7 = 24001, GOLD_CARD_5 = 24002, GREEN_CARD_5 = 24003, GREEN_CARD_3 = 24004, SILVER_CARD_3 = 24005,
    SILVER_CARD_1 = 24006,
    NICK_FREE_CHANGE = 24100, FREE_TICKET_DUNG = 24101, FREE_TICKET_BOMB = 24102, FREE_TICKET_ROSE = 24103,
    FREE_TICKET_FIRE = 24104, FREE_TICKET_CAKE = 24105, FREE_TICKET_BEER = 24106, FREE_TICKET_LIPS = 24107,
    FREE_TICKET_SHARK = 24108, FREE_TICKET_FISH = 24109, MEGA_WHEEL_TICKET = 24110);
// clang-format on

/// A chip or a gold tournament; a sit-and-go is not one.
constexpr bool IsTournament(HOLDEM_SUB_TYPE subType) {
    // Only the sub types 4 and 8 pass. Any tournament kind added to HOLDEM_SUB_TYPE gives false
    // until it is listed here too. Being constexpr, the test can also be used in compile-time
    // checks.
    return subType == HOLDEM_SUB_TYPE::tournament || subType == HOLDEM_SUB_TYPE::gold_tournament;
}

}  // namespace Corvane::NetCommon

#pragma once

#include <array>

#include "engine/clock.h"
#include "engine/enum.h"

/// The constants and enumerations that several layers share.
namespace Corvane::CommonDefine {

// Preference keys.
inline constexpr char AgreeTermsAndConditions_Key[] = "AgreeTermsAndConditions";
inline constexpr char SpecialOffer_PurchaseDate_Key[] = "SpecialOffer_PurchaseDate";
inline constexpr char AppleLogin_UserID_Key[] = "AppleLogin_UserID";
inline constexpr char AppleLogin_RefreshToken_Key[] = "AppleLogin_RefreshToken";

// Values of the game settings.
inline constexpr char Zero[] = "0";
inline constexpr char Default_Percent[] = "70";
inline constexpr char On[] = "on";
inline constexpr char Off[] = "off";

/// Every channel id below it is a Hold'em channel.
inline constexpr uint16_t BACCARAT_CHANNEL_START = 22101;
inline constexpr int64_t RubyCouponRatio = 10;

inline constexpr TimeSpan Day = std::chrono::days(1);
inline constexpr TimeSpan Hour = std::chrono::hours(1);
inline constexpr TimeSpan Minute = std::chrono::minutes(1);
inline constexpr TimeSpan Second = std::chrono::seconds(1);

/// A limit on shot clocks, rebuys or re-entries at or above it means no limit.
inline constexpr int32_t UnlimitedCount = 9999;
/// With Max_Gold_Limit, the bounds of a buy-in that follows the player's gold.
inline constexpr int64_t Min_Limit = 200;
inline constexpr int64_t Max_Chip_Limit = 63'000'000;
inline constexpr int64_t Max_Gold_Limit = 1'000'000'000'000;
inline constexpr int32_t Losechip_Info_Set_Month_Limit = 3;
inline constexpr uint16_t Max_Refill_Cnt = 5;

inline constexpr std::array DailyLossLimitTexts{"",        "10 만원", "20 만원", "30 만원",
                                                "40 만원", "50 만원", "60 만원", "70 만원"};
/// A tournament tab set of any other skin set gets no tab.
inline constexpr std::array<uint16_t, 2> AppSkinSetID{1, 2};

CORVANE_ENUM(Location, int32_t, Title, Lobby, Game);

CORVANE_ENUM(SoundDatabase, int32_t, Common, OutGame, InGame);
/// The value divided by 100 is the sound's bank, and the name is its file.
CORVANE_ENUM(Sound, int32_t, BtnClick = 0, PopupOpen, PopupClose, WheelBell = 100, WheelFast, Wheel, CardDeal = 200,
             BaccaratCardDeal, CardOpen, CommunityCardOpen, CardFold, Chat, Allin, OneChip, ManyChips, SitDown, StandUp,
             Check, MyTurn, Timer, Notice, Rank1st, Rank, Dropout, BetPlease, PlaceYourBets, Player_0, Player_1,
             Player_2, Player_3, Player_4, Player_5, Player_6, Player_7, Player_8, Player_9, Player_0_Baccarat,
             Player_8_Natural, Player_9_Natural, Banker_0, Banker_1, Banker_2, Banker_3, Banker_4, Banker_5, Banker_6,
             Banker_7, Banker_8, Banker_9, Banker_0_Baccarat, Banker_8_Natural, Banker_9_Natural, Win, Lose, Pair);

/// Chip and Gold are bit flags.
CORVANE_ENUM(RecvType, int32_t, Chip = 1, Gold, ChipGold, Ticket);

/// End is the count, not a setting.
CORVANE_ENUM(GameSettingType, int32_t, SoundEffect, Voice, FourColorCards, CardOpen, ProfilePrivate, AutoRebuy,
             PushAlarm, PushAlarm_Night, Baccarat_AutoOpen, Baccarat_ShowDetail, ViewBBUnit, TournamentAlarm, AutoFocus,
             End);
CORVANE_ENUM(CardOpenType, int32_t, Off, Squeeze, Slide);
CORVANE_ENUM(ComboBoxBtnType, int32_t, AutoRebuy, PreFlop, PostFlop, Percent, Multiple, SoundEffect);

CORVANE_ENUM(RaiseButtonType, int32_t, MIN, BB, POT, POT_A_THIRD, POT_HALF, POT_TWO_THIRDS, POT_PERCENT, POT_MULTIPLE,
             MAX);
CORVANE_ENUM(BetSettingIndex, int32_t, PreFlop_1 = 10, PreFlop_2, PreFlop_3, PreFlop_4, PostFlop_1 = 20, PostFlop_2,
             PostFlop_3, PostFlop_4);
CORVANE_ENUM(BetUnit, int32_t, SmallBlind, BigBlind);
CORVANE_ENUM(BetHand, int32_t, Left, Right);
CORVANE_ENUM(MoneyType, int32_t, Simple, Normal, Full, FullUseComma);

/// The card backs; Red is the one that everybody has.
CORVANE_ENUM(CardItemID, int32_t, Red, Gold = 11, Green, Silver);
/// SelectLocalImage is the player's own photo.
CORVANE_ENUM(AvatarID, int32_t, SelectLocalImage = 0, Avatar_Man_1, Avatar_Man_2, Avatar_Man_3, Avatar_Man_4,
             Avatar_Man_5, Avatar_Man_6, Avatar_Man_7, Avatar_Woman_1, Avatar_Woman_2, Avatar_Woman_3, Avatar_Woman_4,
             Avatar_Woman_5, Avatar_Woman_6, Avatar_Etc_1, Avatar_Etc_2, Avatar_Etc_3, Avatar_Etc_4, Avatar_Etc_5,
             Avatar_Etc_6, Avatar_Man_8 = 101, Avatar_Man_9, Avatar_Man_10, Avatar_Woman_7 = 201, Avatar_Woman_8,
             Avatar_Woman_9, Avatar_Etc_7 = 301, Avatar_Etc_8, Avatar_Etc_9, Avatar_Etc_10, Avatar_Etc_11,
             Avatar_Etc_12, Avatar_Etc_13, Avatar_Etc_14, Avatar_Etc_15);
CORVANE_ENUM(InAppId, int32_t, s_chip_0001 = 1, s_chip_0002, s_chip_0003, s_chip_0004, s_chip_0005, s_chip_0006,
             r_special_0001, r_special_0002, r_special_0003, t_renewal_0001, t_renewal_0002, t_renewal_0003,
             s_gold_0001 = 101, s_gold_0002, s_gold_0003, s_gold_0004, s_gold_0005, s_gold_0006, s_gold_0007,
             l_wheel_0001 = 1001);
CORVANE_ENUM(CompanyName, int32_t, QELD);

}  // namespace Corvane::CommonDefine

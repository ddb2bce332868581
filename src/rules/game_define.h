#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/enum.h"

/// The vocabulary that both table games share. The server sends many of these as plain numbers, so the values are
/// fixed.
namespace Corvane::GameDefine {

inline constexpr int MAX_TABLE_COUNT = 100;
inline constexpr int MAX_COMMUNITYCARD = 5;
inline constexpr uint16_t BACCARAT_TOTAL_CARD = 312;

// Times are in seconds, distances in canvas pixels.
inline constexpr int HOLDEM_TURN_SECONDS = 13;
inline constexpr int HOLDEM_TURN_BUFFER_SECONDS = 2;
inline constexpr int HOLDEM_SHOTCLOCK_BUFFER_SECONDS = 3;
inline constexpr int BACCARAT_BET_TOTAL_SECONDS = 20;
inline constexpr double BLINDBET_DELAY = 0.5;
inline constexpr double SEAT_MOVE_DURATION = 0.25;

/// Denominations in a limited pile.
inline constexpr int MAX_CHIPSTACK = 2;
/// Chips of one denomination in a pile.
inline constexpr int MAX_CHIP = 9;
/// Chips that fly when a Hold'em pile moves.
inline constexpr int MAX_CHIP_MOVE_HOLDEM = 5;
/// Chips kept in a Baccarat stack.
inline constexpr int MAX_CHIP_MOVE_BACCARAT = 9;
inline constexpr double CHIPSTACK_POS_X = -19.2;
inline constexpr double CHIPSTACK_X_GAP = 38.4;
/// A distance: each chip of a stack lies this much higher, that is at a smaller y, than the one before.
inline constexpr double CHIP_LOCAL_Y_GAP = 6.0;
inline constexpr double CHIP_MOVE_DURATION = 0.15;
inline constexpr double CHIP_MOVE_DELAY = 0.11;
inline constexpr double CHIP_FADEIN_DURATION = 0.075;
inline constexpr double CHIP_FADEOUT_DURATION = 0.2;
inline constexpr double CHIP_FADEOUT_DELAY = 0.1;
inline constexpr double CHIP_ALPHA_DELAY = 0.01;

inline constexpr double CARD_DEALING_DELAY = 0.05;
inline constexpr double CARD_MOVE_DURATION = 0.23;
inline constexpr double CARD_ROTATE_DURATION = 0.2;
inline constexpr double CARD_OPEN_DELAY = 0.05;
inline constexpr double CARD_SCALE_DURATION = 0.15;
inline constexpr double CARD_ALPHA_DURATION = 0.02;
inline constexpr double BACCARAT_CARD_MOVE_DURATION = 0.4;
inline constexpr double BACCARAT_CARD_OPEN_ALPHA_DURATION = 0.25;
inline constexpr double BACCARAT_CARD_DEALING_DELAY = 0.2;
inline constexpr double BACCARAT_CARD_HIDE_DURATION = 0.1;
inline constexpr double BACCARAT_CARD_ETC_DELAY = 0.1;

// Degrees about the vertical axis.
inline constexpr double CARD_ROTATE_Y_90 = 90;
inline constexpr double CARD_ROTATE_Y_180 = 180;

// Scale factors, the same both ways.
inline constexpr double CARD_ENLARGE = 1.05;
inline constexpr double CARD_SCALE_SMALL = 0.52;
inline constexpr double CARD_SCALE_NORMAL = 1;
inline constexpr double CARD_SCALE_RIVERCARD = 4;
inline constexpr double CHAT_BIG = 1.5;
inline constexpr double CHAT_MYPLAYER_SCALE = 1;
inline constexpr double CHAT_PLAYER_SCALE = 0.68;

/// The per-player preference that holds the last Baccarat bets.
inline constexpr char BaccaratPrevBetInfo[] = "BaccaratPrevBetInfo";
/// A button's label over its amount.
inline constexpr char WITHBETAMOUNT[] = "<B><i>{0}</i></B>\n<size=40>{1}</size>";

CORVANE_ENUM(TableState, int32_t, None, INIT, JOIN, IN_PROGRESS, DESTORY, DESTORY_AFTER, DESTORY_REAL);

/// The phase of a hand: Hold'em from 100, Baccarat from 200.
CORVANE_ENUM(GameState, int32_t, None = 0, InProgress = 100, NewRound, MoveDealBtn, AnteBet, BlindBet, DealHand,
             DealHandEnd, Betting, BettingComplete, BettingComplete_NotCurrentTurn, BetChipToMainPot, DealCommon,
             ShowDown, CardOpen, PotToPlayer, PotToPlayerComplete, ShowWinCard, EndGame, InitGame, MoveTable,
             UpdateChip, ShowResult, BCR_BetStart = 200, BCR_BetEnd, BCR_DealCardMain, BCR_CardOpenPlayer1,
             BCR_CardOpenBanker1, BCR_CardOpenPlayer2, BCR_CardOpenBanker2, BCR_DealCardThird, BCR_CardOpenPlayer3,
             BCR_CardOpenBanker3, BCR_PlayerPair, BCR_BankerPair, BCR_Result, BCR_StartGame, BCR_ReStartGame,
             BCR_EndGame, BCR_ResetBet);

/// A Hold'em betting round.
CORVANE_ENUM(RoundName, int32_t, Start, Deal, Flop, Turn, River, GameEnd, DealEnd, FlopEnd, TurnEnd, RiverEnd);

CORVANE_ENUM(BaccaratRoundName, int32_t, INIT_ROUND, RESET_ROUND, BET_START, BET_END, DEAL_CARD_MAIN = 100,
             CARD_OPEN_PLAYER_1, CARD_OPEN_PLAYER_1_AFTER, CARD_OPEN_PLAYER_2, CARD_OPEN_PLAYER_2_AFTER, PAIR_PLAYER,
             CARD_OPEN_BANKER_1, CARD_OPEN_BANKER_1_AFTER, CARD_OPEN_BANKER_2, CARD_OPEN_BANKER_2_AFTER, PAIR_BANKER,
             DEAL_CARD_THIRD, CARD_OPEN_PLAYER_3, CARD_OPEN_PLAYER_3_AFTER, CARD_OPEN_BANKER_3,
             CARD_OPEN_BANKER_3_AFTER, GAME_RESULT = 200, GAME_END);

CORVANE_ENUM(BCR_SHOE_STATE, int32_t, INIT, LAST_HAND, RESET);

CORVANE_ENUM(PlayState, int32_t, None, Watching, Waiting, BookBetting, Betting, RoundEnd, Away, AddOn, Playing, Fold,
             Disconnected, BetComplete);

/// How a hand ended.
CORVANE_ENUM(GameEnd, int32_t, None = -1, Fold, Normal, Showdown);

CORVANE_ENUM(Chips, int32_t, CHIP_1 = 1, CHIP_10 = 10, CHIP_100 = 100, CHIP_1K = 1000, CHIP_10K = 10000,
             CHIP_100K = 100000, CHIP_1M = 1000000, CHIP_10M = 10000000, CHIP_100M = 100000000, CHIP_1B = 1000000000);

CORVANE_ENUM(MaxPlayer, int32_t, Max_Two = 2, Max_Five = 5, Max_Six = 6, Max_Seven = 7, Max_Nine = 9);
CORVANE_ENUM(SeatNum, int32_t, NOTSEATED, SeatNum1, SeatNum2, SeatNum3, SeatNum4, SeatNum5, SeatNum6, SeatNum7,
             SeatNum8, SeatNum9, MySeat);
CORVANE_ENUM(PlayerSeatPosDir, int32_t, Left, Right, None);

CORVANE_ENUM(Blind, int32_t, None = -1, SB, BB, PB);
CORVANE_ENUM(Bet, int32_t, None = -1, AllIn, Check, Call, Bet, Raise, Fold, SB, BB, PB, Ante);
CORVANE_ENUM(BetButton, int32_t, Fold, Check, Call, Raise, Confirm, AllIn);
/// An action chosen before one's turn.
CORVANE_ENUM(BookBetting, int32_t, None, Fold, FoldCheck, Check, Call, Raise, AllIn);
CORVANE_ENUM(TmtBreakTimeType, int32_t, Not_Break, Regular_Break, Last_Addon);

CORVANE_ENUM(Suit, int32_t, Spade, Diamond, Heart, Clover);
CORVANE_ENUM(HandRanking, int32_t, HighCard, Pair, TwoPair, ThreeofaKind, Straight, Flush, FullHouse, FourofaKind,
             StraightFlush, RoyalFlush);

/// Bit flags: the animations that a card is running.
CORVANE_ENUM(CardMoving, int32_t, LocalMove = 1, Move = 2, Rotate = 4, Scale = 8, Fade = 16, LocalMoveScaleFadeIn = 25,
             Deal = 25, MoveFadeOut = 18);

/// Emotes and chat macros. A macro's text is the in-game term numbered its id less Macro_Start.
CORVANE_ENUM(ChatID, int32_t, None = 0, Emoji_Hello = 201, Emoji_Sorry, Emoji_Badinage, Emoji_Angry, Emoji_Clap,
             Emoji_Cry, Emoji_GoGo, Emoji_Good, Emoji_Heart, Emoji_Quiet, Emoji_Smile, Emoji_Surprised, Emoji_ThrowUp,
             Emoji_WhatWhy, Emoji_End, Macro_Start = 300, Macro_Hello, Macro_Nice, Macro_GoodFold, Macro_Lucky,
             Macro_Line, Macro_Asura, Macro_SorrySorry, Macro_Check, Macro_ThankYou, Macro_Thought, Macro_Flow,
             Macro_Ahh, Macro_PlzManner, Macro_Bye, Macro_Banker, Macro_Player, Macro_10, Macro_Take, Macro_Fly,
             Macro_Pic, Macro_Break, Macro_Pair, Macro_Tie, Macro_Super6, Macro_Awesome, Macro_TooBad,
             Macro_Unbelievable, Macro_Sorry, Macro_End);

/// The macros that a game offers, in button order; none for a game without chat. Takes `ToNumber(GAME_TYPE)`.
std::span<const ChatID> ChatIDs(int32_t gameType);

}  // namespace Corvane::GameDefine

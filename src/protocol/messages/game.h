#pragma once

#include <QStringList>

#include "protocol/vantor_protocol.h"

/// Taking a seat, and the push that carries every event of a table.
namespace Corvane::GAME {

struct NotiGame : ServerPush<NotiGame, STOC::S_NOTI_GAME> {};

/// Shares its reply code with USER::GetGameTableInfo, so the two cannot both exist.
struct GetGameTableInfo : VantorProtocol<GetGameTableInfo, CTOS::C_GET_GAME_TABLE_INFO, STOC::S_GET_GAME_TABLE_INFO> {};

struct ReserveSeat : VantorProtocol<ReserveSeat, CTOS::C_RESERVE_SEAT, STOC::S_RESERVE_SEAT> {
    void Send(const QString& cid, const QString& tid, int32_t seatNum, bool bOn);
};

struct SitTable : VantorProtocol<SitTable, CTOS::C_SIT_TABLE, STOC::S_SIT_TABLE> {
    void Send(const QString& cid, const QString& tid, int32_t seatNum);
};

struct SitTableForReserve
    : VantorProtocol<SitTableForReserve, CTOS::C_SIT_TABLE_FOR_RESERVE, STOC::S_SIT_TABLE_FOR_RESERVE> {
    void Send(const QString& cid, const QString& tid, int32_t seatNum, int64_t userBuyin);
};

}  // namespace Corvane::GAME

/// A Hold'em player's actions. What comes of them arrives as table events, through NotiGame.
namespace Corvane::GAME::HOLDEM {

struct BetAllIn : VantorProtocol<BetAllIn, CTOS::C_BET_ALLIN, STOC::S_BET_ALLIN> {
    void Send(const QString& tid);
};

struct BetCall : VantorProtocol<BetCall, CTOS::C_BET_CALL, STOC::S_BET_CALL> {
    void Send(const QString& tid);
};

struct BetCheck : VantorProtocol<BetCheck, CTOS::C_BET_CHECK, STOC::S_BET_CHECK> {
    void Send(const QString& tid);
};

struct BetFold : VantorProtocol<BetFold, CTOS::C_BET_FOLD, STOC::S_BET_FOLD> {
    void Send(const QString& tid);
};

struct BetRace : VantorProtocol<BetRace, CTOS::C_BET_RACE, STOC::S_BET_RACE> {
    void Send(const QString& tid, int64_t betMoney);
};

struct CardOpen : VantorProtocol<CardOpen, CTOS::C_CARD_OPEN, STOC::S_CARD_OPEN> {
    void Send(const QString& tid);
};

struct ReBuyIn : VantorProtocol<ReBuyIn, CTOS::C_REBUYIN, STOC::S_REBUYIN> {
    /// Sends the pack of the table's TIME_REBUY event back as it came.
    void Send(const Json& rebuyInfo);
};

struct ResoveEmptyGame : VantorProtocol<ResoveEmptyGame, CTOS::C_RESOVE_EMPTY_GAME, STOC::S_RESOVE_EMPTY_GAME> {
    /// True to sit out, false to come back.
    void Send(const QString& tid, bool bEmpty);
};

struct WaitBigBlind : VantorProtocol<WaitBigBlind, CTOS::C_WAIT_BIG_BLIND, STOC::S_WAIT_BIG_BLIND> {
    void Send(const QString& tid, bool bWait);
};

}  // namespace Corvane::GAME::HOLDEM

/// A Baccarat player's actions at the current table. What comes of them arrives through NotiGame.
namespace Corvane::GAME::BACCARAT {

struct Bet : VantorProtocol<Bet, CTOS::C_BCR_BET, STOC::S_BCR_BET> {
    void Send(NetCommon::BACCARRAT_BET_TYPE type, int64_t chip);
};

struct BetComplete : VantorProtocol<BetComplete, CTOS::C_BCR_BET_COMPLETE, STOC::S_BCR_BET_COMPLETE> {
    void Send();
};

struct BetPass : VantorProtocol<BetPass, CTOS::C_BCR_BET_PASS, STOC::S_BCR_BET_PASS> {
    void Send();
};

struct BetReset : VantorProtocol<BetReset, CTOS::C_BCR_BET_RESET, STOC::S_BCR_BET_RESET> {
    void Send();
};

struct CardManualOpen : VantorProtocol<CardManualOpen, CTOS::C_BCR_CARD_MENUAL_OPEN, STOC::S_BCR_CARD_MENUAL_OPEN> {
    /// `dir` is 0 to 3 for a squeeze and 4 for the flip; `val` is its progress, from 0 to 1.
    void Send(NetCommon::BACCARRAT_CARD_IDX cardIdx, uint16_t dir, float val, bool isDone);
};

struct CardStandChange : VantorProtocol<CardStandChange, CTOS::C_BCR_CARD_STAND_CHANGE, STOC::S_BCR_CARD_STAND_CHANGE> {
    void Send(NetCommon::BACCARRAT_CARD_IDX cardIdx, bool isTurned);
};

struct Cheat : VantorProtocol<Cheat, CTOS::C_BCR_CHEAT, STOC::S_BCR_CHEAT> {
    void Send(const QStringList& playerCards, const QStringList& bankerCards);
};

}  // namespace Corvane::GAME::BACCARAT

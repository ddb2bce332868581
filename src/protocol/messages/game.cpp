/*
 * Builds the bodies of the table requests. Seat requests name both the channel and the table, and
 * the Hold'em actions take the table id from the caller. The Baccarat actions instead ask
 * CurrentTableId() while the body is being built, so they go to whichever table is current at that
 * moment. Many bodies hold nothing but the table id, and there the message type alone tells the
 * actions apart.
 */
#include "protocol/messages/game.h"

#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::GAME {

// One message serves both ways: `bOn` says whether the reservation is set or lifted.
void ReserveSeat::Send(const QString& cid, const QString& tid, int32_t seatNum, bool bOn) {
    SendData({{Key::CID, cid}, {Key::TID, tid}, {Key::SEATNUM, seatNum}, {Key::ON, bOn}});
}

void SitTable::Send(const QString& cid, const QString& tid, int32_t seatNum) {
    SendData({{Key::CID, cid}, {Key::TID, tid}, {Key::SEATNUM, seatNum}});
}

void SitTableForReserve::Send(const QString& cid, const QString& tid, int32_t seatNum, int64_t userBuyin) {
    // The buy-in goes out as decimal text, so 5000 is sent as "5000", whereas BetRace sends its
    // amount as a number.
    SendData({{Key::CID, cid}, {Key::TID, tid}, {Key::SEATNUM, seatNum}, {Key::USERBUYIN, QString::number(userBuyin)}});
}

}  // namespace Corvane::GAME

namespace Corvane::GAME::HOLDEM {

void BetAllIn::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

void BetCall::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

void BetCheck::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

void BetFold::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

// Of the Hold'em bets here, only this one carries an amount.
void BetRace::Send(const QString& tid, int64_t betMoney) {
    SendData({{Key::TID, tid}, {Key::BETMONEY, betMoney}});
}

void CardOpen::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

// The caller's JSON is the whole body; no table id is added to it.
void ReBuyIn::Send(const Json& rebuyInfo) {
    SendData(rebuyInfo);
}

void ResoveEmptyGame::Send(const QString& tid, bool bEmpty) {
    SendData({{Key::TID, tid}, {Key::EMPTY, bEmpty}});
}

void WaitBigBlind::Send(const QString& tid, bool bWait) {
    SendData({{Key::TID, tid}, {Key::WAIT, bWait}});
}

}  // namespace Corvane::GAME::HOLDEM

namespace Corvane::GAME::BACCARAT {

// The caller gives no table, so the current one must already be the table the bet is meant for.
void Bet::Send(NetCommon::BACCARRAT_BET_TYPE type, int64_t chip) {
    SendData({{Key::TID, CurrentTableId()}, {Key::TYPE, type}, {Key::CHIP, chip}});
}

void BetComplete::Send() {
    SendData({{Key::TID, CurrentTableId()}});
}

void BetPass::Send() {
    SendData({{Key::TID, CurrentTableId()}});
}

void BetReset::Send() {
    SendData({{Key::TID, CurrentTableId()}});
}

// `isDone` travels beside the progress as a field of its own; it is not worked out from `val`.
void CardManualOpen::Send(NetCommon::BACCARRAT_CARD_IDX cardIdx, uint16_t dir, float val, bool isDone) {
    SendData({{Key::TID, CurrentTableId()},
              {Key::CARD_IDX, cardIdx},
              {Key::DIR, dir},
              {Key::VAL, val},
              {Key::ISDONE, isDone}});
}

void CardStandChange::Send(NetCommon::BACCARRAT_CARD_IDX cardIdx, bool isTurned) {
    using enum NetCommon::BACCARRAT_CARD_STAND_TYPE;
    // A turned card is sent as horizontal, any other as vertical.
    SendData(
        {{Key::TID, CurrentTableId()}, {Key::CARD_IDX, cardIdx}, {Key::STAND_TYPE, isTurned ? horizontal : vertical}});
}

// The two lists stay apart in the body, the player's under PC and the banker's under BC, in the
// caller's order.
void Cheat::Send(const QStringList& playerCards, const QStringList& bankerCards) {
    SendData({{Key::TID, CurrentTableId()}, {Key::PC, playerCards}, {Key::BC, bankerCards}});
}

}  // namespace Corvane::GAME::BACCARAT

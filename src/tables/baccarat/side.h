#pragma once

#include <QStringList>
#include <array>

#include "protocol/net_common.h"
#include "protocol/net_event.h"
#include "rules/game_define.h"

namespace Corvane::Baccarat {

using BetType = NetCommon::BACCARRAT_BET_TYPE;
using CardIdx = NetCommon::BACCARRAT_CARD_IDX;
using Round = GameDefine::BaccaratRoundName;
using GameDefine::SeatNum;

constexpr bool IsSideBet(BetType type) {
    return type > BetType::main_banker;
}

/// The Player or the Banker: the codes by which the server names it, and its part of the hand being played.
struct Side {
    static constexpr int kMaxCards = 3;

    static Side MakePlayer();
    static Side MakeBanker();

    /// The server's name for the card at that position, from 0.
    CardIdx IdxOf(int position) const { return CardIdx(ToNumber(FirstCard) + position); }
    /// The point, 0 to 9, of the first `count` cards.
    int PointOf(int count) const;
    bool HasLeader() const { return Leader != SeatNum::NOTSEATED; }

    /// "Player" or "Banker".
    const QString Name;
    const BetType MainBet;
    const BetType PairBet;
    const CardIdx FirstCard;
    /// For each card, the event that opens it and the round from which it is open.
    const std::array<NetEvent::GTOC, kMaxCards> OpenEvents;
    const std::array<Round, kMaxCards> OpenRounds;
    const NetEvent::GTOC PairEvent;
    const GameDefine::GameState PairPhase;

    /// In the order of the deal.
    QStringList Cards{};
    /// The pair has been announced.
    bool IsPair = false;
    /// The seat that squeezes the cards.
    SeatNum Leader = SeatNum::NOTSEATED;
};

}  // namespace Corvane::Baccarat

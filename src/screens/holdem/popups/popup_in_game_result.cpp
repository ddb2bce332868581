/*
 * Copies what the popup shows out of the table's model in Awake, then plays a sound in Start that
 * depends on the rank and prize found there. A first place gets a row of seven cards, any other
 * rank the winners.
 */
#include "screens/holdem/popups/popup_in_game_result.h"

#include "engine/random.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using CommonDefine::Sound;
using GameDefine::RoundName;

constexpr int kFinalHandSize = 7;
constexpr size_t kMostPlayers = 3;
constexpr int kLastTrophy = 3;

}  // namespace

// Now rather than at the start: the reply to a leave may take the table out of the registry before the next frame.
void PopupInGameResult::Awake() {
    const HoldemTablePtr table = Registry().Item(Model().TID);
    // Start still runs without a table, and then goes by the values the properties began with.
    if (!table) return;
    rank = table->MyRank();
    isPrized = table->IsGetPrize();
    if (isPrized && rank > 0) {
        prize = table->MyPrize();
        // Ranks 1, 2 and 3 give 0, 1 and 2; rank 4 and all later ones give 3.
        trophy = std::min(rank - 1, kLastTrophy);
    }
    rank == 1 ? ShowFinalHand(*table) : ShowWinners(*table);
}

void PopupInGameResult::Start() {
    CommonUtil::PlaySound(rank == 1 ? Sound::Rank1st : isPrized ? Sound::Rank : Sound::Dropout);
}

void PopupInGameResult::ShowFinalHand(const HoldemTable& table) {
    const RoundName round = table.CurrentRound();
    // A hand that ended between flop and river gives 6, so the seventh place shows a card back.
    const int dealt = round >= RoundName::River ? 7 : round > RoundName::Flop ? 6 : 5;
    QVariantList hand;
    for (int i = 0; i < kFinalHandSize; ++i) {
        const QString code = i < dealt ? table.MyFinalHands.value(i) : QString();
        hand.append(
            QVariantMap{{"picture", code.isEmpty() ? CardManager::GetCardBack() : CardManager::GetCardName(code)},
                        {"gray", !code.isEmpty() && !table.MyWinHands.ValueOr(code)}});
    }
    cards = hand;
}

void PopupInGameResult::ShowWinners(const HoldemTable& table) {
    // A copy, so that dropping winners at random leaves the table's own list whole.
    std::vector<PlayerInfoPtr> winners = table.Winners;
    while (winners.size() > kMostPlayers) winners.erase(winners.begin() + Random::Range(0, int(winners.size())));
    QVariantList shown;
    for (const PlayerInfoPtr& winner : winners) {
        shown.append(QVariantMap{
            {"name", winner->Name}, {"avatarID", ToNumber(winner->AvatarID)}, {"userKey", winner->UserKey}});
    }
    players = shown;
}

}  // namespace Corvane::Holdem

/*
 * Deals and lays the cards of the board. A new street comes in through DealingCommunityCard, which
 * waits for the chips, picks Flop or DealTurnOrRiver by the round, and updates the ranks when the
 * last card has finished. SetCommunityCard instead lays the cards of a rebuilt table without
 * movement. Both ways go through NewBoardCard, so communityCard_ keeps one card for each code.
 */
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/cards/river_card_ani.h"
#include "screens/holdem/chips/chip_manager.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using CommonDefine::Sound;

namespace {

constexpr int kFlopSize = 3;

QQuickItem* BoardPos(int index) {
    return TableLayout::Instance()->communityCardPos()->At(index);
}

/// The place on the board of a street's last card.
int LastIndexOf(RoundName street) {
    // The callers count on the round's number being a board place: 2 for the flop, 3 for the turn,
    // 4 for the river.
    return ToNumber(street);
}

}  // namespace

void CardManager::SetCommunityCard() {
    const RoundName round = Model().CurrentRound();
    // The model may hold more cards than the round has reached, so the flop stops at 3 cards and
    // the turn at 4.
    const int limit = round == RoundName::Flop || round == RoundName::Turn ? LastIndexOf(round) + 1 : MAX_COMMUNITYCARD;
    for (int i = 0; i < limit && i < Model().CommunityCards.size(); ++i) LayBoardCard(i);
}

void CardManager::LayBoardCard(int index) {
    const QString code = Model().CommunityCards.value(index);
    NewBoardCard(code)->Set(code, BoardPos(index));
}

Card* CardManager::NewBoardCard(const QString& code) {
    // The older card goes back to the pool, or it would stay on the table with no entry leading to
    // it.
    if (Card* older = communityCard_.ValueOr(code)) {
        Debug::LogWarning("CardManager DelaingCommunityCard communityCard.ContainsKey(" + code + ")");
        ObjectPool::Instance()->Return(PoolType::Card, older);
    }
    return communityCard_.Set(code, CreateCard(TableLayout::Instance()->deckPos));
}

Routine CardManager::DealingCommunityCard(bool updateHandRank) {
    HoldemDataManager& model = Model();
    Debug::LogFormat("CardManager DealingCommunityCard {0}", model.CurrentRound());
    if (communityCard_.size() == MAX_COMMUNITYCARD) {
        if (!updateHandRank) co_return;
        model.SetCurrentRound(RoundName::River);
        co_return model.UpdateHandRank();
    }

    co_await While([] { return ChipManager::Instance()->IsProgressToMainPotCo(); });
    model.SetGameState(GameState::DealCommon);
    const int index = LastIndexOf(model.CurrentRound());
    // Below 2 the flop has not come, and past the codes held there is nothing to deal; the ranks
    // are updated all the same.
    if (index >= kFlopSize - 1 && index < std::min<int>(model.CommunityCards.size(), MAX_COMMUNITYCARD)) {
        // Shared, since the cards fly on when this routine is stopped.
        const auto dealt = std::make_shared<bool>(false);
        const Action done = [dealt] { *dealt = true; };
        model.CurrentRound() == RoundName::Flop ? Flop(done) : DealTurnOrRiver(index, done);
        co_await Until([&] { return *dealt; });
    }
    updateHandRank ? model.UpdateHandRank() : model.UpdateMyHandRank();
}

// Three steps, each begun by the last card of the one before: the cards fly face down onto place
// 0, after 0, 1 and 2 times the delay, turn over together, then cards 1 and 2 slide to their
// places. The steps capture by copy, as they run after this method has returned.
void CardManager::Flop(const Action& done) {
    std::array<Card*, kFlopSize> cards;
    for (int i = 0; i < kFlopSize; ++i) cards[i] = NewBoardCard(Model().CommunityCards.value(i));

    const Action spread = [=] {
        CommonUtil::PlaySound(Sound::CommunityCardOpen);
        cards[1]->Move(BoardPos(1));
        cards[2]->Move(BoardPos(2), done);
    };
    const Action turn = [=] {
        for (Card* card : cards) card->Flip(false, CARD_ROTATE_DURATION, card == cards.back() ? spread : Action());
    };
    for (int i = 0; i < kFlopSize; ++i) {
        const Action landed = i == kFlopSize - 1 ? turn : Action();
        cards[i]->Deal(Model().CommunityCards.value(i), BoardPos(0), i * CARD_DEALING_DELAY, i == 0, landed);
    }
}

void CardManager::DealTurnOrRiver(int index, const Action& done) {
    // Streets that were missed are laid without movement: with 3 cards shown and index 4, place 3
    // is filled before the river is dealt.
    if (const int shown = static_cast<int>(communityCard_.size()); shown < index) {
        Debug::LogWarningFormat("CardManager DelaingCommunityCard communityCard.Count: {0} / index: {1}", shown, index);
        for (int missing = shown; missing < index; ++missing) LayBoardCard(missing);
    }

    const QString code = Model().CommunityCards.value(index);
    Card* card = NewBoardCard(code);
    if (index != LastIndexOf(RoundName::Turn)) return RiverCardAni::Instance()->Play(card, BoardPos(index), done);
    card->Deal(code, BoardPos(index), 0, true, [=] {
        CommonUtil::PlaySound(Sound::CommunityCardOpen);
        card->Flip(false, CARD_ROTATE_DURATION, done);
    });
}

void CardManager::ViewCommuinityCards() {
    const int first = LastIndexOf(Model().CurrentRound()) + 1;
    for (int i = first; i < MAX_COMMUNITYCARD && i < Model().CommunityCards.size(); ++i) {
        const QString code = Model().CommunityCards.value(i);
        // After a flop `first` is 3, so places 3 and 4 are dealt together; a code already on the
        // board is skipped, so a second call deals nothing twice.
        if (communityCard_.Contains(code)) continue;
        Card* card = NewBoardCard(code);
        card->Deal(code, BoardPos(i), 0, i == first, [card] { card->Flip(false, CARD_ROTATE_DURATION); });
    }
}

}  // namespace Corvane::Holdem

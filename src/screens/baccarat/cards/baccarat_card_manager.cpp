/*
 * Turns the server's events into card motion for the two sides. Dealing and opening run as
 * routines, with the current one held in animation_, and a hand's list of cards says what lies on
 * the table: its length picks the next slot and the next card. An opening or a result that arrives
 * while a routine still runs has the table laid out from the model first. Squeezed cards are lent
 * to the panel, which sends them back to their slots itself.
 */
#include "screens/baccarat/cards/baccarat_card_manager.h"

#include "engine/transform.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/cards/baccarat_card.h"
#include "screens/table/object_pool.h"

namespace Corvane::Baccarat {
namespace {

constexpr int kThird = 2;
constexpr double kPause = GameDefine::BACCARAT_CARD_DEALING_DELAY;
/// A dealt card comes down on its slot from here.
constexpr QPointF kApproach{50, -70};

// Positions count from 0 and the spots' names from 1, so position 2 is Auto_Card3.
QQuickItem* AutoSpot(int position) {
    return Spot(Format("Auto_Card{0}", position + 1));
}

/// The cards that are opened together: the first two, or the third.
auto GroupOf(int position) {
    return position == kThird ? std::views::iota(kThird, kThird + 1) : std::views::iota(0, kThird);
}

}  // namespace

QQuickItem* CardManager::Hand::Slot(int position) const {
    return Spot(Format("{0}_Card{1}", side->Name, position + 1));
}

void CardManager::Start() {
    // The hands must be filled before the callbacks are added, as these keep references to them.
    // The order of the sides is also the order of dealing.
    hands_ = {Hand{&Model().Sides[0], playerCardScore}, Hand{&Model().Sides[1], bankerCardScore}};
    SetCards();
    Hub().AddCallback("BCR_DEAL_CARD_MAIN", this, &CardManager::OnDealCardMain);
    Hub().AddCallback("BCR_RESULT", this, &CardManager::OnResult);
    Hub().AddCallback("BCR_END_GAME", this, &CardManager::OnEndGame);
    for (Hand& hand : hands_) {
        for (int position = 0; position < Side::kMaxCards; ++position) {
            Hub().AddCallback(EnumName(hand.side->OpenEvents[position]), this,
                              [this, &hand, position] { OpenCard(hand, position); });
        }
    }
}

// ---- The table as the model has it

void CardManager::ClearCards() {
    // The routine works on the cards in the hands, so it has to stop before they go back to the
    // pool.
    animation_.Stop();
    // The panel only forgets its cards here; sending them to their slots would be pointless, since
    // they go to the pool next.
    cardOpenManualMode()->Close(false);
    for (Hand& hand : hands_) {
        ObjectPool::Instance()->Return(std::exchange(hand.cards, {}));
        hand.score->Clear();
    }
}

void CardManager::SetCards() {
    Debug::LogFormat("SetCards CurrentRound: {0}", Model().CurrentRound());
    ClearCards();
    for (Hand& hand : hands_) LayOut(hand);
}

void CardManager::LayOut(Hand& hand) {
    const Side& side = *hand.side;
    const Round round = Model().CurrentRound();
    // A squeeze cannot be joined half-way, so its cards are simply shown.
    const bool isSqueezed = !Model().IsCardOpenAutoTable && side.HasLeader();
    // The model may already hold a third card that the table has not reached. With three cards and
    // a round before the third's opening round, two are laid out.
    const int dealt = std::min<int>(side.Cards.size(), round < side.OpenRounds[kThird] ? kThird : Side::kMaxCards);

    const bool isPlayer = side.MainBet == BetType::main_player;
    int open = 0;
    for (int position = 0; position < dealt; ++position) {
        // Squeezed cards are opened as one, so they share the first card's round; otherwise each
        // has its own.
        const Round threshold = side.OpenRounds[isSqueezed ? 0 : position];
        if (!isSqueezed) {
            Debug::LogFormat("SetCardsForAuto: player {0} {1} {2} {3}", isPlayer, position, threshold, round);
        } else if (isPlayer) {
            Debug::LogFormat("SetCardsForManual PlayerCards: {0} {1} {2}", position, side.Cards.value(position), round);
        } else {
            Debug::LogFormat("SetCardsForManual BankerCards: {0} {1} {2}", position, side.Cards.value(position), round);
        }
        const bool isOpen = round >= threshold;
        AddCard(hand, hand.Slot(position))->Open(!isOpen);
        open += isOpen;
    }
    hand.score->Show(open, false);
    // One open card out of two means that the automatic opening stands between its first and
    // second step. The second step expects both cards on the opening spots and does not bring them
    // there, so they are put there now.
    if (open != 1 || dealt < 2) return;
    for (const int i : GroupOf(0)) hand.cards[i]->ForceMove(AutoSpot(i), false, Card::SORTING_ORDER_HIGH);
}

Card* CardManager::AddCard(Hand& hand, QQuickItem* spot) {
    auto* card = ObjectPool::Instance()->Get<Card>(PoolType::Card, this);
    // The hand's length is read before the card joins it: with one card present, this takes the
    // code at index 1, and the name below ends in 2.
    card->Set(hand.side->Cards.value(std::ssize(hand.cards)), true);
    card->setObjectName(Format("{0}Card{1}", hand.side->Name, hand.cards.size() + 1));
    card->ForceMove(spot, false, Card::SORTING_ORDER_NORMAL);
    return hand.cards.emplace_back(card);
}

// ---- Dealing

void CardManager::OnDealCardMain() {
    Debug::Log("CardManager OnDealCardMain");
    Model().SetGameState(Phase::BCR_DealCardMain);
    ClearCards();
    animation_ = StartRoutine(DealMainCards());
}

Routine CardManager::DealMainCards() {
    // Deals 0 and 2 go to the first side, 1 and 3 to the second, each starting when the flight
    // before it has ended.
    for (int deal = 0; deal < 4; ++deal) {
        Debug::LogFormat("CardManager DealMainCard {0}", deal % 2 == 0);
        co_await DealCard(hands_[deal % 2], true);
    }
}

Tween CardManager::DealCard(Hand& hand, bool isMainDeal) {
    // The slot has to be looked up before AddCard makes the hand longer, or the card would fly to
    // the slot after its own.
    QQuickItem* slot = hand.Slot(static_cast<int>(hand.cards.size()));
    Model().DealingCard();
    const std::vector<QPointF> wayPoints{Transform::WorldPosition(Spot("shoeMouth")),
                                         Transform::WorldPosition(slot) + kApproach};
    return AddCard(hand, Spot("shoe"))->Deal(slot, wayPoints, isMainDeal);
}

// ---- Opening

void CardManager::OpenCard(Hand& hand, int position) {
    const bool isPlayer = hand.side->MainBet == BetType::main_player;
    if (animation_.IsRunning()) {
        Debug::LogFormat("CardManager OpenCard CurrentRound: {0} player: {1} index: Card{2}", Model().CurrentRound(),
                         isPlayer, position + 1);
        SetCards();
    }
    Debug::LogFormat("CardManager OpenCard {0} CardIndex: Card{1}", hand.cards.size(), position + 1);
    // The third card is dealt as part of its own opening. If laying out the table has just put it
    // there, going on would deal a fourth.
    if (hand.cards.size() < 2 || (position == kThird && hand.cards.size() > 2)) return;
    animation_ = StartRoutine(Model().IsCardOpenAuto ? OpenByItself(&hand, position) : HandToLeader(&hand, position));
}

// Position 0 brings the first two cards to the opening spots and flips the first; position 1
// squeezes the second and sends both home; position 2 deals, squeezes and sends home the third
// alone.
Routine CardManager::OpenByItself(Hand* hand, int position) {
    if (position == kThird) {
        co_await DealCard(*hand);
        co_await Seconds(kPause);
    }
    Tween move;
    if (position != 1) {
        // Only the last tween is kept to wait for. The cards of a group set off together and take
        // equally long, so they land together.
        for (const int i : GroupOf(position)) move = hand->cards[i]->Move(AutoSpot(i), Card::SORTING_ORDER_HIGH);
        co_await move;
    }
    if (position == 0) {
        co_await Seconds(kPause);
        co_await hand->cards[0]->Flip(false, true);
        co_return;
    }

    co_await hand->cards[position]->AutoSqueeze();
    for (const int i : GroupOf(position)) move = hand->cards[i]->Move(hand->Slot(i), Card::SORTING_ORDER_NORMAL);
    co_await move;
    hand->score->Show(position + 1, true);
}

// Position 0 moves the first two cards to the panel and shows it, position 1 only starts the
// squeeze, and position 2 does both for the third card.
Routine CardManager::HandToLeader(Hand* hand, int position) {
    if (position == kThird) co_await DealCard(*hand);
    if (position != 1) {
        Tween move;
        for (const int i : GroupOf(position)) {
            move = hand->cards[i]->Move(Spot(Format("Squeeze_Card{0}", i + 1)), Card::SORTING_ORDER_SQUEEZE);
        }
        co_await move;

        std::vector<SqueezeCardInfo> records;
        for (const int i : GroupOf(position)) records.push_back({hand->cards[i], i, hand->Slot(i), hand->score});
        Debug::LogFormat("CardManager OpenCardbyManualSqueeze {0} card.Length: {1}",
                         hand->side->MainBet == BetType::main_player, records.size());
        // The panel hides the table's cards and shows its own in their place, so the move above
        // must have ended by now.
        cardOpenManualMode()->Show(*hand->side, records);
    }
    // The first two cards are squeezed together, once the second has been announced.
    if (position > 0) cardOpenManualMode()->SqueezeStart();
}

// ---- The end of the hand

void CardManager::OnResult() {
    // Nothing that is still being opened may hide the result.
    if (animation_.IsRunning()) SetCards();
    // Cards still in the panel go face up to their slots at once. After a new layout the panel is
    // already empty and this returns none.
    cardOpenManualMode()->Close(true);
    for (const Hand& hand : hands_) {
        if (!Model().IsWinArea(hand.side->MainBet)) continue;
        hand.score->hasWon = true;
        for (Card* card : hand.cards) card->lineEffect = true;
    }
}

void CardManager::OnEndGame() {
    Debug::Log("OnEndGame - DiscardCard");
    CommonUtil::PlaySound(CommonDefine::Sound::CardFold);
    for (Hand& hand : hands_) {
        // The cards leave the hands first, because each one returns itself to the pool after its
        // flight.
        for (Card* card : std::exchange(hand.cards, {})) card->Discard(Spot("discard"));
    }
    // With the hands empty, this stops the routine, closes the panel and clears the scores without
    // touching the cards in flight.
    ClearCards();
}

}  // namespace Corvane::Baccarat

/*
 * Lays, deals, opens and takes back the cards of the seats, as the table's messages and the model
 * tell it. A live hand goes from StartGame through OpeningDeal and DealHand to OpenMyCard, while a
 * table loaded in mid-hand is rebuilt from the model without the deal. The player's codes and the
 * landing of the cards may come in either order; dealingMyCards_ and the model's OpenMyCard flag
 * settle which of the two opens them.
 */
#include "screens/holdem/cards/card_manager.h"

#include "data/settings/game_setting_info.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "rules/game_util.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/cards/card_open.h"
#include "screens/holdem/cards/game_result.h"
#include "screens/holdem/cards/river_card_ani.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using NetEvent::GTOC;

QString CardManager::CardImageName() {
    return DataPool::GameSettingInfo::Instance().IsFourColorCards() ? "CardC_" : "CardB_";
}

QString CardManager::GetCardName(const QString& index) {
    return GameCommon::CardPicture(CardImageName(), index.toUpper());
}

QString CardManager::GetCardBack() {
    const QString name = GameCommon::CardBackName();
    Debug::Log("CardManager GetCardBack back Name: " + name);
    return name;
}

void CardManager::Awake() {
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(this, &CardManager::ListFaces);
    ListFaces();
}

// It runs again at a settings update, since the four-colour choice changes the names.
void CardManager::ListFaces() {
    QStringList names;
    for (const QChar rank : QString("A23456789TJQK")) {
        for (const char suit : GameUtil::kSuitLetters) names.append(GetCardName(QString(rank) + suit));
    }
    faces = names;
}

void CardManager::Subscribe() {
    FeltView::Subscribe();
    StopWhenLeaving();
    Listen(GTOC::INIT_GAME, this, &CardManager::InitGame);
    Listen(GTOC::NEW_ROUND, this, &CardManager::NewRound);
    Listen(GTOC::START_GAME, this, &CardManager::StartGame);
    Listen(GTOC::DEAL_PRIVATE, this, &CardManager::DealPrivate);
    Listen(GTOC::DEAL_COMMON, this, [this] { StartRoutine(DealingCommunityCard(false)); });
    Listen(GTOC::PRIVATE_CARD_OPEN, this, &CardManager::PrivateCardOpen);
    Listen(GTOC::END_GAME, this, &CardManager::EndGame);
    Model().OnRemovePlayer.Add(this, [this](bool, SeatNum seatNum) { RemoveHandCard(seatNum); });
    Model().OnUpdateBettingInfo.Add(this, &CardManager::OnUpdateBettingInfo);
}

// The order matters: InitGame clears the table, the hands and the board are laid from the model,
// and only then can ShowFinishedHand open and light them.
void CardManager::OnSetTableInfoCompleted() {
    InitGame();
    SetHandCard();
    SetCommunityCard();
    ShowFinishedHand();
}

void CardManager::PreMoveTable() {
    CardOpen::Instance()->Reset();
    RiverCardAni::Instance()->Reset();
    FeltView::PreMoveTable();
}

void CardManager::OnBackground() {
    FeltView::OnBackground();
    InitGame();
}

void CardManager::InitGame() {
    Debug::Log("CardManager InitGame");
    // Routines stop first, or a deal or showdown that is waiting could wake up after its cards
    // were given back.
    StopAllRoutines();
    GameResult::Instance()->InitGame();
    ReturnAllCards();
}

void CardManager::NewRound() {
    Debug::Log("CardManager NewRound");
    ReturnAllCards();
}

void CardManager::ReturnAllCards() {
    // Both hold cards, which they must let go of before the pool hands them out again.
    CardOpen::Instance()->Reset();
    RiverCardAni::Instance()->Reset();
    communityCard_.Clear();
    handCard_.clear();
    dealingMyCards_ = false;
    ObjectPool::Instance()->CheckNotReturnCardObj();
}

Card* CardManager::CreateCard(QQuickItem* parent) {
    return ObjectPool::Instance()->Get<Card>(PoolType::Card, parent);
}

// A copy, so a caller may loop over it while the seat's entry changes or goes.
CardManager::Hand CardManager::HandOf(SeatNum seatNum) const {
    const auto hand = handCard_.find(seatNum);
    return hand == handCard_.end() ? Hand() : hand->second;
}

void CardManager::SetHandCard() {
    for (const SeatNum seatNum : Model().GameOrder) {
        const PlayerInfoPtr player = Model().GetPlayerInfo(seatNum);
        // The player's own hand is laid even when folded, and OpenMyCard then greys it; a folded
        // hand of another seat is left out.
        if (player && (seatNum == Model().MySeatNum || !player->Folded)) AddHandCard(seatNum);
    }
    OpenMyCard(false);
}

void CardManager::AddHandCard(SeatNum seatNum) {
    const PlayerInfoPtr player = Model().GetPlayerInfo(seatNum);
    const auto position = Model().SeatPos.find(seatNum);
    if (!player || position == Model().SeatPos.end()) return;
    const SeatInfo* place = TableLayout::Instance()->PlaceOf(seatNum);
    if (!place) {
        return Debug::LogFormat("CardManager AddHandCard seatNum: {0} seatPosKey: {1} handPos is null", seatNum,
                                position->second);
    }
    LayHand(seatNum, *place->dealPos(), {});
    if (player->ShowOpenCard) OpenHand(seatNum);
}

void CardManager::AddHandCard(SeatNum seatNum, bool openCard) {
    const PlayerInfoPtr player = Model().GetPlayerInfo(seatNum);
    if (!player || !Model().IsInGameOrder(seatNum)) return;
    if (player->Folded && seatNum != Model().MySeatNum) return;
    // The deal is still to come.
    if (const GameState state = Model().GameState(); state >= GameState::NewRound && state <= GameState::DealHand)
        return;
    const auto position = Model().SeatPos.find(seatNum);
    if (position == Model().SeatPos.end()) return;
    const SeatInfo* place = TableLayout::Instance()->PlaceOf(seatNum);
    if (!place) {
        return Debug::LogFormat("CardManager public AddHandCard seatNum: {0} handPos is null seatPosKey: {1}", seatNum,
                                position->second);
    }
    // Anchors and codes are chosen together: an open hand lies at the open places with its codes,
    // a closed one at the deal places with none, which Set shows as backs.
    LayHand(seatNum, openCard ? *place->openPos() : *place->dealPos(), openCard ? player->HandCards : QStringList());
}

void CardManager::LayHand(SeatNum seatNum, const CardFan& anchors, const QStringList& codes) {
    RemoveHandCard(seatNum);
    Hand& hand = handCard_[seatNum];
    for (int i = 0; i < anchors.count(); ++i) {
        hand.push_back(CreateCard(anchors.At(i)));
        // The anchors set the number of cards; a code missing from the list comes out empty, and
        // that card shows its back.
        hand.back()->Set(codes.value(i));
    }
}

void CardManager::RemoveHandCard(SeatNum seatNum) {
    const auto entry = handCard_.extract(seatNum);
    if (!entry) return;
    // An opening is ended only if it holds these cards, so removing another seat leaves it up.
    if (CardOpen::Instance()->Holds(entry.mapped())) CardOpen::Instance()->Reset();
    ObjectPool::Instance()->Return(entry.mapped());
}

void CardManager::StartGame() {
    Debug::Log("CardManager StartGame");
    StartRoutine(OpeningDeal());
}

// The hands leave the deck together, so one sound does for all of them and Deal is told to stay
// silent. DealHandEnd is set once the flights have been started, not when they have landed.
Routine CardManager::OpeningDeal() {
    co_await Until([] { return Model().GameState() == GameState::DealHand; });
    Guarded([this] {
        for (const SeatNum seatNum : Model().GameOrder) DealHand(seatNum);
    });
    CommonUtil::PlaySound(CommonDefine::Sound::CardDeal);
    Debug::Log("DealingHandCard End");
    Model().SetGameState(GameState::DealHandEnd);
}

void CardManager::DealHand(SeatNum seatNum) {
    const TableLayout& layout = *TableLayout::Instance();
    if (!Model().SeatPos.contains(seatNum) || !Model().GetPlayerInfo(seatNum)) return;
    const SeatInfo* place = layout.PlaceOf(seatNum);
    if (!place) return Debug::LogErrorFormat("CardManager null == handPos me: {0}", seatNum == Model().MySeatNum);

    // Runs when the last of the player's own cards lands. With the flag lowered, codes that come
    // later are opened by DealPrivate.
    const Action openMine = [this] {
        dealingMyCards_ = false;
        OpenMyCard(DataPool::GameSettingInfo::Instance().IsCardOpenManually() && !Model().ForceSendBet);
    };
    RemoveHandCard(seatNum);
    // Or-ed, because a seat dealt later must not clear what the player's own has set.
    dealingMyCards_ |= place->mine();
    const CardFan& anchors = *place->dealPos();
    for (int i = 0; i < anchors.count(); ++i) {
        // The card flies without a code, which it gets when it is opened. With two anchors only
        // card 1 of the player's hand carries the action, so the hand is opened once.
        Card* card = handCard_[seatNum].emplace_back(CreateCard(layout.deckPos));
        card->Deal({}, anchors.At(i), 0, false, place->mine() && i == anchors.count() - 1 ? openMine : Action());
    }
}

void CardManager::DealPrivate() {
    Debug::LogFormat("CardManager DealPrivate {0}", Model().GameState());
    // While the cards fly, their landing opens them. If they landed before the codes came,
    // OpenMyCard found none and gave up, and this call makes up for it.
    if (!Model().OpenMyCard && !dealingMyCards_) OpenMyCard(false);
}

void CardManager::OpenMyCard(bool cardOpenManually) {
    HoldemDataManager& model = Model();
    const Hand hand = HandOf(model.MySeatNum);
    if (hand.empty()) return;
    QStringList codes = model.MyCard();
    if (codes.isEmpty()) codes = HoldemTableManager::Instance().MyCard.ValueOr(model.TID);
    // Returning before the flag is set lets DealPrivate try again.
    if (codes.isEmpty()) return Debug::LogFormat("OpenMyCard cardIndex is null: {0}", model.TID);

    model.OpenMyCard = true;
    const bool isOver = model.RecvEndGame || !model.PrizeList.empty();
    // The reveal by hand is skipped for Omaha, for a player who is away and once the hand is over;
    // the cards are then turned at once.
    if (cardOpenManually && !model.IsOmahaChannel() && !model.IsAway() && !isOver) {
        return CardOpen::Instance()->SetCard(hand);
    }
    for (int i = 0; i < std::ssize(hand); ++i) {
        hand[i]->Open(codes.value(i), CARD_ROTATE_DURATION);
        if (model.IsFolded()) hand[i]->SetGray();
    }
    AfterMyCardsOpened();
}

void CardManager::CompleteCardOpenManually() {
    const Hand hand = HandOf(Model().MySeatNum);
    for (int i = 0; i < std::ssize(hand); ++i) {
        const CardFan& anchors = *TableLayout::Instance()->PlaceOf(Model().MySeatNum)->dealPos();
        // The reveal may have been cut short before it turned them.
        hand[i]->SetIndex(Model().MyCard().value(i, hand[i]->Index()));
        // No turn here: the face is shown at once, and only the way back to the seat is animated.
        hand[i]->SetFront();
        hand[i]->ChangeParent(anchors.At(i), CARD_MOVE_DURATION);
    }
    AfterMyCardsOpened();
}

// Both ways of opening end here, the turn and the reveal by hand, so the table manager is told and
// the rank updated in one place.
void CardManager::AfterMyCardsOpened() {
    HoldemTableManager::Instance().OpenMyCard(Model().TID);
    // The model knows every hand's final rank by then, and the seats would show them before the cards are turned.
    const bool isShowdownDue = Model().RecvEndGame && !Model().IsGameEndFold();
    if (!Model().IsFolded() && !isShowdownDue) Model().UpdateMyHandRank();
}

void CardManager::OnUpdateBettingInfo(const PlayerInfoPtr& player) {
    if (player->Bet != Bet::Fold) return;
    const bool mine = player->SeatNum == Model().MySeatNum;
    if (mine) CardOpen::Instance()->CompleteMove();
    for (Card* card : HandOf(player->SeatNum)) card->Fold(mine);
    // Another seat's cards are flying to the deck and return themselves, so the entry is dropped
    // now; the player's greyed hand stays listed.
    if (!mine) handCard_.erase(player->SeatNum);
}

}  // namespace Corvane::Holdem

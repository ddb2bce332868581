/*
 * Runs the squeeze of the cards handed to it, standing in a peelable view for each table card.
 * Show fills the list of records, SqueezeStart releases the views and starts the timer, and every
 * view reports back through OnComplete. Once the last card is open they fly home and Close empties
 * the list. An empty list means that no squeeze is on, so late events find no record and do
 * nothing.
 */
#include "screens/baccarat/cards/card_open_manual_mode.h"

#include "data/fields.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/cards/baccarat_card.h"
#include "screens/baccarat/cards/card_open_manual.h"
#include "screens/baccarat/cards/card_score.h"

namespace Corvane::Baccarat {
namespace {

using CommonDefine::Sound;

// When this runs out, the gauge and its sound stop; no card is opened here.
constexpr double ManualOpen_TimeLimit = 15;

}  // namespace

void SqueezeCardInfo::ReturnCard() const {
    Debug::LogFormat("SqueezeCardInfo ReturnCard Card{0}", Index + 1);
    // The score is captured by value because Close drops the record while the card is still
    // flying. Two cards show 1 and then 2 open cards, a third card shows 3.
    Card->Animate(Card)
        .Sequence()
        .Append(Card->Move(ReturnPos, Card::SORTING_ORDER_NORMAL))
        .OnComplete([score = CardScore, openCards = Index + 1] { score->Show(openCards, true); });
}

void SqueezeCardInfo::ForceReturnCard() const {
    // Show made the card inactive, and it may not have been opened yet, so it is woken and laid
    // face up.
    Card->SetActive(true);
    Card->ForceMove(ReturnPos, true, Card::SORTING_ORDER_NORMAL);
    CardScore->Show(Index + 1, true);
}

void CardOpenManualMode::Start() {
    Hub().AddCallback("BCR_CARD_STAND_CHANGE", this, &CardOpenManualMode::OnCardStandChange);
}

CardOpenManual* CardOpenManualMode::ViewOf(const SqueezeCardInfo& record) const {
    return findChild<CardOpenManual*>(Format("squeeze{0}", record.Index + 1));
}

SqueezeCardInfo* CardOpenManualMode::RecordOf(CardIdx cardIdx) {
    for (SqueezeCardInfo& record : squeezeCardInfoList_) {
        if (side_->IdxOf(record.Index) == cardIdx) return &record;
    }
    return nullptr;
}

void CardOpenManualMode::Show(const Side& side, const std::vector<SqueezeCardInfo>& records) {
    CommonUtil::HideCurrentVisiblePopup();
    // The squeeze before may still be finishing.
    Close(true);
    side_ = &side;
    // A copy, so that IsOpen is tracked here; side_ is only a pointer, and the side must outlive
    // the squeeze.
    squeezeCardInfoList_ = records;
    sideName = side.Name;
    timeGauge = 1;
    isShown = true;
    for (const SqueezeCardInfo& record : records) {
        const CardIdx cardIdx = side.IdxOf(record.Index);
        record.Card->SetActive(false);
        ViewOf(record)->Show(cardIdx, record.Card->Index(), Model().IMLeader(side),
                             [this, cardIdx](bool flip) { OnComplete(cardIdx, flip); });
    }
}

void CardOpenManualMode::SqueezeStart() {
    // The table may have been laid out anew since Show, which empties the list.
    if (squeezeCardInfoList_.empty()) return;
    for (const SqueezeCardInfo& record : squeezeCardInfoList_) ViewOf(record)->SqueezeStart();
    const PlayerInfo* leader = Model().PlayerInfos.Find(side_->Leader);
    if (leader && !Model().IMLeader(*side_)) leaderName = leader->Name;

    StopTimer();
    timeGaugeTween_ = Animate(this).Number("timeGauge", 0, ManualOpen_TimeLimit).SetEase(Ease::Linear);
    timeGaugeTween_.OnComplete([this] { StopTimer(); }).OnUpdate([this] {
        // The gauge falls evenly from 1 to 0, so the sound begins after 7.5 of the 15 seconds and
        // is started again whenever it has run out.
        if (timeGauge() < 0.5 && !timerSound_.IsPlaying()) timerSound_ = CommonUtil::PlaySound(Sound::Timer);
    });
}

void CardOpenManualMode::StopTimer() {
    timeGaugeTween_.Kill();
    std::exchange(timerSound_, {}).Stop();
}

void CardOpenManualMode::Close(bool returnCards) {
    StopTimer();
    leaderName = QString();
    isShown = false;
    // The list is emptied before the cards are handled. Without `returnCards` they stay as they
    // are, for a caller that pools them or has already sent them flying.
    for (const SqueezeCardInfo& record : std::exchange(squeezeCardInfoList_, {})) {
        ViewOf(record)->Hide();
        if (returnCards) record.ForceReturnCard();
    }
}

void CardOpenManualMode::OnCardStandChange(const Json& pack) {
    const Fields info(pack.at("info"));
    const SqueezeCardInfo* record = RecordOf(info.Get<CardIdx>("card_idx"));
    if (!record || record->IsOpen) return;
    using Stand = NetCommon::BACCARRAT_CARD_STAND_TYPE;
    const bool vertical = info.Get<Stand>("stand_type") == Stand::vertical;
    ViewOf(*record)->Stand(vertical);
    // The hidden table card turns along, so that it reappears at the angle of its view.
    record->Card->setRotation(vertical ? 0 : CardOpenManual::kSideways);
}

void CardOpenManualMode::OnComplete(CardIdx cardIdx, bool flip) {
    SqueezeCardInfo* record = RecordOf(cardIdx);
    if (!record) return;
    Debug::LogFormat("CardOpenManualMode OnComplete cardIdx: {0} idx: {1} flip: {2}", cardIdx, record->Index, flip);
    record->IsOpen = true;
    record->Card->SetActive(true);
    CommonUtil::PlaySound(Sound::CardOpen);
    // A card opened by the button still shows its back and has to turn over; a peeled one has its
    // face uncovered already and just switches to it.
    if (flip) {
        record->Card->Flip(false, false).OnComplete([this] { ReturnCardsIfAllOpen(); });
    } else {
        record->Card->Open(false);
        ReturnCardsIfAllOpen();
    }
}

void CardOpenManualMode::ReturnCardsIfAllOpen() {
    // all_of holds for an empty list, so a flip that ends after Close needs the first test.
    if (squeezeCardInfoList_.empty() || !std::ranges::all_of(squeezeCardInfoList_, &SqueezeCardInfo::IsOpen)) return;
    for (const SqueezeCardInfo& record : squeezeCardInfoList_) record.ReturnCard();
    // The cards are on their way, and returning them here would kill those flights.
    Close(false);
}

}  // namespace Corvane::Baccarat

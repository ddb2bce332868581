/*
 * Maps seats to places on the screen. Awake collects the places once, Arrange picks and numbers
 * those for the table size, and PlaceOf then turns a seat into its place through the model's
 * SeatPos. Arrange has to run before PlaceOf can find anything.
 */
#include "screens/holdem/felt/table_layout.h"

#include "foundation/debug.h"
#include "screens/holdem/seats/seat_manager.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;

namespace {

std::vector<int> PosIndex(MaxPlayer maxPlayer) {
    switch (maxPlayer) {
        case MaxPlayer::Max_Two: return {0, 9};
        case MaxPlayer::Max_Five: return {0, 1, 3, 6, 8};
        // The order is that of the positions, not of the indices: at six seats position 4 is place
        // 9, the top.
        case MaxPlayer::Max_Six: return {0, 1, 3, 9, 6, 8};
        case MaxPlayer::Max_Seven: return {0, 1, 2, 4, 5, 7, 8};
        case MaxPlayer::Max_Nine: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    Debug::LogErrorFormat("TableLayout has no layout for {0} seats", ToNumber(maxPlayer));
    return {};
}

}  // namespace

CardFan::CardFan() {
    for (int i = 0; i < MAX_COMMUNITYCARD; ++i) anchors_.push_back(new QQuickItem(this));
    for (const auto changed : {&CardFan::countChanged, &CardFan::spacingChanged, &CardFan::tiltChanged}) {
        connect(this, changed, this, &CardFan::Spread);
    }
}

void CardFan::Spread() {
    for (int i = 0; i < std::ssize(anchors_); ++i) {
        // Offsets are centred on the row: with a count of 2 and a spacing of 40, the first two
        // anchors stand at -20 and 20. Anchors beyond the count continue to the right.
        const double fromMiddle = i - (count - 1) / 2.0;
        // On an arc, so that a tilted hand looks held.
        const double drop = fromMiddle * fromMiddle * spacing * qDegreesToRadians(tilt()) / 2;
        anchors_[i]->setPosition({fromMiddle * spacing, drop});
        anchors_[i]->setRotation(fromMiddle * tilt);
    }
}

void SeatInfo::OnClickSitDown() {
    SeatManager::Instance()->OnClickSitDown(static_cast<SeatNum>(seatNum()));
}

void TableLayout::Awake() {
    all_ = findChildren<SeatInfo*>();
}

void TableLayout::Arrange(MaxPlayer maxPlayer, int cardsInHand) {
    seatCount = ToNumber(maxPlayer);
    handSize = cardsInHand;
    inUse_.clear();
    // Zero marks a place as not in use, so numbers from a larger table do not linger.
    for (SeatInfo* place : all_) place->seatNum = 0;
    for (const int index : PosIndex(maxPlayer)) {
        inUse_.push_back(Find(index, false));
        inUse_.back()->seatNum = static_cast<int>(inUse_.size());
    }
}

SeatInfo* TableLayout::PlaceOf(SeatNum seatNum) const {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    const auto entry = model.SeatPos.find(seatNum);
    if (entry == model.SeatPos.end()) return nullptr;
    const int position = ToNumber(entry->second);
    // Positions count from 1, while inUse_ counts from 0.
    if (position < 1 || position > std::ssize(inUse_)) return nullptr;
    // The player's own seat has a separate place, whatever its position.
    return seatNum == model.MySeatNum ? Find(0, true) : inUse_[position - 1];
}

SeatInfo* TableLayout::Find(int seatIndex, bool mine) const {
    for (SeatInfo* place : all_) {
        if (place->seatIndex() == seatIndex && place->mine() == mine) return place;
    }
    throw std::out_of_range("The table has no such place");
}

}  // namespace Corvane::Holdem

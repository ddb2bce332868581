/*
 * Gives anything placed inside a tournament popup its view of that tournament: the channel, the
 * blinds now in force and chip amounts as text. Access to the tournament goes through Owner, which
 * climbs the visual tree to the popup, and the popup decides whether blinds come from the table
 * being played or from registry and catalog. Nothing is cached here, so each call asks afresh.
 */
#include "screens/tournament/detail/tournament_tab.h"

#include "data/catalog/in_app_product_info.h"
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "foundation/convert.h"
#include "foundation/terms.h"
#include "screens/tournament/detail/popup_tournament.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

using namespace DataPool;

// A tab may sit at any depth, but must already be parented into the popup when this is called;
// otherwise the search runs out and throws.
PopupTournament& TournamentTab::Owner() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* popup = qobject_cast<PopupTournament*>(item)) return *popup;
    }
    throw std::logic_error("A tournament tab stands outside its popup");
}

const TournamentChannel& TournamentTab::Tournament() const {
    return Owner().Tournament();
}

uint16_t TournamentTab::BlindLevel() const {
    if (Owner().IsAtItsTable()) return HoldemDataManager::Instance().BlindLevel;
    return ChannelInfo::Instance().GetCurrentBlindLevel(Tournament().MTTID);
}

// Level 0 has no catalog entry to ask for and gives 0, which BigBlindsText turns into "(-)".
int64_t TournamentTab::BigBlind() const {
    if (Owner().IsAtItsTable()) return HoldemDataManager::Instance().BigBlind;
    const uint16_t level = BlindLevel();
    return level == 0 ? 0 : InAppProductInfo::Instance().GetBlindBB(Tournament().BlindUpGroup, level);
}

// With 10,000 chips and a first big blind of 200, 10000 / 200 gives "10,000 (50BB)". A first big
// blind of 0 is caught before the division.
QString TournamentTab::StartChipText() const {
    const int64_t chips = Tournament().StartChip;
    const auto firstBB = static_cast<double>(InAppProductInfo::Instance().GetFirstBB(Tournament().BlindUpGroup));
    if (firstBB == 0) return ChipText(chips) + " (-)";
    return Format("{0} ({1}BB)", ChipText(chips), CommonUtil::RoundHalfToEven(static_cast<double>(chips) / firstBB));
}

bool TournamentTab::IsInLobby() {
    return MyInfo::Instance().Location() == CommonDefine::Location::Lobby;
}

QString TournamentTab::ChipText(int64_t chips) {
    return CommonUtil::GroupedNumber(chips);
}

QString TournamentTab::BigBlindsText(int64_t chips, int64_t bigBlind) {
    return Format("({0})", bigBlind > 0 ? CommonUtil::ConvertChipToBB(chips, bigBlind) : QString("-"));
}

void PopupTournamentChipType::Start() {
    text = CommonUtil::GetTranslationCommon(Tournament().IsGoldTournament() ? goldTransKey() : chipTransKey());
}

}  // namespace Corvane

/*
 * Decides when the gold buttons are enabled and what a click leads to. Refresh runs on enabling,
 * on a change of gold and, where a gold lobby exists, on a choice of game; it asks the virtual
 * CanAfford, which each button can narrow. Quick play joins the table found for it or falls back
 * on CreateGoldTable::Offer.
 */
#include "screens/lobby/gold/gold_buttons.h"

#include "data/channels/channel_info.h"
#include "data/lobby/gold_table_info.h"
#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"

namespace Corvane {
namespace {

using DataPool::ChannelInfo;
using DataPool::GoldTableInfo;
using DataPool::MyInfo;

constexpr int kMostTables = 100;
constexpr int kTooManyTablesTerm = 8;

std::vector<uint32_t> EnterableChannels() {
    return ChannelInfo::Instance().GetEnterableGoldCID(GoldLobby::SubType());
}

}  // namespace

void GoldButton::OnEnable() {
    MyInfo::Instance().OnGoldUpdated.AddWhileEnabled(this, &GoldButton::Refresh);
    if (GoldLobby* lobby = GoldLobby::Instance()) lobby->OnChangeGameType.AddWhileEnabled(this, &GoldButton::Refresh);
    Refresh();
}

void GoldButton::Refresh() {
    const int64_t gold = MyInfo::Instance().Gold();
    const bool canAfford = CanAfford(gold);
    // Without gold the button stays disabled even if the buy-in were 0.
    interactable = gold > 0 && canAfford;
}

bool GoldButton::CanAfford(int64_t gold) const {
    return gold >= ChannelInfo::Instance().GetChannelBuyin(GoldLobby::CID());
}

bool StartRight::CanAfford(int64_t gold) const {
    if (GoldLobby::IsGameTypeHoldem()) return GoldButton::CanAfford(gold);
    // Baccarat goes by the lower of the channel's two limits and also needs a channel that the
    // player may enter.
    const int64_t leastBet = ChannelInfo::Instance().GetChannelBuyinMinMax(GoldLobby::CID()).first;
    return gold >= leastBet && !EnterableChannels().empty();
}

void StartRight::OnClickButton() {
    if (MyInfo::Instance().Gold() <= 0) return;
    QString tid;
    const uint32_t cid = GoldTableInfo::Instance().GetStartRightTID(GoldLobby::GameType(), EnterableChannels(), tid);
    // A channel of 0 means that no table was found.
    cid != 0 ? join_.Begin(cid, tid) : CreateGoldTable::Offer();
}

bool CreateGoldTable::CanAfford(int64_t gold) const {
    const QString cid = GoldLobby::CID();
    Debug::LogFormat("OnGoldUpdated: {0} {1} {2}", ChannelInfo::Instance().GetChannelBuyin(cid), cid,
                     MyInfo::Instance().Location());
    return GoldButton::CanAfford(gold);
}

void CreateGoldTable::Offer(uint32_t cid) {
    // The table limit comes before the gold: at 100 tables the notice appears even for a player
    // without gold, who below that gets no popup.
    if (GoldTableInfo::Instance().GetTableCount(GoldLobby::GameType()) >= kMostTables) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationOutGame(kTooManyTablesTerm));
    } else if (MyInfo::Instance().Gold() > 0) {
        const char* popup = GoldLobby::IsGameTypeHoldem() ? "PopupCreateFreeRingTable" : "PopupCreateBaccaratTable";
        CommonUtil::ShowPopupWith(popup, {{"selectCID", cid}});
    }
}

}  // namespace Corvane

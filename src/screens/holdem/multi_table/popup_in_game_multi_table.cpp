#include "screens/holdem/multi_table/popup_in_game_multi_table.h"

#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using SubType = NetCommon::HOLDEM_SUB_TYPE;

struct Tab {
    SubType subType;
    const char* term;
};

const std::vector<Tab>& TabsOf(bool gold) {
    static const std::vector<Tab> goldTabs{{SubType::free_ring, "Common/HOLDEM"},
                                           {SubType::gold_tournament, "Common/TOURNAMENT"}};
    static const std::vector<Tab> chipTabs{{SubType::ring, "Common/HOLDEM"},
                                           {SubType::omahaRing, "Common/OMAHA"},
                                           {SubType::sitGo, "Holdem/SitGo"},
                                           {SubType::tournament, "Common/TOURNAMENT"}};
    return gold ? goldTabs : chipTabs;
}

/// The first tab for a sub type that has none on that side.
int TabOf(SubType subType, bool gold) {
    const auto& tabs = TabsOf(gold);
    const auto found = std::ranges::find(tabs, subType, &Tab::subType);
    return found == tabs.end() ? 0 : int(found - tabs.begin());
}

}  // namespace

void PopupInGameMultiTable::Awake() {
    VantorCallback& game = SequenceGame::Instance().Callback();
    for (const char* joined : {"OnJoinTable", "OnFriendGameJoin"}) {
        game.AddCallback(joined, this, [] { GameManager::Instance().MoveTable(); });
    }
    game.AddCallback("OnSitGoJoinTable", this, [](const Json& seated) {
        if (CommonUtil::ConvertTo<bool>(seated)) {
            CommonUtil::HideCurrentVisiblePopup("PopupLoading");
        } else {
            GameManager::Instance().MoveTable(QString(Model().TID));
        }
    });

    goldSubTypeTab_ = TabOf(Model().SubType, true);
    chipSubTypeTab_ = TabOf(Model().SubType, false);
    Set(Model().SubType > SubType::friend_);
}

void PopupInGameMultiTable::Set(bool gold) {
    showGoldTab = gold;
    QStringList terms;
    for (const Tab& tab : TabsOf(gold)) terms.append(tab.term);
    tabTerms = terms;
    OnToggleOnSubTypeTab(gold ? goldSubTypeTab_ : chipSubTypeTab_);
}

void PopupInGameMultiTable::OnToggleOnSubTypeTab(int index) {
    const SubType listed = TabsOf(showGoldTab).at(index).subType;
    (showGoldTab ? goldSubTypeTab_ : chipSubTypeTab_) = index;
    currentTab = index;
    showGoldTables = listed == SubType::free_ring;
    if (!showGoldTables) subType = ToNumber(listed);
}

}  // namespace Corvane::Holdem

/*
 * Chooses which lobby list the player sees when adding a table, and moves the screen once a join
 * is confirmed. Opening it derives a starting tab for each side from the sub type of the table on
 * screen. Switching sides rebuilds the strip and restores that side's tab, and each tab choice
 * sets the properties that decide which list is shown.
 */
#include "screens/holdem/multi_table/popup_in_game_multi_table.h"

#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using SubType = NetCommon::HOLDEM_SUB_TYPE;

/// The friend tables' page has no tab in the strip: the popup opens on it at a friend table.
constexpr int kFriendTab = -1;

struct Tab {
    SubType subType;
    const char* term;
};

// A tab's index is its position in these lists, so reordering them changes what an index means.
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
    // Each side has its own friend sub type, so a friend table opens the friend page on its own
    // side only.
    if (subType == (gold ? SubType::free_friend : SubType::friend_)) return kFriendTab;
    const auto& tabs = TabsOf(gold);
    const auto found = std::ranges::find(tabs, subType, &Tab::subType);
    // For example, omahaRing gives 1 on the chip side and, having no tab there, 0 on the gold
    // side.
    return found == tabs.end() ? 0 : int(found - tabs.begin());
}

}  // namespace

void PopupInGameMultiTable::Awake() {
    VantorCallback& game = SequenceGame::Instance().Callback();
    for (const char* joined : {"OnJoinTable", "OnFriendGameJoin"}) {
        game.AddCallback(joined, this, [] { GameManager::Instance().MoveTable(); });
    }
    game.AddCallback("OnSitGoJoinTable", this, [](const Json& seated) {
        // True only takes the loading popup away; false loads the table on screen again.
        if (CommonUtil::ConvertTo<bool>(seated)) {
            CommonUtil::HideCurrentVisiblePopup("PopupLoading");
        } else {
            GameManager::Instance().MoveTable(QString(Model().TID));
        }
    });

    // Both sides are worked out before Set, which reads the remembered tab.
    goldSubTypeTab_ = TabOf(Model().SubType, true);
    chipSubTypeTab_ = TabOf(Model().SubType, false);
    // Relies on the order of the enum: the sub types after friend_ count as gold.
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
    (showGoldTab ? goldSubTypeTab_ : chipSubTypeTab_) = index;
    currentTab = index;
    // kFriendTab has to be caught first, since at(-1) would throw.
    const SubType listed = index == kFriendTab ? SubType::friend_ : TabsOf(showGoldTab).at(index).subType;
    const bool isByChannel = listed != SubType::free_ring && listed != SubType::friend_;
    // The friend page and gold ring games leave the last channel sub type in place.
    if (isByChannel) subType = ToNumber(listed);
    showChannels = isByChannel;
    showGoldTables = listed == SubType::free_ring;
    showFriendTables = listed == SubType::friend_;
}

}  // namespace Corvane::Holdem

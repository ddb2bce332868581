/*
 * Builds the row of tournament tabs from the template's tab sets and keeps the chosen key valid.
 * Enabling the component and a template update run the same rebuild: the sets are filtered by the
 * lobby's current tab, turned into models and handed to the list, keyed by set ID. A choice stores
 * its key and has TournamentListViewOption announce the tournaments. Pictures arrive on their own,
 * and a finished tab picture redraws the rows.
 */
#include "screens/lobby/channels/tournament_tab_list_adapter.h"

#include "data/lobby/lobby_state.h"
#include "data/tournament/tournament_template_info.h"
#include "foundation/terms.h"
#include "screens/lobby/channels/tournament_list_view_option.h"

namespace Corvane {
namespace {

using DataPool::TournamentTemplateInfo;

/// A tab shows either a term or a picture.
struct TournamentTabItemModel {
    QString tabText;
    uint16_t tabSetID;
    QString tabSetImg;
};

// A set meant for one lobby is hidden only on the other's tab; under any further current tab,
// CheckSkinSetID alone decides.
bool BelongsOnCurrentTab(const DataPool::TABSetListInfo& set) {
    using enum NetCommon::HOLDEM_SUB_TYPE;
    const auto tab = DataPool::LobbyState::Instance().CurrentTab;
    if (tab == tournament && set.IsOnlyVisibleOnGold()) return false;
    if (tab == gold_tournament && set.IsOnlyVisibleOnChip()) return false;
    return set.CheckSkinSetID();
}

std::vector<TournamentTabItemModel> TabsOfTemplate() {
    std::vector<TournamentTabItemModel> tabs{{"Common/TOURNAMENT", 0, {}}};
    const auto sets = TournamentTemplateInfo::Instance().TabSetList();
    // The first set is skipped because it goes last, under a term. If sets A, B and C all pass,
    // the order is all, B, C, A; A is added without the check.
    for (const auto& set : sets | std::views::drop(1)) {
        if (BelongsOnCurrentTab(set)) tabs.push_back({{}, set.TabSetID, set.TABSetImg});
    }
    // The first set holds whatever has no tab of its own.
    if (!sets.empty()) tabs.push_back({"OutGame/41", sets.front().TabSetID, {}});
    return tabs;
}

QString KeyOf(const TournamentTabItemModel& tab) {
    return QString::number(tab.tabSetID);
}

QVariantMap RowOf(const TournamentTabItemModel& tab) {
    // Null gives the row an empty picture.
    const auto* picture =
        ImgDownloadManager::Instance().Get(ImgDownloadManager::Type::TournamentTab, KeyOf(tab), tab.tabSetImg);
    return {{"term", tab.tabText}, {"picture", picture ? picture->Sprite : QString()}};
}

}  // namespace

void TournamentTabListAdapter::Awake() {
    TournamentTemplateInfo::Instance().OnUpdateTemplateInfo.Add(this, &TournamentTabListAdapter::RetrieveDataAndUpdate);
    ImgDownloadManager::Instance().OnDownloadComplete.Add(this, &TournamentTabListAdapter::OnDownloadComplete);
}

void TournamentTabListAdapter::RetrieveDataAndUpdate() {
    const auto models = TabsOfTemplate();
    for (const auto& tab : models) {
        Debug::LogFormat("TournamentTabListAdapter TournamentTab SetData tabText: {0} tabSetID: {1} tabSetImg: {2}",
                         tab.tabText.isEmpty() ? QString() : CommonUtil::GetTranslation(tab.tabText), tab.tabSetID,
                         tab.tabSetImg);
    }
    tabs.SetItems(models, KeyOf, RowOf);
    // A rebuild may have dropped the chosen tab. Key "0" is in every rebuilt list, so the scroll
    // below has a row to find.
    if (!tabs.Keys().contains(tabSetID())) tabSetID = "0";
    tabs.ScrollTo(static_cast<int>(tabs.Keys().indexOf(tabSetID())));
}

void TournamentTabListAdapter::Choose(const QString& id) {
    tabSetID = id;
    TournamentListViewOption::Instance()->UpdateTournamentListView();
}

void TournamentTabListAdapter::OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture) {
    Debug::LogFormat(
        "TournamentTabListAdapter OnDownloadComplete info.Type: {0} info.PrimaryKey: {1} info.FileName: {2}",
        picture.Type, picture.PrimaryKey, picture.FileName);
    if (picture.Type == ImgDownloadManager::Type::TournamentTab) tabs.Redraw();
}

}  // namespace Corvane

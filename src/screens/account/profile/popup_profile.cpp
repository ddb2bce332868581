/*
 * Asks the server for one player's profile and shows it, along with the free actions. Start sends
 * the request, the reply fills gameInfos_ with one GameStats per sub type, and Refresh then sets
 * the flags that depend on the current table. ShowStats picks one entry of that map, both for the
 * first view and for a tab click. It shows nothing while isPublicProfile is false, so that flag
 * has to be settled first.
 */
#include "screens/account/profile/popup_profile.h"

#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/texts/money_text.h"
#include "flow/replies.h"
#include "foundation/popups.h"
#include "platform/pictures.h"
#include "protocol/messages/common.h"
#include "protocol/messages/shop.h"
#include "screens/table/chat/chat_black_list.h"
#include "tables/baccarat/baccarat_data_manager.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using DataPool::ChatBlackList;
using DataPool::MyInfo;
using NetCommon::PROPERTY_TYPE;

constexpr int Max_Free = 5;

// A type without an entry counts as zero tickets, so callers need no check of their own.
int32_t FreeItemCount(int actionID) {
    const auto& counts = DataPool::MyItemInfo::Instance().FreeActionTicket;
    const auto held = counts.find(static_cast<PROPERTY_TYPE>(actionID));
    return held != counts.end() ? held->second : 0;
}

}  // namespace

void PopupProfile::Start() {
    if (userKey().isEmpty()) return Hide();
    isMine = userKey() == MyInfo::Instance().UserKey;
    ShowActions();
    CommonUtil::ShowLoading();
    COMMON::UserProfile::Instance().AddRecvListener(this, &PopupProfile::OnUserProfile);
    COMMON::UserProfile::Instance().Send(userKey);
}

void PopupProfile::ShowActions() {
    QList<QVariantMap> rows;
    // Walks the numeric range between the two enumerators, both included. With two tickets held, a
    // row reads "2/5" and is usable.
    for (int id = ToNumber(PROPERTY_TYPE::free_action_dung); id <= ToNumber(PROPERTY_TYPE::free_action_hen); ++id) {
        const int32_t count = FreeItemCount(id);
        rows.append({{"id", id}, {"label", Format("{0}/{1}", count, Max_Free)}, {"usable", count > 0}});
    }
    actions.SetRows(rows);
}

void PopupProfile::OnUserProfile(const Json& reply) {
    CommonUtil::HideLoading();
    gameInfos_.clear();
    // After a refusal the map stays empty, but Refresh still runs, so the popup counts as loaded
    // and has no statistics.
    if (!IsRefused(reply)) ReadProfile(reply.at("data"));
    Refresh();
}

void PopupProfile::ReadProfile(const Json& data) {
    const Json& main = data.at("main");
    userKey = FieldOf<QString>(main, "userkey");
    nick = FieldOf<QString>(main, "nick");
    gold = CommonUtil::ConvertChipToString(FieldOf<int64_t>(main, "gold"));
    isPublicProfile = isMine || FieldOf<bool>(main, "isPublicProfile");
    for (const char* list : {"ring", "tmt", "gold"}) {
        for (const Json& record : Optional(data, list)) {
            const GameStats info(record);
            // The first record of a sub type wins; a later one with the same SubType is dropped,
            // even if it comes from another list.
            gameInfos_.try_emplace(info.SubType, info);
        }
    }
}

void PopupProfile::Refresh() {
    const bool inGame = MyInfo::Instance().IsInGame();
    canChangeAvatar = isMine && !inGame;
    isTableMate = inGame && !isMine;
    muted = ChatBlackList::Instance().IsBlackListed(userKey);

    // Stays in force outside a game and at a baccarat table, which has no hold'em sub type to
    // offer.
    SubType subType = SubType::free_ring;
    if (inGame && TableFocus::Current().IsGameTypeHoldem()) {
        const auto& table = HoldemDataManager::Instance();
        // Has to happen before ShowStats below, which would otherwise stop at a private profile.
        if (table.IsFriendMatch()) isPublicProfile = true;
        disableAction = table.IsObserver();
        subType = table.SubType;
    } else if (inGame) {
        disableAction = !BaccaratDataManager::Instance().IsSitTable();
    }
    ShowStats(subType);
    isLoaded = true;
}

void PopupProfile::OnClickTab(bool holdem) {
    ShowStats(holdem ? SubType::free_ring : SubType::gold_tournament);
}

void PopupProfile::ShowStats(SubType subType) {
    goldHoldemTab = subType == SubType::free_ring;
    isRingKind = GameStats::IsRingKind(subType);
    // Cleared first, so that an early return leaves the page empty rather than showing the figures
    // of the previous tab.
    stats = QVariantMap();
    bestCards = QStringList();
    const auto info = gameInfos_.find(subType);
    if (!isPublicProfile || info == gameInfos_.end() || !info->second.HasPlayed()) return;

    stats = info->second.Texts();
    QStringList faces;
    for (const QString& card : info->second.BestHandCards) {
        if (const QString face = "CardB_" + card; Pictures::Instance().Has(face)) faces.append(face);
    }
    bestCards = faces;
}

void PopupProfile::OnClickChangeAvatar() const {
    CommonUtil::ShowPopup("PopupAvatar");
}

void PopupProfile::SetMuted(bool on) {
    muted = on;
    on ? ChatBlackList::Instance().Add(userKey) : ChatBlackList::Instance().Remove(userKey);
}

void PopupProfile::OnClickAction(int actionID) {
    // The rows are built once in Start, so the count is read afresh at the click.
    if (FreeItemCount(actionID) <= 0) return;
    SHOP::BuyAction::Instance().Send(true, static_cast<PROPERTY_TYPE>(actionID), nick);
    Hide();
}

}  // namespace Corvane

/*
 * Puts up the shared popups from pool data and decides what happens when they are answered or
 * closed. A popup is fetched by name with its labels, given its pictures or button actions, and
 * shown last. Work that must wait until a popup has gone is hung on its OnHideFinished event
 * instead of running at the click. The ShowPopupReceive overloads feed one another: a product
 * becomes an amount and a kind, an amount becomes text, and the text version builds the popup.
 */
#include "data/popups.h"

#include "data/catalog/in_app_product_info.h"
#include "data/channels/channel_info.h"
#include "data/lobby/announce_info.h"
#include "data/player/membership_info.h"
#include "data/texts/money_text.h"
#include "engine/popup_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/desktop.h"
#include "protocol/messages/common.h"
#include "protocol/messages/tournament.h"

namespace Corvane::CommonUtil {
namespace {

using CommonDefine::RecvType;
using Announce = DataPool::AnnounceInfo::Announce;

QString ReceivedText(RecvType type) {
    switch (type) {
        case RecvType::Chip: return GetTranslationCommon(9);
        case RecvType::Gold: return GetTranslationCommon(8);
        case RecvType::Ticket: return GetTranslationCommon(10);
        case RecvType::ChipGold: return "받으셨습니다.";
    }
    // Reached only by a value that is none of the four cases; the popup then shows an empty second
    // label.
    return {};
}

void HideRewardSource() {
    const QStringList sources{"PopupWeeklyBonus", "PopupDailyWheel", "PopupMegaWheel"};
    // Only the current queued popup is looked at, and there may be none. A popup with another name
    // stays open.
    Popup* queued = PopupManager::Instance().CurrentQueuedPopup();
    if (queued && sources.contains(queued->popupName())) queued->Hide();
}

/// The button hides the popup; `action` follows once it has gone.
void HideThen(Popup* popup, Action action) {
    // The action is added before the hide starts, so it cannot miss the event even if the hide
    // finishes at once.
    popup->OnHideFinished.Add(popup, std::move(action));
    popup->Hide();
}

void ReopenAnnounceList() {
    // The list is requested anew before its popup opens; nothing here waits for the reply.
    COMMON::AnnounceList::Instance().Send(0);
    ShowPopup("PopupAnnounce");
}

void FollowLink(const Announce& announce) {
    if (announce.IsTypeWeb()) {
        Desktop::OpenInBrowser(announce.LinkAddr);
    } else {
        // A link that is not a web address is copied for the player to use elsewhere, and the
        // toast is the only visible sign of it.
        ShowToast(GetTranslationCommon(17));
        Desktop::CopyToClipboard(announce.LinkAddr);
    }
}

}  // namespace

void ShowPopupReceive(const QString& recvValueMsg, RecvType recvType, Action callback) {
    // Kinds are tested as bits, so a value that carries the bits of both chips and gold fills both
    // pictures.
    const auto includes = [recvType](RecvType kind) { return (ToNumber(recvType) & ToNumber(kind)) != 0; };
    Popup* popup = GetPopup("PopupReceive", {{"labels", QStringList{recvValueMsg, ReceivedText(recvType)}}});
    // Both slots are set on each call, with an empty name for a kind that is absent, so neither
    // depends on what it held before.
    popup->SetPicture(0, includes(RecvType::Chip) ? "in_chips_100" : "");
    popup->SetPicture(1, includes(RecvType::Gold) ? "In_Gold_100" : "");
    popup->OnHideFinished.Add(popup, [callback] {
        // The bonus or wheel is told to hide before the callback runs, so a popup opened by the
        // callback is not the one examined here.
        HideRewardSource();
        if (callback) callback();
    });
    popup->Show();
}

void ShowPopupReceive(int64_t amount, RecvType recvType, Action callback) {
    ShowPopupReceive(ConvertChipToString(amount), recvType, std::move(callback));
}

void ShowPopupReceive(const QString& product_uid, Action callback) {
    const auto* product = DataPool::InAppProductInfo::Instance().ProductDefines.Find(product_uid);
    if (!product) {
        Debug::LogErrorFormat("ShowPopupReceive: the catalog has no product {0}", product_uid);
        // No popup will hide in this branch, so the callback is run directly; a caller that
        // continues in it would otherwise be stuck.
        if (callback) callback();
        return;
    }
    // There are just two outcomes: a product whose item is not gold is announced as chips.
    const bool isGold = ConvertTo<NetCommon::PROPERTY_TYPE>(product->ItemID) == NetCommon::PROPERTY_TYPE::gold;
    ShowPopupReceive(static_cast<int64_t>(product->Count), isGold ? RecvType::Gold : RecvType::Chip,
                     std::move(callback));
}

void ShowTournamentEnterPopup(uint32_t mttID, bool addQueue, Action leave) {
    // Captures copies, because it runs after this function has returned.
    const Action enter = [mttID, leave] {
        ShowLoading();
        if (leave) return leave();
        // The re-entry number is looked up when the player agrees, not when the popup opens, so a
        // change in between is taken into account.
        TOURNAMENT::TournamentEnter::Instance().Send(mttID, DataPool::ChannelInfo::Instance().GetMTTReEntrySeq(mttID));
    };
    Popup* popup = GetPopup("PopupTwoButton", {{"labels", QStringList{GetTranslationCommon(11)}}});
    popup->buttonLabels = {GetTranslationCommon(12), GetTranslationCommon(13)};
    popup->SetButtonAction(1, [popup, enter] { HideThen(popup, enter); });
    popup->Show(addQueue);
}

void ShowPopupAnnounceDetail(uint32_t id) {
    Announce announce;
    if (DataPool::AnnounceInfo::Instance().IsAnnounceContentsEmpty(id, announce)) {
        return COMMON::AnnounceDetail::Instance().Send(id);
    }

    const QStringList labels{announce.Title, announce.RegTime.toString("yyyy-MM-dd HH:mm"), announce.Content};
    Popup* popup = GetPopup("PopupAnnounceDetail", {{"labels", labels}});
    // A link button without a label is not shown.
    const QString linkLabel = announce.IsTypeExist() ? GetTranslationCommon(announce.IsTypeWeb() ? 15 : 16) : "";
    // Button 0 leads back to the list. If the list is visible, hiding the detail is enough;
    // otherwise it is requested and opened once the detail has gone. Visibility is checked at the
    // click, since it can change while the detail is open.
    popup->buttonLabels = {GetTranslationOutGame(176), linkLabel};
    popup->SetButtonAction(
        0, [popup] { GetVisiblePopup("PopupAnnounce") ? popup->Hide() : HideThen(popup, ReopenAnnounceList); });
    // Following the link leaves the detail open. The notice is captured by value because the local
    // one is gone by then.
    popup->SetButtonAction(1, [announce] { FollowLink(announce); });
    popup->Show(false, true);
}

void ShowPopupLimitNotice(DateTime targetTime, bool typeDate) {
    Popup* popup = GetPopup("PopupLimitNotice", {{"targetTime", ToUtc(targetTime)}, {"isPopupTypeDate", typeDate}});
    // The logout is raised only after the notice has closed, so the player can read it first.
    if (typeDate)
        popup->OnHideFinished.Add(popup, [] { DataPool::MembershipInfo::Instance().OnLogoutRequested.Raise(); });
    popup->Show();
}

}  // namespace Corvane::CommonUtil

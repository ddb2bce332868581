/*
 * Shows either the channels played or the favorite hands, with `like` telling which. Switching
 * sends a request, and the reply arrives through HandRecordManager's callbacks, where it is
 * dropped if the other list is now on show. The expiry times of the accepted list are kept in
 * expiries_, and a repeating timer redraws the rows when one of them passes.
 */
#include "screens/history/popup_hand_record.h"

#include "data/server_info.h"
#include "flow/records/hand_record_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/record.h"
#include "screens/history/hand_sheet.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;

constexpr int kExpiredTerm = 34;
constexpr int kDeleteQuestionTerm = 25;

// Gives a translation key, not text to show. Sub types without a case of their own take the
// Hold'em key.
QString KindTerm(NetCommon::HOLDEM_SUB_TYPE subType) {
    switch (subType) {
        using enum NetCommon::HOLDEM_SUB_TYPE;
        case omahaRing:
        case gold_omahaRing:
        case gold_omahaAOF: return "Common/OMAHA";
        case sitGo: return "History/SitGo";
        case tournament:
        case gold_tournament: return "Common/TOURNAMENT";
        default: return "Common/HOLDEM";
    }
}

template <class Record>
QVariantMap TimedRow(const Record& record) {
    // Decided when the row is built, so a row made shortly before its expiry goes out of date by
    // itself; ShowTime is there to catch that.
    const bool expired = !record.IsWithin(Record::kKeptFor);
    return {{"expired", expired},
            {"time", expired ? GetTranslationCommon(kExpiredTerm) : HandTimeText(record.UpdatedAt)}};
}

QVariantMap ChannelRow(const ChannelHandInfo& channel) {
    QVariantMap row = TimedRow(channel);
    row.insert({{"title", channel.Title},
                {"kind", CommonUtil::GetTranslation(KindTerm(channel.SubType))},
                {"isTournament", NetCommon::IsTournament(channel.SubType)},
                {"grade", channel.Grade()}});
    return row;
}

QVariantMap FavoriteRow(const FavoriteHandInfo& hand) {
    // Final chips less starting chips: 800 after 1000 gives -200, which dims the cards and marks a
    // loss. A fold dims the cards too, but is no loss if the result is 0.
    const int64_t result = CommonUtil::SubtractAmounts(hand.ResultChip, hand.OriginChip);
    QVariantList cards;
    for (const QString& code : hand.ResultCards) cards.append(HandSheet::Card(code, result < 0 || hand.IsFold));
    QVariantMap row = TimedRow(hand);
    row.insert({{"cards", cards}, {"money", HandAmountText(result, hand.IsTournament, true)}, {"isLoss", result < 0}});
    return row;
}

}  // namespace

void PopupHandRecord::Start() {
    HandRecordManager& records = HandRecordManager::Instance();
    records.onUpdateChannelHandList.Add(this, &PopupHandRecord::ShowChannels);
    records.onUpdateFavoriteHandList.Add(this, &PopupHandRecord::ShowFavorites);
    InvokeRepeating("ShowTime", 1, 1, [this] { ShowTime(); });
    // Comes after the callbacks are added, so that the reply to this first request finds its
    // listener.
    OnLikeValueChanged(false);
}

void PopupHandRecord::OnLikeValueChanged(bool value) {
    like = value;
    if (value) {
        HandRecordManager::Instance().HandUserFavoriteList();
    } else {
        RECORD::HandUserSummary::Instance().Send();
    }
}

void PopupHandRecord::ShowChannels(const std::vector<ChannelHandInfo>& list) {
    // The reply may come after the user has switched. Taking it would also replace the expiry
    // times of the list on show with those of the hidden one.
    if (like) return;
    hasSummary = true;
    channels.SetItems(list, &ChannelHandInfo::CUID, ChannelRow);
    WatchExpiry(list);
}

void PopupHandRecord::ShowFavorites(const std::vector<FavoriteHandInfo>& list) {
    if (!like) return;
    favorites.SetItems(list, &FavoriteHandInfo::GameId, FavoriteRow);
    WatchExpiry(list);
}

template <class Record>
void PopupHandRecord::WatchExpiry(const std::vector<Record>& list) {
    // Replaced rather than added to, so times from an earlier list cannot cause redraws. Records
    // already expired go in as well, and the next tick removes them with one redraw.
    expiries_.clear();
    for (const Record& record : list) expiries_.push_back(record.UpdatedAt + Record::kKeptFor);
}

void PopupHandRecord::ShowTime() {
    const DateTime now = DataPool::ServerInfo::Instance().ServerTimeNow();
    // Erasing is also the test: each expiry is found once and then gone, so ticks on which nothing
    // expires stop here.
    if (std::erase_if(expiries_, [now](DateTime expiry) { return expiry <= now; }) == 0) return;
    channels.Redraw();
    favorites.Redraw();
}

void PopupHandRecord::OnClickChannel(const QString& cuid) const {
    CommonUtil::ShowPopupWith("PopupHandDetail", {{"cuid", cuid}});
}

void PopupHandRecord::OnClickShowDetailButton(const QString& gameid) const {
    // Passing only the gameid makes the sheet show this single hand, whereas a cuid makes it page
    // through a channel.
    CommonUtil::ShowPopupWith("PopupHandDetail", {{"gameid", gameid}});
}

// The deletion waits for the confirm button, after this method has returned, so the lambda holds
// its own copy of gameid; a captured reference could dangle by then.
void PopupHandRecord::OnClickDelete(const QString& gameid) const {
    CommonUtil::ShowPopupTwoButton(CommonUtil::GetTranslationOutGame(kDeleteQuestionTerm),
                                   GetTranslationCommon("CANCEL"), GetTranslationCommon("CONFIRM"), {},
                                   [gameid] { HandRecordManager::Instance().HandUserFavoriteDel(gameid); });
}

}  // namespace Corvane

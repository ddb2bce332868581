/*
 * Builds the rows of the hand history from single records of a reply and supplies the texts they
 * show. A constructor wraps its record in Fields and copies the keys into members; a channel then
 * asks ChannelInfo for its title once, so later changes there do not reach a finished row. A
 * favourite arrives as text, which is decoded for its fields and also kept untouched. Rows with a
 * time share IsWithin, which measures age by the server's clock, not the device's.
 */
#include "flow/records/hand_records.h"

#include <QLocale>

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/server_info.h"
#include "data/texts/money_text.h"
#include "foundation/debug.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertChipToString;
using NetCommon::HOLDEM_SUB_TYPE;

// Writing and reading both pair this pattern with the C locale, so month names stay English in any
// device language. Changing it would send favourites already stored to the fallback conversion.
constexpr char kTimeFormat[] = "MMM dd ,yyyy HH:mm:ss";

/// A server may hand a favourite back as the client wrote it, or with a time of its own.
DateTime ReadFavoriteTime(const QString& text) {
    // The pattern names no time zone, so the result counts as local time, which is what
    // HandTimeText wrote.
    const QDateTime written = QLocale::c().toDateTime(text, kTimeFormat);
    return written.isValid() ? FromQt(written) : CommonUtil::ConvertTo<DateTime>(text);
}

QString TitleOf(const ChannelHandInfo& channel) {
    const auto& channels = DataPool::ChannelInfo::Instance();
    // A tournament of either kind is no blinds channel: its blinds would read $0/$0.
    if (!NetCommon::IsTournament(channel.SubType)) {
        return ConvertChipToString(channels.GetHoldemChannelSB(channel.CUID)) + '/' +
               ConvertChipToString(channels.GetHoldemChannelBB(channel.CUID));
    }
    if (const QString title = channels.GetMTTTitle(channel.CUID); !title.isEmpty()) return title;
    return channel.Buyin <= 0 ? "Freeroll" : Format("Buyin {0} Tournament", ConvertChipToString(channel.Buyin));
}

}  // namespace

QString HandTimeText(DateTime time) {
    return QLocale::c().toString(ToLocal(time), kTimeFormat);
}

QString HandAmountText(int64_t amount, bool isTournament, bool plusSign) {
    return ConvertChipToString(amount, isTournament, !isTournament, plusSign);
}

QStringList ReadCards(const Json& value) {
    QStringList cards;
    for (const std::string& code : Embedded(value).get<std::vector<std::string>>()) {
        cards.append(QString::fromStdString(code));
    }
    return cards;
}

bool HandRecordListItemModel::IsWithin(TimeSpan keptFor) const {
    // The comparison is strict: a favourite kept for 7 days is out once it is exactly 7 days old.
    // A row whose time was never set counts as long expired.
    return UpdatedAt + keptFor > DataPool::ServerInfo::Instance().ServerTimeNow();
}

ChannelHandInfo::ChannelHandInfo(const Json& record) {
    const Fields fields(record);
    fields.Read("lastUpdate", UpdatedAt);
    Debug::Log(HandTimeText(UpdatedAt));
    fields.Read("cuid", CUID);
    fields.Read("sub_type", SubType);
    fields.Read("buyin", Buyin);
    // Without the key SortType stays 0, which Grade clamps to the lowest grade.
    fields.ReadIfPresent("sort_type", SortType);
    // Must come last, because TitleOf reads CUID, SubType and Buyin from this half-built object.
    Title = TitleOf(*this);
}

int ChannelHandInfo::Grade() const {
    // The last digit of a channel's id is its stake step.
    const int step = CUID.isEmpty() ? 1 : CUID.right(1).toInt();
    // A ring id ending in 1 or 2 gives 0, in 6 or 7 gives 2, and other endings give 1. A last
    // character that is no digit reads as step 0: grade 1 for a ring, 0 for a sitGo.
    switch (SubType) {
        case HOLDEM_SUB_TYPE::ring:
        case HOLDEM_SUB_TYPE::omahaRing: return step == 1 || step == 2 ? 0 : step == 6 || step == 7 ? 2 : 1;
        case HOLDEM_SUB_TYPE::sitGo: return step == 2 || step == 3 ? 1 : step == 4 ? 2 : 0;
        // Tournaments ignore the step: a SortType of 0 or 1 gives 0, 2 gives 1, and 3 or more
        // gives 2.
        case HOLDEM_SUB_TYPE::tournament: return std::clamp(SortType, 1, 3) - 1;
        default: return 0;
    }
}

QString ChannelHandInfo::ToString() const {
    return Format("{0} {1} {2} {3}", CUID, SubType, Buyin, SortType);
}

FavoriteHandInfo::FavoriteHandInfo(const QString& info) : RawData(info) {
    const Json record = Embedded(info);
    const Fields fields(record);
    UpdatedAt = ReadFavoriteTime(fields.Get<QString>("updatedAt"));
    fields.Read("gameid", GameId);
    ResultCards = ReadCards(fields.Raw("resultCards"));
    fields.Read("originChip", OriginChip);
    fields.Read("resultChip", ResultChip);
    fields.Read("isFold", IsFold);
    // Read with a fallback, unlike the keys above, so a favourite without a sub_type still loads.
    IsTournament = NetCommon::IsTournament(fields.GetOr<HOLDEM_SUB_TYPE>("sub_type"));
}

QString FavoriteHandInfo::ToString() const {
    return Format("GameId:{0}, ResultCards:[{1}], ResultChip:{2}", GameId, ResultCards.join('|'), ResultChip);
}

PagerHandInfo::PagerHandInfo(const Json& record) {
    const Fields fields(record);
    fields.Read("cuid", CUID);
    fields.Read("sub_type", SubType);
    fields.Read("tid", TID);
    fields.Read("gameid", GameId);
}

QString PagerHandInfo::ToString() const {
    return Format("CUID:{0}, SubType:{1}, TID:{2}, GameId:{3}", CUID, SubType, TID, GameId);
}

}  // namespace Corvane

#pragma once

#include <QStringList>

#include "engine/clock.h"
#include "platform/json.h"
#include "protocol/net_common.h"

/// The rows of the hand history's lists. Each is made from one record of a reply, and throws when a key is missing.
namespace Corvane {

/// "Jan 07 ,2026 12:00:00", in local time. Stored favourites carry this form, odd comma and all.
QString HandTimeText(DateTime time);
/// An amount of a recorded hand: whole chips in a tournament, dollars elsewhere.
QString HandAmountText(int64_t amount, bool isTournament, bool plusSign = false);
/// A list of card codes that travels as JSON inside a text.
QStringList ReadCards(const Json& value);

struct HandRecordListItemModel {
    /// Whether the server's clock is still less than `keptFor` past UpdatedAt.
    bool IsWithin(TimeSpan keptFor) const;

    DateTime UpdatedAt = kMinDateTime;
};

/// A channel in which the player has lately played.
struct ChannelHandInfo : HandRecordListItemModel {
    static constexpr TimeSpan kKeptFor = std::chrono::days(1);

    explicit ChannelHandInfo(const Json& record);

    /// How high its stakes are, from 0 to 2.
    int Grade() const;
    QString ToString() const;

    QString CUID;
    NetCommon::HOLDEM_SUB_TYPE SubType{};
    int64_t Buyin = 0;
    QString Title;
    int32_t SortType = 0;
};

struct FavoriteHandInfo : HandRecordListItemModel {
    static constexpr TimeSpan kKeptFor = std::chrono::days(7);

    explicit FavoriteHandInfo(const QString& info);

    QString ToString() const;

    /// As it was received: only this very text deletes the favourite.
    QString RawData;
    QString GameId;
    QStringList ResultCards;
    int64_t OriginChip = 0;
    int64_t ResultChip = 0;
    bool IsFold = false;
    bool IsTournament = false;
};

/// One hand of a channel.
struct PagerHandInfo {
    explicit PagerHandInfo(const Json& record);

    QString ToString() const;

    QString CUID;
    NetCommon::HOLDEM_SUB_TYPE SubType{};
    QString TID;
    QString GameId;
};

}  // namespace Corvane

#pragma once

#include "engine/popup.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

struct ChannelHandInfo;
struct FavoriteHandInfo;

/// The way into the hand history: the channels lately played in, or the favourite hands.
class PopupHandRecord : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Whether the favourites are shown.
    CORVANE_PROPERTY(bool, like)
    /// Until it has, an empty list of channels means nothing.
    CORVANE_PROPERTY(bool, hasSummary)
    CORVANE_LIST(channels)
    CORVANE_LIST(favorites)

public:
    Q_INVOKABLE void OnLikeValueChanged(bool value);
    Q_INVOKABLE void OnClickChannel(const QString& cuid) const;
    Q_INVOKABLE void OnClickShowDetailButton(const QString& gameid) const;
    Q_INVOKABLE void OnClickDelete(const QString& gameid) const;

private:
    void Start() override;
    void ShowChannels(const std::vector<ChannelHandInfo>& list);
    void ShowFavorites(const std::vector<FavoriteHandInfo>& list);
    template <class Record>
    void WatchExpiry(const std::vector<Record>& list);
    void ShowTime();

    /// When the rows on screen expire, as far as they have not.
    std::vector<DateTime> expiries_;
};

}  // namespace Corvane

#pragma once

#include "engine/popup.h"
#include "screens/account/profile/game_stats.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// One player's picture, name and statistics. At a table another player can also be muted, and have things thrown at
/// them.
class PopupProfile : public Popup {
    Q_OBJECT
    QML_ELEMENT

    // Given by the opener.
    CORVANE_PROPERTY(QString, userKey)
    /// The name of the picture that was tapped.
    CORVANE_PROPERTY(QString, avatar)

    CORVANE_PROPERTY(bool, isMine)
    CORVANE_PROPERTY(bool, isLoaded)
    CORVANE_PROPERTY(QString, nick)
    CORVANE_PROPERTY(QString, gold)
    CORVANE_PROPERTY(bool, canChangeAvatar)
    CORVANE_PROPERTY(bool, isPublicProfile, true)

    /// Another player, seen from a table.
    CORVANE_PROPERTY(bool, isTableMate)
    CORVANE_PROPERTY(bool, muted)
    /// Only a seated player throws things.
    CORVANE_PROPERTY(bool, disableAction, true)
    CORVANE_LIST(actions)

    CORVANE_PROPERTY(bool, goldHoldemTab, true)
    CORVANE_PROPERTY(bool, isRingKind, true)
    /// GameStats::Texts; empty when there is nothing to tell.
    CORVANE_PROPERTY(QVariantMap, stats)
    CORVANE_PROPERTY(QStringList, bestCards)

public:
    Q_INVOKABLE void OnClickTab(bool holdem);
    Q_INVOKABLE void OnClickChangeAvatar() const;
    Q_INVOKABLE void SetMuted(bool on);
    Q_INVOKABLE void OnClickAction(int actionID);

private:
    using SubType = NetCommon::HOLDEM_SUB_TYPE;

    void Start() override;
    void OnUserProfile(const Json& reply);
    void ReadProfile(const Json& data);
    void Refresh();
    void ShowActions();
    void ShowStats(SubType subType);

    std::map<SubType, GameStats> gameInfos_;
};

}  // namespace Corvane

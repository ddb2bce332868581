#pragma once

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

/// A player's record at the gold tables: games and win rate, with the balance for oneself and a friend request for
/// anybody else. Open it with "userKey".
class PopupInGameGoldProfile : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, userKey)
    CORVANE_PROPERTY(QString, gameState)
    CORVANE_PROPERTY(QString, winRate)
    /// Empty for another player.
    CORVANE_PROPERTY(QString, gold)
    CORVANE_PROPERTY(QString, goldAmount)
    CORVANE_PROPERTY(bool, isLoss)
    CORVANE_PROPERTY(bool, showAddFriend)
    CORVANE_PROPERTY(bool, canAddFriend)

public:
    Q_INVOKABLE void OnClickAddFriend();

protected:
    void Start() override;

private:
    void OnGoldProfile(const Json& reply);
};

}  // namespace Corvane

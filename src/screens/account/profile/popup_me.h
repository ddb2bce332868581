#pragma once

#include "engine/popup.h"

namespace Corvane {

/// The player's own page: their picture, how they play, and their rakeback.
class PopupMe : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { Profile, Game, Reward };
    Q_ENUM(Tab)

    CORVANE_PROPERTY(bool, showGameTab)
    CORVANE_PROPERTY(int, tab, Profile)
    CORVANE_PROPERTY(QString, nickName)
    CORVANE_PROPERTY(QString, thisWeek)
    CORVANE_PROPERTY(QString, allTime)

public:
    Q_INVOKABLE void OnClickBetSize() const;
    Q_INVOKABLE void OnClickMyAccount();
    Q_INVOKABLE void OnClickCashier();
    Q_INVOKABLE void OnClickRewardHistory() const;

private:
    void Start() override;
    void ShowRewards();
};

}  // namespace Corvane

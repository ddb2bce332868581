#pragma once

#include "engine/popup.h"

namespace Corvane::Baccarat {

/// The shoe so far: its roads, its counts, and what the next result would add to the derived roads.
class PopupInGameScoreBoard : public Corvane::Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, round)
    /// By bet type, from `main_player` on.
    CORVANE_PROPERTY(QStringList, counts)
    CORVANE_PROPERTY(QString, mainBetAmount)
    CORVANE_PROPERTY(QString, sideBetAmount)
    // The colours that a win of that side would give the three derived roads; transparent while that is unknown.
    CORVANE_PROPERTY(QVariantList, ifPlayerWins)
    CORVANE_PROPERTY(QVariantList, ifBankerWins)
    CORVANE_PROPERTY(bool, autoOpen)
    CORVANE_PROPERTY(bool, showDetail)

public:
    Q_INVOKABLE void OnToggleAutoOpen(bool on);
    Q_INVOKABLE void OnToggleShowDetail(bool on);

protected:
    void Awake() override;

private:
    void OnUpdateScoreBoardInfo();
};

}  // namespace Corvane::Baccarat

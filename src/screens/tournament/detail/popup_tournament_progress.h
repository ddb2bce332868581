#pragma once

#include "screens/tournament/detail/tournament_tab.h"
#include "ui/widgets/timer.h"

namespace Corvane {

/// The tab that shows how far a tournament has come: the level and its clock, the break, the stacks and the prize.
/// It is live only while it is shown.
class PopupTournamentProgress : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Timer*, blindTimer)
    CORVANE_PROPERTY(Corvane::Timer*, breakTimeTimer)
    /// The blinds stand still while this holds.
    CORVANE_PROPERTY(bool, isBreakTime)

    CORVANE_PROPERTY(QString, prize, "-")
    CORVANE_PROPERTY(QString, myRank, "-")
    CORVANE_PROPERTY(QString, userCount, "-")
    CORVANE_PROPERTY(QString, curBlindLv, "-")
    CORVANE_PROPERTY(QString, curBlind, "-")
    CORVANE_PROPERTY(QString, nextBlind, "-")
    CORVANE_PROPERTY(QString, maxChip, "-")
    CORVANE_PROPERTY(QString, avgChip, "-")
    CORVANE_PROPERTY(QString, minChip, "-")
    /// Empty in a later phase, where the stacks are carried over.
    CORVANE_PROPERTY(QString, startChip)

private:
    void OnEnable() override;
    void OnDisable() override;

    void Fill();
    void Listen();
    void OnUpdateRankInfoList();
    void OnUpdateChannelState();
    void SetBlindInfo();
    void SetPrizeInfo();
    QString GetBlindString(int blindLv) const;

    void SetBreakTime();
    void StartBreakTime(DateTime end);
    void EndBreakTime();
};

}  // namespace Corvane

#pragma once

#include <QColor>

#include "data/channels/tournament_channel.h"
#include "engine/popup.h"

namespace Corvane {

/// One tournament in detail: its card, the button that follows its state, the head counts and the tabs. It asks for the
/// ranking and the tables; the sequences put the replies into the pools, and report every refusal.
class PopupTournament : public Popup, public SceneInstance<PopupTournament> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Tab { None, DetailInfo, Blinds, Prizes, Players, Progress };
    Q_ENUM(Tab)

    /// Set by the opener.
    CORVANE_PROPERTY(uint, mttID)
    /// The player has asked to enter, which waits for the history; the lobby sequence reads and clears it.
    CORVANE_PROPERTY(bool, isClickEnterBtn)

    /// None until the tournament has been found, so that no tab starts without it.
    CORVANE_PROPERTY(Corvane::PopupTournament::Tab, tab)
    /// A tournament in a real room has neither a blind tab nor a progress tab.
    CORVANE_PROPERTY(bool, hasLevels, true)
    CORVANE_PROPERTY(bool, hasPrizes, true)
    CORVANE_PROPERTY(bool, canShowProgress, true)

    CORVANE_PROPERTY(QString, regLabel)
    CORVANE_PROPERTY(QColor, regLabelColor)
    CORVANE_PROPERTY(bool, isRegEnabled)
    CORVANE_PROPERTY(bool, isRegCancel)

    CORVANE_PROPERTY(QString, myRank)
    CORVANE_PROPERTY(QString, leftPlayer)
    CORVANE_PROPERTY(QString, totalPlayer)

public:
    Q_INVOKABLE void OnClickRegButton();
    /// Leaves the progress tab for good.
    void TournamentEnd();

    /// The registry's record; the last one that it held while the popup is closing for lack of one.
    const DataPool::TournamentChannel& Tournament();
    bool HasStarted();
    /// The table on screen belongs to this tournament.
    bool IsAtItsTable() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CloseIfGone();
    bool IsPlayingIt() const;
    void GetPlayerList(bool getRegUserList);
    void OnTournamentMyInfoUpdated();
    void OnUpdated();
    void UpdateRegButton();
    void OnUpdateRankInfoList();
    void CancelRegistration();

    DataPool::TournamentPtr tournament_;
    bool isSendRankTableList_ = false;
};

}  // namespace Corvane

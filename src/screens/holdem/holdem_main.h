#pragma once

#include <QPointer>
#include <vector>

#include "tables/game_main.h"

namespace Corvane {
class ChatAction;
}

namespace Corvane::Holdem {

/// The controller of the Hold'em scene. It reacts to each event of the table on screen and passes it on to the views
/// through its hub; it owns the ways out of a table, the menu and the tournament notices. The scene stays when another
/// joined table takes the screen, and the controller keeps nothing of a table but a few flags.
class HoldemMain : public GameMain, public SceneInstance<HoldemMain> {
    Q_OBJECT
    QML_ELEMENT

    /// The developer's readout of a tournament's tables, and whether its button is there.
    CORVANE_PROPERTY(QString, tmtInfo)
    CORVANE_PROPERTY(bool, showTableListButton)

public:
    void OnNotiGame(NetEvent::GTOC gtoc, const Json& pack) override;
    void PreMoveTable() override;
    QString FirstTableButtonTID() const override;

    Q_INVOKABLE void OnClickMenu();
    Q_INVOKABLE void OnClickPrize();
    Q_INVOKABLE void OnClickRank();
    Q_INVOKABLE void OnClickMyRank();
    Q_INVOKABLE void OnClickDebugTMTTBLList();

    // ---- Leaving (holdem_main_leaving.cpp)

    Q_INVOKABLE void OnClickExit();
    /// The end of a sit-and-go; closing it leaves the table.
    void ShowPopupResult();
    /// After the server has confirmed: shows the next joined table, or the lobby.
    void LeaveTable(bool leaveChannel, const QString& cid, const QString& tid);

    // ---- Notices (holdem_main_notices.cpp)

    /// Tells a player who is alone at a tournament table to wait for a seat elsewhere; an observer leaves.
    void ShowPopupWaitToMove();
    void ShowPopupWaitToMove(bool forceShow);

    // For the widget that shows the felt, the blinds and their clock.
    Event<> OnShowFinalTableDeco;
    /// The blinds, the ante and the time of the next level are to be read again.
    Event<> OnUpdateBlinds;
    /// The blinds are about to be announced, and the old ones are to be blanked.
    Event<> OnBlindUp;
    Event<> OnBreakTime;

    // For the tournament's opening ceremonies.
    /// With the start time. When the count runs out, its view calls ShowPopupWaitToMove().
    Event<DateTime> OnStartCount;
    Event<> OnFinalTableDraw;

protected:
    void Awake() override;
    void Start() override;

private:
    bool Accepts(NetEvent::GTOC gtoc, const Json& pack) const;
    void React(NetEvent::GTOC gtoc, const Json& pack);
    void OnAddPlayer(const Json& pack);
    void OnRemovePlayer(const Json& pack);
    void OnInitGame();
    void OnTurnStart();
    Routine SendBet();
    void OnFold(const Json& pack);
    void OnSeatStateChange(const Json& pack);
    void OnChat(const Json& pack);
    void OnKick();
    void OnDebugTMTTBLList(const Json& reply);

    void ConfirmExit();
    void SendLeaveTable();
    void OnPrizeList();
    void OnLeaveTable(const Json& reply);
    void OnSitGoLeaveTable(const Json& reply);
    void OnTournamentLeave(const Json& tid);
    void ListenForLeaving();

    // In holdem_main_entry.cpp. Each kind of table says whether the entry goes on, or the screen has moved elsewhere.
    void OnSetTableInfoCompleted();
    bool EnterSitGoTable();
    bool EnterTournamentTable();
    bool EnterCashTable();

    void ListenForNotices();
    void NewRound();
    void AnnounceBlindUp();
    void UpdatePlayerCount();
    void BreakTime();
    void ShowPopupBreakTime();
    void ShowPopupHandForHand();
    void ShowPopupTournamentResult(bool addToQueue);
    void OnFinalSelectDealer();
    void DrawFinalDealer();
    Routine WaitRecvTableInfo();
    void ShowPopupWaitToMoveSoon();
    void OnTournamentUserHist(const Json& afterFailedEntry);
    void OnUpdateChannelState();
    void OnTournamentNotiStart(const Json& mttID);

    bool showFinalTable_ = false;
    /// A leave has been sent, or goes out when the result popup closes.
    bool sendLeave_ = false;
    bool showPopupWaitToMove_ = false;
    bool showHandForHandOpen_ = false;
    /// The tournament result is shown, or waits in the popup queue.
    bool isResultOpen_ = false;
    TaskHandle sendBet_;
    std::vector<QPointer<ChatAction>> chatActionList_;
};

}  // namespace Corvane::Holdem

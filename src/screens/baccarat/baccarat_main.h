#pragma once

#include "rules/game_define.h"
#include "tables/game_main.h"

namespace Corvane::Baccarat {

/// The Baccarat scene: it passes the table's events on to the views, and runs the menu and the ways of leaving.
class BaccaratMain : public Corvane::GameMain, public SceneInstance<BaccaratMain> {
    Q_OBJECT
    QML_ELEMENT

    /// The cards dealt from the shoe, out of all.
    CORVANE_PROPERTY(QString, cardLeft)
    CORVANE_PROPERTY(QString, betInfo)
    /// Chooses the cloth.
    CORVANE_PROPERTY(int, grade)
    CORVANE_PROPERTY(bool, isLastHand)
    CORVANE_PROPERTY(bool, isShuffling)
    CORVANE_PROPERTY(bool, isDeveloper)
    /// For the developer: bets, completes and turns the cards without the player.
    CORVANE_PROPERTY(bool, autoPlay)

public:
    void OnNotiGame(NetEvent::GTOC gtoc, const Json& pack) override;

    /// Leaves if the player is free to; otherwise books the exit for the hand's end, or takes the booking back.
    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClickMenu();
    Q_INVOKABLE void OnClickMiniBoard();
    Q_INVOKABLE void OnClickChat();
    Q_INVOKABLE void OnClickCheat();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void React(NetEvent::GTOC gtoc, const Json& pack);
    void OnChangeGameState(GameDefine::GameState state);
    void OnUpdateCardLeft();
    void OnBetEnd(const Json& pack);
    void PlayByItself();

    void LeaveOrBook();
    void OnLeaveTable();
    void OnLeaveChannel();
    void OnWaitMoveTable(const Json& success);
    void OnTournamentNotiStart(const Json& id);

    /// The leave waits until the server has given the player's bets back.
    bool clickExit_ = false;
    /// The tournament for which the player is leaving; 0 for none.
    uint32_t tournamentEnterID_ = 0;
};

}  // namespace Corvane::Baccarat

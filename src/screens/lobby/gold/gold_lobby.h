#pragma once

#include "engine/component.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane {

/// The lobby's view in which the player picks a gold table. It keeps the chosen game, Hold'em or Baccarat; its list and
/// buttons also serve at a table, where there is no gold lobby and the game is always Hold'em.
class GoldLobby : public Component, public SceneInstance<GoldLobby> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isBaccarat)

public:
    static NetCommon::GAME_TYPE GameType();
    static NetCommon::HOLDEM_SUB_TYPE SubType();
    static bool IsGameTypeHoldem() { return GameType() == NetCommon::GAME_TYPE::holdem; }
    /// The game's cheapest channel, whose buy-in and limits decide whether the buttons are enabled.
    static QString CID() { return IsGameTypeHoldem() ? "10601" : "22101"; }
    static void RequestTableList();

    /// Chooses the game that the lobby's current tab names.
    void SetToggleOn();
    Q_INVOKABLE void ChooseGame(bool baccarat);

    /// Also when the same game is chosen again.
    Event<NetCommon::GAME_TYPE> OnChangeGameType;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// The two steps to a gold table: its channel is joined first, and the table when the server has agreed to that.
class GoldTableJoin : public Trackable {
public:
    void Begin(uint32_t cid, const QString& tid);

private:
    void OnJoinChannel(const Json& success);

    uint32_t cid_ = 0;
    QString tid_;
};

}  // namespace Corvane

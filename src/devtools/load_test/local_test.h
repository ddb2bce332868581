#pragma once

#include "data/channels/tournament_channel.h"
#include "engine/component.h"

namespace Corvane::LOCALTEST {

class GameTest;

/// The load test's control panel: it connects simulated clients, passes its buttons on to all of them, and counts what
/// they are doing. Its inputs are properties that the layout writes.
class LocalTest : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ButtonKind { JoinChannel, JoinTable, LeaveTable, GetMTTList, MTTReg, MTTUnReg, MTTEnter, Resove };
    Q_ENUM(ButtonKind)

    /// Dev, Local, Pro.
    CORVANE_PROPERTY(int, serverZone)
    CORVANE_PROPERTY(QString, clientCount, "1")
    /// One client signs in as `uuid`; several as `prefixUUID` and a number, or random letters.
    CORVANE_PROPERTY(bool, isSingleClient, true)
    CORVANE_PROPERTY(QString, uuid)
    CORVANE_PROPERTY(QString, prefixUUID, "JPN_")
    CORVANE_PROPERTY(bool, randomUUID)

    CORVANE_PROPERTY(QStringList, channels)
    CORVANE_PROPERTY(int, channel)
    CORVANE_PROPERTY(QString, cidInput)
    CORVANE_PROPERTY(QString, tableIDInput)
    /// Whether the players may check or call, raise, fold, go all-in.
    CORVANE_PROPERTY(QList<bool>, allowedBets, QList<bool>(4, false))

    CORVANE_PROPERTY(QStringList, sortTypes)
    CORVANE_PROPERTY(int, sortType)
    CORVANE_PROPERTY(QStringList, tournaments)
    CORVANE_PROPERTY(int, tournament)

    CORVANE_PROPERTY(QString, tournamentInfo)
    /// One entry for each client that is at a table.
    CORVANE_PROPERTY(QStringList, tableIDs)

public:
    Q_INVOKABLE void OnClickGameConnect();
    Q_INVOKABLE void OnClickGameDisconnect();
    Q_INVOKABLE void OnClickButton(Corvane::LOCALTEST::LocalTest::ButtonKind kind);
    Q_INVOKABLE void OnValueChangedClientCount(const QString& text);
    Q_INVOKABLE void OnValueChangedBettting(int index, bool on);
    Q_INVOKABLE void OnValueChangedSelectSortType(int index);

    /// Of the last connect.
    const std::vector<GameTest*>& Clients() const { return gameTest_; }

private:
    void Awake() override;

    QString GetServerAddress() const;
    void ConnectClient(const QString& id, bool isLast);
    Routine ConnectServer(int count);
    void JoinSelectedChannel();
    Routine FollowTheFirst(uint32_t channelID);
    void RegisterAll();
    void UpdateMTTList();
    void UpdateTournamentInfo();

    std::vector<GameTest*> gameTest_;
    DataPool::TournamentChannelList mttInfoList_;
    /// The table that the server gave the first client.
    QString followedTable_;
    TaskHandle following_;
};

}  // namespace Corvane::LOCALTEST

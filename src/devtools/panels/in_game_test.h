#pragma once

#include "engine/component.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane {

/// Stands in for the title screen: it signs in with a typed device id or token, and goes straight to a chosen table or
/// tournament. Unlike the load test it drives the client's own managers, so play then goes on as usual.
class InGameTest : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Start-up has finished, and the panel may connect.
    CORVANE_PROPERTY(bool, ready)
    /// Local, Dev, Pro.
    CORVANE_PROPERTY(int, serverZone)
    CORVANE_PROPERTY(QString, uuid)
    CORVANE_PROPERTY(QString, token)

    CORVANE_PROPERTY(QString, group)
    CORVANE_PROPERTY(QStringList, channels)
    CORVANE_PROPERTY(int, channel)
    CORVANE_PROPERTY(QString, tableID)
    CORVANE_PROPERTY(QString, friendPass)

    CORVANE_PROPERTY(QStringList, tournaments)
    CORVANE_PROPERTY(int, tournament)
    CORVANE_PROPERTY(bool, canRegister)
    CORVANE_PROPERTY(bool, isRegistered)

public:
    /// Takes a group of ChannelLabels.
    Q_INVOKABLE void ChooseGroup(const QString& name);
    /// Signs in, and goes to the lobby.
    Q_INVOKABLE void OnClickOnlyGameConnect();
    Q_INVOKABLE void OnClickGameConnect(bool getMTTList);
    Q_INVOKABLE void OnClickJoinChannel() const;
    Q_INVOKABLE void OnClickTournamentReg();
    Q_INVOKABLE void OnClickTournamentUnReg() const;
    Q_INVOKABLE void OnClickTournamentEnter() const;

private:
    using SubType = NetCommon::HOLDEM_SUB_TYPE;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void ForgetDirectJoin();
    Routine StartUp();
    void Listen();

    Routine Connect();
    void OnCheckToken(const Json& answer) const;
    void OnGetMembershipInfo(const Json& answer) const;
    void OnAuth() const;
    void OnGetUserInfo(const Json& restoresTables);
    Routine LoadLobby();

    void OnGetChannelList(const Json& listed);
    void ListTournaments(SubType listed);
    void OnJoinChannel(const Json& joined) const;
    void SetRegistered(bool registered);

    SubType subType_ = SubType::ring;
    /// 0 when the lobby is the goal.
    uint32_t channelId_ = 0;
    uint32_t regMTTID_ = 0;
    /// This connect is for the tournaments.
    bool getMTTList_ = false;
    bool joinSent_ = false;
};

}  // namespace Corvane

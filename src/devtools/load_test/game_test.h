#pragma once

#include <map>

#include "platform/socket_client.h"
#include "protocol/net_event.h"

namespace Corvane::LOCALTEST {

/// One simulated player of a load test. It has a connection of its own, beside the client's, signs in with a device id,
/// and follows a script that the server's replies drive. It finds its seat; playing is its subclass's business.
class GameTest : public Actor {
public:
    using TableCallback = std::function<void(const QString& tid)>;
    using ReplyCallback = std::function<void(const Json& reply)>;

    /// Connects to the server address in force. `callback` runs once the player's name is known.
    void ConnectServer(const QString& uuid, Action callback = {});
    void DisconnectServer();
    bool IsConnected() const { return liveTimer_.IsRunning(); }

    /// Lets the server choose the table, unless the client has been at one in this channel. `callback` gets its id.
    void JoinChannel(uint32_t channelID, TableCallback callback);
    void JoinChannel(uint32_t channelID, const QString& tableID);
    void LeaveTable();
    /// `callback` gets the channel's first table, if it has any.
    void GetTableListInChannel(uint32_t channelID, TableCallback callback);
    /// Comes back from sitting out.
    void ResoveEmptyGame();

    /// `callback` runs when both lists are in the channel registry.
    void GetMTTList(ReplyCallback callback);
    /// A ticket id of 0 pays with money.
    void MTTReg(const QString& mttId, int64_t ticketID);
    void MTTUnReg(const QString& mttId);
    void MTTEnter();
    /// The first ticket of that item; 0 when none is held.
    int64_t TicketFor(uint16_t itemID) const;

    QString UUID;
    QString NickName;
    QString Table_ID;
    /// The tournament that it has entered.
    QString MTT_ID;
    bool IsJoinChannel = false;
    bool IsJoinTable = false;
    bool IsSitTable = false;
    bool IsRegMTT = false;
    bool IsEnterMTT = false;
    bool IsTournamentDrop = false;

protected:
    GameTest() = default;

    /// Hands a reply to its handler, and says whether it has one.
    virtual bool Handle(NetEvent::STOC stoc, const Json& reply);
    /// Dropped without a connection.
    void Send(NetEvent::CTOS ctos, const Json& data = {});
    void SendReBuy(const Json& offer);

    void Log(const QString& message) const;
    void LogWarning(const QString& message) const;
    void LogError(const QString& message) const;
    void LogTick(const QString& format) const;

private:
    void Recv(const Json& reply);
    void Login();
    void SendAuth();
    Json Identity() const;
    void SendJoinChannel(uint32_t channelID);
    void WaitTable();
    void JoinTable(const QString& cid, const QString& tid);
    void SitTable(const QString& cid, const QString& tid);

    // In game_test_replies.cpp.
    /// Logs the error, if the reply holds one.
    bool WasRefused(const Json& reply) const;
    void OnLogin(const Json& reply);
    void OnCreateAccount(const Json& reply);
    void OnAuth(const Json& reply);
    void OnGetUserInfo(const Json& reply);
    void OnUserTicketItemList(const Json& reply);
    void OnGetChannelList(const Json& reply);
    void OnTableListInChannel(const Json& reply);
    void OnJoinChannel(const Json& reply);
    void OnNotiSelTable(const Json& reply);
    void OnJoinTable(const Json& reply);
    void OnLeaveTable(const Json& reply);
    void OnStandUp(const Json& reply);
    void OnMTTReg(const Json& reply);
    void OnMTTUnReg(const Json& reply);
    void OnMTTEnter(const Json& reply);
    void OnMTTLeave(const Json& reply);
    void OnMTTStart(const Json& reply);
    void OnMTTCancel(const Json& reply);

    std::unique_ptr<SocketClient> manager_;
    /// The one-time password; 0 for none.
    uint32_t otp_ = 0;
    /// The channel that Table_ID belongs to.
    uint32_t channelID_ = 0;
    /// Ticket ids by item id.
    std::map<uint16_t, std::vector<int64_t>> ticketItemList_;
    /// The ticket of the registration that is under way.
    int64_t offeredTicket_ = 0;
    int32_t retryMTTEnterCount_ = 0;
    int32_t awaitedLists_ = 2;
    TaskHandle liveTimer_;
    TaskHandle retryTimer_;

    Action callbackGameConnect_;
    ReplyCallback callbackGetMTTList_;
    TableCallback callbackJoinChannel_;
    TableCallback callbackGetTableListInChannel_;
};

}  // namespace Corvane::LOCALTEST

#pragma once

#include "flow/session/disconnect_notice.h"
#include "foundation/vantor_callback.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

struct SocketEvent;

/// The life of the connection: opening it, the keep-alive, its loss, and the background. It also passes on what the
/// membership web API answers, and stores what the server says about the player's money, items and settings.
///
/// Its hub raises "OnConnectedToServer", "OnDisconnectedFromServer", "OnGetMembershipInfo", and "OnCheckToken" with
/// whether the stored token is valid.
class Sequence final : public VantorSingletonMono<Sequence>, public IVantorCallback {
public:
    ~Sequence() override;

    void ConnectToServer();

    /// Set before closing the connection on purpose; the next connection clears it.
    bool DontShowDisconnectPopup = false;

private:
    void Awake() override;

    void OnConnectedToServer();
    void OnDisconnectedFromServer(const SocketEvent& event);
    void OnErrorFromServer(const SocketEvent& event);
    void GiveUp();

    void OnAuth();
    void StopKeepAlive();
    void SendLiveWithAlarm();
    void OnLiveWithAlarm(const Json& reply);

    void OnApplicationPause(bool pause);
    void ReturnFromBackground();
    void OnApplicationQuit();

    void OnCheckToken(const Json& reply);
    void OnGetMembershipInfo(const Json& reply);

    // sequence_belongings.cpp
    void ListenForBelongings();
    void OnSettingGet(const Json& reply);
    void OnItemList(const Json& reply);
    void OnTicketItemList(const Json& reply);
    void OnPutOnGet(const Json& reply);
    void OnNotiUpdateProperty(const Json& push);
    void OnNotiUpdateItem(const Json& push);
    void OnNotiUpdateTicketItem(const Json& push);

    DisconnectNotice disconnectPopup_;
    bool appPause_ = false;
};

}  // namespace Corvane

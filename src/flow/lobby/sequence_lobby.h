#pragma once

#include "foundation/vantor_callback.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"

namespace Corvane {

/// Acts on the lobby's replies: fills the pools, shows the result popups, and leads from a channel to a table. What it
/// reads of the screens is in DataPool::LobbyState and flow/open_popups.h. The events of its hub, with what they carry:
///
///     OnGetChannelList        the sub type; 4 after any tournament list
///     OnTournamentStateList   the number of rows
///     OnTournamentUserHist    SequenceGame's TournamentEnterError; only at a table
///     OnJoinChannel           false when refused, true for a gold channel, null with IsDirectJoinTable
///     OnLeaveChannel
///     OnWaitMoveTable         whether it was granted
///     OnGetGameTableInfo      the reply's "data"
///     OnNickChange            whether it is the account's first; raised before the nickname is stored
///     OnCheckTransferMoney    the whole reply, refused or not
///     OnTransferMoney         the whole reply, refused or not
///     OnReconnectTable        false
///
/// The popups that it opens by name, and what it sets of them:
///
///     PopupTournamentReg      the property "mttID"
///     PopupSystemMessage      labels: title, text
///     PopupCouponCreate       labels: partner's id, cost in rubies, points; button 0 redeems
///     PopupCouponConfirm      labels: points, e-mail address
class SequenceLobby : public VantorSingletonMono<SequenceLobby>, public IVantorCallback {
public:
    /// Asks for the channels or the tournaments of a tab.
    void GetChannelList(NetCommon::HOLDEM_SUB_TYPE subType);
    /// For a new re-entry, whose tables an old watchdog must not leave.
    void CancelJoinWatchdogs();

    /// Set by the developer's table-entry panel: a channel join does not go on to wait for a table.
    bool IsDirectJoinTable = false;

private:
    struct CouponOrder {
        QString email;
        int64_t points = 0;
    };

    void Awake() override;
    void OnAuth();
    void OnDisconnectedFromServer();

    // In sequence_lobby_tables.cpp.
    void ListenForTables();
    void OnGetChannelList(const Json& data);
    void OnJoinChannel(const Json& reply);
    void OnNotiSelTable(const Json& data);
    void JoinTable(bool isSitGo, const QString& cid, const QString& tid, double patience);
    void LeaveTableByNoResponse(bool isSitGo);

    // In sequence_lobby_tournaments.cpp.
    void ListenForTournaments();
    void RefreshTournamentList();
    void OnTournamentList(const Json& reply);
    void OnTournamentStateList(const Json& reply);
    void OnTournamentMyInfo(const Json& reply);
    void OnTournamentUserHist(const Json& reply);

    // In sequence_lobby_account.cpp.
    void ListenForAccount();
    void OnNickChange(const Json& data);

    // In sequence_lobby_coupons.cpp.
    void ListenForCoupons();
    void OnZRMMemberValidation(const Json& reply);
    void OnZRMRubyCouponActivation(const Json& reply);

    bool firstRecvTournamentMyInfo_ = false;
    bool refreshTournamentList_ = false;
    /// As they went to the server; the popup may have been edited or closed since.
    CouponOrder validating_;
    CouponOrder activating_;
};

}  // namespace Corvane

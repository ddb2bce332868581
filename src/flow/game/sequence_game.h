#pragma once

#include "foundation/vantor_callback.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_event.h"

namespace Corvane {

/// Acts on the replies that put the player at a table or take them off it. During a re-entry they open no scene and
/// show no popup. The events of its hub, with what they carry:
///
///     OnJoinTable                 the whole reply
///     OnSitGoJoinTable            true; false when the failure's popup is closed at a table
///     OnLeaveTable                the whole reply, refused or not; only at a table, like the next two
///     OnSitGoLeaveTable           the whole reply
///     OnStandUpTable
///     OnTournamentEnter           the reply's "data"
///     OnTournamentLeave           the table's id
///     OnTournamentObserverLeave   the table's id
///     OnTournamentNotiStart       the tournament's id
///     OnTournamentNotiCancel
///     OnTournamentMyChipRank      the reply's "data"
///     OnFriendGameJoin            the reply's "data"
///     OnReconnectTable            false
class SequenceGame : public VantorSingletonMono<SequenceGame>, public IVantorCallback {
public:
    /// How many replies without a seat a tournament entry puts up with.
    static constexpr int32_t Max_Retry = 5;

    /// An entry was refused at a tournament table. SequenceLobby reports it with the next history reply.
    bool TournamentEnterError = false;

private:
    enum class TableKind { Ring, SitGo };

    void Awake() override;
    /// False outside a re-entry, where it is the player who must be told.
    bool ReportFailedReentry();

    void ListenForTables();
    void OnJoinTable(TableKind kind, const Json& reply);
    void JoinTableFail(TableKind kind, const Json& reply);
    void OnLeaveTable(TableKind kind, const Json& reply);
    void OnFriendGameJoin(const Json& reply);

    // In sequence_game_tournaments.cpp.
    void ListenForTournaments();
    void ListenForTournamentLists();
    void OnMaintenanceBlock(NetEvent::STOC stoc);
    void OnTournamentEnter(const Json& reply);
    void OnEntryRefused();
    void OnEntryWithoutSeat(const Json& playerInfo);
    void OnTournamentLeave(const Json& data);
    void OnTournamentNotiStart(const Json& data);
    void OnTournamentNotiCancel(const Json& data);
    void OnTournamentObserverLeave(const Json& data);

    int32_t retryCount_ = 0;
};

}  // namespace Corvane

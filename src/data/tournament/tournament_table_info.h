#pragma once

#include "data/tournament/tournament_player_info.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The tables of the tournament whose popup is open.
class TournamentTableInfo : public VantorSingleton<TournamentTableInfo> {
public:
    struct TableInfo {
        bool IsMyTable() const;

        QString TID;
        uint16_t UserCnt = 0;
        /// Most chips first; empty until they have been asked for.
        std::vector<TournamentPlayerInfo> TournamentPlayerInfos;
    };

    void SetTournamentTableList(const Json& data);
    void SetPlayerTID(const Json& data);
    void SetTablePlayerList(const Json& data);
    void Clear();

    std::vector<TableInfo> TableInfoList() const;

    OrderedMap<QString, TableInfo> TableInfos;
    QString MyTID;
    /// Whether the user sits at a table; set by the registry of joined tables, which lives in a higher layer.
    std::function<bool(const QString& tid)> IsSitDown;

    Event<> OnUpdateTableList;
    Event<TableInfo> OnUpdateTablePlayerInfo;
};

}  // namespace Corvane::DataPool

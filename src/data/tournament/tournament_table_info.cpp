#include "data/tournament/tournament_table_info.h"

#include "data/fields.h"
#include "data/player/my_info.h"

namespace Corvane::DataPool {

bool TournamentTableInfo::TableInfo::IsMyTable() const {
    const TournamentTableInfo& pool = Instance();
    if (pool.MyTID == TID || (pool.IsSitDown && pool.IsSitDown(TID))) return true;
    return std::ranges::count(TournamentPlayerInfos, MyInfo::Instance().UserKey, &TournamentPlayerInfo::UserKey) > 0;
}

void TournamentTableInfo::SetTournamentTableList(const Json& data) {
    TableInfos.Clear();
    if (const Json& rows = data.at("tblList"); rows.is_array()) {
        for (const Json& row : rows) {
            const Fields fields(row);
            const TableInfo table{fields.Get<QString>("tid"), fields.Get<uint16_t>("userCnt")};
            if (table.UserCnt > 0) TableInfos.Set(table.TID, table);
        }
    }
    OnUpdateTableList.Raise();
}

void TournamentTableInfo::SetPlayerTID(const Json& data) {
    Fields(data).Read("tid", MyTID);
}

void TournamentTableInfo::SetTablePlayerList(const Json& data) {
    TableInfo* table = TableInfos.Find(Fields(data).Get<QString>("tid"));
    if (!table) return;
    if (const Json& rows = Optional(data, "list"); rows.is_array()) {
        auto& players = table->TournamentPlayerInfos;
        players.clear();
        for (const Json& row : rows) players.push_back(TournamentPlayerInfo::FromRow(row));
        std::ranges::stable_sort(players, std::greater(), &TournamentPlayerInfo::Chip);
        table->UserCnt = static_cast<uint16_t>(players.size());
    }
    // A copy, since a listener may clear the pool.
    OnUpdateTablePlayerInfo.Raise(TableInfo(*table));
}

void TournamentTableInfo::Clear() {
    MyTID.clear();
    TableInfos.Clear();
}

std::vector<TournamentTableInfo::TableInfo> TournamentTableInfo::TableInfoList() const {
    return TableInfos.ToList();
}

}  // namespace Corvane::DataPool

#pragma once

#include <map>

#include "engine/event.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"
#include "protocol/net_common.h"
#include "rules/baccarat_score_board_info.h"

namespace Corvane::DataPool {

/// What the lobby shows of an open gold table, whatever its game.
struct IGoldTable {
    virtual ~IGoldTable() = default;
    /// Whether the player's gold suits the table. Hold'em has no upper bound.
    bool IsEnterable() const;
    QString ToString() const;

    NetCommon::GAME_TYPE GameType{};
    uint32_t CID = 0;
    QString TID;
    /// The least and the most gold allowed.
    std::pair<int64_t, int64_t> EnterLimit;
    int64_t NeedGold = 0;
    /// The blinds, or Baccarat's bet limits.
    int64_t Min = 0;
    int64_t Max = 0;
    int32_t SeatCur = 0;
    int32_t SeatMax = 0;

    /// NeedGold, Min and Max as money texts.
    QString BuyIn, SB, BB;
};

/// The open gold tables of both games, as last reported for each channel, and the order that the player chose for them.
class GoldTableInfo : public VantorSingleton<GoldTableInfo> {
public:
    CORVANE_NESTED_ENUM(Field, int32_t, TID, NeedGold, MinMax, Seat, State, CardOpen, Round);

    struct FreeRingTable : IGoldTable {
        FreeRingTable(uint32_t cid, const Json& entry);

        QString Ante;
    };

    struct BaccaratTable : IGoldTable {
        BaccaratTable(uint32_t cid, const Json& entry);
        void SetScoreBoardInfo(const Json& list);
        int32_t Round() const { return ScoreBoardInfo.BigRoadCount(); }

        BaccaratScoreBoardInfo ScoreBoardInfo;
        /// The cards open by themselves.
        bool Auto = false;
    };

    using Tables = std::vector<std::shared_ptr<IGoldTable>>;

    /// Replaces the tables of each channel in `group`. `gameType` is the lobby on screen: for Baccarat the tables'
    /// results are fetched before the list is announced.
    void SetGoldTableList(NetCommon::GAME_TYPE gameType, const Json& group);
    /// Takes null when the request failed.
    void SetBaccaratTableResults(const Json& results);

    /// In the order last chosen.
    Tables GetTableList(NetCommon::GAME_TYPE gameType);
    /// Remembers the field for this game, and the direction for both.
    Tables GetTableList(NetCommon::GAME_TYPE gameType, Field field, bool desc);
    /// Announces the list in that order; does nothing when nobody listens.
    void SortTableList(NetCommon::GAME_TYPE gameType, Field field, bool desc);
    Field SortField(NetCommon::GAME_TYPE gameType) const { return selectField_.at(gameType); }
    bool SortsDescending() const { return desc_; }
    int32_t GetTableCount(NetCommon::GAME_TYPE gameType) const;

    /// Quick start: the fullest table with a free seat in the highest of these channels. Returns its channel, or 0.
    uint32_t GetStartRightTID(NetCommon::GAME_TYPE gameType, const std::vector<uint32_t>& enterableCID,
                              QString& tid) const;

    /// By table id; the fullest first, then the dearest.
    const OrderedMap<QString, std::shared_ptr<IGoldTable>>& GoldTableList() const { return tables_; }

    Event<Tables> OnUpdateGoldTableList;

private:
    Tables TablesOf(NetCommon::GAME_TYPE gameType) const;
    void RestoreBaseOrder();
    void Announce(NetCommon::GAME_TYPE gameType);

    OrderedMap<QString, std::shared_ptr<IGoldTable>> tables_;
    std::map<NetCommon::GAME_TYPE, Field> selectField_{{NetCommon::GAME_TYPE::holdem, Field::Seat},
                                                       {NetCommon::GAME_TYPE::baccarat, Field::Round}};
    bool desc_ = true;
};

}  // namespace Corvane::DataPool

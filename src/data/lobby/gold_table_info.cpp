/*
 * Turns the lobby's channel replies into table objects and hands them out filtered by game and
 * sorted. SetGoldTableList swaps the tables of the reported channels and restores the base order;
 * for Baccarat it then asks for results, and SetBaccaratTableResults makes the announcement once
 * they come. Two orders exist side by side: the base order inside tables_, which quick start
 * relies on, and the player's chosen order, applied to a copy on request. ChannelInfo supplies
 * seats, limits and blinds, so it has to be filled before a table is built.
 */
#include "data/lobby/gold_table_info.h"

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "protocol/messages/lobby.h"

namespace Corvane::DataPool {

namespace {

using CommonUtil::ConvertChipToString;
using NetCommon::GAME_TYPE;
using BaccaratTable = GoldTableInfo::BaccaratTable;
using Field = GoldTableInfo::Field;
using Tables = GoldTableInfo::Tables;

/// What both games read alike. `stakes` become Min and Max.
void Fill(IGoldTable& table, uint32_t cid, const Json& entry, std::pair<int64_t, int64_t> stakes) {
    const ChannelInfo& channels = ChannelInfo::Instance();
    const Fields fields(entry);
    table.CID = cid;
    fields.Read("tid", table.TID);
    fields.Read("userCnt", table.SeatCur);
    // Seats and limits are copied from ChannelInfo here, so a later change there shows up once the
    // table is built anew.
    table.SeatMax = channels.GetChannelSeatMax(QString::number(cid));
    table.EnterLimit = channels.GetMinMaxLimit(QString::number(cid));
    table.NeedGold = table.EnterLimit.first;
    std::tie(table.Min, table.Max) = stakes;
    table.BuyIn = ConvertChipToString(table.NeedGold);
    table.SB = ConvertChipToString(table.Min);
    table.BB = ConvertChipToString(table.Max);
}

std::shared_ptr<IGoldTable> MakeTable(uint32_t cid, const Json& entry) {
    // The channel decides, since the player may have switched tabs while the request was under way.
    if (cid >= CommonDefine::BACCARAT_CHANNEL_START) return std::make_shared<BaccaratTable>(cid, entry);
    return std::make_shared<GoldTableInfo::FreeRingTable>(cid, entry);
}

int32_t RoundOf(const IGoldTable& table) {
    const auto* baccarat = dynamic_cast<const BaccaratTable*>(&table);
    return baccarat ? baccarat->Round() : 0;
}

bool OpensAutomatically(const IGoldTable& table) {
    const auto* baccarat = dynamic_cast<const BaccaratTable*>(&table);
    return baccarat && baccarat->Auto;
}

void SortBy(Tables& tables, bool desc, auto key) {
    std::ranges::stable_sort(tables, [&](const auto& a, const auto& b) {
        // Swapping the operands reverses the order but leaves ties alone: 3a, 5, 3b sorted
        // descending gives 5, 3a, 3b, where reversing an ascending result would give 5, 3b, 3a.
        return std::invoke(key, desc ? *b : *a) < std::invoke(key, desc ? *a : *b);
    });
}

void Sort(Tables& tables, Field field, bool desc) {
    // The sorts are stable, so this one settles the ties of the next.
    SortBy(tables, true, RoundOf);
    switch (field) {
        case Field::TID: return SortBy(tables, desc, &IGoldTable::TID);
        case Field::NeedGold: return SortBy(tables, desc, &IGoldTable::NeedGold);
        case Field::MinMax: return SortBy(tables, desc, &IGoldTable::Max);
        case Field::Seat: return SortBy(tables, desc, &IGoldTable::SeatCur);
        // False sorts before true, so descending puts the tables that the player can enter first.
        case Field::State: return SortBy(tables, desc, &IGoldTable::IsEnterable);
        case Field::CardOpen: return SortBy(tables, desc, OpensAutomatically);
        // The pass above has already put the most rounds first.
        case Field::Round: return;
    }
}

}  // namespace

bool IGoldTable::IsEnterable() const {
    const int64_t gold = MyInfo::Instance().Gold();
    // With limits of 100 and 500, 600 gold may enter a hold'em table but not a Baccarat one;
    // exactly 100 or 500 suits both.
    return gold >= EnterLimit.first && (GameType == GAME_TYPE::holdem || gold <= EnterLimit.second);
}

QString IGoldTable::ToString() const {
    return Format("{0} {1} {2} {3} {4} {5} {6}/{7}", GameType, CID, TID, NeedGold, SeatCur, SeatMax, EnterLimit.first,
                  EnterLimit.second);
}

GoldTableInfo::FreeRingTable::FreeRingTable(uint32_t cid, const Json& entry) {
    const ChannelInfo& channels = ChannelInfo::Instance();
    const QString channel = QString::number(cid);
    GameType = GAME_TYPE::holdem;
    Fill(*this, cid, entry, {channels.GetHoldemChannelSB(channel), channels.GetHoldemChannelBB(channel)});
    Ante = ConvertChipToString(channels.GetHoldemChannelAnte(channel));
}

BaccaratTable::BaccaratTable(uint32_t cid, const Json& entry) {
    const ChannelInfo& channels = ChannelInfo::Instance();
    const QString channel = QString::number(cid);
    GameType = GAME_TYPE::baccarat;
    Fill(*this, cid, entry, channels.GetMinMaxLimit(channel));
    Auto = channels.IsBaccaratAutoCardOpen(channel);
}

void BaccaratTable::SetScoreBoardInfo(const Json& list) {
    Debug::LogFormat("SetScoreBoardInfo list: {0}", list.size());
    // Replaces the former results; without this a second reply would be added to the first.
    ScoreBoardInfo.Clear();
    for (const Json& result : list) ScoreBoardInfo.AddData(CommonUtil::ConvertTo<QString>(result));
    Debug::LogFormat("SetScoreBoardInfo BigRoadCount: {0}", Round());
}

void GoldTableInfo::SetGoldTableList(GAME_TYPE gameType, const Json& group) {
    for (const Json& channel : group) {
        const Fields fields(channel);
        const auto cid = fields.Get<uint32_t>("cid");
        // Dropping the channel's tables first removes those that have closed, and an empty list
        // empties the channel. Channels absent from the reply keep theirs.
        tables_.RemoveIf([cid](const auto& table) { return table->CID == cid; });
        for (const Json& entry : fields.List("list")) {
            const auto table = MakeTable(cid, entry);
            tables_.Set(table->TID, table);
            Debug::Log(table->ToString());
        }
    }
    RestoreBaseOrder();

    QStringList tids;
    for (const auto& table : TablesOf(GAME_TYPE::baccarat)) tids.append(table->TID);
    // Asks about every Baccarat table held, not just those in this reply. Announcing here as well
    // would show the rebuilt tables before their score boards are filled. With no tables there is
    // nothing to ask, so the list is announced at once.
    if (gameType == GAME_TYPE::baccarat && !tids.isEmpty()) return LOBBY::TableResults::Instance().Send(tids);
    Announce(gameType);
}

void GoldTableInfo::RestoreBaseOrder() {
    Tables tables = tables_.ToList();
    std::ranges::sort(tables, [](const auto& a, const auto& b) {
        // SeatCur and NeedGold are swapped between the sides to sort descending, TID is not: 6
        // seats taken comes before 4, and at equal seats 900 gold before 200. TID, unique as the
        // map's key, settles the rest, so the sort need not be stable.
        return std::tie(b->SeatCur, b->NeedGold, a->TID) < std::tie(a->SeatCur, a->NeedGold, b->TID);
    });
    tables_.Clear();
    for (const auto& table : tables) tables_.Add(table->TID, table);
}

void GoldTableInfo::SetBaccaratTableResults(const Json& results) {
    for (const Json& entry : results) {
        const Fields fields(entry);
        const auto table = std::dynamic_pointer_cast<BaccaratTable>(tables_.ValueOr(fields.Get<QString>("tid")));
        if (table) table->SetScoreBoardInfo(fields.List("list"));
    }
    Announce(GAME_TYPE::baccarat);
}

void GoldTableInfo::Announce(GAME_TYPE gameType) {
    if (!OnUpdateGoldTableList.IsEmpty()) OnUpdateGoldTableList.Raise(GetTableList(gameType));
}

Tables GoldTableInfo::TablesOf(GAME_TYPE gameType) const {
    Tables tables = tables_.ToList();
    std::erase_if(tables, [gameType](const auto& table) { return table->GameType != gameType; });
    return tables;
}

Tables GoldTableInfo::GetTableList(GAME_TYPE gameType) {
    return GetTableList(gameType, selectField_[gameType], desc_);
}

Tables GoldTableInfo::GetTableList(GAME_TYPE gameType, Field field, bool desc) {
    // Kept for the one-argument overload, which Announce uses, so a list that arrives later comes
    // in the same order.
    selectField_[gameType] = field;
    desc_ = desc;
    Debug::LogFormat("GetTableList {0} {1} {2}", gameType, field, desc);
    Tables tables = TablesOf(gameType);
    Sort(tables, field, desc);
    return tables;
}

void GoldTableInfo::SortTableList(GAME_TYPE gameType, Field field, bool desc) {
    if (!OnUpdateGoldTableList.IsEmpty()) OnUpdateGoldTableList.Raise(GetTableList(gameType, field, desc));
}

int32_t GoldTableInfo::GetTableCount(GAME_TYPE gameType) const {
    return static_cast<int32_t>(TablesOf(gameType).size());
}

uint32_t GoldTableInfo::GetStartRightTID(GAME_TYPE, const std::vector<uint32_t>& enterableCID, QString& tid) const {
    for (const uint32_t cid : enterableCID) Debug::LogFormat("GetStartRightTID {0}", cid);
    const IGoldTable* best = nullptr;
    // In base order the first table met of a channel is its fullest.
    for (const auto& table : tables_.Values()) {
        if (table->SeatCur >= table->SeatMax || std::ranges::count(enterableCID, table->CID) == 0) continue;
        // Base order may give channel 5 at 9/9, 3 at 8/9, 5 at 6/9 and 5 at 2/9. With both
        // enterable, the full one is skipped, 3 is taken, then 5 at 6/9 replaces it; 2/9 does not,
        // because the comparison is strict.
        if (!best || table->CID > best->CID) best = table.get();
    }
    tid = best ? best->TID : QString();
    return best ? best->CID : 0;
}

}  // namespace Corvane::DataPool

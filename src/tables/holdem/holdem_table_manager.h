#pragma once

#include "foundation/vantor_singleton.h"
#include "tables/holdem/holdem_table.h"

namespace Corvane {

/// The registry of joined Hold'em tables. It hands each event to its table, keeps what outlives a table's model, and
/// queues the tables that want the player's attention. Which table is on screen is the TableFocus's business.
class HoldemTableManager : public VantorSingleton<HoldemTableManager> {
public:
    // ---- The tables

    /// Null when the table is not joined.
    HoldemTablePtr Item(const QString& tid) const;
    /// In the order of joining, except that a new table takes the place of the one that left last.
    std::vector<HoldemTablePtr> HoldemTables() const;
    QStringList TIDList() const;
    int TableCount() const;
    std::vector<HoldemTablePtr> TournamentObserverTableList() const;

    /// Forgets the table and what was kept for it. OnRemoveTable is raised while it can still be read.
    void RemoveTable(QString tid, bool raiseEvent);
    /// Forgets everything, without an event.
    void Clear();

    /// The first table of that tournament; empty when there is none.
    QString GetTID(const QString& mttID, bool includeTournamentObserver) const;
    bool IsContainsCID(const QString& cid) const;
    bool IsContainsCID(uint32_t cid) const { return IsContainsCID(QString::number(cid)); }
    /// The player has a table of that tournament, and either plays there or has no room for one more.
    bool CheckTournamentGamePlay(uint32_t mttID) const;

    // These ignore a table that is not joined.
    void OpenMyCard(const QString& tid);
    void SetReserverToAway(const QString& tid, bool reserve);
    void SetBookBetting(const QString& tid, GameDefine::BookBetting value);
    GameDefine::BookBetting GetBookBetting(const QString& tid) const;
    bool IsSitDown(const QString& tid) const;

    void SetShotClockCount(const Json& pack);
    void RemoveShotClockCount(const QString& mttID) { LeftShotClockCount.Remove(mttID); }
    uint16_t GetShotClockCount(const QString& mttID) const { return LeftShotClockCount.ValueOr(mttID); }

    // ---- Events and focus (holdem_table_manager_routing.cpp)

    /// Applies one in-table event to the table that it names. Only a snapshot may name a new one.
    void OnNotiGame(NetEvent::GTOC gtoc, const QString& tid, const Json& pack);
    /// Adds the table, or replaces one that the player was only watching.
    void SetTableInfo(const QString& tid, const Json& pack);

    /// Shows the table now or, when the player is busy, queues it. False when the reason is the player's turn and they
    /// have switched automatic moves off.
    bool AddMoveNextTableList(const QString& tid, bool myTurn);
    void RemoveMoveNextTableList(const QString& tid) { MoveNextTableList.removeOne(tid); }
    /// A tournament has seated the player at that table, which takes the focus once it is known.
    void TournamentEnter(uint32_t mttID, const QString& tid);
    /// Asks to watch a tournament table, if there is room for one more.
    void TournamentObserverEnter(uint32_t mttID, const QString& tid);

    // By table id: a friend table's password, the player's hole cards, and a final table's dealer drawn off screen.
    OrderedMap<QString, QString> TablePass;
    OrderedMap<QString, QStringList> MyCard;
    OrderedMap<QString, GameDefine::SeatNum> TMTFinalSelectDealer;
    // By tournament id: the shot clocks left, and a table that was assigned and has not sent its snapshot yet.
    OrderedMap<QString, uint16_t> LeftShotClockCount;
    OrderedMap<uint32_t, QString> TournamentEnterTID;
    /// The tables that wait for the focus, oldest first.
    QStringList MoveNextTableList;
    /// The reveal screen sets this to say whether the player is turning up their own cards, which no table may
    /// interrupt. It outlives the screen, so it must not capture it: `[] { return CardOpen::IsActive() && ...; }`.
    std::function<bool()> IsNowCardOpen;

    /// The flag is false when the table replaces a watched one of the same id.
    Event<QString, bool> OnAddTable;
    Event<QString> OnRemoveTable;
    /// After every event of a table, with its MyTableState.
    Event<QString, QString> OnUpdateTableState;
    /// For the switch bar: (table id, hold, clear). A held button waits for the table that the player is moved to.
    Event<QString, bool, bool> OnHoldTable;

private:
    /// Empty while its table is null.
    struct Slot {
        QString tid;
        HoldemTablePtr table;
        /// The table has closed, and no switch bar will drop it when its successor comes.
        bool isAbandoned = false;
    };

    static constexpr int kMaxTables = 4;

    void OnCreateInstance() override;
    void Add(const QString& tid, HoldemTablePtr table);
    const Slot* FindSlot(const QString& tid) const;
    Slot* FindSlot(const QString& tid);
    void AnnounceState(const QString& tid) const;

    bool Forward(NetEvent::GTOC gtoc, const QString& tid, HoldemTable& table, const Json& pack);
    void AddNewTable(const QString& tid, const HoldemTablePtr& table);
    void RemoveAbandonedTable(uint32_t mttID);
    void KeepMyCards(const QString& tid, HoldemTable& table);
    void TournamentDrop(const QString& tid, HoldemTable& table, const Json& pack);
    void TournamentDestoryTable(const QString& tid, HoldemTable& table);

    std::vector<Slot> slots_;
    std::vector<size_t> freeSlots_;
};

}  // namespace Corvane

#pragma once

#include <QString>

#include "engine/event.h"
#include "protocol/net_common.h"

namespace Corvane {

class GameMain;

/// Which table the player is looking at, and whether its scene exists: the side of GameManager that the table models
/// see. GameManager derives from it and adds the routing, the scene loading and the moves between tables.
class TableFocus {
public:
    /// The game manager. Until there is one, a focus that only holds the state and goes nowhere.
    static TableFocus& Current();
    /// Whether there is one; asking never creates it.
    static bool Exists() { return current_ != nullptr; }

    TableFocus(const TableFocus&) = delete;
    TableFocus& operator=(const TableFocus&) = delete;

    /// The channel; for a tournament table, the tournament's id.
    const QString& CID() const { return cid_; }
    /// Also settles GameType, unless the id is empty.
    void SetCID(const QString& cid);

    const QString& TID() const { return tid_; }
    /// Remembers it for the next sign-in and raises OnUpdateTID, even when it is unchanged or empty.
    void SetTID(const QString& tid);
    /// The table that was on screen last, also in an earlier run.
    static QString LastTID();

    const QString& HandID() const { return handID_; }
    void SetHandID(const QString& handID);

    int32_t ObserverCount() const { return observerCount_; }
    void SetObserverCount(int32_t count);
    /// Whoever is at the table and not seated is an observer.
    void UpdateOberserverCount(int32_t seatedCount);

    bool IsGameTypeHoldem() const { return GameType == NetCommon::GAME_TYPE::holdem; }
    bool IsActiveGameMain() const { return GameMain != nullptr; }

    /// Puts another joined Hold'em table on screen.
    virtual void MoveTable(const QString& tid) = 0;

    NetCommon::GAME_TYPE GameType = NetCommon::GAME_TYPE::holdem;
    /// Players and observers at the table on screen.
    int32_t TotalTableUser = 0;
    /// The live table scene, which enters and removes itself; null while there is none.
    Corvane::GameMain* GameMain = nullptr;
    /// A tournament entry has been requested and not yet answered.
    bool IsEntringTournament = false;
    /// A tournament whose details open when the next lobby or table starts; 0 for none.
    uint32_t ReEntry_MTTID = 0;

    Event<> OnUpdateTID;
    Event<QString> OnUpdateHandID;
    Event<int32_t> OnUpdateObserverCount;

protected:
    /// The newest one is the current one. It also tells the RequestContext the table, and hears of tournament entries.
    TableFocus();
    virtual ~TableFocus();

private:
    static inline TableFocus* current_ = nullptr;

    QString cid_;
    QString tid_;
    QString handID_;
    int32_t observerCount_ = 0;
};

}  // namespace Corvane

#pragma once

#include <QSet>

#include "data/tournament/tournament_player_info.h"
#include "data/tournament/tournament_table_info.h"
#include "screens/tournament/detail/tournament_tab.h"
#include "ui/keyed_list_model.h"

// The players tab, and its two lists.
namespace Corvane {

/// Holds the ranking and the table list, and unlocks the second once the tournament runs.
class PopupTournamentPlayer : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, canShowTables)

private:
    void Start() override;
    void Refresh();
};

/// The registered players before the start; the chip ranking from then on.
class PopupTournamentRankListAdapter : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)
    /// The player's own row, which the view pins to its edge while it is out of sight; -1 without one.
    CORVANE_PROPERTY(int, myIndex, -1)
    CORVANE_PROPERTY(QVariantMap, myRow)

private:
    void Start() override;
    void OnUpdateRankInfoList();
    QVariantMap RowOf(const DataPool::RankInfo& player) const;
    QString RankText(const DataPool::RankInfo& player) const;
};

/// The running tables. A row unfolds to show its players, and offers to watch them.
class PopupTournamentTableListAdapter : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)
    /// The view of the rows, set by the layout: it tells which rows are in sight.
    CORVANE_PROPERTY(QQuickItem*, list)

public:
    Q_INVOKABLE void OnClickWatch(const QString& tid);
    Q_INVOKABLE void OnClickFold(const QString& tid);

private:
    using TableInfo = DataPool::TournamentTableInfo::TableInfo;

    void Start() override;
    void OnUpdateTableList();
    void OnUpdateTablePlayerInfo(const TableInfo& table);
    void ShowTables();
    void RequestChangeItemSize(const QString& tid, bool off);
    bool IsInSight(const QString& tid) const;
    QVariantList PlayerList(const TableInfo& table) const;

    QSet<QString> unfolded_;
};

}  // namespace Corvane

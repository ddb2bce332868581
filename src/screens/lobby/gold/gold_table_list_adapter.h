#pragma once

#include "data/lobby/gold_table_info.h"
#include "screens/lobby/gold/gold_lobby.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The open gold tables of the chosen game under their sort headers, asked for again every few seconds. One Hold'em
/// row at a time unfolds to show who sits there. Rows are keyed by table id.
class GoldTableListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Which of the two lists is shown.
    CORVANE_PROPERTY(bool, isBaccarat)
    CORVANE_LIST(freeRingTables)
    CORVANE_LIST(baccaratTables)
    /// The name of the GoldTableInfo::Field by which the rows are ordered.
    CORVANE_PROPERTY(QString, sortField)
    CORVANE_PROPERTY(bool, sortsDescending)

public:
    Q_INVOKABLE void RefreshList() const { GoldLobby::RequestTableList(); }
    /// Orders the rows by that field, the greatest first; chosen again, it turns the order round.
    Q_INVOKABLE void OnClickField(const QString& field) const;

    Q_INVOKABLE void OnClickRow(const QString& tid);
    Q_INVOKABLE void OnClickJoin(const QString& tid);
    Q_INVOKABLE void OnClickCreate(const QString& tid) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowTables();
    void OnGetGameTableInfo(const Json& data);
    void Unfold(const QString& tid, const Json& seats);
    void OnJoinChannel(const Json& success);
    QVariantMap FreeRingRow(const DataPool::GoldTableInfo::FreeRingTable& table) const;

    /// Of the rows shown, by table id.
    QHash<QString, uint32_t> channels_;
    /// The unfolded table; empty when there is none.
    QString selectTID_;
    Json tableSeatList_;
    GoldTableJoin join_;
    /// The row of the table being joined, for the log; -1 when none is.
    int enterTableIndex_ = -1;
};

}  // namespace Corvane

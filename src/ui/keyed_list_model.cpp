/*
 * Replaces a list's rows while telling the view as little as possible. SetRows first removes rows
 * whose keys are gone, then maps the survivors to places in the new keys, then inserts the rest
 * and redraws everything. Row asks rowAt_ for content through shown_, so the two must match
 * whenever the view is notified.
 */
#include "ui/keyed_list_model.h"

#include <numeric>

#include "engine/log.h"

namespace Corvane {

void KeyedListModel::SetRows(const QList<QVariantMap>& rows) {
    QStringList keys;
    for (const QVariantMap& row : rows) keys.append(row.value("key", keys.size()).toString());
    SetRows(keys, [rows](int index) { return rows.at(index); });
}

void KeyedListModel::SetRows(const QStringList& keys, std::function<QVariantMap(int)> rowAt) {
    const int before = Count();
    RemoveMissing(keys);

    // Surviving rows take the places of the surviving keys, in order: a reordering then only changes their content.
    QHash<QString, int> survivors;
    // From a, b, c to c, a, d: b is removed, the two rows left take places 0 and 1, and d is
    // inserted at 2.
    for (int place : shown_) ++survivors[keys_.at(place)];
    shown_.clear();
    for (int place = 0; place < keys.size(); ++place) {
        if (survivors[keys[place]]-- > 0) shown_.append(place);
    }
    keys_ = keys;
    rowAt_ = std::move(rowAt);

    InsertNew();
    Redraw();
    if (Count() != before) Q_EMIT countChanged();
}

void KeyedListModel::RemoveMissing(const QStringList& keys) {
    QHash<QString, int> wanted;
    for (const QString& key : keys) ++wanted[key];
    QList<bool> stays;
    // Counting handles duplicate keys: if a, a becomes a single a, the first row stays and the
    // second goes.
    for (const QString& key : keys_) stays.append(wanted[key]-- > 0);

    // Runs from the end, so removing a block leaves the indices of the rows still to be checked
    // unchanged.
    for (int last = Count() - 1; last >= 0; --last) {
        if (stays[last]) continue;
        int first = last;
        while (first > 0 && !stays[first - 1]) --first;
        beginRemoveRows({}, first, last);
        shown_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void KeyedListModel::InsertNew() {
    for (int first = 0; first < keys_.size(); ++first) {
        // The place of the next survivor ends the gap. If shown_ is [2] with three keys, rows 0
        // and 1 go in before it.
        const int end = shown_.value(first, static_cast<int>(keys_.size()));
        if (end == first) continue;
        beginInsertRows({}, first, end - 1);
        shown_.insert(first, end - first, 0);
        std::iota(shown_.begin() + first, shown_.begin() + end, first);
        endInsertRows();
        first = end;
    }
}

void KeyedListModel::Redraw() {
    if (Count() > 0) Q_EMIT dataChanged(index(0), index(Count() - 1));
}

QVariantMap KeyedListModel::Row(int index) const {
    if (index < 0 || index >= Count()) return {};
    QVariantMap row;
    Guarded([&] { row = rowAt_(shown_[index]); });
    row.insert("key", keys_.at(shown_[index]));
    return row;
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    return role == Qt::UserRole ? Row(index.row()) : QVariant();
}

}  // namespace Corvane

#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <functional>

/// Declares a list that QML shows with `List { model: screen.name }` and C++ fills with `name.SetItems(...)`.
#define CORVANE_LIST(name)                                                    \
    Q_PROPERTY(Corvane::KeyedListModel* name READ name##Model CONSTANT FINAL) \
public:                                                                       \
    ::Corvane::KeyedListModel* name##Model() {                                \
        return &name;                                                         \
    }                                                                         \
    ::Corvane::KeyedListModel name{this};

namespace Corvane {

/// The model of every list. A delegate declares `required property var row` and reads its fields; `row.key` is the key.
///
/// Rows are made only when they come into view. Replacing the items keeps the rows whose keys stay, and with them the
/// scroll position.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY countChanged FINAL)

public:
    using QAbstractListModel::QAbstractListModel;

    /// `keyOf(item)` gives a text or a number and `rowOf(item)` a QVariantMap; the model keeps both the items and
    /// rowOf.
    template <class Items, class KeyOf, class RowOf>
    void SetItems(Items items, KeyOf keyOf, RowOf rowOf) {
        QStringList keys;
        for (const auto& item : items) keys.append(QVariant::fromValue(std::invoke(keyOf, item)).toString());
        SetRows(keys, [items = std::move(items), rowOf](int index) { return QVariantMap(rowOf(items.at(index))); });
    }
    /// Ready-made rows, keyed by their field "key" or else by position.
    void SetRows(const QList<QVariantMap>& rows);
    void SetRows(const QStringList& keys, std::function<QVariantMap(int)> rowAt);
    void Clear() { SetRows({}); }

    /// Makes the rows in view again.
    void Redraw();
    /// Asks the view to bring a row into sight.
    void ScrollTo(int index) { Q_EMIT scrollRequested(index); }

    int Count() const { return static_cast<int>(shown_.size()); }
    const QStringList& Keys() const { return keys_; }
    /// Empty outside the list.
    Q_INVOKABLE QVariantMap Row(int index) const;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

Q_SIGNALS:
    void countChanged();
    void scrollRequested(int index);

private:
    void RemoveMissing(const QStringList& keys);
    void InsertNew();

    QStringList keys_;
    std::function<QVariantMap(int)> rowAt_;
    /// For each row that the view knows, its place in keys_; the two differ only in the middle of a change.
    QList<int> shown_;
};

}  // namespace Corvane

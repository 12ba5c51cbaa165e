#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <algorithm>
#include <type_traits>

// The base of the library views' models: a row count the views bind to, and data changes told per row.
class LibraryListModel : public QAbstractListModel {
    Q_OBJECT
    // The number of rows, for the views' count lines and empty states.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit LibraryListModel(QObject *parent = nullptr);

    int count() const { return rowCount(); }
    // Every row's roles changed (all roles when roles is empty), in one signal: the language changed.
    void refreshAll(const QList<int> &roles = {});

signals:
    void countChanged();

protected:
    // dataChanged for rows (ascending), one signal per run of adjacent rows.
    void emitRowsChanged(const QList<qsizetype> &rows, const QList<int> &roles = {});
};

// A library model over a list of rows that it keeps equal to a new list with the fewest row signals:
// rows that left are removed, new ones inserted, rows that changed place moved, and rows whose value
// changed reported through dataChanged. Nothing is reset, so a view keeps its delegates, its keyboard
// focus and its scroll position.
template <typename Row> class LibraryRowsModel : public LibraryListModel {
public:
    using LibraryListModel::LibraryListModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_rows.size());
    }
    const QList<Row> &rows() const { return _rows; }

protected:
    // Makes the rows equal to next. keyOf(row) is a row's identity, unique within each list; a row that
    // keeps its identity but compares unequal has changed.
    template <typename KeyOf> void assignRows(const QList<Row> &next, KeyOf keyOf);
    // The rows for which changed(row) holds have new data for roles.
    template <typename Changed> void refreshWhere(Changed changed, const QList<int> &roles)
    {
        QList<qsizetype> found;
        for (qsizetype i = 0; i < _rows.size(); ++i) {
            if (changed(_rows.at(i)))
                found.append(i);
        }
        emitRowsChanged(found, roles);
    }

    QList<Row> _rows;
};

template <typename Row>
template <typename KeyOf>
void LibraryRowsModel<Row>::assignRows(const QList<Row> &next, KeyOf keyOf)
{
    // Most changes (a heart tap, a restored activity) add or remove one run of rows and leave the rest
    // as it was: the rows before and after it are matched in place, without sets of keys.
    const qsizetype common = std::min(_rows.size(), next.size());
    qsizetype head = 0;
    while (head < common && _rows.at(head) == next.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < common - head && _rows.at(_rows.size() - 1 - tail) == next.at(next.size() - 1 - tail))
        ++tail;
    if (head + tail == _rows.size() && next.size() > _rows.size()) {
        beginInsertRows({}, int(head), int(next.size() - tail - 1));
        _rows.insert(head, next.size() - _rows.size(), Row{});
        std::copy(next.cbegin() + head, next.cend() - tail, _rows.begin() + head);
        endInsertRows();
        return;
    }
    if (head + tail == next.size()) {
        if (next.size() < _rows.size()) {
            beginRemoveRows({}, int(head), int(_rows.size() - tail - 1));
            _rows.remove(head, _rows.size() - next.size());
            endRemoveRows();
        }
        return;
    }

    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row &>>;
    QSet<Key> wanted;
    wanted.reserve(next.size());
    for (const Row &row : next)
        wanted.insert(keyOf(row));

    // Rows that left, from the end, a run of neighbours at a time.
    for (qsizetype last = _rows.size() - 1; last >= 0;) {
        if (wanted.contains(keyOf(_rows.at(last)))) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !wanted.contains(keyOf(_rows.at(first - 1))))
            --first;
        beginRemoveRows({}, int(first), int(last));
        _rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }

    // Then every place of next in order: a new row (a run of them at once), a row from further down, or
    // the row that is there already.
    QSet<Key> present;
    present.reserve(_rows.size());
    for (const Row &row : std::as_const(_rows))
        present.insert(keyOf(row));
    QList<qsizetype> changed;
    for (qsizetype at = 0; at < next.size(); ++at) {
        const Key key = keyOf(next.at(at));
        if (!present.contains(key)) {
            qsizetype end = at + 1;
            while (end < next.size() && !present.contains(keyOf(next.at(end))))
                ++end;
            beginInsertRows({}, int(at), int(end - 1));
            _rows.insert(at, end - at, Row{});
            std::copy(next.cbegin() + at, next.cbegin() + end, _rows.begin() + at);
            endInsertRows();
            at = end - 1;
            continue;
        }
        if (keyOf(_rows.at(at)) != key) {
            qsizetype from = at + 1;
            while (keyOf(_rows.at(from)) != key)
                ++from;
            beginMoveRows({}, int(from), int(from), {}, int(at));
            _rows.move(from, at);
            endMoveRows();
        }
        if (!(_rows.at(at) == next.at(at))) {
            _rows[at] = next.at(at);
            changed.append(at);
        }
    }
    emitRowsChanged(changed);
}

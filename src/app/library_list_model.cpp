/*
 * Forwards inserts, removals and resets to countChanged, which a move does not need because it
 * leaves the count alone, and reports changed rows with few dataChanged signals.
 */
#include "library_list_model.h"

LibraryListModel::LibraryListModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &LibraryListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &LibraryListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &LibraryListModel::countChanged);
}

void LibraryListModel::refreshAll(const QList<int> &roles)
{
    if (const int rows = rowCount(); rows > 0)
        emit dataChanged(index(0), index(rows - 1), roles);
}

void LibraryListModel::emitRowsChanged(const QList<qsizetype> &rows, const QList<int> &roles)
{
    // Rows 2, 3, 4 and 7 give two signals, 2 to 4 and 7 to 7; an empty list gives none.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i + 1;
        while (end < rows.size() && rows.at(end) == rows.at(end - 1) + 1)
            ++end;
        emit dataChanged(index(int(rows.at(i))), index(int(rows.at(end - 1))), roles);
        i = end;
    }
}

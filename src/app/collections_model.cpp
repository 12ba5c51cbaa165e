/*
 * Presents collections as rows for a view. Both setters keep their input and rebuild the whole row
 * list in assign, which hands it to the base class with an identity per row; data then just reads
 * the finished rows.
 */
#include "collections_model.h"

#include <QHash>

CollectionsModel::CollectionsModel(QObject *parent) : LibraryRowsModel(parent) {}

QVariant CollectionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const CollectionRow &row = _rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.collection.id;
    case NameRole:
        return row.collection.name;
    case CountRole:
        return int(row.collection.materiIds.size());
    case CheckedRole:
        return row.checked;
    default:
        return {};
    }
}

QHash<int, QByteArray> CollectionsModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {CountRole, "count"}, {CheckedRole, "checked"}};
}

void CollectionsModel::setCollections(const QList<UserCollection> &collections)
{
    _collections = collections;
    assign();
}

void CollectionsModel::setCheckedActivity(const QString &activityId)
{
    if (activityId == _checkedActivity)
        return;
    _checkedActivity = activityId;
    assign();
}

void CollectionsModel::assign()
{
    QList<CollectionRow> rows;
    rows.reserve(_collections.size());
    QHash<QString, int> seen;
    for (const UserCollection &collection : std::as_const(_collections)) {
        // Without the empty check, a stored empty id would count as checked while no activity is
        // set.
        const bool checked = !_checkedActivity.isEmpty() && collection.materiIds.contains(_checkedActivity);
        // The counter starts at 0 and rises after use, so ids a, b, a get "a\n0", "b\n0", "a\n1"
        // and duplicates stay distinct.
        rows.append(CollectionRow{collection, collection.id + u'\n' + QString::number(seen[collection.id]++),
                                  checked});
    }
    // The explicit return type matters: without it the lambda would return a copy of the string.
    assignRows(rows, [](const CollectionRow &row) -> const QString & { return row.identity; });
}

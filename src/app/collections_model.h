#pragma once

#include "library/collection_manager.h"
#include "library_list_model.h"

// One collection as its card and its row of the add-to-collection sheet show it.
struct CollectionRow {
    UserCollection collection;
    // The id and how many earlier collections share it.
    QString identity;
    // Whether it holds the activity the sheet was opened for.
    bool checked = false;

    bool operator==(const CollectionRow &other) const = default;
};

// The user's collections in stored order: id, name, count (of stored ids, those the catalogue lacks
// included) and checked, the stored membership of the activity set with setCheckedActivity.
class CollectionsModel : public LibraryRowsModel<CollectionRow> {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, CountRole, CheckedRole };
    Q_ENUM(Role)

    explicit CollectionsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCollections(const QList<UserCollection> &collections);
    // The activity id whose membership the checked role tells (empty: none is checked).
    void setCheckedActivity(const QString &activityId);

private:
    void assign();

    QList<UserCollection> _collections;
    QString _checkedActivity;
};

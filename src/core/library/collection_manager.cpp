/*
 * Manages named lists of activity ids that are stored together as one list of records. Each change
 * loads all collections, edits the copy in memory and saves the whole list, so two changes must
 * not overlap between load and save. A collection starts unordered and becomes a playlist when it
 * is reordered, or at once when it is added with its ids.
 */
#include "collection_manager.h"

#include "library_store.h"
#include "platform/errors.h"
#include "record_ids.h"

#include <QJsonArray>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCollectionsKey = u"user_collections"_s;

} // namespace

QJsonObject UserCollection::toJson() const
{
    QJsonObject object{
        {u"id"_s, id},
        {u"name"_s, name},
        {u"materiIds"_s, QJsonArray::fromStringList(materiIds)},
    };
    if (ordered)
        object.insert(u"ordered"_s, true);
    return object;
}

// Has to carry the same members as toJson. With id "5", name "A", ids x and y and the flag set,
// the text is {"id":"5","name":"A","materiIds":["x","y"],"ordered":true}.
QString UserCollection::toJsonText() const
{
    QStringList ids;
    ids.reserve(materiIds.size());
    for (const QString &materiId : materiIds)
        ids.append(LibraryStore::jsonString(materiId));
    return u"{\"id\":"_s + LibraryStore::jsonString(id) + u",\"name\":"_s + LibraryStore::jsonString(name) +
           u",\"materiIds\":["_s + ids.join(u',') + (ordered ? u"],\"ordered\":true}"_s : u"]}"_s);
}

UserCollection UserCollection::fromJson(const QJsonObject &object)
{
    UserCollection collection{
        LibraryStore::requiredString(object, u"id"_s), LibraryStore::requiredString(object, u"name"_s), {}};
    // Read before the ids, because a missing "materiIds" returns early below and the flag would
    // otherwise be lost.
    const QJsonValue ordered = object.value(u"ordered"_s);
    if (!ordered.isUndefined() && !ordered.isNull()) {
        if (!ordered.isBool())
            throw TypeError(u"Member \"ordered\" is not true or false"_s);
        collection.ordered = ordered.toBool();
    }
    const QJsonValue ids = object.value(u"materiIds"_s);
    if (ids.isUndefined() || ids.isNull())
        return collection;
    if (!ids.isArray())
        throw TypeError(u"Member \"materiIds\" is not a list"_s);
    const QJsonArray array = ids.toArray();
    collection.materiIds.reserve(array.size());
    for (const QJsonValue &materiId : array) {
        // One value of another type rejects the whole record; skipping it would silently shorten
        // the collection at the next save.
        if (!materiId.isString())
            throw TypeError(u"Member \"materiIds\" holds a value that is not a text"_s);
        collection.materiIds.append(materiId.toString());
    }
    return collection;
}

QList<UserCollection> CollectionManager::loadCollections()
{
    return LibraryStore::loadRecords<UserCollection>(kCollectionsKey);
}

void CollectionManager::saveCollections(const QList<UserCollection> &collections)
{
    LibraryStore::saveRecords(kCollectionsKey, collections);
}

QString CollectionManager::createCollection(const QString &name)
{
    QList<UserCollection> collections = loadCollections();
    // newId receives the ids in use, since a repeated id would make later changes hit only the
    // first of the two collections, and a deletion hit both.
    QSet<QString> taken;
    for (const UserCollection &collection : collections)
        taken.insert(collection.id);
    const QString id = RecordIds::newId(taken);
    collections.append(UserCollection{id, name, {}});
    saveCollections(collections);
    return id;
}

void CollectionManager::renameCollection(const QString &id, const QString &newName)
{
    QList<UserCollection> collections = loadCollections();
    for (UserCollection &collection : collections) {
        if (collection.id == id) {
            collection.name = newName;
            break;
        }
    }
    saveCollections(collections);
}

void CollectionManager::deleteCollection(const QString &id)
{
    QList<UserCollection> collections = loadCollections();
    collections.removeIf([&id](const UserCollection &collection) { return collection.id == id; });
    saveCollections(collections);
}

void CollectionManager::toggleItemInCollection(const QString &collectionId, const QString &materiId)
{
    QList<UserCollection> collections = loadCollections();
    for (UserCollection &collection : collections) {
        if (collection.id == collectionId) {
            // removeOne reports whether it found the id, so a single call both tests and removes.
            // Toggling b turns [a, b] into [a], and toggling it again gives [a, b]; an id removed
            // from the middle thus returns at the end.
            if (!collection.materiIds.removeOne(materiId))
                collection.materiIds.append(materiId);
            break;
        }
    }
    saveCollections(collections);
}

void CollectionManager::reorderCollection(const QString &collectionId, const QStringList &ids)
{
    QList<UserCollection> collections = loadCollections();
    for (UserCollection &collection : collections) {
        if (collection.id != collectionId)
            continue;
        QStringList rest = collection.materiIds;
        QStringList order;
        order.reserve(rest.size());
        for (const QString &materiId : ids) {
            // Moving ids out of rest one at a time ensures that none is lost or doubled. With [a,
            // b, c, d] stored and [c, x, a, c] asked for, x and the second c are not found, order
            // becomes [c, a], rest keeps [b, d], and the result is [c, a, b, d].
            if (rest.removeOne(materiId))
                order.append(materiId);
        }
        collection.materiIds = order + rest;
        // Set even when the order came out unchanged, because the caller has now chosen it.
        collection.ordered = true;
        break;
    }
    saveCollections(collections);
}

QString CollectionManager::addCollection(const QString &name, const QStringList &ids)
{
    QList<UserCollection> collections = loadCollections();
    QSet<QString> taken;
    for (const UserCollection &collection : collections)
        taken.insert(collection.id);
    const QString id = RecordIds::newId(taken);
    // The ids are stored as given, with repeats if there are any; the last value marks the
    // collection as ordered.
    collections.append(UserCollection{id, name, ids, true});
    saveCollections(collections);
    return id;
}

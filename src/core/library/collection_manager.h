#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One named collection of activity ids.
struct UserCollection {
    // Creation time in milliseconds since the Unix epoch, as decimal text; never changes.
    QString id;
    // As the user entered it; names need not be unique.
    QString name;
    // Catalogue activity ids in the order they were added; never checked against the catalogue.
    QStringList materiIds;
    // A lesson playlist: the activities play in materiIds order, as the teacher set it. Collections
    // never reordered lack it (false) and show in catalogue order. Stored as the optional member
    // "ordered", written only when true, so records of earlier versions are written as before.
    bool ordered = false;

    // The members "id", "name" and "materiIds", and "ordered" when set.
    QJsonObject toJson() const;
    // The compact JSON text with the members in the order "id", "name", "materiIds" (, "ordered").
    QString toJsonText() const;
    // "id" and "name" must be texts; "materiIds" missing or null gives an empty list, otherwise it must be
    // an array of texts; "ordered" missing or null gives false, otherwise it must be a boolean.
    // Anything else throws TypeError.
    static UserCollection fromJson(const QJsonObject &object);

    bool operator==(const UserCollection &other) const = default;
};

// The user's collections under the preference "user_collections". Static operations only, called on the
// UI thread; each change reads the whole list, changes it and writes it back, also when nothing matched.
// A broken stored element fails the load with JsonError or TypeError, and then nothing is written.
// A change that could not be saved throws StoreWriteError; the stored list is then unchanged.
class CollectionManager {
public:
    CollectionManager() = delete;

    // All collections in stored order; empty when the key is absent.
    static QList<UserCollection> loadCollections();
    // Replaces the stored list with the given one.
    static void saveCollections(const QList<UserCollection> &collections);
    // Appends an empty collection with a new id and returns that id; the name is taken as it is.
    static QString createCollection(const QString &name);
    // Renames the first collection with this id.
    static void renameCollection(const QString &id, const QString &newName);
    // Removes every collection with this id.
    static void deleteCollection(const QString &id);
    // Removes the first occurrence of materiId from the first collection with collectionId, or appends it.
    static void toggleItemInCollection(const QString &collectionId, const QString &materiId);
    // Makes the first collection with collectionId a playlist in the order of ids: its ids in that
    // order, then any of its ids that ids lacks in their old order; ids it does not hold are ignored.
    static void reorderCollection(const QString &collectionId, const QStringList &ids);
    // Appends a playlist with a new id, this name and these ids; returns the id.
    static QString addCollection(const QString &name, const QStringList &ids);
};

#pragma once

#include "catalogue/ruzar_models.h"
#include "library/collection_manager.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Collections as playlists and as files handed to a colleague: the order their activities play in,
// the export of that order to a file and the reading of a file to import. Nothing here touches the
// stored collections; the dashboard stores what an import gives.
class CollectionSharing {
public:
    CollectionSharing() = delete;

    // The first of collections with this id, or null.
    static const UserCollection *find(const QList<UserCollection> &collections, const QString &id);

    // Catalogue indices of a collection's known activities in playlist order: catalogue order until the
    // collection was reordered, then the collection's own.
    static QList<qsizetype> shownEntries(const UserCollection &collection,
                                         const QList<RuzarMateri> &catalogue);
    // The activity ids in playlist order: the catalogue's entries as shownEntries, then the ids the
    // catalogue lacks, in stored order.
    static QStringList playOrder(const UserCollection &collection, const QList<RuzarMateri> &catalogue);

    // What an export or an import came to: whether it succeeded and the snack bar's message.
    struct Outcome {
        bool ok = false;
        QString message;
    };

    // The suggested file name of an export, "<name>.numbara.json" (of no name when collection is null).
    static QString exportFileName(const UserCollection *collection);
    // The user's documents folder, where the export dialog starts.
    static QUrl documentsFolder();
    // Writes the collection's ids in playlist order to file (".numbara.json" added when it has no
    // ".json"), first clearing temporaries that killed exports left in its folder.
    static Outcome exportTo(const UserCollection &collection, const QList<RuzarMateri> &catalogue,
                            const QUrl &file);

    // A file read for import: the name the new collection gets (free among the existing ones) and its
    // ids that the catalogue knows, in the file's order; or, when not ok, why it is refused.
    struct Import {
        Outcome outcome;
        QString name;
        QStringList ids;
    };
    static Import readImport(const QUrl &file, const QList<RuzarMateri> &catalogue,
                             const QList<UserCollection> &existing);
};

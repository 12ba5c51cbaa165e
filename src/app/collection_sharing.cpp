/*
 * Turns a collection into an ordered list of ids and a file, and a file back into a name and ids.
 * The export rests on the display order: exportTo writes what playOrder returns, and playOrder
 * starts from shownEntries. readImport goes the other way through a chain of checks, first the
 * file, then its format, then its ids against the catalogue, and the first failure ends it with a
 * translated message. No state is kept between calls; lists come from the caller, which gets
 * results back to store.
 */
#include "collection_sharing.h"

#include "language/translation_helper.h"
#include "library/collection_file.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// A URL without the file scheme is used as its text, so a bare "/home/a/list.json" works as a path
// too.
QString localPath(const QUrl &file)
{
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

CollectionSharing::Outcome refused(const QString &message)
{
    return {false, message};
}

// The name and ids stay empty, so a caller has to look at outcome.ok before using them.
CollectionSharing::Import refusedImport(const QString &message)
{
    CollectionSharing::Import import;
    import.outcome = refused(message);
    return import;
}

} // namespace

// The result points into the caller's list: it dangles once that list is changed or destroyed, so
// don't pass a temporary.
const UserCollection *CollectionSharing::find(const QList<UserCollection> &collections, const QString &id)
{
    for (const UserCollection &collection : collections) {
        if (collection.id == id)
            return &collection;
    }
    return nullptr;
}

QList<qsizetype> CollectionSharing::shownEntries(const UserCollection &collection,
                                                 const QList<RuzarMateri> &catalogue)
{
    QList<qsizetype> found;
    if (!collection.ordered) {
        // Collections never reordered show in catalogue order, as they always did.
        const QSet<QString> ids(collection.materiIds.cbegin(), collection.materiIds.cend());
        for (qsizetype i = 0; i < catalogue.size(); ++i) {
            if (ids.contains(catalogue.at(i).activityId))
                found.append(i);
        }
        return found;
    }
    QHash<QString, qsizetype> index;
    // Runs backwards because insert replaces an earlier value: for an id listed twice the first
    // entry wins. A catalogue of A, B, A ends as A at 0 and B at 1.
    for (qsizetype i = catalogue.size() - 1; i >= 0; --i)
        index.insert(catalogue.at(i).activityId, i);
    // An id stored twice keeps its first place: stored B, A, B with a catalogue of A, B gives 1,
    // 0.
    QSet<qsizetype> seen;
    for (const QString &id : collection.materiIds) {
        const auto it = index.constFind(id);
        if (it != index.cend() && !seen.contains(*it)) {
            seen.insert(*it);
            found.append(*it);
        }
    }
    return found;
}

QStringList CollectionSharing::playOrder(const UserCollection &collection,
                                         const QList<RuzarMateri> &catalogue)
{
    QStringList ids;
    for (const qsizetype entry : shownEntries(collection, catalogue))
        ids.append(catalogue.at(entry).activityId);
    // Unknown ids go last so that an export doesn't lose them, and the contains check drops
    // repeats. A never reordered collection X, B, A, X with a catalogue of A, B gives A, B, X.
    for (const QString &id : collection.materiIds) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QString CollectionSharing::exportFileName(const UserCollection *collection)
{
    return CollectionFile::fileName(collection ? collection->name : QString());
}

QUrl CollectionSharing::documentsFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

CollectionSharing::Outcome CollectionSharing::exportTo(const UserCollection &collection,
                                                       const QList<RuzarMateri> &catalogue, const QUrl &file)
{
    QString path = localPath(file);
    // An existing ".json" in either case is kept: "list.JSON" stays as it is, while "list" becomes
    // "list.numbara.json".
    if (!path.endsWith(u".json"_s, Qt::CaseInsensitive))
        path += u".numbara.json"_s;
    // Temporaries that killed exports left in this folder go first.
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList exports = folder.entryList({u"*.numbara.json.??????"_s}, QDir::Files | QDir::Hidden);
    // The pattern's dot and six characters are the 7 cut off here, which leaves the name of the
    // export itself: "a.numbara.json.Xy12Zq" gives "a.numbara.json".
    for (const QString &name : exports)
        AtomicFile::removeStaleTemporaries(folder.filePath(name.chopped(7)));
    QString error;
    if (!AtomicFile::write(path, CollectionFile::write(collection.name, playOrder(collection, catalogue)),
                           &error))
        return refused(TranslationHelper::translate(u"collection_export_failed"_s)
                           .arg(error.isEmpty() ? QDir::toNativeSeparators(path) : error));
    return {true, TranslationHelper::translate(u"collection_exported"_s).arg(QDir::toNativeSeparators(path))};
}

CollectionSharing::Import CollectionSharing::readImport(const QUrl &file, const QList<RuzarMateri> &catalogue,
                                                        const QList<UserCollection> &existing)
{
    const QString path = localPath(file);
    const AtomicFile::ReadResult bytes = AtomicFile::readRegular(path, CollectionFile::maxFileBytes);
    // Statuses other than Ok return from here, so the parser below gets bytes only from a
    // successful read.
    switch (bytes.status) {
    case AtomicFile::ReadResult::Status::Ok:
        break;
    case AtomicFile::ReadResult::Status::NotRegular:
        return refusedImport(
            TranslationHelper::translate(u"import_not_a_file"_s).arg(QDir::toNativeSeparators(path)));
    case AtomicFile::ReadResult::Status::TooLarge:
        return refusedImport(TranslationHelper::translate(u"import_too_large"_s)
                                 .arg(CollectionFile::maxFileBytes / (1024 * 1024)));
    case AtomicFile::ReadResult::Status::Missing:
    case AtomicFile::ReadResult::Status::Failed:
        return refusedImport(TranslationHelper::translate(u"import_unreadable"_s));
    }
    const CollectionFile::ReadResult read = CollectionFile::read(bytes.bytes);
    switch (read.status) {
    case CollectionFile::ReadResult::Unreadable:
        return refusedImport(TranslationHelper::translate(u"import_unreadable"_s));
    case CollectionFile::ReadResult::Foreign:
        return refusedImport(TranslationHelper::translate(u"import_foreign"_s));
    case CollectionFile::ReadResult::Newer:
        return refusedImport(TranslationHelper::translate(u"import_newer"_s));
    case CollectionFile::ReadResult::TooMany:
        return refusedImport(TranslationHelper::translate(u"import_too_many"_s));
    case CollectionFile::ReadResult::Ok:
        break;
    }
    QSet<QString> known;
    for (const RuzarMateri &entry : catalogue)
        known.insert(entry.activityId);
    Import import;
    for (const QString &id : read.ids) {
        if (known.contains(id))
            import.ids.append(id);
    }
    // Counts the ids just dropped. A file of 5 ids with 3 known gives 2, which the success message
    // reports.
    const qsizetype unknown = read.ids.size() - import.ids.size();
    // A file whose list is empty passes, since unknown is 0, and gives an empty collection. One
    // with 3 ids, none of them known, is refused.
    if (import.ids.isEmpty() && unknown > 0)
        return refusedImport(TranslationHelper::translate(u"import_all_unknown"_s).arg(unknown));
    // The name is free only against the list passed in and nothing reserves it, so store one
    // import before reading the next.
    QSet<QString> names;
    for (const UserCollection &collection : existing)
        names.insert(collection.name);
    import.name = CollectionFile::freeName(read.name, names);
    // The values go into the text through one arg call, which replaces in a single pass: a "%2"
    // inside the collection's name stays as it is. Chained calls would put the count there.
    const QString count = QString::number(import.ids.size());
    import.outcome = {
        true, unknown > 0 ? TranslationHelper::translate(u"collection_imported_unknown"_s)
                                .arg(import.name, count, QString::number(unknown))
                          : TranslationHelper::translate(u"collection_imported"_s).arg(import.name, count)};
    return import;
}

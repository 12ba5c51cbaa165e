/*
 * Keeps the archived ids as one stored string list that each change loads without repeats, edits
 * in memory and writes back whole.
 */
#include "archive_manager.h"

#include "library_store.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kArchiveKey = u"archived_materi_ids"_s;

} // namespace

QStringList ArchiveManager::loadArchivedIds()
{
    QStringList ids = LibraryStore::readList(kArchiveKey);
    ids.removeDuplicates();
    return ids;
}

void ArchiveManager::archiveItem(const QString &id)
{
    QStringList ids = loadArchivedIds();
    if (!ids.contains(id))
        ids.append(id);
    LibraryStore::writeList(kArchiveKey, ids);
}

void ArchiveManager::unarchiveItem(const QString &id)
{
    QStringList ids = loadArchivedIds();
    // One removal is enough, because loading has already dropped repeats.
    ids.removeOne(id);
    LibraryStore::writeList(kArchiveKey, ids);
}

#pragma once

#include <QString>
#include <QStringList>

// The archived activity ids under the preference "archived_materi_ids", each once, earliest first.
// Static operations only, called on the UI thread; each change reads the list, changes it and writes it
// back in every case, which also drops repeats a stored list may hold.
// A change that could not be saved throws StoreWriteError; the stored list is then unchanged.
class ArchiveManager {
public:
    ArchiveManager() = delete;

    // The stored ids without repeats, each at its first place; empty when the key is absent.
    static QStringList loadArchivedIds();
    // Adds the id at the end; an id already archived keeps its place.
    static void archiveItem(const QString &id);
    // Removes the id; nothing changes in the list when it is not archived.
    static void unarchiveItem(const QString &id);
};

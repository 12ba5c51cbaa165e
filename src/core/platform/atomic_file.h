#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Files replaced whole: written beside their place, forced to the disk and renamed over the old one,
// so that a crash or a failed write leaves the previous file.
namespace AtomicFile {

// The checked steps of one write, in order.
enum class WriteStep { Open, Write, Flush, Sync, Commit };

// Writes bytes to path (creating its folder). False when any step failed: then path is unchanged and
// error (when given) holds the system's reason. failing makes that step fail (tests only).
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
           std::optional<WriteStep> failing = std::nullopt);

// Renames a file that cannot be parsed to "<path>.damaged-<time>", so that it is never written over and
// stays for the user or for support. The new path, or an empty text when it could not be moved.
QString setAside(const QString &path);

// Removes "<name>.XXXXXX" temporaries (six letters or digits) that killed writes left beside path.
// ".damaged-<time>" files are the user's and stay.
void removeStaleTemporaries(const QString &path);

} // namespace AtomicFile

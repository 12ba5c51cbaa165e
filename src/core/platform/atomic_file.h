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

// What reading a whole file gave: its bytes when Ok.
struct ReadResult {
    // Missing: no such file. NotRegular: a folder, device, pipe or socket (also behind a link), never
    // opened, so that it can neither block nor stream without end. TooLarge: more than the bound.
    // Failed: it could not be opened or read.
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed } status = Status::Failed;
    QByteArray bytes;
    QString error;
};

// Reads a regular file of at most maxBytes bytes; larger files are refused without being read whole.
ReadResult readRegular(const QString &path, qint64 maxBytes);

// Removes "<name>.XXXXXX" temporaries (six letters or digits) that killed writes left beside path.
// ".damaged-<time>" files are the user's and stay.
void removeStaleTemporaries(const QString &path);

} // namespace AtomicFile

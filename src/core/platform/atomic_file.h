#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Files replaced whole: written beside their place, forced to the disk and renamed over the old one,
// so that a crash or a failed write leaves the previous file.
namespace AtomicFile {

// The checked steps of one write, in order.
enum class WriteStep { Open, Write, Flush, Sync, Commit };

// How long a rename or a removal that finds a file held by another program (on Windows an antivirus,
// the search indexer or a reader that opened it without sharing: a sharing violation) is tried again
// before it counts as failed.
constexpr int kBusyRetryMs = 2000;

// Writes bytes to path (creating its folder); a link at path is followed and its target replaced. A new
// file gets the system's default permissions, a replaced one keeps its own. False when any step failed:
// then path is unchanged and error (when given) holds the system's reason. Tests only: failing makes
// that step fail; busyRenames makes the final rename find the file held that many times first.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
           std::optional<WriteStep> failing = std::nullopt, int busyRenames = 0);

// Removes path: a file, a link itself (never what it points to) or a folder with everything below it.
// A file held by another program is tried again for kBusyRetryMs. True when nothing is left (also when
// there was nothing); otherwise error holds the system's reason and what could go is gone. Tests only:
// in each of the first busyPasses passes the first file to go is reported held.
bool removeAll(const QString &path, QString *error = nullptr, int busyPasses = 0);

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

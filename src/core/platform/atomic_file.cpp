#include "atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace AtomicFile {

namespace {

QString stepName(WriteStep step)
{
    switch (step) {
    case WriteStep::Open:
        return u"open"_s;
    case WriteStep::Write:
        return u"write"_s;
    case WriteStep::Flush:
        return u"flush"_s;
    case WriteStep::Sync:
        return u"sync"_s;
    case WriteStep::Commit:
        return u"commit"_s;
    }
    return QString();
}

// Forces the data to the disk, so that the rename never exposes a file whose blocks are missing.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *error, std::optional<WriteStep> failing)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile::commit() of Qt 6.4 reports success although its own final flush failed (a full disk
    // leaves an empty file), so every step is checked here, unbuffered, before commit() renames.
    const auto fail = [&](WriteStep step, const QString &systemText) {
        QString reason = systemText;
        if (failing == step)
            reason = u"injected failure at step \"%1\""_s.arg(stepName(step));
        else if (reason.isEmpty())
            reason = u"%1 failed"_s.arg(stepName(step));
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    };
    const auto fileError = [&file] {
        return file.error() != QFileDevice::NoError ? file.errorString() : QString();
    };

    if (failing == WriteStep::Open || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(WriteStep::Open, fileError());
    qint64 written = 0;
    while (written < bytes.size() && failing != WriteStep::Write) {
        // A short write sets no error; the next call fails with the system's reason (a full disk).
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size()) {
        QString reason = fileError();
        if (reason.isEmpty())
            reason = u"only %1 of %2 bytes written"_s.arg(written).arg(bytes.size());
        return fail(WriteStep::Write, reason);
    }
    if (failing == WriteStep::Flush || !file.flush())
        return fail(WriteStep::Flush, fileError());
    if (failing == WriteStep::Sync || !syncToDisk(file.handle()))
        return fail(WriteStep::Sync, qt_error_string(errno));
    if (failing == WriteStep::Commit || !file.commit())
        return fail(WriteStep::Commit, fileError());
    return true;
}

QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmsszzz"_s);
    const QString aside = path + u".damaged-"_s + stamp;
    return QFile::rename(path, aside) ? aside : QString();
}

ReadResult readRegular(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadResult::Status::Missing;
        return result;
    }
    // Follows links: a link to /dev/zero or to a pipe is what it points at.
    if (!info.isFile()) {
        result.status = ReadResult::Status::NotRegular;
        return result;
    }
    if (info.size() > maxBytes) {
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // The size may have changed since it was asked: never more than one byte past the bound is read.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        result.status = ReadResult::Status::TooLarge;
        return result;
    }
    result.status = ReadResult::Status::Ok;
    return result;
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + u'.';
    const QStringList candidates =
        dir.entryList({prefix + u"??????"_s}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : candidates) {
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        const bool plain = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        if (plain && suffix.size() == 6)
            QFile::remove(dir.filePath(name));
    }
}

} // namespace AtomicFile

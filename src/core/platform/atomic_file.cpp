#include "atomic_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace AtomicFile {

namespace {

// The pause between two tries of a rename or removal that found a file held.
constexpr int kBusyPauseMs = 50;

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

// What one rename or removal gave; Busy: another program holds the file for now.
struct Outcome {
    enum class Kind { Done, Busy, Failed } kind = Kind::Done;
    QString reason;
};

const QString injectedHeld = u"injected: the file is held by another program"_s;

#ifdef Q_OS_WIN
std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// What Windows reports while another program has the file open without sharing it, or while a file
// deleted a moment ago is still open somewhere (its folder is not empty yet). Access denied is among
// them: replacing a file that a reader holds open gives it, and the folder was writable a moment ago.
Outcome systemFailure(DWORD code, bool folder)
{
    const bool busy = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
                      code == ERROR_ACCESS_DENIED || (folder && code == ERROR_DIR_NOT_EMPTY);
    return {busy ? Outcome::Kind::Busy : Outcome::Kind::Failed, qt_error_string(int(code))};
}
#endif

// Forces the data to the disk, so that the rename never exposes a file whose blocks are missing.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

Outcome renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return systemFailure(GetLastError(), false);
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return {Outcome::Kind::Failed, qt_error_string(errno)};
#endif
}

// Removes one file, link or empty folder; one that is already gone counts as removed.
Outcome removeEntry(const QString &path, bool folder)
{
#ifdef Q_OS_WIN
    const std::wstring native = nativePath(path);
    BOOL removed = folder ? RemoveDirectoryW(native.c_str()) : DeleteFileW(native.c_str());
    if (!removed && !folder && GetLastError() == ERROR_ACCESS_DENIED) {
        // A read-only file cannot be deleted until the attribute is cleared.
        const DWORD attributes = GetFileAttributesW(native.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
            SetFileAttributesW(native.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)))
            removed = DeleteFileW(native.c_str());
    }
    if (removed)
        return {};
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
        return {};
    return systemFailure(code, folder);
#else
    const QByteArray native = QFile::encodeName(path);
    if ((folder ? ::rmdir(native.constData()) : ::unlink(native.constData())) == 0 || errno == ENOENT)
        return {};
    return {Outcome::Kind::Failed, qt_error_string(errno)};
#endif
}

// A failure outweighs a held file, which outweighs success.
void merge(Outcome &into, const Outcome &next)
{
    if (next.kind == Outcome::Kind::Failed ||
        (next.kind == Outcome::Kind::Busy && into.kind == Outcome::Kind::Done))
        into = next;
}

// One pass over a tree: removes what it can and goes on past what it cannot, as a held file elsewhere
// in the folder must not keep the rest. A folder is left while something below it is still there.
Outcome removeTree(const QString &path, bool &injectHeld)
{
    const QFileInfo info(path);
    const bool link = info.isSymLink() || info.isJunction();
    if (!info.exists() && !link)
        return {};
    if (info.isDir() && !link) {
        Outcome outcome;
        const QStringList names =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            merge(outcome, removeTree(path + u'/' + name, injectHeld));
        if (outcome.kind == Outcome::Kind::Done)
            outcome = removeEntry(path, true);
        return outcome;
    }
    if (std::exchange(injectHeld, false))
        return {Outcome::Kind::Busy, injectedHeld};
#ifdef Q_OS_WIN
    // A link to a folder (a symbolic link or a junction) is removed as a folder, without following it.
    return removeEntry(path, info.isDir());
#else
    return removeEntry(path, false);
#endif
}

// Runs attempt until it does not find a file held, or kBusyRetryMs have passed.
template <typename Attempt> Outcome whileHeld(Attempt &&attempt)
{
    const QDeadlineTimer deadline(kBusyRetryMs);
    for (;;) {
        Outcome outcome = attempt();
        if (outcome.kind != Outcome::Kind::Busy || deadline.hasExpired())
            return outcome;
        QThread::msleep(ulong(qBound(qint64(1), deadline.remainingTime(), qint64(kBusyPauseMs))));
    }
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix.append(QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]));
    return suffix;
}

// The file a write replaces: a link is followed to its target, as an editor saving through it would.
QString writeTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 32; ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

} // namespace

bool write(const QString &path, const QByteArray &bytes, QString *error, std::optional<WriteStep> failing,
           int busyRenames)
{
    const QString target = writeTarget(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file;
    bool created = false;
    const auto fail = [&](WriteStep step, const QString &systemText) {
        QString reason = systemText;
        if (failing == step)
            reason = u"injected failure at step \"%1\""_s.arg(stepName(step));
        else if (reason.isEmpty())
            reason = u"%1 failed"_s.arg(stepName(step));
        if (created) {
            file.close();
            QFile::remove(file.fileName());
        }
        if (error)
            *error = reason;
        return false;
    };
    const auto fileError = [&file] {
        return file.error() != QFileDevice::NoError ? file.errorString() : QString();
    };

    const QFileInfo existing(target);
    if (failing == WriteStep::Open)
        return fail(WriteStep::Open, QString());
    if (existing.isDir())
        return fail(WriteStep::Open, u"%1 is a folder"_s.arg(QDir::toNativeSeparators(target)));
    if (existing.exists() && !existing.isWritable())
        return fail(WriteStep::Open, u"%1 is not writable"_s.arg(QDir::toNativeSeparators(target)));
    // The temporary is made beside the file, under a name no other write uses, and never opened twice.
    // One that replaces a file is private until it takes that file's permissions.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    for (int attempt = 0; attempt < 16 && !created; ++attempt) {
        file.setFileName(target + u'.' + randomSuffix());
#ifdef Q_OS_UNIX
        created = existing.exists() ? file.open(mode, QFile::ReadOwner | QFile::WriteOwner) : file.open(mode);
#else
        created = file.open(mode);
#endif
        if (!created && !QFileInfo::exists(file.fileName()))
            return fail(WriteStep::Open, fileError());
    }
    if (!created)
        return fail(WriteStep::Open, QString());
#ifdef Q_OS_UNIX
    if (existing.exists())
        file.setPermissions(existing.permissions());
#endif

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
    // Closed first: Windows renames no file that is still open.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(WriteStep::Flush, fileError());
    if (failing == WriteStep::Commit)
        return fail(WriteStep::Commit, QString());
    const Outcome renamed = whileHeld([&]() -> Outcome {
        if (busyRenames > 0) {
            --busyRenames;
            return {Outcome::Kind::Busy, injectedHeld};
        }
        return renameOver(file.fileName(), target);
    });
    if (renamed.kind != Outcome::Kind::Done)
        return fail(WriteStep::Commit, renamed.reason);
    return true;
}

bool removeAll(const QString &path, QString *error, int busyPasses)
{
    const Outcome outcome = whileHeld([&] {
        bool injectHeld = busyPasses > 0;
        if (injectHeld)
            --busyPasses;
        return removeTree(QDir::cleanPath(path), injectHeld);
    });
    if (outcome.kind == Outcome::Kind::Done)
        return true;
    if (error)
        *error = outcome.reason;
    return false;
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

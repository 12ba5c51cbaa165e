#include "activity_asset_preparer.h"

#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "runtime/activity_asset_crypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kRootSegments = 5;

// Preparations get their own pool so that _resetForTests can wait for exactly them.
QThreadPool &_pool()
{
    static QThreadPool pool;
    return pool;
}

InvalidArgumentError invalidPath(const QString &assetPath)
{
    return InvalidArgumentError(u"activityAssetPath"_s, assetPath, u"Path aset aktivitas tidak valid."_s);
}

// Asset paths also come from stored bookmarks, which anyone can edit: a segment must stay a plain name
// on every platform, so no dot-only names, separators, drive or stream colons or control characters.
bool isPlainSegment(const QString &segment)
{
    bool dotsAndSpacesOnly = true;
    for (const QChar c : segment) {
        if (c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
        if (c != u'.' && c != u' ')
            dotsAndSpacesOnly = false;
    }
    return !dotsAndSpacesOnly;
}

// The target below the support directory, checked lexically so that nothing on disk is touched first.
bool staysInsideTarget(const QStringList &segments)
{
    for (const QString &segment : segments) {
        if (!isPlainSegment(segment))
            return false;
    }
    const QString rootTarget = u"prepared_content/"_s + segments.at(3) + u'/' + segments.at(4);
    const QString target = u"prepared_content/"_s + segments.sliced(3).join(u'/');
    return QDir::cleanPath(rootTarget) == rootTarget && QDir::cleanPath(target) == target &&
           target.startsWith(rootTarget + u'/');
}

bool isInside(const QString &path, const QString &directory)
{
    return QDir::cleanPath(path).startsWith(directory + u'/');
}

QFuture<QString> failedFuture(std::exception_ptr failure)
{
    QPromise<QString> promise;
    promise.start();
    promise.setException(std::move(failure));
    promise.finish();
    return promise.future();
}

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

// Removes a link itself; its target is never touched.
void removeLink(const QString &path)
{
    if (!QFile::remove(path) && !QDir().rmdir(path) && isLink(QFileInfo(path)))
        throw FileSystemError(u"Tautan tidak dapat dihapus"_s, QDir::toNativeSeparators(path));
}

// Makes sure directory is a real folder, not a link: the prepared folders are a cache that the program
// rebuilds, so a link found there is replaced by a folder of its own (only the link is removed) rather
// than followed to delete and write wherever it points.
void ensureRealDirectory(const QString &directory)
{
    if (isLink(QFileInfo(directory)))
        removeLink(directory);
    // Another root's worker may create it at the same moment: only the state afterwards counts.
    QDir().mkdir(directory);
    const QFileInfo info(directory);
    if (!info.isDir() || isLink(info))
        throw FileSystemError(u"Folder tidak dapat dibuat"_s, QDir::toNativeSeparators(directory));
}

// Deletes a stale copy. A link in its place is removed itself, never followed into its target; a file
// that another program holds for a moment (an antivirus scanning the old copy) is waited for.
void clearDirectory(const QString &directory, int heldPasses)
{
    if (!AtomicFile::removeAll(directory, nullptr, heldPasses))
        throw FileSystemError(u"Folder lama tidak dapat dihapus"_s, QDir::toNativeSeparators(directory));
    if (!QDir().mkdir(directory))
        throw FileSystemError(u"Folder tidak dapat dibuat"_s, QDir::toNativeSeparators(directory));
}

// Writes and syncs one file, so that a finished preparation survives a power cut.
void writeFlushed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    const auto failed = [&file, &path] {
        // A write that stops without setting an error (QFile's short write) leaves the cause in errno.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        return FileSystemError(reason, QDir::toNativeSeparators(path));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw failed();
    qint64 written = 0;
    while (written < bytes.size()) {
        // After a short write the next call fails and sets the system's reason.
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            throw failed();
        written += n;
    }
    if (!file.flush())
        throw failed();
#ifdef Q_OS_WIN
    const int synced = _commit(file.handle());
#else
    const int synced = ::fsync(file.handle());
#endif
    if (synced != 0)
        throw FileSystemError(qt_error_string(errno), QDir::toNativeSeparators(path));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileSystemError(file.errorString(), QDir::toNativeSeparators(path));
}

} // namespace

void ActivityAssetPreparer::setAssets(const AssetBundle *assets)
{
    const QMutexLocker lock(&_mutex);
    _assets = assets;
}

QFuture<QString> ActivityAssetPreparer::prepare(const QString &assetPath)
{
    const QStringList segments = assetPath.split(u'/', Qt::SkipEmptyParts);
    if (segments.size() <= kRootSegments || !staysInsideTarget(segments))
        return failedFuture(std::make_exception_ptr(invalidPath(assetPath)));
    const QString root = segments.first(kRootSegments).join(u'/');
    const QString relative = segments.sliced(kRootSegments).join(u'/');

    QMutexLocker lock(&_mutex);
    auto it = _preparedRoots.constFind(root);
    if (it == _preparedRoots.cend())
        it = _preparedRoots.insert(root, _prepareRoot(segments.first(kRootSegments)));
    if (!it->isFinished()) {
        // The worker settles the root under the same mutex, so this waiter cannot be missed.
        auto promise = std::make_shared<QPromise<QString>>();
        promise->start();
        _waiting[root].append(Waiter{promise, assetPath, relative});
        return promise->future();
    }
    QFuture<QString> finished = *it;
    lock.unlock();

    Outcome outcome;
    if (finished.resultCount() > 0) {
        outcome.directory = finished.result();
    } else {
        try {
            finished.waitForFinished();
        } catch (...) {
            outcome.failure = std::current_exception(); // handed on to this caller
        }
    }
    QPromise<QString> promise;
    promise.start();
    _complete(promise, outcome, assetPath, relative);
    return promise.future();
}

void ActivityAssetPreparer::_resetForTests()
{
    _pool().waitForDone();
    const QMutexLocker lock(&_mutex);
    _preparedRoots.clear();
    _waiting.clear();
    _assets = nullptr;
    _heldOldFilePasses = 0;
}

void ActivityAssetPreparer::_holdOldFilesForTests(int passes)
{
    _heldOldFilePasses = passes;
}

QFuture<QString> ActivityAssetPreparer::_prepareRoot(const QStringList &rootSegments)
{
    // Called with _mutex held, so the asset set cannot change under it.
    const AssetBundle *assets = _assets;
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    QFuture<QString> future = promise->future();
    _pool().start([promise, assets, rootSegments] {
        Outcome outcome;
        try {
            outcome.directory = _copyRoot(assets, rootSegments);
        } catch (...) {
            outcome.failure = std::current_exception(); // kept with the root and given to every caller
        }
        _settle(rootSegments.join(u'/'), *promise, outcome);
    });
    return future;
}

QString ActivityAssetPreparer::_copyRoot(const AssetBundle *assets, const QStringList &rootSegments)
{
    const QString root = rootSegments.join(u'/');
    if (!assets)
        throw FileSystemError(u"Asset aplikasi belum tersedia"_s, root);
    const QString prefix = root + u'/';
    QStringList selected = _loadAssetManifest(*assets, root);
    std::sort(selected.begin(), selected.end());
    if (selected.isEmpty())
        throw FileSystemError(u"Tidak ada asset untuk root aktivitas"_s, root);

    // The data folder itself may be a link the user chose; below it, every level is checked. On Windows
    // it is the local one, since the prepared copies are rebuilt and need not roam.
    const QString base = QDir::cleanPath(AppPaths::rebuildableDir());
    if (!QDir().mkpath(base))
        throw FileSystemError(u"Folder tidak dapat dibuat"_s, QDir::toNativeSeparators(base));
    const QString prepared = base + u"/prepared_content"_s;
    ensureRealDirectory(prepared);
    ensureRealDirectory(prepared + u'/' + rootSegments.at(3));
    const QString directory = prepared + u'/' + rootSegments.at(3) + u'/' + rootSegments.at(4);
    clearDirectory(directory, _heldOldFilePasses.exchange(0));

    QSet<QString> decryptedNames;
    for (const QString &key : std::as_const(selected)) {
        if (key.endsWith(u".js.enc"_s))
            decryptedNames.insert(key.chopped(4));
    }

    QSet<QString> madeDirectories{directory};
    for (const QString &key : std::as_const(selected)) {
        const bool encrypted = key.endsWith(u".js.enc"_s);
        if (key.endsWith(u".js"_s) && decryptedNames.contains(key))
            continue; // the encrypted twin wins
        QString relative = key.sliced(prefix.size());
        if (encrypted)
            relative.chop(4);
        const QString file = directory + u'/' + relative;
        if (!isInside(file, directory))
            throw FileSystemError(u"Path asset keluar dari folder aktivitas"_s, key);
        const QString parent = file.left(file.lastIndexOf(u'/'));
        if (!madeDirectories.contains(parent)) {
            if (!QDir().mkpath(parent))
                throw FileSystemError(u"Folder tidak dapat dibuat"_s, QDir::toNativeSeparators(parent));
            madeDirectories.insert(parent);
        }
        QByteArray bytes = _loadAssetBytes(*assets, key);
        if (encrypted)
            bytes = decryptActivityJavaScript(bytes);
        writeFlushed(file, bytes);
    }
    return directory;
}

QStringList ActivityAssetPreparer::_loadAssetManifest(const AssetBundle &assets, const QString &root)
{
    return assets.keysBelow(root);
}

QByteArray ActivityAssetPreparer::_loadAssetBytes(const AssetBundle &assets, const QString &key)
{
    return assets.readBytes(key);
}

void ActivityAssetPreparer::_settle(const QString &root, QPromise<QString> &promise, const Outcome &outcome)
{
    QList<Waiter> waiters;
    {
        const QMutexLocker lock(&_mutex);
        if (outcome.failure)
            promise.setException(outcome.failure);
        else
            promise.addResult(outcome.directory);
        promise.finish();
        waiters = _waiting.take(root);
    }
    for (const Waiter &waiter : std::as_const(waiters))
        _complete(*waiter.promise, outcome, waiter.assetPath, waiter.relative);
}

void ActivityAssetPreparer::_complete(QPromise<QString> &promise, const Outcome &outcome,
                                      const QString &assetPath, const QString &relative)
{
    if (outcome.failure) {
        promise.setException(outcome.failure);
    } else {
        const QString file = outcome.directory + u'/' + relative;
        if (isInside(file, outcome.directory))
            promise.addResult(QDir::toNativeSeparators(file));
        else
            promise.setException(std::make_exception_ptr(invalidPath(assetPath)));
    }
    promise.finish();
}

#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <atomic>
#include <exception>
#include <memory>

class AssetBundle;

// Turns an activity's asset path into a file that a web view can load. The first request for a grade
// folder (the "root": the first five segments of the path) in a run copies that whole folder out of the
// assets into "prepared_content" below the data folder (AppPaths::rebuildableDir), decrypting the ".js.enc"
// scripts on the way; later requests for the same root reuse that copy. Copying runs on a worker thread.
// A link found at "prepared_content", at its "vodra_id" folder or at the grade folder is replaced by a
// real folder there; what it points to is never deleted or written.
class ActivityAssetPreparer {
public:
    ActivityAssetPreparer() = delete;

    // The asset set to copy from; it must outlive every preparation.
    static void setAssets(const AssetBundle *assets);

    // The native path of the prepared copy of assetPath. The future fails with InvalidArgumentError
    // ("activityAssetPath") for fewer than six segments or a path that could leave the prepared folder,
    // and otherwise with the root's failure, kept for the run. Any thread; each call gets its own future.
    static QFuture<QString> prepare(const QString &assetPath);

    // Waits for running preparations, then forgets every root and the asset set.
    static void _resetForTests();
    // The next deletion of a stale copy finds a file held by another program in its first passes passes,
    // as an antivirus scanning it would.
    static void _holdOldFilesForTests(int passes);

private:
    struct Outcome {
        QString directory;
        std::exception_ptr failure;
    };
    // A request that arrived while its root was still being prepared.
    struct Waiter {
        std::shared_ptr<QPromise<QString>> promise;
        QString assetPath;
        QString relative;
    };

    static QFuture<QString> _prepareRoot(const QStringList &rootSegments);
    static QString _copyRoot(const AssetBundle *assets, const QStringList &rootSegments);
    // The asset keys below root + "/": the grade folder's alone, not every key of the set.
    static QStringList _loadAssetManifest(const AssetBundle &assets, const QString &root);
    static QByteArray _loadAssetBytes(const AssetBundle &assets, const QString &key);
    static void _settle(const QString &root, QPromise<QString> &promise, const Outcome &outcome);
    static void _complete(QPromise<QString> &promise, const Outcome &outcome, const QString &assetPath,
                          const QString &relative);

    static inline QMutex _mutex;
    static inline const AssetBundle *_assets = nullptr;
    // Root text to the future of its target directory; entries, failed ones too, stay for the run.
    static inline QHash<QString, QFuture<QString>> _preparedRoots;
    static inline QHash<QString, QList<Waiter>> _waiting;
    static inline std::atomic<int> _heldOldFilePasses = 0;
};

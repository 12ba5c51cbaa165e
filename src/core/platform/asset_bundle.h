#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// The read-only asset set shipped with the program. A key such as "assets/ruzar/items.js" names the
// file of that relative path below the bundle's root folder.
class AssetBundle {
public:
    // rootDir is the folder that holds "assets/".
    explicit AssetBundle(QString rootDir);

    // The folders that may hold the asset set of a program run from appDir, in the order they are
    // tried: appDir itself (build tree, portable folder), then the installed data folder relative to it
    // (such as appDir/../share/numbara). Cleaned absolute paths.
    static QStringList candidateRoots(const QString &appDir);

    // The first of candidates that holds an "assets" folder; none when no candidate does.
    static std::optional<QString> findRoot(const QStringList &candidates);

    // The root for the running executable, whatever the working directory: the first candidate that
    // holds the assets, else the executable's folder (where the asset set then appears to be empty).
    static QString defaultRoot();

    const QString &rootDir() const { return _rootDir; }

    // Every asset key, sorted by UTF-16 code units; listed once, on first use. Thread-safe.
    QStringList keys() const;

    // The keys of keys() that begin with folder + "/", sorted likewise. Until keys() has listed the whole
    // set, only that folder is walked (the set may hold a hundred thousand thumbnails beside it); folder
    // names a folder below "assets", such as "assets/ruzar/content/vodra_id/Kelas 1". Thread-safe.
    QStringList keysBelow(const QString &folder) const;

    // The bytes of one asset; throws FileSystemError when the key names no readable file.
    QByteArray readBytes(const QString &key) const;

    // The asset decoded as UTF-8; throws FormatError for malformed UTF-8.
    QString readText(const QString &key) const;

    // A file URL for image views; empty when the asset does not exist.
    QUrl fileUrl(const QString &key) const;

private:
    std::optional<QString> pathOf(const QString &key) const;

    QString _rootDir;
    mutable QMutex _keysMutex;
    mutable std::optional<QStringList> _keys;
};

#include "asset_bundle.h"

#include "build_settings.h"
#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

AssetBundle::AssetBundle(QString rootDir) : _rootDir(QDir::cleanPath(QDir(rootDir).absolutePath())) {}

QStringList AssetBundle::candidateRoots(const QString &appDir)
{
    const QDir dir(appDir);
    QStringList roots{QDir::cleanPath(dir.absolutePath())};
    const QString installed = QDir::cleanPath(dir.absoluteFilePath(BuildSettings::installedDataDir()));
    if (!roots.contains(installed))
        roots.append(installed);
    return roots;
}

std::optional<QString> AssetBundle::findRoot(const QStringList &candidates)
{
    for (const QString &root : candidates) {
        if (QFileInfo(root + u"/assets"_s).isDir())
            return root;
    }
    return std::nullopt;
}

QString AssetBundle::defaultRoot()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return findRoot(candidateRoots(appDir)).value_or(appDir);
}

QStringList AssetBundle::keys() const
{
    QMutexLocker lock(&_keysMutex);
    if (!_keys) {
        QStringList list;
        const QDir root(_rootDir);
        QDirIterator it(root.filePath(u"assets"_s), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            list.append(root.relativeFilePath(it.next()));
        std::sort(list.begin(), list.end());
        _keys = std::move(list);
    }
    return *_keys;
}

QStringList AssetBundle::keysBelow(const QString &folder) const
{
    const QString prefix = folder + u'/';
    {
        QMutexLocker lock(&_keysMutex);
        if (_keys) {
            QStringList list;
            for (const QString &key : std::as_const(*_keys)) {
                if (key.startsWith(prefix))
                    list.append(key);
            }
            return list;
        }
    }
    // keys() walks from "assets" without following links to folders and lists plain relative paths: the
    // same keys below folder exist only where every folder on the way below "assets" is a real one.
    const QStringList segments = folder.split(u'/');
    if (segments.size() < 2 || segments.first() != u"assets"_s)
        return {};
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == u"."_s || segment == u".."_s)
            return {};
    }
    const QDir root(_rootDir);
    QString path = root.filePath(segments.first());
    for (qsizetype i = 1; i < segments.size(); ++i) {
        path += u'/' + segments.at(i);
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink() || info.isJunction())
            return {};
    }
    QStringList list;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        list.append(root.relativeFilePath(it.next()));
    std::sort(list.begin(), list.end());
    return list;
}

std::optional<QString> AssetBundle::pathOf(const QString &key) const
{
    // Keys are relative paths inside the bundle; anything that could leave it names no asset.
    if (key.isEmpty() || key.startsWith(u'/') || key.contains(u'\\') || key.contains(u':'))
        return std::nullopt;
    const QStringList segments = key.split(u'/');
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == u"."_s || segment == u".."_s)
            return std::nullopt;
    }
    return _rootDir + u'/' + key;
}

QByteArray AssetBundle::readBytes(const QString &key) const
{
    const std::optional<QString> path = pathOf(key);
    if (!path)
        throw FileSystemError(u"Unable to load asset: \"%1\"."_s.arg(key), key);
    QFile file(*path);
    if (!QFileInfo(*path).isFile() || !file.open(QIODevice::ReadOnly))
        throw FileSystemError(u"Unable to load asset: \"%1\"."_s.arg(key), key);
    return file.readAll();
}

QString AssetBundle::readText(const QString &key) const
{
    const QByteArray bytes = readBytes(key);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw FormatError(u"Asset \"%1\" is not valid UTF-8."_s.arg(key));
    return text;
}

QUrl AssetBundle::fileUrl(const QString &key) const
{
    const std::optional<QString> path = pathOf(key);
    if (!path || !QFileInfo(*path).isFile())
        return {};
    return QUrl::fromLocalFile(*path);
}

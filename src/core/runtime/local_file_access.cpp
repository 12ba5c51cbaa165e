#include "local_file_access.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

class RealFileSystem final : public LocalFileAccess::FileSystem {
public:
    bool exists(const QString &path) const override { return QFileInfo::exists(path); }
    QString canonicalPath(const QString &path) const override { return QFileInfo(path).canonicalFilePath(); }
};

bool isFileUrl(const QUrl &url)
{
    return url.scheme().compare(u"file"_s, Qt::CaseInsensitive) == 0;
}

// The path with links resolved as far as it exists; what does not exist yet is cleaned textually.
QString resolvedPath(const QString &path, const LocalFileAccess::FileSystem &fileSystem)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = clean;
    QString rest;
    while (!existing.isEmpty() && !fileSystem.exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return clean;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical = fileSystem.canonicalPath(existing);
    return canonical.isEmpty() ? clean : canonical + rest;
}

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
#ifdef Q_OS_WIN
    return path.startsWith(prefix, Qt::CaseInsensitive);
#else
    return path.startsWith(prefix);
#endif
}

// The allowed folder of a local page whose path is already resolved.
QString allowedFolderOfPath(const QString &pagePath, const QString &preparedContentDir,
                            const LocalFileAccess::FileSystem &fileSystem)
{
    const QString prepared =
        preparedContentDir.isEmpty() ? QString() : resolvedPath(preparedContentDir, fileSystem);
    if (isInside(pagePath, prepared)) {
        // "<language>/<grade>/..." below the prepared-content folder.
        const QStringList below = pagePath.mid(prepared.size() + 1).split(u'/');
        if (below.size() >= 3)
            return prepared + u'/' + below.at(0) + u'/' + below.at(1);
    }
    return QFileInfo(pagePath).absolutePath();
}

} // namespace

namespace LocalFileAccess {

const FileSystem &realFileSystem()
{
    static const RealFileSystem fileSystem;
    return fileSystem;
}

bool namesAnotherMachine(const QUrl &url)
{
    if (!isFileUrl(url))
        return false;
    if (!url.host(QUrl::FullyEncoded).isEmpty())
        return true;
    // Windows reads back-slashes as separators, so "/\\server\share" is a UNC path there too.
    QString path = url.path(QUrl::FullyDecoded);
    path.replace(u'\\', u'/');
    // "//server/share", "//?/UNC/...", "//./pipe/...": another machine or a device, never a plain file.
    if (path.startsWith(u"//"_s))
        return true;
    // "C:a.png" (or "/C:a.png", as a URL writes it): relative to the current folder of drive C.
    const QStringView drive = QStringView(path).sliced(path.startsWith(u'/') ? 1 : 0);
    return drive.size() >= 2 && drive.at(0).isLetter() && drive.at(0).unicode() < 0x80 &&
           drive.at(1) == u':' && (drive.size() == 2 || drive.at(2) != u'/');
}

QString allowedFolder(const QUrl &page, const QString &preparedContentDir, const FileSystem &fileSystem)
{
    if (!page.isLocalFile() || namesAnotherMachine(page))
        return {};
    return allowedFolderOfPath(resolvedPath(page.toLocalFile(), fileSystem), preparedContentDir, fileSystem);
}

bool mayLoad(const QUrl &request, const QUrl &page, const QString &preparedContentDir, bool topLevelPage,
             const FileSystem &fileSystem)
{
    if (topLevelPage || !page.isLocalFile() || !isFileUrl(request))
        return true;
    // Checked on the text before any path is resolved: resolving is what would reach the other machine.
    if (!request.isLocalFile() || namesAnotherMachine(request) || namesAnotherMachine(page))
        return false;
    const QString requested = resolvedPath(request.toLocalFile(), fileSystem);
    const QString pagePath = resolvedPath(page.toLocalFile(), fileSystem);
    return requested == pagePath ||
           isInside(requested, allowedFolderOfPath(pagePath, preparedContentDir, fileSystem));
}

} // namespace LocalFileAccess

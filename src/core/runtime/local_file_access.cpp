#include "local_file_access.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The path with links resolved as far as it exists; what does not exist yet is cleaned textually.
QString resolvedPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = clean;
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return clean;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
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
QString allowedFolderOfPath(const QString &pagePath, const QString &preparedContentDir)
{
    const QString prepared = preparedContentDir.isEmpty() ? QString() : resolvedPath(preparedContentDir);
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

QString allowedFolder(const QUrl &page, const QString &preparedContentDir)
{
    if (!page.isLocalFile())
        return {};
    return allowedFolderOfPath(resolvedPath(page.toLocalFile()), preparedContentDir);
}

bool mayLoad(const QUrl &request, const QUrl &page, const QString &preparedContentDir, bool topLevelPage)
{
    if (topLevelPage || !page.isLocalFile() || request.scheme().compare(u"file"_s, Qt::CaseInsensitive) != 0)
        return true;
    if (!request.isLocalFile())
        return false; // a file URL with a host: a share on another machine
    const QString requested = resolvedPath(request.toLocalFile());
    const QString pagePath = resolvedPath(page.toLocalFile());
    return requested == pagePath || isInside(requested, allowedFolderOfPath(pagePath, preparedContentDir));
}

} // namespace LocalFileAccess

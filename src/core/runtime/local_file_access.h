#pragma once

#include <QString>
#include <QUrl>

// Which local files a page that was itself loaded from a local file may load. An activity prepared
// below the prepared-content folder may load what lies in its grade folder; any other local page what
// lies in its own folder. Pages from elsewhere, and requests that are not for local files, are left to
// the web engine's own rules. A file URL that names another machine (a host, a UNC path) or depends on
// a current drive is never looked up: on Windows looking it up connects to that machine and may hand it
// the user's credentials.
namespace LocalFileAccess {

// What the rules ask of the file system, so that a test can see every question.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(const QString &path) const = 0;
    // The path with every link resolved; empty when it does not exist.
    virtual QString canonicalPath(const QString &path) const = 0;
};

// The file system itself.
const FileSystem &realFileSystem();

// True for a file URL with a host ("file://server/share/a.png", "localhost" too), a UNC or device path
// ("file:////server/share", back-slashes included) or a drive-relative one ("file:///C:a.png"); decided
// from the URL's text alone, on every platform.
bool namesAnotherMachine(const QUrl &url);

// The folder whose files the local page may load: the grade folder of a prepared activity
// ("<preparedContentDir>/<language>/<grade>"), else the page's own folder; empty for a page that is
// not a local file, or whose URL names another machine.
QString allowedFolder(const QUrl &page, const QString &preparedContentDir,
                      const FileSystem &fileSystem = realFileSystem());

// Whether a page may load request. Paths are compared after links are resolved, so a link inside the
// folder that points out of it does not open a way out. Loading a new top-level page is always
// allowed: the page that asked is gone then, and the new one is held to its own folder. A file request
// that names another machine, or comes from a page whose URL does, is refused before anything on disk
// is asked.
bool mayLoad(const QUrl &request, const QUrl &page, const QString &preparedContentDir,
             bool topLevelPage = false, const FileSystem &fileSystem = realFileSystem());

} // namespace LocalFileAccess

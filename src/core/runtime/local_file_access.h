#pragma once

#include <QString>
#include <QUrl>

// Which local files a page that was itself loaded from a local file may load. An activity prepared
// below the prepared-content folder may load what lies in its grade folder; any other local page what
// lies in its own folder. Pages from elsewhere, and requests that are not for local files, are left to
// the web engine's own rules.
namespace LocalFileAccess {

// The folder whose files the local page may load: the grade folder of a prepared activity
// ("<preparedContentDir>/<language>/<grade>"), else the page's own folder; empty for a page that is
// not a local file.
QString allowedFolder(const QUrl &page, const QString &preparedContentDir);

// Whether a page may load request. Paths are compared after links are resolved, so a link inside the
// folder that points out of it does not open a way out. Loading a new top-level page is always
// allowed: the page that asked is gone then, and the new one is held to its own folder.
bool mayLoad(const QUrl &request, const QUrl &page, const QString &preparedContentDir,
             bool topLevelPage = false);

} // namespace LocalFileAccess

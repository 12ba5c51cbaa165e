#include "local_file_guard.h"

#include "platform/app_paths.h"
#include "platform/diagnostics.h"
#include "runtime/local_file_access.h"

#include <QCoreApplication>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

using namespace Qt::Literals::StringLiterals;

LocalFileGuard::LocalFileGuard(QObject *parent) : QWebEngineUrlRequestInterceptor(parent) {}

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // The folder is looked up each time: it is the environment's, which tests change.
    const QString prepared = AppPaths::preparedContentDir();
    const bool topLevel = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    if (LocalFileAccess::mayLoad(info.requestUrl(), info.firstPartyUrl(), prepared, topLevel))
        return;
    info.block(true);
    printDiagnostic(u"Blocked local file outside the page's folder: "_s, info.requestUrl().toString());
}

void LocalFileGuard::install()
{
    static LocalFileGuard *installed = nullptr;
    if (installed)
        return;
    // Owned by the application, so that it outlives every page of the profile.
    installed = new LocalFileGuard(QCoreApplication::instance());
    QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(installed);
}

LocalFileGuardState::LocalFileGuardState(QObject *parent) : QObject(parent)
{
    LocalFileGuard::install();
}

#include "web_part_warmer.h"

#include "runtime/crypto_library.h"

#include <QDir>
#include <QLibrary>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace {

// The library of a plugin folder: its file, whatever the platform names it.
QString libraryIn(const QString &folder, const QString &baseName)
{
    const QDir dir(folder);
    const QStringList found = dir.entryList({u"*"_s + baseName + u".*"_s}, QDir::Files);
    for (const QString &file : found) {
        if (QLibrary::isLibrary(file))
            return dir.filePath(file);
    }
    return {};
}

} // namespace

namespace WebPartWarmer {

QStringList pluginLibraries(const QQmlEngine &engine)
{
    QStringList libraries;
    for (const QString &path : engine.importPathList()) {
        if (path.startsWith(u"qrc:"_s) || path.startsWith(u":"_s))
            continue;
        const QString webPart = libraryIn(path + u"/Numbara/Web"_s, u"numbara_web"_s);
        if (!webPart.isEmpty()) {
            libraries.append(webPart);
            break;
        }
    }
    const QString engineQml = libraryIn(QLibraryInfo::path(QLibraryInfo::QmlImportsPath) + u"/QtWebEngine"_s,
                                        u"qtwebenginequickplugin"_s);
    if (!engineQml.isEmpty())
        libraries.append(engineQml);
    return libraries;
}

QFuture<QStringList> warm(const QStringList &libraries)
{
    return QtConcurrent::run([libraries] {
        CryptoLibrary::versionText(); // the first activity's scripts are decrypted with it
        QStringList failed;
        for (const QString &file : libraries) {
            // Never unloaded: the QML engine loads the same files when the page imports them, and
            // then finds them in memory.
            QLibrary library(file);
            if (!library.load())
                failed.append(file);
        }
        return failed;
    });
}

void warmAfterFirstFrame(QQuickWindow *window, const QQmlEngine &engine, int idleMs)
{
    if (!window)
        return;
    // The engine owns the window, so it outlives the timer, which dies with the window. The plugin
    // folders are looked up only then too: nothing of this runs before the first frame.
    const QQmlEngine *enginePointer = &engine;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, enginePointer, idleMs, connection] {
        QObject::disconnect(*connection);
        QTimer::singleShot(idleMs, window, [enginePointer] {
            (void)warm(pluginLibraries(*enginePointer));
        });
    });
}

} // namespace WebPartWarmer

#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

// Loads the web part and the web engine's QML plugin, with the engine's libraries behind them, and
// libcrypto (which decrypts the activities' scripts), on a worker thread once the window has been idle
// for a moment after its first frame, so that the first activity does not wait for the loading. Only
// libraries are loaded: no page, profile or web engine process exists before an activity is opened, and
// no frame or input waits for the loading.
namespace WebPartWarmer {

// The plugin libraries the activity page will import, as found from engine's import paths (the web
// part) and Qt's QML folder (the web engine's QML plugin); those that cannot be found are left out.
QStringList pluginLibraries(const QQmlEngine &engine);

// Opens libcrypto, then loads libraries, on a worker thread; the future holds the libraries that failed
// to load. A libcrypto that cannot be opened is reported by the first preparation, with the reason.
QFuture<QStringList> warm(const QStringList &libraries);

// Starts warm(pluginLibraries(engine)) idleMs after the first frame of window, which must be one of
// engine's windows (engine outlives it).
void warmAfterFirstFrame(QQuickWindow *window, const QQmlEngine &engine, int idleMs = 3000);

} // namespace WebPartWarmer

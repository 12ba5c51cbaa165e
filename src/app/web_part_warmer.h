#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

// Loads the web part and the web engine's QML plugin, with the engine's libraries behind them, and
// libcrypto (which decrypts the activities' scripts), on a worker thread once the window has been idle
// for a moment after its first frame, so that the first activity does not wait for the loading. Only libraries are loaded: no page, profile or web engine
// process exists before an activity is opened, and no frame or input waits for the loading.
namespace WebPartWarmer {

// The plugin libraries the activity page will import, as found from engine's import paths (the web
// part) and Qt's QML folder (the web engine's QML plugin); those that cannot be found are left out.
QStringList pluginLibraries(const QQmlEngine &engine);

// Loads libraries on a worker thread; the future holds the ones that failed to load.
QFuture<QStringList> load(const QStringList &libraries);

// Opens libcrypto and loads pluginLibraries(engine), one after the other on a worker thread, idleMs
// after the first frame of window, which must be one of engine's windows (engine outlives it).
void warmAfterFirstFrame(QQuickWindow *window, const QQmlEngine &engine, int idleMs = 3000);

} // namespace WebPartWarmer

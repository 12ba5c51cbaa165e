// The app at scale: the dashboard started on a generated asset set (catalogue_generator.h), measured
// through its UI as a user meets it. bench/scale.sh generates the sets and runs every mode against the
// sample in the same session.
//
//   scale_probe generate OUT [--activities N] [--english N] [--thumbnails N]
//        writes OUT/root (an asset set) and OUT/data (a data folder) from the packed sample assets
//   scale_probe start ROOT [--loaded]
//        starts as src/main.cpp does on the asset set ROOT and quits at the dashboard's first frame
//        (first_frame_ms=, since NUMBARA_BENCH_T0), or with --loaded at the first frame after the
//        catalogue has been shown
//   scale_probe ui ROOT [TAPS]
//        opens every library view from the drawer with real clicks (open_<view>_ms=, from the click to
//        the frame that shows the view), goes home and taps the heart of a tile TAPS times, filling and
//        emptying it (heart_ms=, the median from the click to the frame that shows the heart changed;
//        heart_max_ms=)
//   scale_probe idle ROOT [SECONDS]
//        starts as the app does and prints the proportional set size of the process once the
//        dashboard has shown the catalogue and been idle for SECONDS (pss_kib=)
// The data folder is NUMBARA_DATA_DIR; the scripts hand every run a fresh copy of the set's own.

#include "app_services.h"
#include "catalogue_generator.h"
#include "launch_clock.h"
#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "ui_test_support.h"
#include "web_part_warmer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using UiTest::findItem;

namespace {

int fail(const char *what)
{
    std::fprintf(stderr, "scale_probe: %s\n", what);
    return 1;
}

QString option(const QStringList &args, const QString &name, const QString &fallback = {})
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// The frame that shows a change: the swap of the first frame whose scene-graph synchronisation found
// shown() true. shown() runs while the scene is synchronised, with the GUI thread held, so it may read
// items (on the render thread when there is one).
class FrameWatch {
public:
    FrameWatch(QQuickWindow *window, std::function<bool()> shown) : _window(window), _shown(std::move(shown))
    {
    }

    // Milliseconds on clock until that frame was swapped, or -1 after timeoutMs.
    double wait(const QElapsedTimer &clock, int timeoutMs = 20000)
    {
        std::atomic<bool> synced{false};
        std::atomic<qint64> swappedNs{-1};
        const auto sync = QObject::connect(
            _window, &QQuickWindow::afterSynchronizing, _window,
            [&] {
                if (!synced && _shown())
                    synced = true;
            },
            Qt::DirectConnection);
        const auto swap = QObject::connect(
            _window, &QQuickWindow::frameSwapped, _window,
            [&] {
                if (synced && swappedNs < 0)
                    swappedNs = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        QElapsedTimer timeout;
        timeout.start();
        while (swappedNs < 0 && timeout.elapsed() < timeoutMs) {
            _window->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        QObject::disconnect(sync);
        QObject::disconnect(swap);
        return swappedNs < 0 ? -1 : double(swappedNs) / 1e6;
    }

private:
    QQuickWindow *_window;
    std::function<bool()> _shown;
};

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Dashboard {
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QObject *state = nullptr;
};

// The app's own start on the asset set at root, with the preferences of NUMBARA_DATA_DIR.
bool load(Dashboard &dashboard, const QString &root)
{
    AppServices::initialize(root, AppPaths::preferencesFile());
    AppServices::setupEngine(dashboard.engine);
    dashboard.engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    dashboard.window = qobject_cast<QQuickWindow *>(dashboard.engine.rootObjects().value(0));
    if (!dashboard.window)
        return false;
    QQuickItem *page = findItem(dashboard.window->contentItem(), u"dashboardPage"_s, false);
    dashboard.state = page ? page->property("dashboard").value<QObject *>() : nullptr;
    return dashboard.state;
}

bool waitForCatalogue(Dashboard &dashboard)
{
    return QTest::qWaitForWindowExposed(dashboard.window) &&
           QTest::qWaitFor([&] { return !dashboard.state->property("isLoading").toBool(); }, 60000);
}

int startMode(const QString &root, bool waitForShown)
{
    Dashboard dashboard;
    if (!load(dashboard, root))
        return fail("the dashboard did not load");
    // The catalogue is shown by the first frame made after it was applied.
    bool applied = !dashboard.state->property("isLoading").toBool();
    QObject::connect(
        dashboard.window, &QQuickWindow::beforeSynchronizing, dashboard.window,
        [&] { applied = applied || !dashboard.state->property("isLoading").toBool(); }, Qt::DirectConnection);
    bool synced = false;
    QObject::connect(
        dashboard.window, &QQuickWindow::afterSynchronizing, dashboard.window, [&] { synced = applied; },
        Qt::DirectConnection);
    QObject::connect(
        dashboard.window, &QQuickWindow::frameSwapped, dashboard.window,
        [&] {
            if (!waitForShown || synced) {
                reportFirstFrame();
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(dashboard.window, &QQuickWindow::update, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}

QQuickItem *wholeInWindow(QQuickWindow *window, QQuickItem *item)
{
    if (!item || item->width() <= 0)
        return nullptr;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), window->size()).contains(box) ? item : nullptr;
}

// The drawer's entry of key, clicked at clock's start; the frame that shows the view named viewName.
double openFromDrawer(Dashboard &dashboard, const QString &key, const QString &viewName)
{
    QQuickItem *root = dashboard.window->contentItem();
    QQuickItem *menu = findItem(root, u"appBarMenu"_s);
    if (!menu)
        return -1;
    UiTest::click(menu);
    QQuickItem *entry = nullptr;
    if (!QTest::qWaitFor([&] { return (entry = findItem(root, u"drawerEntry_"_s + key)); }, 5000))
        return -1;
    QTest::qWait(500); // the drawer slides in
    QTest::mouseMove(dashboard.window, UiTest::centreOf(entry));
    QTest::qWait(200);
    FrameWatch watch(dashboard.window, [&] {
        QQuickItem *view = findItem(root, viewName);
        return view && view->width() > 0;
    });
    QElapsedTimer clock;
    clock.start();
    UiTest::click(entry);
    const double ms = watch.wait(clock);
    QTest::qWait(600); // the drawer slides out, the pictures arrive
    return ms;
}

QString favoriteSymbol(QQuickItem *root, const QString &tileName)
{
    QQuickItem *tile = findItem(root, tileName);
    QQuickItem *icon = tile ? findItem(tile, u"favoriteIcon"_s) : nullptr;
    return icon ? icon->property("symbol").toString() : QString();
}

int uiMode(const QString &root, int taps)
{
    Dashboard dashboard;
    if (!load(dashboard, root) || !waitForCatalogue(dashboard))
        return fail("the dashboard did not show the catalogue");
    QTest::qWait(800);

    // Every library view, in drawer order, each opened for the first time.
    const QList<std::pair<QString, QString>> views = {{u"menu_collections"_s, u"collectionsView"_s},
                                                      {u"menu_external"_s, u"externalView"_s},
                                                      {u"menu_favorites"_s, u"favoritesView"_s},
                                                      {u"menu_recent"_s, u"recentView"_s},
                                                      {u"menu_archive"_s, u"archiveView"_s}};
    QStringList figures;
    for (const auto &[key, viewName] : views) {
        const double ms = openFromDrawer(dashboard, key, viewName);
        if (ms < 0)
            return fail("a library view did not open");
        figures.append(u"open_%1_ms=%2"_s.arg(key.sliced(5)).arg(ms, 0, 'f', 1));
    }
    if (openFromDrawer(dashboard, u"menu_home"_s, u"homeList"_s) < 0)
        return fail("the home view did not come back");
    QTest::qWait(500);

    // The first tile wholly in view, its heart tapped as a mouse taps it.
    QQuickItem *contentRoot = dashboard.window->contentItem();
    QQuickItem *tile = UiTest::findFirst(contentRoot, [&](QQuickItem *item) {
        return item->objectName().startsWith(u"activityTile_"_s) && wholeInWindow(dashboard.window, item);
    });
    if (!tile)
        return fail("no tile is wholly in view");
    const QString tileName = tile->objectName();
    QList<double> times;
    for (int i = 0; i < taps; ++i) {
        QQuickItem *shownTile = findItem(contentRoot, tileName);
        QQuickItem *heart = shownTile ? findItem(shownTile, u"favoriteButton"_s) : nullptr;
        if (!heart)
            return fail("the tile's heart is gone");
        QTest::mouseMove(dashboard.window, UiTest::centreOf(heart));
        QTest::qWait(300);
        const QString before = favoriteSymbol(contentRoot, tileName);
        FrameWatch watch(dashboard.window, [&] {
            const QString now = favoriteSymbol(contentRoot, tileName);
            return !now.isEmpty() && now != before;
        });
        QElapsedTimer clock;
        clock.start();
        UiTest::click(heart);
        const double ms = watch.wait(clock);
        if (ms < 0)
            return fail("the heart did not change");
        times.append(ms);
        QTest::qWait(300);
    }
    std::printf("%s heart_ms=%.1f heart_max_ms=%.1f\n", qPrintable(figures.join(u' ')), median(times),
                *std::max_element(times.cbegin(), times.cend()));
    std::fflush(stdout);
    return 0;
}

qint64 ownPssKib()
{
    QFile file(u"/proc/self/smaps_rollup"_s);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

int idleMode(const QString &root, int seconds)
{
    Dashboard dashboard;
    if (!load(dashboard, root))
        return fail("the dashboard did not load");
    WebPartWarmer::warmAfterFirstFrame(dashboard.window, dashboard.engine);
    if (!waitForCatalogue(dashboard))
        return fail("the dashboard did not show the catalogue");
    QTest::qWait(seconds * 1000);
    std::printf("pss_kib=%lld\n", ownPssKib());
    std::fflush(stdout);
    // For a heap profiler: end here, so that what it reports as left over is the heap at idle.
    if (qEnvironmentVariableIsSet("NUMBARA_BENCH_EXIT_AT_IDLE"))
        _exit(0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    AppServices::prepareGraphics();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QGuiApplication::setApplicationDisplayName(u"Numbara"_s);
    QQuickStyle::setStyle(u"Material"_s);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const QString path = args.value(2);
    if (path.isEmpty())
        return fail("usage: scale_probe generate|start|ui|idle PATH ...");

    if (mode == u"generate") {
        CatalogueGenerator::Options options;
        options.activities = option(args, u"--activities"_s, u"0"_s).toLongLong();
        options.englishTexts = option(args, u"--english"_s, u"0"_s).toLongLong();
        options.thumbnails = option(args, u"--thumbnails"_s, u"0"_s).toLongLong();
        try {
            CatalogueGenerator::generate(AssetBundle::defaultRoot(), path, options);
        } catch (const std::exception &error) {
            return fail(error.what());
        }
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("NUMBARA_DATA_DIR"))
        return fail("NUMBARA_DATA_DIR must name the run's data folder");
    if (mode == u"start")
        return startMode(path, args.contains(u"--loaded"_s));
    if (mode == u"ui")
        return uiMode(path, args.value(3, u"9"_s).toInt());
    if (mode == u"idle")
        return idleMode(path, args.value(3, u"8"_s).toInt());
    return fail("unknown mode");
}

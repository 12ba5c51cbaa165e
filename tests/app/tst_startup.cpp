// The app started the way the executable starts it: this test is linked like the executable, without the
// web engine or libcrypto. The dashboard comes up with neither in the process; warming loads them
// without starting anything; the first activity then runs as before.

#include "app_services.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/preferences.h"
#include "runtime/activity_asset_preparer.h"
#include "ui_test_support.h"
#include "web_part_warmer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

namespace {

// The names of the files mapped into this process whose path passes wanted (Linux: /proc/self/maps).
QStringList mappedFiles(const std::function<bool(const QByteArray &path)> &wanted)
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0 || !wanted(line.mid(path)))
            continue;
        const QString file = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
        if (!found.contains(file))
            found.append(file);
    }
    return found;
}

// The web engine's libraries mapped into this process.
QStringList webEngineLibrariesMapped()
{
    return mappedFiles([](const QByteArray &path) { return path.contains("/libQt6WebEngine"); });
}

// libcrypto mapped into this process (not libk5crypto and the like).
QStringList cryptoLibraryMapped()
{
    return mappedFiles([](const QByteArray &path) { return path.contains("/libcrypto."); });
}

// Image format plugins mapped into this process.
QStringList imagePluginsMapped()
{
    return mappedFiles([](const QByteArray &path) { return path.contains("/imageformats/"); });
}

// Names of this process's child processes (Linux: from /proc/<pid>/stat).
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList pids = QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so split after its closing parenthesis.
        const QString line = QString::fromUtf8(stat.readAll());
        const qsizetype close = line.lastIndexOf(u')');
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (close > 0 && rest.size() > 1 && rest[1] == self)
            children.append(line.mid(line.indexOf(u'(') + 1, close - line.indexOf(u'(') - 1));
    }
    return children;
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void smallPicturesShareASmallTexture();
    void dashboardStartsWithoutTheWebEngine();
    void warmingLoadsTheLibrariesAndStartsNoProcess();
    void firstActivityLoadsTheEngineAndRuns();

private:
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QQuickWindow *_window = nullptr;
};

void TstStartup::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the process's mapped libraries from /proc/self/maps (Linux only).");
#endif
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
    qputenv("NUMBARA_DATA_DIR", _data->filePath(u"data"_s).toUtf8());
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    ActivityAssetPreparer::_resetForTests();
    // The packed asset set of this build, as the executable finds it beside itself.
    AppServices::initialize(QStringLiteral(NUMBARA_BUILD_BIN_DIR), _data->filePath(u"data/preferences.json"_s));
    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
}

void TstStartup::cleanupTestCase()
{
    _engine.reset();
    ActivityAssetPreparer::_resetForTests();
    Preferences::setShared(nullptr);
    _data.reset();
}

void TstStartup::smallPicturesShareASmallTexture()
{
    // Qt Quick reads these when it makes the window's first texture; without them it sizes the texture
    // that icons and thumbnails share after the screen (8 MiB at 1280 x 800).
    QCOMPARE(qgetenv("QSG_ATLAS_WIDTH"), QByteArray("512"));
    QCOMPARE(qgetenv("QSG_ATLAS_HEIGHT"), QByteArray("512"));
}

void TstStartup::dashboardStartsWithoutTheWebEngine()
{
    QTRY_VERIFY(item(u"dashboardPage"_s));
    QObject *dashboard = item(u"dashboardPage"_s)->property("dashboard").value<QObject *>();
    QTRY_VERIFY(!dashboard->property("isLoading").toBool());
    QTRY_VERIFY(findFirst(_window->contentItem(),
                          [](QQuickItem *i) { return i->objectName().startsWith(u"activityTile_"_s); }));
    // A few frames of the idle dashboard, then still no engine.
    QTest::qWait(500);
    QCOMPARE(webEngineLibrariesMapped(), QStringList());
    // Nor the library that decrypts the activities' scripts.
    QCOMPARE(cryptoLibraryMapped(), QStringList());
    // Its icons and the tiles' thumbnails are drawn without the image plugins: asking each of them
    // whether it reads a format loads them all, the PDF one with its library among them.
    QTRY_VERIFY(findFirst(_window->contentItem(), [](QQuickItem *i) {
        return i->inherits("QQuickImage") && i->property("source").toUrl().toString().startsWith(u"image://tile/"_s)
            && i->property("status").toInt() == 1; // Image.Ready
    }));
    QCOMPARE(imagePluginsMapped(), QStringList());
}

void TstStartup::warmingLoadsTheLibrariesAndStartsNoProcess()
{
    if (!qEnvironmentVariableIsEmpty("NUMBARA_TEST_UNWARMED"))
        QSKIP("This run opens the first activity with nothing warmed.");
    // What the executable warms: the web part of this build and the web engine's QML plugin.
    const QStringList libraries = WebPartWarmer::pluginLibraries(*_engine);
    QCOMPARE(libraries.size(), 2);
    QVERIFY2(QFileInfo(libraries[0]).fileName().contains(u"numbara_web"_s), qPrintable(libraries[0]));
    QVERIFY2(QFileInfo(libraries[1]).fileName().contains(u"qtwebenginequickplugin"_s), qPrintable(libraries[1]));

    // Scheduled as the executable schedules it, after the next frame.
    WebPartWarmer::warmAfterFirstFrame(_window, *_engine, 0);
    _window->update();
    const auto engineMapped = [] {
        const QStringList mapped = webEngineLibrariesMapped();
        return std::any_of(mapped.cbegin(), mapped.cend(),
                           [](const QString &file) { return file.startsWith(u"libQt6WebEngineCore.so"_s); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(engineMapped(), 20000);
    QTRY_VERIFY(!cryptoLibraryMapped().isEmpty());
    // Loaded, not started: no page and no web engine process until an activity opens.
    QTest::qWait(500);
    QCOMPARE(childProcesses(), QStringList());
    QVERIFY(!item(u"aktivitasPage"_s));
}

void TstStartup::firstActivityLoadsTheEngineAndRuns()
{
    QQuickItem *tile = findFirst(_window->contentItem(),
                                 [](QQuickItem *i) { return i->objectName().startsWith(u"activityTile_"_s); });
    QVERIFY(tile);
    click(tile);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QQuickItem *webView = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((webView = item(u"activityWebView"_s)), 30000);
    QObject *activity = item(u"mobileWebView"_s)->property("activity").value<QObject *>();
    // The activity's own script reports back over the bridge once it runs.
    QTRY_VERIFY_WITH_TIMEOUT(activity->property("controllerReady").toBool(), 60000);
    // Its scripts were decrypted: opened by the preparation itself when nothing was warmed.
    QVERIFY(!cryptoLibraryMapped().isEmpty());
    // The page started the engine's own processes.
    QVERIFY(!childProcesses().isEmpty());

    // The first question is on the page.
    QVERIFY(QMetaObject::invokeMethod(
        webView, "runJavaScript",
        Q_ARG(QString, u"document.title = 'question ' + document.querySelector('#divQ').textContent.trim().length"_s)));
    QTRY_VERIFY_WITH_TIMEOUT(webView->property("title").toString().startsWith(u"question "_s), 20000);
    QVERIFY(webView->property("title").toString() != u"question 0"_s);

    // Back to the dashboard, and the engine stays loaded for the next activity.
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
}

int main(int argc, char *argv[])
{
    AppServices::prepareGraphics(); // as the executable does, before the application object
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

// What a pupil waits for most: the tap on an activity tile to the first frame of the window that shows
// the activity's question. The app starts as src/main.cpp starts it, with the packed sample assets; once
// the dashboard shows the catalogue, opened on the element "Bilangan" with a click on its chip, and has had
// a moment to settle, a real mouse click lands on the centre of the tile, and question_watch.h tells when
// the question is on screen.
//
//   tap_to_question             the first activity of a grade (MA1011 of Kelas 1): the grade folder is
//                               prepared while the pupil waits
//   tap_to_question --prepared  a grade already prepared in this run: MA1011 is opened, left through the
//                               page's back arrow, and then MA1012 of the same grade is timed
//
// Prints one line of milliseconds after the timed tap: question_ms (the frame showing the question),
// click_ms (the click handled, the page pushed), url_ms (the web view asked for the prepared page),
// loaded_ms, divq_ms (the question found in the page) and raf_ms (its frames drawn); with --prepared also
// first_ms, the question of the first opening. Use a fresh NUMBARA_DATA_DIR for every run (one is made
// when it is not set); bench/tap_to_question.sh runs both cases against webview_floor. With --assets ROOT
// the app reads the asset set at ROOT instead of the packed one (bench/scale.sh gives it one with many
// more thumbnails).

#include "app_services.h"
#include "platform/app_paths.h"
#include "question_watch.h"
#include "ui_test_support.h"
#include "web_part_warmer.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using UiTest::findItem;

namespace {

// Time for the dashboard (tile pictures, the catalogue's own work) to come to rest before a tap, and for
// the page left to be gone; the same in webview_floor.
constexpr int kSettleMs = 500;

int fail(const char *what)
{
    std::fprintf(stderr, "tap_to_question: %s\n", what);
    return 1;
}

// The tile's body of one catalogue activity, when it is on screen whole enough to be tapped at its centre.
QQuickItem *tileBody(QQuickWindow *window, const QString &id)
{
    QQuickItem *tile = findItem(window->contentItem(), u"activityTile_"_s + id);
    QQuickItem *body = tile ? findItem(tile, u"tileBody"_s) : nullptr;
    if (!body || body->width() <= 0)
        return nullptr;
    const QPoint centre = UiTest::centreOf(body);
    return QRect(QPoint(0, 0), window->size()).contains(centre) ? body : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // As the app does: the web engine is loaded on demand with the first activity page, and it needs the
    // shared OpenGL contexts and the OpenGL scene graph, which are chosen before the application object.
    AppServices::prepareGraphics();

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QGuiApplication::setApplicationDisplayName(u"Numbara"_s);
    QQuickStyle::setStyle(u"Material"_s);
    const bool preparedGrade = app.arguments().contains(u"--prepared"_s);
    // --warm: the web engine's libraries and libcrypto are loaded before the tap, as the app loads them
    // once its window has been idle for a moment; without it, the tap finds nothing loaded.
    const bool warmed = app.arguments().contains(u"--warm"_s);

    // Never the pupil's own data folder.
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("NUMBARA_DATA_DIR"))
        qputenv("NUMBARA_DATA_DIR", QFile::encodeName(scratch.path()));

    const qsizetype assetsAt = app.arguments().indexOf(u"--assets"_s);
    if (assetsAt > 0 && assetsAt + 1 < app.arguments().size())
        AppServices::initialize(app.arguments().at(assetsAt + 1), AppPaths::preferencesFile());
    else
        AppServices::initialize();
    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return fail("the main window did not show");
    QQuickItem *root = window->contentItem();
    // The dashboard opens on the first element of phase A; the activities timed are under "Bilangan".
    QQuickItem *chip = nullptr;
    if (!QTest::qWaitFor([&] { return (chip = findItem(root, u"elementChip_Bilangan"_s)); }, 30000))
        return fail("the catalogue did not show the element Bilangan");
    UiTest::click(chip);
    if (!QTest::qWaitFor([&] { return tileBody(window, u"MA1011"_s) && tileBody(window, u"MA1012"_s); },
                         10000))
        return fail("the element Bilangan did not show tiles MA1011 and MA1012");
    if (warmed) {
        const QFuture<QStringList> loading = WebPartWarmer::warm(WebPartWarmer::pluginLibraries(engine));
        if (!QTest::qWaitFor([&] { return loading.isFinished(); }, 30000) || !loading.result().isEmpty())
            return fail("the web engine's libraries did not load");
    }
    // As a pupil's mouse does, the pointer comes to rest on the tile before it presses it. Pressing where
    // the pointer was not would also end, in the same instant, the hover of the control it left (the
    // chip just clicked, or the menu button under the page's back arrow), whose fading highlight then
    // draws frames through the tap as fast as a window without vsync allows.
    const auto pointAt = [&](const QString &id) -> bool {
        QQuickItem *body = tileBody(window, id);
        if (!body)
            return false;
        QTest::mouseMove(window, UiTest::centreOf(body));
        return true;
    };
    if (!pointAt(u"MA1011"_s))
        return fail("the pointer cannot rest on tile MA1011");
    QTest::qWait(kSettleMs);

    QuestionWatch watch(window, [root] { return findItem(root, u"activityWebView"_s, false); });
    QElapsedTimer clock;
    const auto tap = [&](const QString &id) -> bool {
        QQuickItem *body = tileBody(window, id);
        if (!body)
            return false;
        clock.start();
        UiTest::click(body);
        return true;
    };

    double first = -1;
    if (preparedGrade) {
        if (!tap(u"MA1011"_s))
            return fail("tile MA1011 cannot be tapped");
        if (!watch.wait(clock))
            return fail("the question of MA1011 did not show");
        first = watch.times().shown;
        QTest::qWait(kSettleMs);
        QQuickItem *back = findItem(root, u"aktivitasBack"_s);
        if (!back)
            return fail("the activity page has no back arrow");
        UiTest::click(back);
        QQuickItem *pages = findItem(root, u"pages"_s);
        if (!QTest::qWaitFor(
                [&] {
                    return !findItem(root, u"aktivitasPage"_s, false) && !pages->property("busy").toBool() &&
                           tileBody(window, u"MA1012"_s);
                },
                10000))
            return fail("the dashboard did not come back with tile MA1012");
        if (!pointAt(u"MA1012"_s))
            return fail("the pointer cannot rest on tile MA1012");
        QTest::qWait(kSettleMs);
    }

    if (!tap(preparedGrade ? u"MA1012"_s : u"MA1011"_s))
        return fail("the tile cannot be tapped");
    const double clicked = double(clock.nsecsElapsed()) / 1e6;
    if (!watch.wait(clock))
        return fail("the question did not show");

    const QuestionWatch::Times t = watch.times();
    std::printf("%s question_ms=%.1f click_ms=%.1f url_ms=%.1f loaded_ms=%.1f divq_ms=%.1f raf_ms=%.1f",
                preparedGrade ? "prepared-grade" : "new-grade", t.shown, clicked, t.url, t.loaded, t.question,
                t.frames);
    if (preparedGrade)
        std::printf(" first_ms=%.1f", first);
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

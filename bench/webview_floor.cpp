// The floor under tap_to_question: what a plain Qt Quick program pays to show the same prepared activity
// pages in a WebEngineView, from asking for the page (making the view with its url, in a window already on
// screen) to the first frame that shows the question, found as in question_watch.h. Nothing of the app
// but its preparer, which puts the pages where the app loads them from, before anything is timed.
//
// Two openings, as in tap_to_question's two cases: MA1011 in the first web view of the process ("cold":
// the web engine starts with it), then, after that view is gone, MA1012 in a new view ("warm"). Prints
// one line: prepare_ms (the grade folder's preparation, untimed otherwise), cold_ms and warm_ms (the frame
// showing the question), and for each the load's end and the question found in the page.

#include "platform/asset_bundle.h"
#include "question_watch.h"
#include "runtime/activity_asset_preparer.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSettleMs = 500; // as in tap_to_question
const QString kFirstPage = u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s;
const QString kSecondPage = u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1012/index.html"_s;

// A window of the app's size; the view is made when the page is asked for.
constexpr char kWindowQml[] = R"(
import QtQuick
import QtQuick.Window
import QtWebEngine

Window {
    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight)
    visible: true
    color: "white"

    Loader {
        id: loader

        property url page

        objectName: "viewLoader"
        anchors.fill: parent
        active: false
        sourceComponent: WebEngineView {
            url: loader.page
        }
    }
}
)";

int fail(const char *what)
{
    std::fprintf(stderr, "webview_floor: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);

    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("NUMBARA_DATA_DIR"))
        qputenv("NUMBARA_DATA_DIR", QFile::encodeName(scratch.path()));
    const AssetBundle assets(AssetBundle::defaultRoot());
    ActivityAssetPreparer::setAssets(&assets);
    QString firstPage;
    QString secondPage;
    QElapsedTimer preparation;
    preparation.start();
    try {
        firstPage = ActivityAssetPreparer::prepare(kFirstPage).result();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "webview_floor: %s\n", error.what());
        return 1;
    }
    const double prepareMs = double(preparation.nsecsElapsed()) / 1e6;
    try {
        secondPage = ActivityAssetPreparer::prepare(kSecondPage).result();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "webview_floor: %s\n", error.what());
        return 1;
    }

    QQmlApplicationEngine engine;
    engine.loadData(kWindowQml);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return fail("the window did not show");
    auto *loader = window->findChild<QQuickItem *>(u"viewLoader"_s);
    if (!loader)
        return fail("no view loader");
    QTest::qWait(kSettleMs);

    QuestionWatch watch(window, [loader] { return loader->property("item").value<QQuickItem *>(); });
    QElapsedTimer clock;
    const auto open = [&](const QString &file) -> bool {
        clock.start();
        loader->setProperty("page", QUrl::fromLocalFile(file));
        loader->setProperty("active", true);
        return watch.wait(clock);
    };

    if (!open(firstPage))
        return fail("the question of MA1011 did not show");
    const QuestionWatch::Times cold = watch.times();
    QTest::qWait(kSettleMs);
    loader->setProperty("active", false);
    QTest::qWait(kSettleMs);
    if (!open(secondPage))
        return fail("the question of MA1012 did not show");
    const QuestionWatch::Times warm = watch.times();

    std::printf("floor prepare_ms=%.1f cold_ms=%.1f warm_ms=%.1f cold_loaded_ms=%.1f cold_divq_ms=%.1f "
                "warm_loaded_ms=%.1f warm_divq_ms=%.1f\n",
                prepareMs, cold.shown, warm.shown, cold.loaded, cold.question, warm.loaded, warm.question);
    std::fflush(stdout);
    return 0;
}

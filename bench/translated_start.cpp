// The app's start-up with the UI translated into French against a local fake translation service that
// answers within about 100 ms: how many requests the run sends, and the time from the launch to the
// first frame that shows every text as it ends up (every label translated). Run with an empty
// "translations" folder (cold) and with the one an earlier run left (warm); bench/translated_start.sh
// does both. Prints "requests=<n> translated_frame_ms=<ms> first_frame_ms=<ms>".

#include "app_services.h"
#include "fake_translation_server.h"
#include "language/translation_cache.h"
#include "language/translation_request.h"
#include "launch_clock.h"
#include "visible_texts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

struct Frame {
    double ms;
    QSet<QString> texts;
};

} // namespace

int main(int argc, char *argv[])
{
    AppServices::prepareGraphics();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QQuickStyle::setStyle(u"Material"_s);

    // The service answers what has arrived every 100 ms, like a near server on a slow line.
    FakeTranslationServer server;
    if (!server.start())
        return 1;
    server.hold = true;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &server, [&server] {
        server.release();
        server.hold = true;
    });
    answering.start(100);
    qputenv("NUMBARA_TRANSLATE_BASE_URL", server.baseUrl().toUtf8());

    AppServices::initialize();
    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    std::vector<Frame> frames;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        reportFirstFrame();
        frames.push_back({msSinceLaunch(), visibleTexts(window->contentItem(), QRectF(QPointF(), window->size()))});
    });

    // Done once nothing has been asked or shown for a second (or after 20 s).
    QElapsedTimer sinceChange;
    sinceChange.start();
    qsizetype lastRequests = -1;
    size_t lastFrames = 0;
    QTimer idle;
    QElapsedTimer total;
    total.start();
    QObject::connect(&idle, &QTimer::timeout, &app, [&] {
        const qsizetype requests = server.requests.size();
        if (requests != lastRequests || frames.size() != lastFrames ||
            AppServices::translationService()->requestsInFlight() > 0) {
            lastRequests = requests;
            lastFrames = frames.size();
            sinceChange.restart();
            return;
        }
        if (sinceChange.elapsed() < 1000 && total.elapsed() < 20000)
            return;
        idle.stop();
        // The first frame from which the screen no longer changed.
        double settled = frames.empty() ? -1 : frames.back().ms;
        for (size_t i = frames.size(); i-- > 0;) {
            if (frames[i].texts != frames.back().texts)
                break;
            settled = frames[i].ms;
        }
        std::printf("requests=%lld translated_frame_ms=%.1f\n", qlonglong(requests), settled);
        std::fflush(stdout);
        AppServices::translationCache()->flush();
        QCoreApplication::quit();
    });
    idle.start(50);
    return QGuiApplication::exec();
}

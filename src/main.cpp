#include "app_services.h"
#include "deep_links.h"
#include "platform/app_paths.h"
#include "platform/diagnostics.h"
#include "web_part_warmer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    AppServices::prepareGraphics();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QGuiApplication::setApplicationDisplayName(u"Numbara"_s);
    // The menu entry's name, so that a desktop matches the window to it (and to its icon).
    QGuiApplication::setDesktopFileName(u"numbara"_s);
    QGuiApplication::setWindowIcon(QIcon(u":/Numbara/appicon/numbara.svg"_s));
    QQuickStyle::setStyle(u"Material"_s);
#ifdef Q_OS_WIN
    // A program with a window has no standard output on Windows: its diagnostic lines go to a file too.
    Diagnostics::setLogFile(Diagnostics::defaultLogFile());
#endif

    // One window per data folder: a second start hands its link, or a request for the window, to the
    // running one and ends; when it cannot, it says why and ends too, since two windows on one folder
    // overwrite each other's data.
    const std::optional<QUrl> startLink = DeepLinks::linkFromArguments(QCoreApplication::arguments());
    DeepLinks deepLinks;
    deepLinks.setInitialLink(startLink);
    const DeepLinks::Start start = deepLinks.startInstance(AppPaths::supportDir(), startLink);
    if (start.role == DeepLinks::StartRole::HandedOver)
        return 0;
    if (start.role == DeepLinks::StartRole::Refused) {
        printDiagnostic(u"Error handing over to the running Numbara: "_s, start.reason);
        return 1;
    }
    if (!start.reason.isEmpty())
        printDiagnostic(u"Error keeping one window per data folder: "_s, start.reason);
    AppServices::setDeepLinks(&deepLinks);

    AppServices::initialize();

    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    // The first activity finds the web engine already loaded.
    WebPartWarmer::warmAfterFirstFrame(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), engine);
    const auto toFront = [&engine] { AppServices::bringToFront(engine); };
    QObject::connect(&deepLinks, &DeepLinks::activateRequested, &app, toFront);
    QObject::connect(&deepLinks, &DeepLinks::linkReceived, &app, toFront);
    return QGuiApplication::exec();
}

#include "app_services.h"
#include "deep_links.h"
#include "platform/app_paths.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    // Must come before the application object: it sets up the shared graphics context.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QGuiApplication::setApplicationDisplayName(u"Numbara"_s);
    QQuickStyle::setStyle(u"Material"_s);

    // One window serves every link: a second start hands its link to the running one and ends.
    const std::optional<QUrl> startLink = DeepLinks::linkFromArguments(QCoreApplication::arguments());
    const QString linkSocket = DeepLinks::socketName(AppPaths::supportDir());
    DeepLinks deepLinks;
    deepLinks.setInitialLink(startLink);
    if (!deepLinks.listen(linkSocket) && startLink && DeepLinks::forward(linkSocket, *startLink))
        return 0;
    AppServices::setDeepLinks(&deepLinks);

    AppServices::initialize();

    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    return QGuiApplication::exec();
}

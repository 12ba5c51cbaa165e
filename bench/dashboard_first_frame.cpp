// The app's own start-up (as src/main.cpp does it, with the packed sample assets) quitting at the first
// frame of the dashboard; with --loaded, at the first frame after the catalogue has been shown.

#include "app_services.h"
#include "launch_clock.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

static QObject *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QObject *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

int main(int argc, char *argv[])
{
    AppServices::prepareGraphics();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"Numbara"_s);
    QQuickStyle::setStyle(u"Material"_s);
    const bool waitForCatalogue = app.arguments().contains(u"--loaded"_s);

    AppServices::initialize();
    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        QObject *page = findNamed(window->contentItem(), u"dashboardPage"_s);
        QObject *state = page ? page->property("dashboard").value<QObject *>() : nullptr;
        if (!waitForCatalogue || (state && !state->property("isLoading").toBool())) {
            reportFirstFrame();
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
        } else {
            window->update();
        }
    });
    return QGuiApplication::exec();
}

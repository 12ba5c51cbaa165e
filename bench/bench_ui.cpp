// The home view on a generated catalogue of 10,000 activities: time from typing a search that matches
// every activity to its first frame, and frame times while scrolling the results. Reports figures.
// Run it under Xvfb (or offscreen): QT_QPA_PLATFORM=xcb bench_ui

#include "app_services.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

void writeCatalogue(const QString &root, int count)
{
    const QStringList elements = {u"Bilangan"_s, u"Aljabar"_s,       u"Pengukuran"_s,
                                  u"Geometri"_s, u"Analisis Data"_s, u"Peluang"_s};
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const int grade = 1 + i % 6;
        const QString phase = grade <= 2 ? u"A"_s : grade <= 4 ? u"B"_s : u"C"_s;
        items.append(QJsonObject{{u"F Kelas"_s, u"Kelas %1"_s.arg(grade)},
                                 {u"F Bab"_s, 1 + i % 8},
                                 {u"ID"_s, u"M%1%2"_s.arg(phase).arg(i, 5, 10, QChar(u'0'))},
                                 {u"SubBab"_s, u"Sub-bab %1"_s.arg(i % 40)},
                                 {u"Judul"_s, u"Latihan menghitung nomor %1"_s.arg(i)},
                                 {u"Fase"_s, phase},
                                 {u"Elemen"_s, elements.at(i % 6)},
                                 {u"Bab Besar"_s, u"Bab %1: Topik"_s.arg(1 + i % 8)}});
    }
    QDir().mkpath(root + u"/assets/ruzar"_s);
    QFile file(root + u"/assets/ruzar/items.js"_s);
    file.open(QIODevice::WriteOnly);
    file.write("var items = " + QJsonDocument(items).toJson(QJsonDocument::Compact) + ";\n");
}

// Milliseconds until the window has drawn its next frame.
double untilNextFrame(QQuickWindow *window, const std::function<void()> &change)
{
    QElapsedTimer timer;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    timer.start();
    change();
    window->update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    QTemporaryDir assets;
    QTemporaryDir data;
    writeCatalogue(assets.path(), 10000);
    AppServices::initialize(assets.path(), data.filePath(u"preferences.json"_s));

    QQmlApplicationEngine engine;
    AppServices::setupEngine(engine);
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    QObject *state =
        findNamed(window->contentItem(), u"dashboardPage"_s)->property("dashboard").value<QObject *>();
    if (!QTest::qWaitFor([&] { return !state->property("isLoading").toBool(); }, 10000))
        return 1;
    QTest::qWait(500);

    // Every generated id begins with "m", so this search matches all 10,000 activities.
    double stateMs = 0;
    const double search = untilNextFrame(window, [&] {
        QElapsedTimer t;
        t.start();
        state->setProperty("searchQuery", u"m"_s);
        stateMs = t.nsecsElapsed() / 1e6;
    });
    std::printf("(of which the state change and its bindings: %.1f ms)\n", stateMs);
    std::printf("search matching %d activities: first frame after %.1f ms\n",
                state->property("resultCount").toInt(), search);

    auto *list = findNamed(window->contentItem(), u"homeList"_s);
    QList<double> frames;
    for (int step = 0; step < 120; ++step)
        frames.append(untilNextFrame(
            window, [&] { list->setProperty("contentY", list->property("contentY").toDouble() + 120); }));
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames)
        sum += f;
    std::printf("scrolling 120 steps of 120 px: mean %.1f ms, median %.1f ms, 95th %.1f ms, max %.1f ms\n",
                sum / frames.size(), frames.at(frames.size() / 2), frames.at(frames.size() * 95 / 100),
                frames.last());
    const double clearing = untilNextFrame(window, [&] { state->setProperty("searchQuery", QString()); });
    std::printf("clearing the search: first frame after %.1f ms\n", clearing);
    return 0;
}

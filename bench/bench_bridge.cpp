// End-to-end in-page translation: an activity page of 500 text nodes holding 200 distinct texts, shown
// in the real MobileWebView and translated through a fake service on 127.0.0.1. Reports the time from
// the completed load to the last node written, and how many requests reached the service.
//
// Run: QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
//      QTWEBENGINE_DISABLE_SANDBOX=1 build/<dir>/bench/bench_bridge

#include "activity_view.h"
#include "app_services.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/preferences.h"
#include "runtime/activity_asset_preparer.h"
#include "translation_bridge.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <algorithm>
#include <memory>

// Pulls the statically linked plugin of the Numbara QML module into the executable; the inline
// component further down needs it to resolve "import Numbara".
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// The page numbers its sentences with i % 200, so 500 nodes repeat them unevenly: numbers 0 to 99
// occur three times, 100 to 199 twice.
constexpr int kNodes = 500;
constexpr int kDistinct = 200;
constexpr int kRuns = 5;
// Relative to the bundle root. The test writes the page there, builds the file URL from it and
// passes it to the view as assetPath, so all three have to use this one constant.
const QString kAssetPath = u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s;

// The page watches itself: once every node shows a translation it puts "done" in its title.
QByteArray benchPage()
{
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>bench</title></head><body>"
                      "<div id=\"divQ\">";
    for (int i = 0; i < kNodes; ++i)
        html += "<p>Kalimat soal nomor " + QByteArray::number(i % kDistinct) + "</p>";
    // The script follows the div because it looks the div up at once. childList catches replaced
    // text nodes and characterData catches texts edited in place. The check stops at the first
    // node without the "EN(" prefix, so the title changes only when all nodes carry it.
    html +=
        "</div><script>"
        "new MutationObserver(function () {"
        "  var nodes = document.querySelectorAll('#divQ p');"
        "  for (var i = 0; i < nodes.length; ++i) if (nodes[i].textContent.indexOf('EN(') !== 0) return;"
        "  document.title = 'done';"
        "}).observe(document.getElementById('divQ'), {childList: true, characterData: true, subtree: true});"
        "</script></body></html>";
    return html;
}

} // namespace

// Answers every request at once with "<TL>(q)" and counts requests and distinct texts.
class FakeService : public QObject {
public:
    // Port 0 lets the system choose a free port, so baseUrl() is meaningful only after this has
    // returned true.
    bool start()
    {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            // Several connections may be waiting when the signal is handled, so the loop takes
            // them until the queue is empty.
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
        return _server.listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()); }

    int requests = 0;
    QSet<QString> texts;
    // Arrival of the first and the last request, on the clock of the run.
    const QElapsedTimer *clock = nullptr;
    // Here -1 means that no request has arrived in this run. Resetting it is enough to start over,
    // since the next request sets both times.
    qint64 firstRequest = -1;
    qint64 lastRequest = -1;

private:
    // Answers each complete request in the socket's buffer. A request may come in pieces or
    // together with others, so bytes are collected per socket and an unfinished header block stays
    // for the next call. Requests are taken to have no body: whatever follows the blank line is
    // read as the start of the next one.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = _buffers[socket];
        buffer += socket->readAll();
        qsizetype end = -1;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            // The second word of the request line is the target: "GET /x?tl=en&q=satu HTTP/1.1"
            // gives "/x?tl=en&q=satu", from which the loop below takes lang "en" and text "satu".
            // value(1) yields an empty array when the line has no second word.
            const QByteArray target = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
            buffer.remove(0, end + 4);
            QString lang;
            QString text;
            for (const QByteArray &pair : target.mid(target.indexOf('?') + 1).split('&')) {
                const qsizetype eq = pair.indexOf('=');
                // Percent decoding comes after the split at '&' and '=', so that encoded
                // separators inside a text survive. A '+' is left as it is.
                const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
                if (pair.left(eq) == "tl")
                    lang = value;
                else if (pair.left(eq) == "q")
                    text = value;
            }
            ++requests;
            // Reads the run's clock through the pointer, which therefore has to be set before a
            // request arrives.
            lastRequest = clock->elapsed();
            if (firstRequest < 0)
                firstRequest = lastRequest;
            texts.insert(text);
            // For "en" and "satu" the body is [[["EN(satu)"]]]. The upper-cased language is what
            // produces the prefix the page's observer waits for.
            const QByteArray body =
                QJsonDocument(QJsonArray{QJsonArray{QJsonArray{lang.toUpper() + u'(' + text + u')'}}})
                    .toJson(QJsonDocument::Compact);
            // The connection stays open, so the client finds the end of the body by
            // Content-Length, which counts the UTF-8 bytes and not the characters.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body);
        }
    }

    QTcpServer _server;
    QHash<QTcpSocket *, QByteArray> _buffers;
};

// Notes the moment the page's title says that every node has been written.
class TitleWatcher : public QObject {
    Q_OBJECT

public:
    TitleWatcher(QObject *web, const QElapsedTimer &clock) : _web(web), _clock(clock)
    {
        // The string-based connect is needed because the web view is known here only as a QObject;
        // its signal is looked up by name at run time.
        connect(web, SIGNAL(titleChanged()), this, SLOT(titleChanged()));
    }
    qint64 written = -1;

public slots:
    void titleChanged()
    {
        // Only the first "done" of a run is timed; setting written back to -1 arms the watcher
        // again.
        if (written < 0 && _web->property("title").toString() == u"done"_s)
            written = _clock.elapsed();
    }

private:
    QObject *_web;
    const QElapsedTimer &_clock;
};

class BenchBridge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadToLastNodeWritten();

private:
    FakeService _service;
    QTemporaryDir _dir;
    std::unique_ptr<QQmlEngine> _engine;
    // Declared after the engine and so destroyed before it. The window owns the view, which makes
    // _view a plain reference that is valid only as long as the window.
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem *_view = nullptr;
};

void BenchBridge::initTestCase()
{
    // Keeps a proxy configured on the machine from being put between the application and the
    // service on 127.0.0.1.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(_service.start());
    QVERIFY(_dir.isValid());
    const QString root = _dir.filePath(u"bundle"_s);
    const QString page = root + u'/' + kAssetPath;
    QDir().mkpath(QFileInfo(page).absolutePath());
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(benchPage());
    file.close();

    // The port is known only once the service listens. Both variables are set before the services
    // are initialized, so that start-up code already finds them.
    qputenv("NUMBARA_TRANSLATE_BASE_URL", _service.baseUrl().toUtf8());
    qputenv("NUMBARA_DATA_DIR", _dir.filePath(u"data"_s).toUtf8());
    AppServices::initialize(root, _dir.filePath(u"data/preferences.json"_s));
    // The language has to be "en": the fake service echoes it in upper case and the page accepts
    // nothing but "EN(".
    TranslationHelper::saveSettings(u"en"_s, false, true);
}

void BenchBridge::cleanupTestCase()
{
    // The window goes first, taking the view with it, because QML objects must not outlive their
    // engine.
    _window.reset();
    _engine.reset();
    ActivityAssetPreparer::_resetForTests();
    Preferences::setShared(nullptr);
}

void BenchBridge::loadToLastNodeWritten()
{
    _engine = std::make_unique<QQmlEngine>();
    _engine->addImportPath(u"qrc:/"_s);
    QQmlComponent component(_engine.get());
    component.setData("import QtQuick\nimport Numbara\nMobileWebView { width: 800; height: 600 }",
                      QUrl(u"qrc:/bench_bridge/View.qml"_s));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    const QString url = QUrl::fromLocalFile(_dir.filePath(u"bundle/"_s) + kAssetPath).toString();
    // Initial properties are set before creation completes, so the view already has its url and
    // assetPath when its completion handlers run.
    QObject *created = component.createWithInitialProperties(
        {{u"title"_s, u"Bench"_s}, {u"url"_s, url}, {u"assetPath"_s, kAssetPath}});
    QVERIFY2(created, qPrintable(component.errorString()));
    _window = std::make_unique<QQuickWindow>();
    _window->resize(800, 600);
    _view = qobject_cast<QQuickItem *>(created);
    // Two parents with different jobs: the QObject parent makes the window delete the view, the
    // parent item puts it into the window's scene.
    _view->setParent(_window.get());
    _view->setParentItem(_window->contentItem());
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));

    auto *activity = _view->property("activity").value<ActivityView *>();
    QObject *web = _view->property("webView").value<QObject *>();
    // Every completed load refreshes the favourite flag just before the bridge is injected (a reload
    // request does so too, earlier): the last refresh before the page's batch marks the completed load.
    QElapsedTimer clock;
    qint64 loaded = -1;
    qint64 batchArrived = -1;
    TitleWatcher watcher(web, clock);
    // Later refreshes overwrite the time until the batch arrives. With refreshes at 3 and 80 ms
    // and the batch at 95 ms, loaded stays at 80.
    connect(activity, &ActivityView::bookmarkChanged, this, [&] {
        if (batchArrived < 0)
            loaded = clock.elapsed();
    });

    QTRY_VERIFY(activity->bridge());
    connect(qobject_cast<TranslationBridge *>(activity->bridge()), &TranslationBridge::translationRequested,
            this, [&] {
                if (batchArrived < 0)
                    batchArrived = clock.elapsed();
            });
    QList<double> times;
    for (int run = 0; run < kRuns; ++run) {
        // All marks are cleared before the clock restarts. The watcher and the service refer to
        // this same clock object, so they follow the restart without being told.
        loaded = -1;
        watcher.written = -1;
        _service.requests = 0;
        _service.texts.clear();
        _service.firstRequest = -1;
        batchArrived = -1;
        _service.clock = &clock;
        clock.start();
        // Run 0 measures the load begun by creating the view; later runs start theirs here. The
        // result is a difference of two readings, so it does not matter that the clock starts at
        // different points of the load.
        if (run > 0)
            activity->_reload();
        // Waiting runs the event loop, which the fake service needs too: it answers on this
        // thread, so its work is part of the measured time.
        QVERIFY(QTest::qWaitFor([&] { return watcher.written >= 0; }, 60000));
        const qint64 written = watcher.written;
        QVERIFY(loaded >= 0);
        times.append(double(written - loaded));
        qInfo("run %d: load to last node written %lld ms (batch at %lld, requests from %lld to %lld ms); "
              "%d requests for %lld distinct texts (%d nodes)",
              run, written - loaded, batchArrived - loaded, _service.firstRequest - loaded,
              _service.lastRequest - loaded, _service.requests, qsizetype(_service.texts.size()), kNodes);
        // Let the page settle and the title clear before the next reload.
        QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, u"document.title = 'again';"_s));
        // The script runs asynchronously in the page, so the new title has to be seen here before
        // the next run resets its marks.
        QVERIFY(QTest::qWaitFor([&] { return web->property("title").toString() == u"again"_s; }, 10000));
    }
    // With five runs the sorted index 5 / 2 = 2 is the exact middle value.
    std::sort(times.begin(), times.end());
    qInfo("median load to last node written: %.0f ms over %d runs (first run included)",
          times.at(times.size() / 2), kRuns);
}

int main(int argc, char *argv[])
{
    // Qt WebEngine has to be initialized before the application object is created, and the style
    // below set before any QML that uses Qt Quick Controls is loaded.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    BenchBridge bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_bridge.moc"

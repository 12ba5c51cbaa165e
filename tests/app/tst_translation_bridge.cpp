// The in-page translation bridge in headless QtWebEngine: an encrypted catalogue activity is prepared
// and shown in the real MobileWebView, and a fake translation service on 127.0.0.1 answers every text q
// for language tl with "<TL>(q)".

#include "../../tools/numbara-pack/content_packer.h"
#include "activity_view.h"
#include "app_services.h"
#include "capture_stdout.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "library/browser_state.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "runtime/activity_asset_preparer.h"
#include "translation_bridge.h"
#include "write_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>
#include <functional>
#include <memory>

// Runs two suites in one program: one checks the scripts the bridge builds as plain text, the
// other opens an activity in a window and watches its page. A page test stores its language
// settings first, then calls openActivity(), because the page is set up with the settings found at
// that moment. Texts then travel from the page over the channel to the bridge, on to the
// translation service and its HTTP requests, and back as a script that fills the page's cache and
// text nodes. Tests read the page through evaluate() and compare it with the requests recorded by
// the fake service, which the tests share and init() empties.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// Milliseconds a wait on the page may take before it counts as failed. It is a ceiling, not a
// delay: the waiting macros go on as soon as their condition holds.
constexpr int kWebTimeout = 20000;
// Relative to the bundle root. init() spells the same folders out in pieces when it writes the
// page, so the two must be changed together, and the folder name MA1011 is also the key that the
// level test expects in the preferences.
const QString kAssetPath = u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s;

QByteArray fixture(const QString &name)
{
    // A fixture that cannot be opened comes back as empty bytes without a failure here, so a wrong
    // name shows up later, as a page or script with nothing in it.
    QFile file(QStringLiteral(NUMBARA_FIXTURES_DIR "/bridge/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A stand-in for the translation service: records (tl, q) of every request and answers "<TL>(q)".
// Keeps connections alive and serves several requests on one, as the network manager expects.
class FakeTranslator : public QObject {
public:
    // The tl and q parameters of one request, already percent-decoded. A parameter missing from
    // the request leaves its string empty.
    struct Request {
        QString lang;
        QString text;
    };

    // On port, or on a free one when it is 0.
    bool start(quint16 port = 0)
    {
        // One signal may stand for several waiting connections, hence the loop until none is
        // pending. Each socket deletes itself on disconnecting, and its reads are tied to this
        // object, so they end with it.
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
        // False when the port is taken. With port 0 the system picks the port during this call.
        return _server.listen(QHostAddress::LocalHost, port);
    }
    // Meaningful only after start() has succeeded, since the port is read from the listening
    // server.
    QString baseUrl() const { return u"http://127.0.0.1:%1/"_s.arg(_server.serverPort()); }
    QStringList texts() const
    {
        // In order of arrival and with repeats kept, so a text asked for twice appears twice.
        QStringList all;
        for (const Request &request : requests)
            all.append(request.text);
        return all;
    }

    // Tests read this directly. The usual pattern is to note the size, act on the page, and then
    // look at the entries from that index on, or check that the size has not moved.
    QList<Request> requests;

private:
    void read(QTcpSocket *socket)
    {
        // TCP keeps no message borders: a request may arrive in pieces, and one read may hold
        // several. Unfinished bytes stay in the socket's own buffer until the blank line that ends
        // the request head has come.
        QByteArray &buffer = _buffers[socket];
        buffer += socket->readAll();
        qsizetype end = -1;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            // The middle word of the request line: "GET /x?tl=en&q=buah%20naga HTTP/1.1" gives
            // "/x?tl=en&q=buah%20naga". It is copied out before the head is removed from the
            // buffer. Whatever follows the head is read as the next request, so this server suits
            // requests without a body.
            const QByteArray target = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
            buffer.remove(0, end + 4);
            Request request;
            // Split first, decode afterwards: an "&" or "=" inside a text arrives percent-encoded
            // and must not be taken for a separator between parameters.
            for (const QByteArray &pair : target.mid(target.indexOf('?') + 1).split('&')) {
                const qsizetype eq = pair.indexOf('=');
                const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
                if (pair.left(eq) == "tl")
                    request.lang = value;
                else if (pair.left(eq) == "q")
                    request.text = value;
            }
            requests.append(request);
            // "kucing" for en becomes "EN(kucing)". The wrapping makes a repeated translation
            // visible: a translated text sent again for French would come back as
            // "FR(EN(kucing))".
            const QString translation = request.lang.toUpper() + u'(' + request.text + u')';
            const QByteArray body =
                QJsonDocument(QJsonArray{QJsonArray{QJsonArray{translation}}}).toJson(QJsonDocument::Compact);
            // The connection stays open after the answer, so Content-Length is what tells the
            // client where the body ends. It counts the bytes of the encoded JSON, which are more
            // than the characters when a text has accents.
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body);
        }
    }

    QTcpServer _server;
    QHash<QTcpSocket *, QByteArray> _buffers;
};

// Covers the bridge's static functions, which need no window, page or service. Being a class of
// its own, it is spared the bundle and services that the other suite sets up for each test.
class TstBridgeScripts : public QObject {
    Q_OBJECT

private slots:
    void javaScriptString_data();
    void javaScriptString();
    void injectionScriptFillsEveryPlaceholder();
    void replyScript();
};

// Qt Test runs initTestCase() once, then init() and cleanup() around every test and every data
// row, so each row gets a new folder, new services and a new view. Opening the activity is left to
// the tests, since they first have to store settings or change the files.
class TstTranslationBridge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelsAndContentFollowTheLanguage_data();
    void labelsAndContentFollowTheLanguage();
    void formulasNumbersAndSpaces();
    void repeatedTextIsAnsweredOnceForBothNodes();
    void laterContentIsTranslatedAfterOneScan();
    void translationsAreNeverTranslatedAgain_data();
    void translationsAreNeverTranslatedAgain();
    void reinjectionSwitchesTheLanguage();
    void reloadUsesTheNewSetting();
    void hostileLanguageStaysAString();
    void malformedMessages_data();
    void malformedMessages();
    void pageOutsideTheActivityGetsNothing_data();
    void pageOutsideTheActivityGetsNothing();
    void pageReachesTheChannelItself();
    void textsComeOnceTheServiceIsBack();
    void levelGoesToTheProgressAndBack();

private:
    void openActivity();
    QString evaluate(const QString &expression);
    QString textOf(const QString &id)
    {
        // The id is pasted between single quotes, so it must be a plain name. White space in the
        // text comes back unchanged, and an unknown id gives a string starting with "error"
        // instead of a text.
        return evaluate(u"document.getElementById('"_s + id + u"').textContent"_s);
    }
    // This and the two getters below read through _view, so they may be called only between
    // openActivity() and the reset of _view. Fetch them anew after reopening, because the objects
    // belong to one view.
    ActivityView *activity() const { return _view->property("activity").value<ActivityView *>(); }
    TranslationBridge *bridge() const { return qobject_cast<TranslationBridge *>(activity()->bridge()); }
    QObject *webView() const { return _view->property("webView").value<QObject *>(); }

    FakeTranslator _service;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    // Not owned here: openActivity() makes the window its parent, so it dies with _window.
    QQuickItem *_view = nullptr;
    // Counts on across tests and is not reset, so each answer tag is used once in the whole run.
    int _evaluations = 0;
};

void TstBridgeScripts::javaScriptString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("code") << u"en"_s << u"\"en\""_s;
    // A quote that ended the literal early would turn the rest of the value into code. With each
    // inner quote escaped, the whole value stays one string.
    QTest::newRow("quote and code") << u"en\"; document.title = \"x"_s
                                    << u"\"en\\\"; document.title = \\\"x\""_s;
    // A lone backslash at the end would escape the closing quote and leave the literal open;
    // doubled, it stands for itself.
    QTest::newRow("backslash") << u"a\\"_s << u"\"a\\\\\""_s;
    // JavaScript does not allow a raw line break inside a quoted string, so it has to become the
    // two characters \n.
    QTest::newRow("line break") << u"a\nb"_s << u"\"a\\nb\""_s;
    QTest::newRow("empty") << QString() << u"\"\""_s;
}

void TstBridgeScripts::javaScriptString()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(TranslationBridge::javaScriptString(text), literal);
}

void TstBridgeScripts::injectionScriptFillsEveryPlaceholder()
{
    const QString script = TranslationBridge::injectionScript(u"fr"_s);
    // Placeholders share this prefix, so finding it in the finished text means that one was left
    // unfilled.
    QVERIFY(!script.contains(u"__NUMBARA_"_s));
    QVERIFY(!TranslationBridge::channelScript().contains(u"__NUMBARA_"_s));
    // The number of places where the script uses the language as a quoted string. A script that
    // gains or loses such a place needs a new number here.
    QCOMPARE(script.count(u"\"fr\""_s), 6);
    // Qt's own web-channel client comes first, so the bridge can reach the program.
    QVERIFY(script.indexOf(u"QWebChannel = function"_s) >= 0);
    QVERIFY(script.indexOf(u"QWebChannel = function"_s) < script.indexOf(u"\"fr\""_s));
}

void TstBridgeScripts::replyScript()
{
    // Texts are both keys and values of the object, so quotes need escaping on both sides. The
    // leading test for applyTranslations lets the reply run without an error in a document where
    // that function does not exist.
    QCOMPARE(
        TranslationBridge::replyScript({{u"Coba \"lagi\""_s, u"Try \"again\""_s}}),
        u"if (window.applyTranslations) window.applyTranslations({\"Coba \\\"lagi\\\"\":\"Try \\\"again\\\"\"});"_s);
    QCOMPARE(TranslationBridge::replyScript({}),
             u"if (window.applyTranslations) window.applyTranslations({});"_s);
}

void TstTranslationBridge::initTestCase()
{
    // Only the local fake is ever reached.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    // A proxy set on the machine could otherwise take the requests meant for the loopback address.
    // This has to be in place before the first request goes out.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Started once and before the first init(), which hands the server's address to the app's
    // services.
    QVERIFY(_service.start());
}

void TstTranslationBridge::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    // The shipped files go under "bundle" and what the app writes goes under "data", the way an
    // installed app keeps the two apart.
    const QString root = _dir->filePath(u"bundle"_s);
    const QString grade = root + u"/assets/ruzar/content/vodra_id/Kelas 1"_s;
    writeFile(root + u"/assets/ruzar/items.js"_s, "var items = [];");
    // The page notes whether the channel is there for its own first script.
    writeFile(grade + u"/1/MA1011/index.html"_s,
              fixture(u"index.html"_s)
                  .replace("</head>", "<script>window.channelAtStart = typeof HostTranslationChannel;"
                                      " window.clientAtStart = typeof QWebChannel;</script>"
                                      "</head>"));
    // The script must be encrypted with the key of this very build, because the app decrypts it
    // with that key when it prepares the activity.
    const QByteArray key = ContentPacker::decodeKey(BuildSettings::contentKeyBase64());
    writeFile(grade + u"/shared/app.js.enc"_s, ContentPacker::encryptScript(fixture(u"app.js"_s), key));

    // The service takes its address when the app's services start.
    qputenv("NUMBARA_TRANSLATE_BASE_URL", _service.baseUrl().toUtf8());
    // Both variables are set before the services start below, and the preferences file lies in the
    // same data folder. The resets in between drop what the previous test left in static state.
    qputenv("NUMBARA_DATA_DIR", _dir->filePath(u"data"_s).toUtf8());
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    ActivityAssetPreparer::_resetForTests();
    AppServices::initialize(root, _dir->filePath(u"data/preferences.json"_s));
    // The fake service outlives the tests, so requests from the one before are dropped here and
    // each test counts from zero.
    _service.requests.clear();
}

void TstTranslationBridge::cleanup()
{
    // The order matters: the pointer is cleared before the window deletes the view, the view goes
    // before the engine that created it, and the folder goes last because the preferences and the
    // prepared pages lie in it.
    _view = nullptr;
    _window.reset();
    _engine.reset();
    ActivityAssetPreparer::_resetForTests();
    Preferences::setShared(nullptr);
    _dir.reset();
}

void TstTranslationBridge::openActivity()
{
    _engine = std::make_unique<QQmlEngine>();
    // The QML module is linked into the program as resources, so the engine has to look for it
    // under qrc:/.
    _engine->addImportPath(u"qrc:/"_s);
    AppServices::addIconProvider(*_engine); // as the app's engine has it
    QQmlComponent component(_engine.get());
    component.setData("import QtQuick\nimport Numbara\n"
                      "MobileWebView { width: 800; height: 600 }",
                      QUrl(u"qrc:/tst_translation_bridge/View.qml"_s));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    const QString url = QUrl::fromLocalFile(_dir->filePath(u"bundle/"_s) + kAssetPath).toString();
    // Initial properties are set while the object is being created, so the view has its title,
    // address and asset path from the start and does not first come up without them.
    QObject *created = component.createWithInitialProperties(
        {{u"title"_s, u"Membilang"_s}, {u"url"_s, url}, {u"assetPath"_s, kAssetPath}});
    QVERIFY2(created, qPrintable(component.errorString()));
    _window = std::make_unique<QQuickWindow>();
    _window->resize(800, 600);
    _view = qobject_cast<QQuickItem *>(created);
    // Two different parents: this one owns the view and deletes it with the window, while the
    // parent item on the next line places it in the scene so that it is drawn.
    _view->setParent(_window.get());
    _view->setParentItem(_window->contentItem());
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    // Two stages are awaited. First the program must have its bridge and a report that the
    // activity's controller is ready; then the page itself is asked whether the translation script
    // has run. Tests may use bridge() and the page's globals from here on.
    QTRY_VERIFY_WITH_TIMEOUT(activity()->bridge() && activity()->controllerReady(), kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.translationInitialized"_s), u"true"_s, kWebTimeout);
}

QString TstTranslationBridge::evaluate(const QString &expression)
{
    // The page's title carries the answer back, tagged so that an older title cannot be mistaken for it,
    // and percent-encoded because a title loses its outer and repeated white space.
    const QString marker = u"r%1:"_s.arg(++_evaluations);
    // The expression is pasted after "return", so it must be a single expression; callers wrap
    // several statements in a function that is called at once. String() turns true into "true" and
    // a missing value into "undefined", and an exception comes back as text. If call 7 reads "
    // EN(kucing)  ", the title becomes "r7:%20%20EN(kucing)%20%20". The colon keeps the tag r1
    // from matching r12.
    const QString script = u"document.title = "_s + TranslationBridge::javaScriptString(marker) +
                           u" + encodeURIComponent((function () { try { return String("_s + expression +
                           u"); } catch (e) { return 'error ' + e; } })());"_s;
    QMetaObject::invokeMethod(webView(), "runJavaScript", Q_ARG(QString, script));
    const auto title = [this] { return webView()->property("title").toString(); };
    // The script runs in another process and the call above does not wait for it. The event loop
    // is kept running until the tagged title arrives; on a timeout the returned text differs from
    // what callers expect, so their comparison fails.
    if (!QTest::qWaitFor([&] { return title().startsWith(marker); }, kWebTimeout))
        return u"<no answer>"_s;
    return QUrl::fromPercentEncoding(title().mid(marker.size()).toUtf8());
}

void TstTranslationBridge::labelsAndContentFollowTheLanguage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("content");
    QTest::addColumn<QString>("bahasa");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("question");
    const QStringList idLabels{u"Pilih jawaban"_s, u"Periksa"_s, u"Jawaban"_s};
    const QStringList enLabels{u"Choose the answer"_s, u"Check"_s, u"Answer"_s};
    // The page has labels of its own in Indonesian and English. The first two rows must leave the
    // page untouched, English switches labels and question, and French translates the question
    // while the labels fall back to Indonesian.
    QTest::newRow("content translation off")
        << u"en"_s << false << u"id"_s << idLabels << u"Berapa banyak apel?"_s;
    QTest::newRow("no target") << u"none"_s << true << u"id"_s << idLabels << u"Berapa banyak apel?"_s;
    QTest::newRow("english") << u"en"_s << true << u"en"_s << enLabels << u"EN(Berapa banyak apel?)"_s;
    QTest::newRow("french") << u"fr"_s << true << u"id"_s << idLabels << u"FR(Berapa banyak apel?)"_s;
}

void TstTranslationBridge::labelsAndContentFollowTheLanguage()
{
    QFETCH(QString, target);
    QFETCH(bool, content);
    QFETCH(QString, bahasa);
    QFETCH(QStringList, labels);
    QFETCH(QString, question);
    // The last argument switches content translation and is what these tests vary; the one before
    // it concerns the app's own interface and stays off.
    TranslationHelper::saveSettings(target, false, content);
    openActivity();
    QCOMPARE(evaluate(u"window.bahasa"_s), bahasa);
    QCOMPARE(textOf(u"chooseans"_s), labels.at(0));
    QCOMPARE(textOf(u"check"_s), labels.at(1));
    QCOMPARE(textOf(u"jawaban"_s), labels.at(2));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), question, kWebTimeout);
    // Texts outside the content areas stay as they are.
    QCOMPARE(textOf(u"outsideAreas"_s), u"Di luar area"_s);
    // In the untranslated rows the wait above succeeds at once, since the text is right from the
    // start. That proves nothing yet, so the test waits and looks again.
    if (question == u"Berapa banyak apel?"_s) {
        // Give a (wrong) scan time to send anything.
        QTest::qWait(400);
        QCOMPARE(textOf(u"q1"_s), question);
        QVERIFY(_service.requests.isEmpty());
    }
}

void TstTranslationBridge::formulasNumbersAndSpaces()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    // The outer spaces are cut before sending and put back around the answer: "  kucing  " goes
    // out as "kucing". Waiting for this text first means an answer has come, so the unchanged
    // texts below were left out and are not merely late.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"spaced"_s), u"  EN(kucing)  "_s, kWebTimeout);
    QCOMPARE(textOf(u"katexText"_s), u"Akar dua"_s);
    QCOMPARE(textOf(u"whole"_s), u" 12 "_s);
    QCOMPARE(textOf(u"decimal"_s), u"3.5"_s);
    QCOMPARE(textOf(u"code"_s), u"var catatan = \"jangan diterjemahkan\";"_s);
    // A fraction written with a comma is no number to JavaScript.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"comma"_s), u"EN(1,5)"_s, kWebTimeout);
    const QStringList sent = _service.texts();
    QVERIFY(sent.contains(u"kucing"_s));
    // Numbers are looked for with and without their spaces, as a text is trimmed before it is
    // sent.
    for (const QString &kept : {u"Akar dua"_s, u"12"_s, u" 12 "_s, u"3.5"_s, u"Di luar area"_s}) {
        QVERIFY2(!sent.contains(kept), qPrintable(kept));
    }
    QVERIFY(std::none_of(sent.cbegin(), sent.cend(),
                         [](const QString &text) { return text.contains(u"catatan"_s); }));
}

void TstTranslationBridge::repeatedTextIsAnsweredOnceForBothNodes()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint2"_s), u"EN(Coba lagi)"_s, kWebTimeout);
    // Compared without waiting: the answer that filled the second hint must have filled the first
    // one too.
    QCOMPARE(textOf(u"hint1"_s), u"EN(Coba lagi)"_s);
    // Both nodes went out in the batch; the answer holds one member for them.
    QCOMPARE(evaluate(u"JSON.stringify(Object.keys(window.translationCache).filter("
                      u"function (k) { return k.indexOf('Coba') === 0; }))"_s),
             u"[\"Coba lagi\"]"_s);
}

void TstTranslationBridge::laterContentIsTranslatedAfterOneScan()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    // The first scan and its answer must be over before the spy is created, or its batch would be
    // counted with the later ones.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint2"_s), u"EN(Coba lagi)"_s, kWebTimeout);
    QSignalSpy batches(bridge(), &TranslationBridge::translationRequested);
    // Two changes 50 ms apart fall into one debounced scan.
    evaluate(u"(function () {"
             u"  var add = function (id, text) { var p = document.createElement('p'); p.id = id;"
             u"    p.textContent = text;"
             u"    document.getElementById('divI').appendChild(p); };"
             u"  add('later1', 'Soal baru'); setTimeout(function () { add('later2', 'Petunjuk baru'); }, 50);"
             u"  return 'added'; })()"_s);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"later2"_s), u"EN(Petunjuk baru)"_s, kWebTimeout);
    QCOMPARE(textOf(u"later1"_s), u"EN(Soal baru)"_s);
    // Leaves time for a second batch to show up before counting. Had each paragraph started its
    // own scan, there would be two.
    QTest::qWait(400);
    QCOMPARE(batches.size(), 1);
    const QStringList batch = batches.first().first().toStringList();
    QVERIFY(batch.contains(u"Soal baru"_s));
    QVERIFY(batch.contains(u"Petunjuk baru"_s));
}

void TstTranslationBridge::translationsAreNeverTranslatedAgain_data()
{
    // Pasted into a function as a statement in which q1 is the element, so a row that changes
    // nothing still needs a statement, "void 0".
    QTest::addColumn<QString>("change");        // run in the page once q1 shows its translation
    QTest::addColumn<QString>("question");      // q1 afterwards
    QTest::addColumn<QString>("original");      // its source, shown again back in Indonesian
    QTest::addColumn<QStringList>("requested"); // texts sent after the change, besides the marker

    QTest::newRow("other content added")
        << u"void 0"_s << u"FR(Berapa banyak apel?)"_s << u"Berapa banyak apel?"_s << QStringList();
    // The text node stays the same and already carries a remembered source. The new text has to
    // replace that source and be sent, instead of being taken for the bridge's own writing.
    QTest::newRow("the page rewrites the translated node")
        << u"q1.firstChild.nodeValue = 'Berapa banyak jeruk?'"_s << u"FR(Berapa banyak jeruk?)"_s
        << u"Berapa banyak jeruk?"_s << QStringList{u"Berapa banyak jeruk?"_s};
    // The text without its space is already in the page's cache from the hints, so it is shown
    // translated, space included, with nothing sent.
    QTest::newRow("the page writes a text already translated")
        << u"q1.firstChild.nodeValue = ' Coba lagi'"_s << u" FR(Coba lagi)"_s << u" Coba lagi"_s
        << QStringList();
    QTest::newRow("the page writes its first text again")
        << u"q1.firstChild.nodeValue = 'Berapa banyak apel?'"_s << u"FR(Berapa banyak apel?)"_s
        << u"Berapa banyak apel?"_s << QStringList();
    // Setting textContent puts in a new text node, which carries no remembered source and counts
    // as unseen content.
    QTest::newRow("the page replaces the node")
        << u"q1.textContent = 'Ada berapa buku?'"_s << u"FR(Ada berapa buku?)"_s << u"Ada berapa buku?"_s
        << QStringList{u"Ada berapa buku?"_s};
}

void TstTranslationBridge::translationsAreNeverTranslatedAgain()
{
    QFETCH(QString, change);
    QFETCH(QString, question);
    QFETCH(QString, original);
    QFETCH(QStringList, requested);
    TranslationHelper::saveSettings(u"fr"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"FR(Berapa banyak apel?)"_s, kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint2"_s), u"FR(Coba lagi)"_s, kWebTimeout);
    const qsizetype sent = _service.requests.size();

    // A new paragraph comes with every change: once it is translated, the scan and its answer are done.
    QCOMPARE(evaluate(u"(function () { var q1 = document.getElementById('q1'); "_s + change +
                      u"; var p = document.createElement('p'); p.id = 'marker'; p.textContent = 'Penanda';"
                      u" document.getElementById('divI').appendChild(p); return 'changed'; })()"_s),
             u"changed"_s);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"marker"_s), u"FR(Penanda)"_s, kWebTimeout);
    QCOMPARE(textOf(u"q1"_s), question);
    // The bridge keeps the source text on the text node itself, and that is what a change of
    // language starts from.
    QCOMPARE(evaluate(u"document.getElementById('q1').firstChild.originalValue"_s), original);
    QCOMPARE(textOf(u"hint1"_s), u"FR(Coba lagi)"_s);

    QStringList after;
    for (qsizetype i = sent; i < _service.requests.size(); ++i) {
        QCOMPARE(_service.requests.at(i).lang, u"fr"_s);
        after.append(_service.requests.at(i).text);
    }
    // The marker paragraph is sent in every row. Both lists are sorted because the order of the
    // requests is not part of the promise, while a missing, extra or repeated text still makes
    // them differ.
    QStringList expected = requested + QStringList{u"Penanda"_s};
    after.sort();
    expected.sort();
    QCOMPARE(after, expected);

    // Back in Indonesian the node shows its source, the text the page gave it last.
    TranslationHelper::saveSettings(u"fr"_s, false, false);
    // With content translation off, injecting again puts the remembered sources back instead of
    // scanning for texts.
    bridge()->_injectTranslationIfNeeded();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"marker"_s), u"Penanda"_s, kWebTimeout);
    QCOMPARE(textOf(u"q1"_s), original);
    QCOMPARE(textOf(u"hint1"_s), u"Coba lagi"_s);
}

void TstTranslationBridge::reinjectionSwitchesTheLanguage()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"EN(Berapa banyak apel?)"_s, kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint2"_s), u"EN(Coba lagi)"_s, kWebTimeout);

    // Same document, new language: a fresh cache and a scan of the texts shown now.
    TranslationHelper::saveSettings(u"fr"_s, false, true);
    bridge()->_injectTranslationIfNeeded();
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.activeTargetLang"_s), u"fr"_s, kWebTimeout);
    // Leaving English also takes the page's own labels back to Indonesian, as French has none.
    QCOMPARE(evaluate(u"window.bahasa"_s), u"id"_s);
    QCOMPARE(textOf(u"check"_s), u"Periksa"_s);
    // The new language gets the page's own text, never the English translation shown meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"FR(Berapa banyak apel?)"_s, kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint1"_s), u"FR(Coba lagi)"_s, kWebTimeout);
    for (const FakeTranslator::Request &request : std::as_const(_service.requests))
        QVERIFY2(!request.text.contains(u"EN("_s), qPrintable(request.text));

    // Back to Indonesian: every collected node shows its first seen text again.
    TranslationHelper::saveSettings(u"fr"_s, false, false);
    // Noted before injecting: the sources are kept in the page, so going back to them must cost no
    // request.
    const qsizetype sent = _service.requests.size();
    bridge()->_injectTranslationIfNeeded();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"Berapa banyak apel?"_s, kWebTimeout);
    QCOMPARE(textOf(u"spaced"_s), u"  kucing  "_s);
    QCOMPARE(textOf(u"hint1"_s), u"Coba lagi"_s);
    QCOMPARE(_service.requests.size(), sent);
}

void TstTranslationBridge::reloadUsesTheNewSetting()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"EN(Berapa banyak apel?)"_s, kWebTimeout);
    TranslationHelper::saveSettings(u"fr"_s, false, true);
    // Unlike injecting again, this throws away the page's cache and remembered sources together
    // with the old document.
    activity()->_reload();
    // A fresh document: the bridge starts over from the page's own texts.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"FR(Berapa banyak apel?)"_s, kWebTimeout);
    QCOMPARE(evaluate(u"window.activeTargetLang"_s), u"fr"_s);
}

void TstTranslationBridge::hostileLanguageStaysAString()
{
    // The stored target comes from an editable file: it reaches the page as data, never as code.
    const QString hostile = u"xx\"; document.getElementById('q1').textContent = 'pwned'; //"_s;
    TranslationHelper::saveSettings(hostile, false, true);
    openActivity();
    // The value read back equals the stored one character for character. Had its quote ended the
    // string, the page would hold "xx" and the first question would read "pwned".
    QCOMPARE(evaluate(u"window.activeTargetLang"_s), hostile);
    // The service refuses the code, so every text maps to itself.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"Object.keys(window.translationCache).length > 0"_s), u"true"_s,
                              kWebTimeout);
    QCOMPARE(textOf(u"q1"_s), u"Berapa banyak apel?"_s);
    QVERIFY(_service.requests.isEmpty());
}

void TstTranslationBridge::malformedMessages_data()
{
    QTest::addColumn<QString>("message");
    // How the printed line must begin, or empty when the message has to be ignored in silence.
    QTest::addColumn<QString>("printed");
    QTest::newRow("not json") << u"{texts"_s << u"Error handling translation request: "_s;
    QTest::newRow("texts not an array")
        << u"{\"texts\": \"Soal\"}"_s << u"Error handling translation request: "_s;
    // One entry of the wrong type rejects the whole message: the valid "Soal" beside it is not
    // sent either.
    QTest::newRow("a text not a string")
        << u"{\"texts\": [\"Soal\", 3]}"_s << u"Error handling translation request: "_s;
    QTest::newRow("an array, not an object") << u"[\"Soal\"]"_s << QString();
    QTest::newRow("no texts") << u"{}"_s << QString();
    // Valid JSON that is no object is ignored without a word, whatever its type.
    QTest::newRow("a number") << u"123"_s << QString();
    QTest::newRow("a text") << u"\"x\""_s << QString();
    QTest::newRow("null") << u"null"_s << QString();
    QTest::newRow("a boolean with white space") << u" true\n"_s << QString();
    QTest::newRow("a text that looks like a request")
        << u"\"{\\\"texts\\\": [\\\"Soal\\\"]}\""_s << QString();
    // Wrapping the message must not make two values, or none, into one.
    QTest::newRow("two numbers") << u"1, 2"_s << u"Error handling translation request: "_s;
    QTest::newRow("an object and a number")
        << u"{\"texts\": [\"Soal\"]}, 2"_s << u"Error handling translation request: "_s;
    QTest::newRow("empty message") << QString() << u"Error handling translation request: "_s;
    QTest::newRow("an object, then a closing bracket")
        << u"{\"texts\": [\"Soal\"]}]"_s << u"Error handling translation request: "_s;
}

void TstTranslationBridge::malformedMessages()
{
    QFETCH(QString, message);
    QFETCH(QString, printed);
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"EN(Berapa banyak apel?)"_s, kWebTimeout);
    const qsizetype sent = _service.requests.size();
    // The message is handed straight to the program's side, without the page, and the error is
    // printed during that call, so capturing around it is enough.
    const QString output =
        captureStdout(_dir->filePath(u"stdout.txt"_s), [this, &message] { bridge()->postMessage(message); });
    // Beyond the prefix and a line break there must be at least one more character, so an error
    // line without its reason fails too.
    if (printed.isEmpty())
        QCOMPARE(output, QString());
    else
        QVERIFY2(output.startsWith(printed) && output.size() > printed.size() + 1, qPrintable(output));
    QTest::qWait(200);
    QCOMPARE(_service.requests.size(), sent);
}

void TstTranslationBridge::pageOutsideTheActivityGetsNothing_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("temporary folder") << u"elsewhere/outside.html"_s;
    // Shares the grade folder's name as a prefix, but is another folder.
    QTest::newRow("sibling grade folder") << u"data/prepared_content/vodra_id/Kelas 10/outside.html"_s;
}

void TstTranslationBridge::pageOutsideTheActivityGetsNothing()
{
    QFETCH(QString, relativePath);
    const QString outside = _dir->filePath(relativePath);
    writeFile(outside, fixture(u"outside.html"_s));
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"EN(Berapa banyak apel?)"_s, kWebTimeout);
    QSignalSpy batches(bridge(), &TranslationBridge::translationRequested);
    const qsizetype sent = _service.requests.size();

    // The path goes through the same quoting as other values, so its characters cannot break the
    // script.
    const QString navigate = u"window.location.href = "_s +
                             TranslationBridge::javaScriptString(QUrl::fromLocalFile(outside).toString());
    QMetaObject::invokeMethod(webView(), "runJavaScript", Q_ARG(QString, navigate));
    // The outside page has a q1 of its own. The program learns of the new address separately,
    // hence the second wait before asking whether a prepared page is shown.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"Halaman luar"_s, kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(activity()->pageUrl(), QUrl::fromLocalFile(outside), kWebTimeout);
    QVERIFY(!activity()->showsPreparedPage());
    // No script reached the page, even after its load has been reported.
    QTest::qWait(300);
    QCOMPARE(evaluate(u"typeof window.translationInitialized"_s), u"undefined"_s);

    // The page's own code posts through the channel's global, which every document of the view has,
    // and through a channel client of its own; the program answers neither.
    QCOMPARE(evaluate(u"typeof HostTranslationChannel === 'object' && (HostTranslationChannel.postMessage("
                      u"JSON.stringify({texts: ['Halaman luar']})), 'posted')"_s),
             u"posted"_s);
    QFile client(u":/qtwebchannel/qwebchannel.js"_s);
    QVERIFY(client.open(QIODevice::ReadOnly));
    QMetaObject::invokeMethod(webView(), "runJavaScript",
                              Q_ARG(QString, QString::fromUtf8(client.readAll())));
    // The callback runs once the program has answered the call. It proves that the message
    // arrived, so the missing batch below means that it was refused, not lost on the way.
    evaluate(
        u"new QWebChannel(qt.webChannelTransport, function (channel) {"
        u"  channel.objects.HostTranslationChannel.postMessage(JSON.stringify({texts: ['Halaman luar']}),"
        u"    function () { window.posted = true; }); })"_s);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.posted"_s), u"true"_s, kWebTimeout);
    QTest::qWait(300);
    QCOMPARE(batches.size(), 0);
    QCOMPARE(_service.requests.size(), sent);
    QCOMPARE(textOf(u"q1"_s), u"Halaman luar"_s);
}

// The channel is the page's global HostTranslationChannel, there from the page's first script on: the
// page can post a message itself, and gets its answer as the bridge's own messages do.
void TstTranslationBridge::pageReachesTheChannelItself()
{
    TranslationHelper::saveSettings(u"en"_s, false, true);
    openActivity();
    QCOMPARE(evaluate(u"window.channelAtStart"_s), u"object"_s);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"EN(Berapa banyak apel?)"_s, kWebTimeout);
    // Only the channel is given to the page's scripts: Qt's client stays out of their names.
    QCOMPARE(evaluate(u"window.clientAtStart"_s), u"undefined"_s);
    QCOMPARE(evaluate(u"typeof HostTranslationChannel.postMessage"_s), u"function"_s);
    QSignalSpy batches(bridge(), &TranslationBridge::translationRequested);

    // The comma operator drops the result of the call and gives evaluate() a fixed word to return.
    // The text stands in no node of the page, so its answer is looked up in the cache.
    QCOMPARE(
        evaluate(u"(HostTranslationChannel.postMessage(JSON.stringify({texts: ['Buah naga']})), 'posted')"_s),
        u"posted"_s);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.translationCache['Buah naga']"_s), u"EN(Buah naga)"_s,
                              kWebTimeout);
    QCOMPARE(batches.size(), 1);
    QCOMPARE(batches.first().first().toStringList(), QStringList{u"Buah naga"_s});
}

// The page's question level goes into the progress; opened again, the page gets the kept one back
// through the bridge, and after a reset the default (none kept).
void TstTranslationBridge::levelGoesToTheProgressAndBack()
{
    // The page in the bundle is changed before the activity is opened, so that the prepared copy
    // carries the replacement too.
    const QString index = _dir->filePath(u"bundle/"_s) + kAssetPath;
    QFile page(index);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    page.close();
    // The engine's side of the exchange, as far as the bridge sees it.
    writeFile(index, QByteArray(html).replace(
                         "</head>", "<script>window.Numbara = { useStoredLevel: function (n, fixed) {"
                                    " window.handedBack = [n, fixed].join(); } };</script></head>"));
    openActivity();
    // join() writes a missing level as nothing: no kept level gives ",false", while level 2 with
    // the fixed flag gives "2,true" at the end of this test.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.handedBack"_s), u",false"_s, kWebTimeout);
    evaluate(
        u"document.dispatchEvent(new CustomEvent('numbara:level', { detail: { level: 2, fixed: true } }))"_s);
    QTRY_COMPARE_WITH_TIMEOUT(Preferences::shared()->getStringList(u"activity_level"_s),
                              std::optional<QStringList>(QStringList{u"MA1011=2!"_s}), kWebTimeout);
    // A level the page cannot have is not kept.
    evaluate(u"document.dispatchEvent(new CustomEvent('numbara:level', { detail: { level: 7 } }))"_s);
    // The refused level has no visible effect to wait for, so after a pause the earlier entry must
    // still be there unchanged.
    QTest::qWait(300);
    QCOMPARE(Preferences::shared()->getStringList(u"activity_level"_s),
             std::optional<QStringList>(QStringList{u"MA1011=2!"_s}));
    // Closes the view in the order cleanup() uses but keeps the folder and the preferences, so the
    // second opening finds the stored level.
    _view = nullptr;
    _window.reset();
    _engine.reset();
    openActivity();
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.handedBack"_s), u"2,true"_s, kWebTimeout);
}

// A school's Wi-Fi that connects after the activity has opened: the page's texts, answered untranslated
// while the service could not be reached, are asked for again and shown, without a reload.
void TstTranslationBridge::textsComeOnceTheServiceIsBack()
{
    // Listening and closing again yields a port that was free a moment ago. Requests to it are
    // refused for now, and the late server can take it over below.
    QTcpServer reserve;
    QVERIFY(reserve.listen(QHostAddress::LocalHost, 0));
    const quint16 port = reserve.serverPort();
    reserve.close();
    TranslationService *service = AppServices::translationService();
    QVERIFY(service);
    service->setBaseUrl(u"http://127.0.0.1:%1/"_s.arg(port));
    // Short pauses between attempts, so that the service tries again well within the waits below.
    service->setRetryPauses(200, 400);

    TranslationHelper::saveSettings(u"fr"_s, false, true);
    captureStdout(_dir->filePath(u"stdout.txt"_s), [&] {
        openActivity();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.translationCache['Berapa banyak apel?']"_s),
                                  u"Berapa banyak apel?"_s, kWebTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(u"window.translationCache['Coba lagi']"_s), u"Coba lagi"_s,
                                  kWebTimeout);
    });
    QVERIFY(!service->isReachable());
    QCOMPARE(textOf(u"q1"_s), u"Berapa banyak apel?"_s);
    // A mark on the window object is lost when a document is replaced, so finding it again at the
    // end proves that the texts came without a reload.
    QVERIFY(evaluate(u"window.sameDocument = true"_s) == u"true"_s);

    QSignalSpy published(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    FakeTranslator late;
    QVERIFY(late.start(port));
    // The test does nothing to the page after the server starts; the service's own retry has to
    // bring the texts.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"q1"_s), u"FR(Berapa banyak apel?)"_s, kWebTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"hint1"_s), u"FR(Coba lagi)"_s, kWebTimeout);
    QCOMPARE(textOf(u"hint2"_s), u"FR(Coba lagi)"_s);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(u"spaced"_s), u"  FR(kucing)  "_s, kWebTimeout);
    QCOMPARE(evaluate(u"window.sameDocument"_s), u"true"_s);
    QVERIFY(late.texts().contains(u"Berapa banyak apel?"_s));
    QVERIFY(service->isReachable());
    // The rest of the UI is looked up again once.
    QTest::qWait(200);
    // Counted after a pause, so that a surplus notification would have arrived and be noticed.
    QCOMPARE(published.count(), 2);
}

int main(int argc, char *argv[])
{
    // Qt requires the web engine to be initialised before the application object exists. The style
    // is likewise chosen before QML is loaded.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstBridgeScripts scripts;
    TstTranslationBridge bridge;
    // A plain "|" runs both suites even when one fails, where "||" would skip the second. The exit
    // code is zero only if both report no failures. C++ does not fix which operand runs first, so
    // neither suite may rely on the other.
    return QTest::qExec(&scripts, argc, argv) | QTest::qExec(&bridge, argc, argv);
}

#include "tst_translation_bridge.moc"

// Every catalogue activity as shipped: its folder in the packed asset set, KaTeX in every grade folder,
// and the page itself prepared from the encrypted assets and run headless in QtWebEngine: it shows a
// question without console errors, accepts the correct answer and rejects a wrong one through
// window.numbaraTest, and writes its own later texts in English once the bridge has switched it.
// A round scores honestly and ends in a summary; in a real web view at the window sizes of classroom
// screens every activity keeps its question, its controls and its feedback in view; every interaction
// kind can be answered with real key presses alone.
//
// NUMBARA_ACTIVITY_SHOTS=<folder> makes fit() save a picture of every activity at every size there, for
// looking at the layout by eye; the test itself never depends on it.

#include "catalogue/activity_location.h"
#include "catalogue/ruzar_repository.h"
#include "platform/asset_bundle.h"
#include "runtime/activity_asset_preparer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the console errors of the page (uncaught exceptions land here too).
class ConsolePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors << u"%1:%2: %3"_s.arg(source).arg(line).arg(message);
    }
};

// Words that only an Indonesian text would hold; none may appear once the page speaks English.
const QRegularExpression kIndonesian(
    u"\\b(yang|adalah|dan|jadi|benar|belum|petunjuk|coba|berapa|dari|untuk|dengan|setiap|bilangan|jawaban|"
    "kelompok|sama|lagi|hitung)\\b"_s,
    QRegularExpression::CaseInsensitiveOption);

const QString kBridgeSwitch = uR"(
    window.bahasa = "en";
    if (window.arrpre && window.arrpre[window.bahasa]) {
      var pairs = [["chooseans", 0], ["check", 1], ["jawaban", 6]];
      for (var i = 0; i < pairs.length; i++) {
        var e = document.getElementById(pairs[i][0]);
        if (e) e.innerHTML = window.arrpre[window.bahasa][pairs[i][1]];
      }
    }
    true;)"_s;

// The web view's size in the app at the window sizes of classroom screens (1024x600, 1280x800, 1366x768,
// 1920x1080), less the app bar and the toolbar above it, rounded up to 112 pixels.
struct Viewport {
    int width;
    int height;
};
constexpr Viewport kViewports[] = {{1024, 488}, {1280, 688}, {1366, 656}, {1920, 968}};

// A web view as the app shows it, which hands back what a script gives and keeps the console errors.
constexpr char kViewQml[] = R"(
import QtQuick
import QtWebEngine
WebEngineView {
    property var result
    property int answers: 0
    property string errors: ""
    focus: true
    function run(script) { runJavaScript(script, function (value) { result = value; answers += 1; }); }
    onJavaScriptConsoleMessage: function (level, message, line, source) {
        if (level === WebEngineView.ErrorMessageLevel)
            errors += source + ":" + line + ": " + message + "\n";
    }
}
)";

// Called with a list of selectors: which of those parts lie outside the window or are not shown, and
// which of the page's columns overflow (so that something in it is cut off); empty when all is in view.
const QString kOutside = uR"((function (selectors) {
  var W = window.innerWidth, H = window.innerHeight, out = [];
  selectors.forEach(function (sel) {
    var e = document.querySelector(sel);
    if (!e) { out.push(sel + ' missing'); return; }
    var r = e.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) out.push(sel + ' not shown');
    else if (r.left < -0.5 || r.top < -0.5 || r.right > W + 0.5 || r.bottom > H + 0.5)
      out.push(sel + ' at ' + [r.left, r.top, r.right, r.bottom].map(Math.round).join(',') + ' in ' + W + 'x' + H);
  });
  ['stage', 'ask', 'answerBox'].forEach(function (id) {
    var e = document.getElementById(id);
    if (e.scrollHeight > e.clientHeight + 1) out.push('#' + id + ' overflows by ' + (e.scrollHeight - e.clientHeight));
  });
  return out.join('; ');
}))"_s;

// Moves on until the question is of the kind given (activities mix kinds); a finished round starts again.
const QString kToKind = uR"((function (kind) {
  for (var i = 0; i < 60 && numbaraTest.kind() !== kind; i++) {
    if (numbaraTest.round().done) document.getElementById('again').click();
    else numbaraTest.next();
  }
  return numbaraTest.kind();
}))"_s;

// Counts the key releases the page has seen, so that a test knows when a key press has been handled.
const QString kCountKeys = uR"(
  if (window.keyReleases === undefined) {
    window.keyReleases = 0;
    window.addEventListener('keyup', function () { window.keyReleases++; }, true);
  }
  true;)"_s;

// Whether the focused element shows a focus ring: its outline, or the ring drawn over a focused shape.
const QString kFocusShown = uR"((function () {
  var a = document.activeElement;
  if (!a || a === document.body) return false;
  if (document.querySelector('svg .ring')) return true;
  var style = getComputedStyle(a);
  return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0;
})())"_s;

// The share of the window's height that the question, its drawing and the answer controls (with the
// feedback's line) cover: the union of their vertical extents (columns side by side count once), over
// the window's height.
const QString kShareUsed = uR"((function () {
  var spans = ['#divI', '#divQ', '#inputArea', '#feedback', '#answerBox .buttons'].map(function (sel) {
    var r = document.querySelector(sel).getBoundingClientRect();
    return [Math.max(0, r.top), Math.min(innerHeight, r.bottom)];
  }).filter(function (s) { return s[1] > s[0]; }).sort(function (a, b) { return a[0] - b[0]; });
  var covered = 0, end = -1;
  spans.forEach(function (s) {
    if (s[1] <= end) return;
    covered += s[1] - Math.max(s[0], end);
    end = s[1];
  });
  return covered / innerHeight;
})())"_s;

// Where the answer controls and the buttons are, to the pixel.
const QString kPlaces = uR"(['inputArea', 'check', 'jawaban', 'next'].map(function (id) {
  var r = document.getElementById(id).getBoundingClientRect();
  return id + ' ' + [r.left, r.top, r.width, r.height].map(Math.round).join(',');
}).join('; '))"_s;

// Whether anything of the page lies beyond the window, so that it would scroll, or a column is cut off.
const QString kScrolls = uR"((function () {
  var d = document.documentElement, out = [];
  if (d.scrollHeight > innerHeight + 1) out.push('page scrolls down by ' + (d.scrollHeight - innerHeight));
  if (d.scrollWidth > innerWidth + 1) out.push('page scrolls across by ' + (d.scrollWidth - innerWidth));
  ['stage', 'ask', 'answerBox'].forEach(function (id) {
    var e = document.getElementById(id);
    if (e.scrollHeight > e.clientHeight + 1) out.push('#' + id + ' overflows by ' + (e.scrollHeight - e.clientHeight));
  });
  return out.join('; ');
})())"_s;

} // namespace

class TstActivities : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void katexInEveryGradeFolder_data();
    void katexInEveryGradeFolder();
    void activity_data();
    void activity();
    void roundScoresHonestly_data();
    void roundScoresHonestly();
    void feedbackSaysWhatIsWrong_data();
    void feedbackSaysWhatIsWrong();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void keyboardOnly_data();
    void keyboardOnly();
    void fillsTheWindow_data();
    void fillsTheWindow();

private:
    QVariant eval(const QString &script);
    QString preparedPage(const QString &assetPath);
    bool loadPage(const QString &assetPath);
    QString assetPathOf(const QString &activityId) const;

    // The real web view, for sizes and key events.
    bool openView();
    bool loadInView(const QString &assetPath);
    QVariant run(const QString &script);
    bool resizeView(int width, int height);
    void press(Qt::Key key);
    void type(const QString &text);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<AssetBundle> _assets;
    QList<RuzarMateri> _catalogue;
    std::unique_ptr<QWebEngineProfile> _profile;
    std::unique_ptr<ConsolePage> _page;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem *_view = nullptr;
};

void TstActivities::initTestCase()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    qputenv("NUMBARA_DATA_DIR", _dir->filePath(u"data"_s).toUtf8());
    _assets = std::make_unique<AssetBundle>(QStringLiteral(NUMBARA_BUILD_BIN_DIR));
    _catalogue = RuzarRepository(*_assets).loadAllMateri();
    QVERIFY(!_catalogue.isEmpty());
    ActivityAssetPreparer::_resetForTests();
    ActivityAssetPreparer::setAssets(_assets.get());
    // One page for all activities: each load starts a fresh document anyway.
    _profile = std::make_unique<QWebEngineProfile>();
    _page = std::make_unique<ConsolePage>(_profile.get());
}

void TstActivities::cleanupTestCase()
{
    _window.reset();
    _engine.reset();
    _page.reset();
    _profile.reset();
    ActivityAssetPreparer::_resetForTests();
}

QVariant TstActivities::eval(const QString &script)
{
    // The answer may come after the wait has given up, so it goes to a place that outlives this call.
    auto answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    _page->runJavaScript(script, [answer, waiting](const QVariant &value) {
        *answer = value;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!answer->has_value())
        loop.exec();
    if (!answer->has_value())
        qWarning("script did not finish: %s", qPrintable(script.left(80)));
    return answer->value_or(QVariant());
}

QString TstActivities::preparedPage(const QString &assetPath)
{
    QFuture<QString> future = ActivityAssetPreparer::prepare(assetPath);
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 30000))
        return QString();
    return future.result();
}

void TstActivities::katexInEveryGradeFolder_data()
{
    QTest::addColumn<QString>("grade");
    QStringList grades;
    for (const RuzarMateri &entry : std::as_const(_catalogue)) {
        if (!grades.contains(entry.gradeLabel))
            grades << entry.gradeLabel;
    }
    for (const QString &grade : std::as_const(grades))
        QTest::newRow(qPrintable(grade)) << grade;
}

void TstActivities::katexInEveryGradeFolder()
{
    QFETCH(QString, grade);
    const QString prefix = u"assets/ruzar/content/vodra_id/%1/katex/"_s.arg(grade);
    const QStringList keys = _assets->keys();
    QVERIFY(keys.contains(prefix + u"katex.min.js.enc"_s));
    QVERIFY(!keys.contains(prefix + u"katex.min.js"_s)); // shipped encrypted only
    QVERIFY(keys.contains(prefix + u"katex.min.css"_s));
    QVERIFY(keys.contains(prefix + u"LICENSE"_s));
    QVERIFY(keys.contains(prefix + u"fonts/KaTeX_Main-Regular.woff2"_s));
    QVERIFY(keys.contains(u"assets/ruzar/content/vodra_id/%1/shared/engine.js.enc"_s.arg(grade)));
    QVERIFY(keys.contains(u"assets/ruzar/content/vodra_id/%1/shared/style.css"_s.arg(grade)));
}

void TstActivities::activity_data()
{
    QTest::addColumn<QString>("assetPath");
    for (const RuzarMateri &entry : std::as_const(_catalogue))
        QTest::newRow(qPrintable(entry.activityId)) << ActivityLocation::_buildActivityAssetPath(entry);
}

void TstActivities::activity()
{
    QFETCH(QString, assetPath);
    QVERIFY2(_assets->keys().contains(assetPath), qPrintable(assetPath));

    const QString file = preparedPage(assetPath);
    QVERIFY(!file.isEmpty());
    _page->errors.clear();
    QSignalSpy loaded(_page.get(), &QWebEnginePage::loadFinished);
    _page->load(QUrl::fromLocalFile(file));
    QVERIFY(loaded.wait(20000));
    QVERIFY(loaded.first().first().toBool());

    QVERIFY(eval(u"typeof katex === 'object' && typeof numbaraTest === 'object'"_s).toBool());
    QVERIFY(!eval(u"document.getElementById('divQ').textContent.trim()"_s).toString().isEmpty());
    // Reading aloud: the page offers its instruction and question as plain text, each formula in its
    // plain form ("3/4", "6 \u00d7 7"), never its TeX source or the typeset form's doubled text.
    const QString speech = eval(u"Numbara.speech()"_s).toString();
    QVERIFY2(speech.size() > 10, qPrintable(speech));
    QVERIFY2(!speech.contains(u'\\') && !speech.contains(u'{') && !speech.contains(u'$'), qPrintable(speech));
    const int formulas = eval(u"document.querySelectorAll('#divI [data-tex], #divQ [data-tex]').length"_s).toInt();
    const int typeset = eval(u"document.querySelectorAll('#divI .katex, #divQ .katex').length"_s).toInt();
    QCOMPARE(formulas, typeset);
    QVERIFY(eval(u"arrpre.id.length >= 7 && arrpre.en.length >= 7"_s).toBool());
    // Read aloud are sentences, never the keys' line, a key's name or a sign left over from a drawing.
    const QString spokenCheck =
        u"(function () { var s = Numbara.speech(), keys = document.querySelector('#divI .keys');"
        "  var bad = [/(Enter|Tab|Spasi|Space)\\b/, /[a-z][.!?:][A-Z]/, /(^|[.!?]\\s)[+\\u2212\\u00d7=]/];"
        "  for (var i = 0; i < bad.length; i++) if (bad[i].test(s)) return 'matches ' + bad[i] + ': ' + s;"
        "  return keys && keys.textContent.trim() && s.indexOf(keys.textContent.trim()) < 0 ? '' : 'keys: ' + s; })()"_s;
    QCOMPARE(eval(spokenCheck).toString(), QString());
    // Grades 1 and 2 say what to do in one instruction of at most eight words.
    if (assetPath.contains(u"/Kelas 1/"_s) || assetPath.contains(u"/Kelas 2/"_s)) {
        const QString words =
            u"(function () { var p = document.querySelectorAll('#divI p:not(.keys)');"
            "  var n = p.length === 1 ? p[0].textContent.trim().split(/\\s+/).length : -p.length;"
            "  return n + ' ' + document.getElementById('divI').textContent; })()"_s;
        for (int round = 0; round < 4; ++round) {
            const QString found = eval(words).toString();
            QVERIFY2(found.section(u' ', 0, 0).toInt() >= 1 && found.section(u' ', 0, 0).toInt() <= 8,
                     qPrintable(found));
            eval(u"numbaraTest.next()"_s);
        }
    }
    QCOMPARE(eval(u"document.getElementById('check').textContent"_s).toString(),
             eval(u"arrpre.id[1]"_s).toString());

    // A few questions, since they are drawn at random.
    for (int round = 0; round < 3; ++round) {
        QVERIFY2(!eval(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool(),
                 qPrintable(eval(u"JSON.stringify([numbaraTest.kind(), numbaraTest.wrong()])"_s).toString()));
        QVERIFY(!eval(u"numbaraTest.feedback()"_s).toString().isEmpty());
        QVERIFY2(
            eval(u"numbaraTest.answer(numbaraTest.expected())"_s).toBool(),
            qPrintable(eval(u"JSON.stringify([numbaraTest.kind(), numbaraTest.expected()])"_s).toString()));
        QVERIFY(eval(u"document.querySelectorAll('#divS li').length > 0"_s).toBool());
        eval(u"numbaraTest.next()"_s);
    }

    // Switched as the translation bridge does, the page writes everything after that in English.
    QVERIFY(eval(kBridgeSwitch).toBool());
    QCOMPARE(eval(u"document.getElementById('jawaban').textContent"_s).toString(),
             eval(u"arrpre.en[6]"_s).toString());
    for (int round = 0; round < 3; ++round) {
        eval(u"numbaraTest.next()"_s);
        QVERIFY(!eval(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
        const QString texts = eval(u"[numbaraTest.feedback(), document.getElementById('divQ').textContent, "
                                   "document.getElementById('divI').textContent, numbaraTest.showSolution()]"
                                   ".join(' | ')"_s)
                                  .toString();
        const QRegularExpressionMatch match = kIndonesian.match(texts);
        QVERIFY2(!match.hasMatch(), qPrintable(u"\"%1\" in: %2"_s.arg(match.captured(), texts)));
        if (assetPath.contains(u"/Kelas 1/"_s) || assetPath.contains(u"/Kelas 2/"_s)) {
            const QString how = eval(u"(function () { var p = document.querySelector('#divI p:not(.keys)');"
                                     "  return p ? p.textContent.trim() : ''; })()"_s)
                                    .toString();
            QVERIFY2(how.split(u' ', Qt::SkipEmptyParts).size() <= 8, qPrintable(how));
        }
    }

    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

bool TstActivities::loadPage(const QString &assetPath)
{
    const QString file = preparedPage(assetPath);
    if (file.isEmpty())
        return false;
    _page->errors.clear();
    QSignalSpy loaded(_page.get(), &QWebEnginePage::loadFinished);
    _page->load(QUrl::fromLocalFile(file));
    return loaded.wait(20000) && loaded.first().first().toBool() &&
           eval(u"typeof numbaraTest === 'object'"_s).toBool();
}

QString TstActivities::assetPathOf(const QString &activityId) const
{
    for (const RuzarMateri &entry : _catalogue) {
        if (entry.activityId == activityId)
            return ActivityLocation::_buildActivityAssetPath(entry);
    }
    return QString();
}

bool TstActivities::openView()
{
    if (_view)
        return true;
    _engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(_engine.get());
    component.setData(kViewQml, QUrl(u"qrc:/tst_activities/View.qml"_s));
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    _view = qobject_cast<QQuickItem *>(component.create());
    if (!_view)
        return false;
    _window = std::make_unique<QQuickWindow>();
    _view->setParent(_window.get());
    _view->setParentItem(_window->contentItem());
    _window->resize(kViewports[0].width, kViewports[0].height);
    _view->setSize(QSizeF(kViewports[0].width, kViewports[0].height));
    _window->show();
    return QTest::qWaitForWindowExposed(_window.get());
}

QVariant TstActivities::run(const QString &script)
{
    QSignalSpy answered(_view, SIGNAL(answersChanged()));
    QMetaObject::invokeMethod(_view, "run", Q_ARG(QVariant, script));
    if (!answered.wait(10000)) {
        qWarning("script did not finish: %s", qPrintable(script.left(80)));
        return QVariant();
    }
    QVariant value = _view->property("result");
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value;
}

bool TstActivities::loadInView(const QString &assetPath)
{
    const QString file = preparedPage(assetPath);
    if (file.isEmpty())
        return false;
    // The old document is tagged, so that it cannot be taken for the new one while that loads.
    run(u"window.replaced = true"_s);
    _view->setProperty("errors", QString());
    _view->setProperty("url", QUrl::fromLocalFile(file));
    return QTest::qWaitFor(
        [&] {
            return run(u"!window.replaced && typeof numbaraTest === 'object' && numbaraTest.fitted() !== ''"_s)
                .toBool();
        },
        20000);
}

bool TstActivities::resizeView(int width, int height)
{
    _window->resize(width, height);
    _view->setSize(QSizeF(width, height));
    const QString size = u"%1x%2"_s.arg(width).arg(height);
    return QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == size; }, 10000);
}

// A real key press on the window, as a pupil's keyboard gives it; returns once the page has seen it.
void TstActivities::press(Qt::Key key)
{
    const int before = run(u"window.keyReleases"_s).toInt();
    QTest::keyClick(_window.get(), key);
    if (!QTest::qWaitFor([&] { return run(u"window.keyReleases"_s).toInt() > before; }, 5000))
        qWarning("the page did not see key %d", key);
}

void TstActivities::type(const QString &text)
{
    for (const QChar c : text) {
        const int before = run(u"window.keyReleases"_s).toInt();
        QTest::keyClick(_window.get(), c.toLatin1());
        if (!QTest::qWaitFor([&] { return run(u"window.keyReleases"_s).toInt() > before; }, 5000))
            qWarning("the page did not see \"%c\"", c.toLatin1());
    }
}

void TstActivities::roundScoresHonestly_data()
{
    activity_data();
}

void TstActivities::roundScoresHonestly()
{
    QFETCH(QString, assetPath);
    QVERIFY(loadPage(assetPath));
    const auto score = [this] { return eval(u"numbaraTest.round().score"_s).toInt(); };
    const auto question = [this] { return eval(u"numbaraTest.round().question"_s).toInt(); };
    const auto answerRight = [this] {
        return eval(u"numbaraTest.answer(numbaraTest.expected())"_s).toBool();
    };
    const QString counter = u"document.getElementById('counter').textContent"_s;
    QCOMPARE(eval(counter).toString(), u"Soal 1 dari 10"_s);

    // A wrong first check scores nothing, whatever follows it. A chosen option is marked at once.
    const QString marked =
        u"numbaraTest.kind() !== 'choice' || document.querySelectorAll('.choice.%1').length === 1"_s;
    QVERIFY(!eval(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
    QVERIFY(eval(marked.arg(u"wrong"_s)).toBool());
    QVERIFY(answerRight());
    eval(u"document.getElementById('check').click()"_s);
    QCOMPARE(score(), 0);
    eval(u"numbaraTest.next()"_s);

    // A right first check scores once, however often the answer is checked again.
    QVERIFY(answerRight());
    QCOMPARE(score(), 1);
    eval(u"document.getElementById('check').click(); numbaraTest.answer(numbaraTest.expected())"_s);
    QCOMPARE(score(), 1);
    eval(u"numbaraTest.next()"_s);

    // An answer that was shown before the first check scores nothing; a shown option is marked.
    QVERIFY(!eval(u"numbaraTest.showSolution()"_s).toString().trimmed().isEmpty());
    QVERIFY(eval(marked.arg(u"right"_s)).toBool());
    QVERIFY(answerRight());
    QCOMPARE(score(), 1);

    for (int number = 4; number <= 10; ++number) {
        eval(u"numbaraTest.next()"_s);
        QCOMPARE(question(), number);
        QVERIFY(answerRight());
    }
    QCOMPARE(eval(counter).toString(), u"Soal 10 dari 10"_s);
    QCOMPARE(eval(u"document.getElementById('next').textContent"_s).toString(),
             eval(u"arrpre.id[10]"_s).toString());
    QVERIFY(eval(u"numbaraTest.cheers().shown"_s).toInt() >= 9);

    // After the tenth question the round ends in its summary, announced to the host once with its
    // score; checking then changes nothing.
    eval(u"window.roundsHeard = []; document.addEventListener('numbara:round', "
         u"function (e) { window.roundsHeard.push(e.detail); }); true"_s);
    eval(u"numbaraTest.next()"_s);
    QVERIFY(eval(u"numbaraTest.round().done"_s).toBool());
    QCOMPARE(score(), 8);
    QCOMPARE(eval(u"JSON.stringify(window.roundsHeard)"_s).toString(), u"[{\"score\":8,\"questions\":10}]"_s);
    QVERIFY(eval(u"document.getElementById('answerBox').hidden"_s).toBool());
    QString summary = eval(u"numbaraTest.summary()"_s).toString();
    QVERIFY2(summary.contains(u"Skor: 8 dari 10"_s) && summary.contains(u"Ulangi"_s), qPrintable(summary));
    QCOMPARE(eval(u"document.querySelectorAll('#divQ .star.on').length"_s).toInt(), 2);
    eval(u"document.getElementById('check').click()"_s);
    QCOMPARE(score(), 8);

    // Switched by the bridge, the summary speaks English, and "Try again" starts a new round.
    QVERIFY(eval(kBridgeSwitch).toBool());
    summary = eval(u"numbaraTest.summary()"_s).toString();
    QVERIFY2(summary.contains(u"Score: 8 of 10"_s) && summary.contains(u"Try again"_s), qPrintable(summary));
    eval(u"document.getElementById('again').click()"_s);
    QCOMPARE(eval(u"JSON.stringify(numbaraTest.round())"_s).toString(),
             u"{\"question\":1,\"of\":10,\"score\":0,\"done\":false}"_s);
    QCOMPARE(eval(counter).toString(), u"Question 1 of 10"_s);

    // Muted, a right answer is still celebrated, but silently.
    const int sounds = eval(u"numbaraTest.cheers().sounds"_s).toInt();
    const int shown = eval(u"numbaraTest.cheers().shown"_s).toInt();
    eval(u"document.getElementById('mute').click()"_s);
    QVERIFY(answerRight());
    QCOMPARE(eval(u"numbaraTest.cheers().shown"_s).toInt(), shown + 1);
    QCOMPARE(eval(u"numbaraTest.cheers().sounds"_s).toInt(), sounds);
    eval(u"document.getElementById('mute').click(); numbaraTest.next()"_s);
    QVERIFY(answerRight());
    QCOMPARE(eval(u"numbaraTest.cheers().sounds"_s).toInt(), sounds + 1);

    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

void TstActivities::feedbackSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fraction equivalent but not simplest")
        << u"MB4012"_s
        << u"var e = numbaraTest.expected().split('/');"
           "numbaraTest.answer((2 * e[0]) + '/' + (2 * e[1])); numbaraTest.feedback()"_s
        << u"belum paling sederhana"_s;
    QTest::newRow("fraction with denominator 0")
        << u"MC5011"_s << u"numbaraTest.answer('3/0'); numbaraTest.feedback()"_s
        << u"Penyebut tidak boleh 0"_s;
    // The feedback names the wrong bar, and that bar alone is marked.
    QTest::newRow("bar chart with one wrong bar")
        << u"MC6071"_s
        << u"numbaraTest.answer(numbaraTest.wrong());"
           "var names = [].map.call(document.querySelectorAll('.bar-name.wrong'), function (e) { return "
           "e.textContent; });"
           "names.length === 1 && numbaraTest.feedback().indexOf('Batang ' + names[0] + ' belum tepat') >= 0"
           "  && names[0] === document.querySelector('.bar-name').textContent ? 'named' : numbaraTest.feedback() + names"_s
        << u"named"_s;
    // The number line of a sum reaches a little past the start, the answer and zero, not far beyond.
    QTest::newRow("number line fits the sum")
        << u"MC6012"_s
        << u"var bad = [];"
           "for (var i = 0; i < 8; i++) {"
           "  var texts = [].slice.call(document.querySelectorAll('#divQ svg text'));"
           "  var num = function (e) { return Number(e.textContent.replace('\\u2212', '-')); };"
           "  var start = num(texts.filter(function (e) { return e.getAttribute('fill') === '#1e88e5'; "
           "})[0]);"
           "  var ticks = texts.filter(function (e) { return e.getAttribute('fill') !== '#1e88e5'; "
           "}).map(num);"
           "  var lo = Math.min.apply(null, ticks), hi = Math.max.apply(null, ticks), c = "
           "numbaraTest.expected();"
           "  var need = [Math.min(start, c, 0), Math.max(start, c, 0)];"
           "  if (lo > need[0] || hi < need[1] || lo < need[0] - 6 || hi > need[1] + 6) bad.push([start, c, "
           "lo, hi].join());"
           "  numbaraTest.next();"
           "}"
           "bad.length ? bad.join(' ') : 'fits'"_s
        << u"fits"_s;
}

void TstActivities::feedbackSaysWhatIsWrong()
{
    QFETCH(QString, activityId);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QVERIFY(loadPage(assetPathOf(activityId)));
    const QString result = eval(script).toString();
    QVERIFY2(result.contains(expected), qPrintable(result));
}

void TstActivities::fitsEveryScreen_data()
{
    activity_data();
}

void TstActivities::fitsEveryScreen()
{
    QFETCH(QString, assetPath);
    QVERIFY(openView());
    QVERIFY(loadInView(assetPath));
    const QString shots = qEnvironmentVariable("NUMBARA_ACTIVITY_SHOTS");
    QString fittedTo;
    // Measured once the page has fitted itself again (a formula's font may arrive a moment later).
    const auto outsideOf = [&](const QString &selectors) {
        if (!QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == fittedTo; }, 5000))
            return u"the page did not settle"_s;
        return run(kOutside + u"(%1)"_s.arg(selectors)).toString();
    };
    for (const Viewport &size : kViewports) {
        QVERIFY(resizeView(size.width, size.height));
        fittedTo = u"%1x%2"_s.arg(size.width).arg(size.height);
        // Questions are drawn at random, and one activity mixes kinds: two at every size.
        for (int round = 0; round < 2; ++round) {
            const QString what =
                run(u"JSON.stringify([numbaraTest.kind(), numbaraTest.round().question])"_s).toString() +
                u" at %1x%2: "_s.arg(size.width).arg(size.height);
            QString away = outsideOf(u"['#divI', '#divQ', '#inputArea', '#check', '#jawaban', '#next']"_s);
            QVERIFY2(away.isEmpty(), qPrintable(what + away));
            // Nothing under the pupil's pointer moves when the feedback and the hint come.
            const QString placed = run(kPlaces).toString();
            QVERIFY(!run(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
            QCOMPARE(run(kPlaces).toString(), placed);
            away = outsideOf(u"['#feedback', '#check', '#inputArea']"_s);
            QVERIFY2(away.isEmpty(), qPrintable(what + u"after a wrong answer: "_s + away));
            if (!shots.isEmpty() && round == 0) {
                const QString name = u"%1/%2-%3x%4.png"_s.arg(shots, QFileInfo(assetPath).dir().dirName())
                                         .arg(size.width)
                                         .arg(size.height);
                QVERIFY(QDir().mkpath(shots));
                QTest::qWait(400); // the web view's next frame, with the feedback in it
                QVERIFY(_window->grabWindow().save(name));
            }
            QVERIFY(run(u"numbaraTest.answer(numbaraTest.expected())"_s).toBool());
            if (!shots.isEmpty() && round == 0 && size.width == kViewports[0].width) {
                QTest::qWait(250); // the celebration in full flight
                QVERIFY(_window->grabWindow().save(
                    u"%1/%2-right.png"_s.arg(shots, QFileInfo(assetPath).dir().dirName())));
            }
            away = outsideOf(u"['#feedback', '#check']"_s);
            QVERIFY2(away.isEmpty(), qPrintable(what + u"after a right answer: "_s + away));
            run(u"numbaraTest.next()"_s);
        }
    }

    // Texts rewritten in place half as long again, as a translation may be, still leave everything in view.
    QVERIFY(resizeView(kViewports[0].width, kViewports[0].height));
    run(u"['divI', 'divQ'].forEach(function (id) {"
        "  var walk = document.createTreeWalker(document.getElementById(id), NodeFilter.SHOW_TEXT), n;"
        "  while ((n = walk.nextNode())) if (n.nodeValue.trim().length > 3 && "
        "!n.parentNode.closest('.katex'))"
        "    n.nodeValue = n.nodeValue + ' ' + n.nodeValue.slice(0, n.nodeValue.length / 2);"
        "}); true"_s);
    fittedTo = u"%1x%2"_s.arg(kViewports[0].width).arg(kViewports[0].height);
    const QString translated = outsideOf(u"['#divI', '#divQ', '#inputArea', '#check']"_s);
    QVERIFY2(translated.isEmpty(), qPrintable(u"with longer texts: "_s + translated));

    // Zoomed in, the page scrolls, and a check brings its feedback into view.
    run(u"document.body.style.zoom = '2.0'; numbaraTest.next(); window.scrollTo(0, 0); true"_s);
    QVERIFY(!run(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
    // Whether this engine reports boxes inside a zoomed body before or after the zoom, k makes them window
    // pixels.
    const QString zoomed =
        run(u"(function () { var page = document.getElementById('page');"
            "  var k = 2 * page.offsetHeight / page.getBoundingClientRect().height;"
            "  var r = document.getElementById('feedback').getBoundingClientRect();"
            "  return [r.height > 0, r.top * k >= -1, r.bottom * k <= innerHeight + 1].join(); })()"_s)
            .toString();
    QCOMPARE(zoomed, u"true,true,true"_s);
    run(u"document.body.style.zoom = '1'; true"_s);

    // The summary at the end of a round fits the smallest screen too.
    run(u"for (var i = 0; i < 12 && !numbaraTest.round().done; i++) numbaraTest.next(); true"_s);
    QVERIFY(run(u"numbaraTest.round().done"_s).toBool());
    fittedTo = u"%1x%2"_s.arg(kViewports[0].width).arg(kViewports[0].height);
    const QString away = outsideOf(u"['#divQ .summary', '#again']"_s);
    QVERIFY2(away.isEmpty(), qPrintable(u"summary: "_s + away));
    if (!shots.isEmpty()) {
        QTest::qWait(1500); // after the stars' animation
        QVERIFY(_window->grabWindow().save(
            u"%1/%2-summary.png"_s.arg(shots, QFileInfo(assetPath).dir().dirName())));
    }

    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TstActivities::keyboardOnly_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byTab");
    QTest::newRow("options by number key") << u"MA1012"_s << u"choice"_s << false;
    QTest::newRow("options by Tab and Space") << u"MA1012"_s << u"choice"_s << true;
    QTest::newRow("typed number") << u"MA1011"_s << u"number"_s << false;
    QTest::newRow("fraction") << u"MC5011"_s << u"fraction"_s << false;
    QTest::newRow("number line") << u"MA1022"_s << u"numberline"_s << false;
    QTest::newRow("number line of decimals") << u"MB4022"_s << u"numberline"_s << false;
    QTest::newRow("shaded parts") << u"MB3021"_s << u"shade"_s << false;
    QTest::newRow("map point") << u"MC6051"_s << u"grid"_s << false;
    QTest::newRow("clock hands") << u"MA2041"_s << u"clock"_s << false;
    QTest::newRow("bars") << u"MC6071"_s << u"bars"_s << false;
}

void TstActivities::keyboardOnly()
{
    QFETCH(QString, activityId);
    QFETCH(QString, kind);
    QFETCH(bool, byTab);
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(activityId)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QCOMPARE(run(kToKind + u"('%1')"_s.arg(kind)).toString(), kind);
    QVERIFY(run(kCountKeys).toBool());
    _window->requestActivate();
    _view->forceActiveFocus();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    const int question = run(u"numbaraTest.round().question"_s).toInt();
    const int scoreBefore = run(u"numbaraTest.round().score"_s).toInt();
    const QVariant expected = run(u"numbaraTest.expected()"_s);
    const auto value = [this] { return run(u"numbaraTest.value()"_s); };

    if (kind == u"choice"_s && !byTab) {
        type(QString::number(expected.toInt() + 1));
    } else if (kind == u"choice"_s) {
        const QString onAnswer =
            u"document.activeElement === document.querySelectorAll('.choice')[numbaraTest.expected()]"_s;
        for (int i = 0; i < 12 && !run(onAnswer).toBool(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(run(onAnswer).toBool());
        QVERIFY(run(kFocusShown).toBool());
        press(Qt::Key_Space);
    } else if (kind == u"number"_s) {
        type(QString::number(expected.toInt()));
    } else if (kind == u"fraction"_s) {
        const QStringList parts = expected.toString().split(u'/');
        type(parts.at(0));
        press(Qt::Key_Tab);
        type(parts.at(1));
    } else if (kind == u"numberline"_s) {
        for (int i = 0; i < 60; ++i) {
            const QVariant now = value();
            if (now.isValid() && !now.isNull() && qAbs(now.toDouble() - expected.toDouble()) < 1e-6)
                break;
            press(now.isNull() || now.toDouble() < expected.toDouble() ? Qt::Key_Right : Qt::Key_Left);
        }
    } else if (kind == u"grid"_s) {
        const QStringList target = expected.toString().split(u',');
        for (int i = 0; i < 40; ++i) {
            const QVariant now = value();
            if (now.isNull()) {
                press(Qt::Key_Right);
                continue;
            }
            const QStringList at = now.toString().split(u',');
            const int dx = target.at(0).toInt() - at.at(0).toInt(),
                      dy = target.at(1).toInt() - at.at(1).toInt();
            if (!dx && !dy)
                break;
            press(dx > 0 ? Qt::Key_Right : dx < 0 ? Qt::Key_Left : dy > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
    } else if (kind == u"shade"_s) {
        for (int i = 0; i < 40 && value().toInt() != expected.toInt(); ++i) {
            press(Qt::Key_Space);
            if (value().toInt() != expected.toInt())
                press(Qt::Key_Tab);
        }
    } else if (kind == u"clock"_s) {
        const QStringList target = expected.toString().split(u':');
        for (int i = 0; i < 40; ++i) {
            const QStringList at = value().toString().split(u':');
            if (at.at(1) != target.at(1))
                press(Qt::Key_Right);
            else if (at.at(0) != target.at(0))
                press(Qt::Key_Up);
            else
                break;
        }
    } else if (kind == u"bars"_s) {
        const QVariantList target = expected.toList();
        for (int bar = 0; bar < target.size(); ++bar) {
            for (int i = 0; i < 20; ++i) {
                const int now = value().toList().at(bar).toInt();
                if (now == target.at(bar).toInt())
                    break;
                press(now < target.at(bar).toInt() ? Qt::Key_Up : Qt::Key_Down);
            }
            if (bar + 1 < target.size())
                press(Qt::Key_Tab);
        }
    }
    const QString state = run(u"JSON.stringify([numbaraTest.value(), numbaraTest.expected()])"_s).toString();
    if (kind != u"choice"_s) {
        QVERIFY2(
            run(u"JSON.stringify(numbaraTest.value()) === JSON.stringify(numbaraTest.expected())"_s).toBool(),
            qPrintable(state));
        QVERIFY(run(kFocusShown).toBool());
        press(Qt::Key_Return);
    }
    QCOMPARE(run(u"numbaraTest.round().score"_s).toInt(), scoreBefore + 1);
    QVERIFY2(run(u"document.getElementById('feedback').classList.contains('right')"_s).toBool(),
             qPrintable(state));
    if (kind == u"choice"_s)
        QCOMPARE(run(u"document.querySelectorAll('.choice.right').length"_s).toInt(), 1);

    // Enter again checks again and scores nothing more; N moves on.
    press(Qt::Key_Return);
    QCOMPARE(run(u"numbaraTest.round().score"_s).toInt(), scoreBefore + 1);
    type(u"n"_s);
    QVERIFY(run(u"numbaraTest.round().question"_s).toInt() == question + 1 ||
            run(u"numbaraTest.round().done"_s).toBool());
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TstActivities::fillsTheWindow_data()
{
    activity_data();
}

// On a large screen the activity fills the window rather than its top part; zoomed in, everything grows
// together and still nothing scrolls; after an answer the worked solution is in view.
void TstActivities::fillsTheWindow()
{
    QFETCH(QString, assetPath);
    QVERIFY(openView());
    QVERIFY(loadInView(assetPath));
    QVERIFY(resizeView(1920, 968));
    for (int round = 0; round < 2; ++round) {
        const QString what =
            run(u"JSON.stringify([numbaraTest.kind(), numbaraTest.round().question])"_s).toString();
        const double share = run(kShareUsed).toDouble();
        QVERIFY2(share >= 0.75, qPrintable(u"%1 uses %2 of 1920x968"_s.arg(what).arg(share)));
        QVERIFY(run(u"numbaraTest.answer(numbaraTest.expected())"_s).toBool());
        QVERIFY(QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == u"1920x968"_s; },
                                5000));
        const QString away = run(kOutside + u"(['#divS', '#divE', '#feedback', '#next'])"_s).toString();
        QVERIFY2(away.isEmpty(), qPrintable(what + u" after a right answer: "_s + away));
        run(u"numbaraTest.next()"_s);
    }

    QVERIFY(resizeView(1280, 688));
    // As the app's zoom step sets it.
    run(u"document.body.style.zoom = \"1.5\"; true"_s);
    QVERIFY(
        QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == u"1280x688"_s; }, 5000));
    for (int round = 0; round < 2; ++round) {
        const QString what =
            run(u"JSON.stringify([numbaraTest.kind(), numbaraTest.round().question])"_s).toString();
        QString scrolls = run(kScrolls).toString();
        QVERIFY2(scrolls.isEmpty(), qPrintable(what + u" at 150 %: "_s + scrolls));
        QVERIFY(!run(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
        scrolls = run(kScrolls).toString();
        QVERIFY2(scrolls.isEmpty(), qPrintable(what + u" at 150 % after a wrong answer: "_s + scrolls));
        run(u"numbaraTest.next()"_s);
        QVERIFY(QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == u"1280x688"_s; },
                                5000));
    }
    run(u"document.body.style.zoom = \"1\"; true"_s);
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TstActivities test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_activities.moc"

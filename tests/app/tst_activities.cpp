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
#include <QJsonArray>
#include <QJsonDocument>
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
#include <cmath>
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

// Makes Math.random a seeded generator (mulberry32), so that a run of questions can be told again.
const QString kSeed = uR"((function (seed) {
  var s = seed >>> 0;
  Math.random = function () {
    s = (s + 0x6D2B79F5) >>> 0;
    var t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return true;
}))"_s;

// Makes new questions in place of the one on screen until pred(task, key) holds; whether one did.
const QString kFind = uR"((function (pred) {
  for (var i = 0; i < 400; i++) {
    if (pred(numbaraTest.task(), numbaraTest.key())) return true;
    numbaraTest.redraw();
  }
  return false;
}))"_s;

// Indonesian words no English text may hold, and a count of one with a plural noun ("1 apples",
// "1 young coconuts"); verbs and small words after "1" are no nouns.
const QString kNotEnglish =
    uR"(\b(yang|adalah|dan|jadi|benar|belum|petunjuk|coba|berapa|dari|untuk|dengan|setiap|bilangan|jawaban|kelompok|sama|lagi|hitung|kali|buah|langkah|bagian|pukul|Moskow|menit|jam)\b|(^|[^\d.,])1 (?:(?!(?:is|was|has|of|and|or|times|plus|minus|means|stands|this|gets|its|as)\b)[a-z]+ )?(?!(?:is|was|has|of|and|or|times|plus|minus|means|stands|this|gets|its|as)\b)[a-z]+s\b)"_s;
// English words no Indonesian text may hold.
const QString kNotIndonesian = uR"(\b(the|and|is|of|steps|parts)\b)"_s;

// What a screen reader gets of the page, as the accessibility tree has it: called with a pattern of words
// the page's language does not use; lists each drawing without a name (or named in the other language),
// each focusable part inside an image (pruned from the tree) or without a role, a name (or named in the
// other language) and, for a slider or a check box, its value or state, and TeX source in what is shown
// or read. "live" says whether #feedback is a live region.
const QString kReadable = uR"((function (bad) {
  var out = [], badRe = new RegExp(bad, 'i'), tex = /\\[a-zA-Z]+/;
  function gone(e) {
    for (; e && e.nodeType === 1; e = e.parentElement) {
      if (e.getAttribute('aria-hidden') === 'true' || e.hidden) return true;
      var st = getComputedStyle(e);
      if (st.display === 'none' || st.visibility === 'hidden') return true;
    }
    return false;
  }
  function what(e) {
    var c = e.getAttribute('class');
    return e.tagName.toLowerCase() + (c ? '.' + c.split(' ')[0] : '') + (e.id ? '#' + e.id : '');
  }
  // What is read of a subtree: an image by its name only, hidden parts not at all.
  function read(e) {
    if (e.nodeType === 3) return e.nodeValue;
    if (e.nodeType !== 1 || e.getAttribute('aria-hidden') === 'true' || e.hidden) return '';
    if (e.tagName === 'STYLE' || e.tagName === 'SCRIPT') return '';
    var st = getComputedStyle(e);
    if (st.display === 'none' || st.visibility === 'hidden') return '';
    var named = e.getAttribute('aria-label') || '';
    if (e.getAttribute('role') === 'img') return ' ' + named + ' ';
    var s = named ? ' ' + named + ' ' : '';
    for (var c = e.firstChild; c; c = c.nextSibling) s += read(c);
    return s;
  }
  function nameOf(e) {
    var n = (e.getAttribute('aria-label') || '').trim();
    if (n) return n;
    var by = e.getAttribute('aria-labelledby');
    if (by) return by.split(/\s+/).map(function (id) { var x = document.getElementById(id); return x ? x.textContent : ''; }).join(' ').trim();
    var title = e.querySelector(':scope > title');
    if (title) return title.textContent.trim();
    if (e.tagName === 'BUTTON') return read(e).replace(/\s+/g, ' ').trim();
    return (e.getAttribute('title') || '').trim();
  }
  var drawings = document.querySelectorAll('#divQ svg, #divI svg, #inputArea svg');
  Array.prototype.forEach.call(drawings, function (s) {
    if (gone(s) || (s.parentElement && s.parentElement.closest('svg'))) return;
    var name = nameOf(s), m = badRe.exec(name);
    if (!name) out.push(what(s) + ' has no text');
    else if (m) out.push(what(s) + ' named "' + name + '": "' + m[0] + '"');
    if (!s.getAttribute('role')) out.push(what(s) + ' has no role');
  });
  var focusable = document.querySelectorAll('#page [tabindex], #page button, #page input, #page select, #page a[href]');
  Array.prototype.forEach.call(focusable, function (e) {
    if (gone(e) || e.disabled || e.getAttribute('tabindex') === '-1') return;
    var img = e.parentElement && e.parentElement.closest('[role="img"]');
    if (img) out.push(what(e) + ' takes the focus inside the image ' + what(img));
    var native = /^(BUTTON|INPUT|SELECT|A)$/.test(e.tagName);
    if (!native && !e.getAttribute('role')) out.push(what(e) + ' takes the focus without a role');
    var name = nameOf(e), m = badRe.exec(name);
    var r = e.getAttribute('role');
    if (r === 'slider' && !e.getAttribute('aria-valuetext') && !e.getAttribute('aria-valuenow'))
      out.push(what(e) + ' is a slider without a value');
    if (r === 'checkbox' && !/^(true|false)$/.test(e.getAttribute('aria-checked') || ''))
      out.push(what(e) + ' is a check box without a state');
    if (!name) out.push(what(e) + ' takes the focus without a name');
    else if (m) out.push(what(e) + ' named "' + name + '": "' + m[0] + '"');
  });
  var page = document.getElementById('page');
  var shown = page.innerText, heard = read(page);
  if (tex.test(shown)) out.push('shown: ' + shown.match(tex)[0] + ' in ' + shown.replace(/\s+/g, ' ').slice(0, 200));
  if (tex.test(heard)) out.push('read: ' + heard.match(tex)[0] + ' in ' + heard.replace(/\s+/g, ' ').slice(0, 200));
  var fb = document.getElementById('feedback');
  var live = /^(polite|assertive)$/.test(fb.getAttribute('aria-live') || '') || /^(status|alert)$/.test(fb.getAttribute('role') || '');
  return { problems: out, live: live };
}))"_s;

// Whether a hint shown with the question is also in a live region (that announces it), after its label.
const QString kHintAnnounced = uR"((function () {
  if (!document.querySelector('#divQ .hint')) return 'no hint';
  var hint = arrpre[window.bahasa === 'en' ? 'en' : 'id'][3];
  var regions = document.querySelectorAll('[aria-live="polite"], [aria-live="assertive"]');
  return [].some.call(regions, function (r) { return r.textContent.indexOf(hint) >= 0 && r.textContent.length > hint.length + 3; })
    ? 'announced' : 'silent';
})())"_s;

// Counts the key releases the page has seen, so that a test knows when a key press has been handled.
const QString kCountKeys = uR"(
  if (window.keyReleases === undefined) {
    window.keyReleases = 0;
    window.addEventListener('keyup', function () { window.keyReleases++; }, true);
  }
  true;)"_s;

// Counts the pointer releases the page has seen, so that a test knows when a drag has been handled.
const QString kCountPointerUps = uR"(
  if (window.pointerUps === undefined) {
    window.pointerUps = 0;
    window.addEventListener('pointerup', function () { window.pointerUps++; }, true);
  }
  true;)"_s;

// Called with a piece and a placement [piece, x, y, turn]: the centre of the piece's button in the tray
// and the point of the board under the middle of the placed piece (where a drag from the tray leaves it),
// in the window's pixels; a point off the board is left of it.
const QString kDragPoints = uR"((function (pl) {
  var b = document.querySelector('.piece[data-piece="' + pl[0] + '"]').getBoundingClientRect();
  var board = document.querySelector('svg.compose-board'), r = board.getBoundingClientRect();
  var k = r.width / board.viewBox.baseVal.width, t = numbaraTest.task();
  var cells = Numbara.compose.cells(Numbara.compose.shapes[t.pieces[pl[0]]].cells, pl[3]);
  var w = 1 + Math.max.apply(null, cells.map(function (c) { return c[0]; })), h = 1 + Math.max.apply(null, cells.map(function (c) { return c[1]; }));
  var cx = 14 + (pl[1] + Math.floor(w / 2) + 0.5) * 80, cy = 14 + (pl[2] + Math.floor(h / 2) + 0.5) * 80;
  return [b.left + b.width / 2, b.top + b.height / 2, r.left + cx * k, r.top + cy * k, r.left - 30, r.top + r.height / 2].map(Math.round);
}))"_s;

// Whether the focused element shows a focus ring: its outline, or the ring drawn over a focused shape.
const QString kFocusShown = uR"((function () {
  var a = document.activeElement;
  if (!a || a === document.body) return false;
  if (document.querySelector('svg .ring')) return true;
  var style = getComputedStyle(a);
  return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0;
})())"_s;

// text as a JavaScript string literal.
QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}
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
    void protractorByMouse();
    void dragsWithTheMouse_data();
    void dragsWithTheMouse();
    void solutionsEndOnTheAnswer_data();
    void solutionsEndOnTheAnswer();
    void picturesAgreeWithTheAnswer_data();
    void picturesAgreeWithTheAnswer();
    void noTaskTwiceInARound_data();
    void noTaskTwiceInARound();
    void levelsAdapt();
    void teacherFixesTheLevel();
    void mistakesGetTheirOwnMessage_data();
    void mistakesGetTheirOwnMessage();
    void numberFieldReads_data();
    void numberFieldReads();
    void mixedNumbers();
    void fillsTheWindow_data();
    void fillsTheWindow();
    void screenReaderCanAnswer_data();
    void screenReaderCanAnswer();
    void feedbackTakesTheFocusWhenAsked_data();
    void feedbackTakesTheFocusWhenAsked();
    void piecesByPointer();
    void composedInMoreThanOneWay();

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
    bool drag(const QPoint &from, const QPoint &to);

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
    const int formulas =
        eval(u"document.querySelectorAll('#divI [data-tex], #divQ [data-tex]').length"_s).toInt();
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

// A drag with the mouse on the window, as a pupil's hand gives it; true once the page has seen the release.
bool TstActivities::drag(const QPoint &from, const QPoint &to)
{
    const int before = run(u"window.pointerUps"_s).toInt();
    QTest::mousePress(_window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(_window.get(), from + QPoint(6, 6));
    QTest::mouseMove(_window.get(), (from + to) / 2);
    QTest::mouseMove(_window.get(), to);
    QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, to);
    return QTest::qWaitFor([&] { return run(u"window.pointerUps"_s).toInt() > before; }, 5000);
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
    // The round goes with the level it ended at.
    QCOMPARE(
        eval(u"JSON.stringify(window.roundsHeard.map(function (r) { return [r.score, r.questions]; }))"_s)
            .toString(),
        u"[[8,10]]"_s);
    QCOMPARE(eval(u"window.roundsHeard[0].level === numbaraTest.level().level"_s).toBool(), true);
    // With every question's first answer, as plain text: wrong, right, shown first (so not right), then
    // right seven times; each with its time.
    QCOMPARE(
        eval(u"JSON.stringify(window.roundsHeard[0].answers.map(function (a) { return a.right ? 1 : 0; }))"_s)
            .toString(),
        u"[0,1,0,1,1,1,1,1,1,1]"_s);
    const QString plainAnswers = eval(uR"(window.roundsHeard[0].answers.filter(function (a) {
        return !a.text || !a.answer || /[$\\{}]/.test(a.text + a.answer) || !(a.ms >= 0);
      }).map(function (a) { return JSON.stringify(a); }).join(' | '))"_s)
                                     .toString();
    QVERIFY2(plainAnswers.isEmpty(), qPrintable(plainAnswers));
    QVERIFY(eval(u"window.roundsHeard[0].started <= window.roundsHeard[0].ended"_s).toBool());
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
    // A chart counted in fives: its bars move in fives, and a bar one step off is told the line's value.
    QTest::newRow("bar chart counted in fives")
        << u"MC6071"_s
        << u"numbaraTest.setLevel(2);"_s + kFind +
               u"(function (t) { return t.step === 5; });"
               "var col = document.querySelector('.bar-col'); col.focus();"
               "col.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowUp', bubbles: true }));"
               "var up = numbaraTest.value()[0], w = numbaraTest.expected(); w[0] = w[0] === 50 ? 45 : w[0] "
               "+ 5;"
               "numbaraTest.answer(w);"
               "var hint = (document.querySelector('#divQ .hint') || {}).textContent || '';"
               "numbaraTest.setLevel('auto');"
               "up === 5 && hint.indexOf('satu garis = 5') >= 0 ? 'in fives' : up + ' ' + hint"_s
        << u"in fives"_s;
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
    // A wrong order marks the two cards out of place, and only those; the marks go when a card moves.
    QTest::newRow("order marks the cards out of place")
        << u"MA2014"_s
        << u"numbaraTest.answer(numbaraTest.wrong());"
           "var marked = document.querySelectorAll('.order-card.wrong').length, said = "
           "numbaraTest.feedback();"
           "var first = document.querySelector('.order-card');"
           "first.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));"
           "marked + ' marked, ' + document.querySelectorAll('.order-card.wrong').length + ' after a move: ' + said"_s
        << u"2 marked, 0 after a move: 2 kartu belum di tempatnya"_s;
    // Cards of equal value are right either way round.
    QTest::newRow("equal cards either way round")
        << u"MC5016"_s
        << u"numbaraTest.setLevel(2); var out = 'no equal cards';"
           "for (var i = 0; i < 300 && out === 'no equal cards'; i++) {"
           "  var t = numbaraTest.task(), e = numbaraTest.expected();"
           "  var v = function (c) { return c.length === 3 ? c[0] + c[1] / c[2] : c[0] / c[1]; };"
           "  for (var p = 0; p + 1 < e.length; p++) {"
           "    if (Math.abs(v(t.items[e[p]]) - v(t.items[e[p + 1]])) < 1e-9) {"
           "      var x = e[p]; e[p] = e[p + 1]; e[p + 1] = x;"
           "      out = numbaraTest.answer(e) ? 'either way' : 'only one way: ' + numbaraTest.feedback(); "
           "break;"
           "    }"
           "  }"
           "  if (out === 'no equal cards') numbaraTest.redraw();"
           "}"
           "numbaraTest.setLevel('auto'); out"_s
        << u"either way"_s;
    // Moved by a key, a card keeps the focus and its name tells its new place; a sorted object's name
    // tells its group, and the focus goes on to the next one, whose name says it is not sorted yet.
    QTest::newRow("a moved card says its place")
        << u"MA2014"_s
        << u"var c = document.querySelector('.order-card'); c.focus();"
           "c.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));"
           "var said = c.textContent.trim() + ', tempat ke-2 dari ' + "
           "document.querySelectorAll('.order-card').length;"
           "var name = c.getAttribute('aria-label');"
           "[document.activeElement === c, c.getAttribute('role'), name === said ? 'its place' : name].join()"_s
        << u"true,button,its place"_s;
    QTest::newRow("a sorted object says its group")
        << u"MA1062"_s
        << u"var h = document.querySelector('.sort-hit'); h.focus();"
           "h.dispatchEvent(new KeyboardEvent('keydown', { key: '2', bubbles: true }));"
           "var group = numbaraTest.task().groups[1].id, now = document.activeElement;"
           "[h.getAttribute('aria-label').indexOf(', di kelompok ' + group) > 0, now !== h && "
           "now.classList.contains('sort-hit'),"
           " /, belum dikelompokkan$/.test(now.getAttribute('aria-label')),"
           " document.querySelectorAll('.sort-bin[aria-label^=\"Kelompok 2: ' + group + '\"]').length].join()"_s
        << u"true,true,true,1"_s;
    // A wrong sorting marks the object in the wrong group and says how many are.
    QTest::newRow("sort marks the object in the wrong group")
        << u"MA1062"_s
        << u"numbaraTest.answer(numbaraTest.wrong());"
           "document.querySelectorAll('.sort-item.wrong').length + ' marked: ' + numbaraTest.feedback()"_s
        << u"1 marked: 1 benda belum masuk kelompok yang tepat"_s;
    // The summary shows a wrong order as its cards in that order, a sorting group by group.
    QTest::newRow("the summary lists a wrong order")
        << u"MA2014"_s
        << u"var w = numbaraTest.wrong(), e = numbaraTest.expected(), items = numbaraTest.task().items;"
           "numbaraTest.answer(w);"
           "for (var i = 0; i < 12 && !numbaraTest.round().done; i++) numbaraTest.next();"
           "var cell = function (c) { return document.querySelector('.missed-list .missed-' + "
           "c).textContent; };"
           "var of = function (o) { return o.map(function (i) { return items[i]; }).join(', '); };"
           "cell('given') === of(w) && cell('right') === of(e) ? 'listed' : cell('given') + ' | ' + cell('right')"_s
        << u"listed"_s;
    QTest::newRow("the summary lists a wrong sorting")
        << u"MA1062"_s
        << u"var w = numbaraTest.wrong(), t = numbaraTest.task();"
           "numbaraTest.answer(w);"
           "for (var i = 0; i < 12 && !numbaraTest.round().done; i++) numbaraTest.next();"
           "var given = document.querySelector('.missed-list .missed-given').textContent;"
           "var first = t.groups[w[0]].id + ': ';"
           "var box = given.split('; ').filter(function (g) { return g.indexOf(first) === 0; })[0] || '';"
           "box.slice(first.length).split(', ').indexOf(t.items[0].label.id) >= 0 ? 'listed' : given"_s
        << u"listed"_s;
    // An object left out is no answer yet: nothing is judged.
    QTest::newRow("sort waits for every object")
        << u"MA1062"_s
        << u"var w = numbaraTest.expected(); w[0] = -1; numbaraTest.answer(w);"
           "numbaraTest.round().score + ' ' + numbaraTest.feedback()"_s
        << u"0 Isi jawabanmu dulu"_s;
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
            // Nothing under the pupil's pointer moves when the feedback and the hint come. Measured once the
            // controls stand still (the previous question's solution box may still be closing).
            QString placed = run(kPlaces).toString();
            for (int i = 0; i < 40; ++i) {
                QTest::qWait(50);
                const QString now = run(kPlaces).toString();
                if (now == placed)
                    break;
                placed = now;
            }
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
    QTest::newRow("protractor on an angle") << u"MC6101"_s << u"protractor"_s << false;
    QTest::newRow("protractor on a shape's corner") << u"MC6102"_s << u"protractor"_s << false;
    QTest::newRow("views by number key") << u"MC5052"_s << u"views"_s << false;
    QTest::newRow("views by Tab and Space") << u"MC5052"_s << u"views"_s << true;
    // Order: byTab moves the cards with Up/Down instead of Left/Right. Sort: byTab puts an object into
    // its group with the arrow keys and Tabs on, else its group's number key moves the focus on.
    QTest::newRow("order cards by Left") << u"MA2014"_s << u"order"_s << false;
    QTest::newRow("order cards by Up") << u"MB3072"_s << u"order"_s << true;
    QTest::newRow("order fraction cards") << u"MC5016"_s << u"order"_s << false;
    QTest::newRow("sort by number keys") << u"MA1062"_s << u"sort"_s << false;
    QTest::newRow("sort by Tab and arrows") << u"MB3052"_s << u"sort"_s << true;
    QTest::newRow("tally rows") << u"MA1063"_s << u"tally"_s << false;
    QTest::newRow("pieces onto an outline") << u"MA2052"_s << u"compose"_s << false;
    QTest::newRow("pieces onto an outline, larger pieces") << u"MB4081"_s << u"compose"_s << false;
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
    // Views are picked as options are.
    const bool picked = kind == u"choice"_s || kind == u"views"_s;

    if (picked && !byTab) {
        type(QString::number(expected.toInt() + 1));
    } else if (picked) {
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
    } else if (kind == u"protractor"_s) {
        // The protractor has the focus: the arrows bring its centre onto the vertex, then [ ] and Page
        // Up/Down turn its base onto the side that has the other one under its arc; Tab goes on to the box.
        const auto where = [this] { return run(u"numbaraTest.protractor()"_s).toMap(); };
        QVariantMap at = where();
        QVERIFY(!at.value(u"placed"_s).toBool());
        for (int i = 0; i < 80; ++i) {
            at = where();
            const QVariantList vertex = at.value(u"vertex"_s).toList();
            const double dx = vertex.at(0).toDouble() - at.value(u"x"_s).toDouble();
            const double dy = vertex.at(1).toDouble() - at.value(u"y"_s).toDouble();
            if (qAbs(dx) <= 5 && qAbs(dy) <= 5)
                break;
            press(qAbs(dx) > 5 ? (dx > 0 ? Qt::Key_Right : Qt::Key_Left)
                               : (dy > 0 ? Qt::Key_Down : Qt::Key_Up));
        }
        QVERIFY2(where().value(u"onVertex"_s).toBool(),
                 QJsonDocument::fromVariant(where()).toJson(QJsonDocument::Compact).constData());
        const QVariantList rays = at.value(u"rays"_s).toList();
        const double first = rays.at(0).toDouble(), second = rays.at(1).toDouble();
        const double target =
            std::fmod(std::fmod(second - first, 360.0) + 360.0, 360.0) <= 180 ? first : second;
        for (int i = 0; i < 80; ++i) {
            const double diff = std::remainder(target - where().value(u"turn"_s).toDouble(), 360.0);
            if (qAbs(diff) <= 0.5)
                break;
            if (qAbs(diff) >= 10)
                press(diff > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
            else
                type(diff > 0 ? u"["_s : u"]"_s);
        }
        at = where();
        QVERIFY2(at.value(u"placed"_s).toBool(),
                 QJsonDocument::fromVariant(at).toJson(QJsonDocument::Compact).constData());
        // The placed protractor reads the angle on one of its scales.
        QVERIFY(at.value(u"inner"_s).toInt() == expected.toInt() ||
                at.value(u"outer"_s).toInt() == expected.toInt());
        for (int i = 0; i < 8 && run(u"document.activeElement.id"_s).toString() != u"answerInput"_s; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(run(u"document.activeElement.id"_s).toString(), u"answerInput"_s);
        type(QString::number(expected.toInt()));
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
    } else if (kind == u"order"_s) {
        // Place by place from the left: Tab on to the card that belongs there, then move it there; the
        // card keeps the focus while it moves.
        const QString focusedAt =
            u"[].indexOf.call(document.querySelectorAll('.order-card'), document.activeElement)"_s;
        const QString placeOf = u"numbaraTest.value().indexOf(%1)"_s;
        const QVariantList target = expected.toList();
        for (int place = 0; place < target.size(); ++place) {
            const QString card = placeOf.arg(target.at(place).toInt());
            for (int i = 0; i < 20 && run(focusedAt).toInt() != run(card).toInt(); ++i)
                press(Qt::Key_Tab);
            QCOMPARE(run(focusedAt).toInt(), run(card).toInt());
            for (int i = 0; i < 12 && run(card).toInt() > place; ++i)
                press(byTab ? Qt::Key_Up : Qt::Key_Left);
            QCOMPARE(run(card).toInt(), place);
            QCOMPARE(run(focusedAt).toInt(), place);
        }
    } else if (kind == u"sort"_s) {
        const QString focusedItem =
            u"(function () { var a = document.activeElement;"
            "  return a && a.hasAttribute('data-item') ? Number(a.getAttribute('data-item')) : -1; })()"_s;
        const QString done =
            u"JSON.stringify(numbaraTest.value()) === JSON.stringify(numbaraTest.expected())"_s;
        const QVariantList target = expected.toList();
        for (int i = 0; i < 4 * target.size() + 10 && !run(done).toBool(); ++i) {
            const int item = run(focusedItem).toInt();
            if (item < 0) {
                press(Qt::Key_Tab);
                continue;
            }
            const int group = target.at(item).toInt();
            if (!byTab) {
                // The focus goes on to the next object not sorted yet by itself.
                type(QString::number(group + 1));
                QVERIFY(run(done).toBool() || run(focusedItem).toInt() != item);
                continue;
            }
            for (int j = 0; j < 6 && value().toList().at(item).toInt() != group; ++j)
                press(value().toList().at(item).toInt() < group ? Qt::Key_Right : Qt::Key_Left);
            QCOMPARE(run(focusedItem).toInt(), item);
            if (!run(done).toBool())
                press(Qt::Key_Tab);
        }
    }
    // The moved card or the object given the focus is read with its place or its group.
    if (kind == u"order"_s || kind == u"sort"_s) {
        const QString heard =
            u"numbaraTest.spoken().filter(function (s) { return s[0] === 'focus' && %1.test(s[1]); }).length"_s;
        QVERIFY(run(heard.arg(kind == u"order"_s ? u"/, tempat ke-\\d+ dari \\d+$/"_s
                                                 : u"/, (belum dikelompokkan|di kelompok .+)$/"_s))
                    .toInt() > 0);
    } else if (kind == u"tally"_s) {
        // Up adds a stroke to the focused row, Down takes one away, Tab goes to the next row.
        const QVariantList target = expected.toList();
        for (int row = 0; row < target.size(); ++row) {
            for (int i = 0; i < 30; ++i) {
                const int now = value().toList().at(row).toInt();
                if (now == target.at(row).toInt())
                    break;
                press(now < target.at(row).toInt() ? Qt::Key_Up : Qt::Key_Down);
            }
            if (row + 1 < target.size()) {
                press(Qt::Key_Tab);
                // The row is read as its name and its count: "Apel, 0 turus".
                QCOMPARE(
                    run(u"JSON.stringify(numbaraTest.spoken().slice(-1)[0])"_s).toString(),
                    run(u"JSON.stringify(['focus', document.activeElement.getAttribute('aria-label') + ', 0 turus'])"_s)
                        .toString());
            }
        }
    } else if (kind == u"compose"_s) {
        // Each piece of the expected arrangement: Tab to it, Space picks it up, R turns it, the arrows move
        // it, Enter puts it down. On the way, a piece put down on another one is refused with a message,
        // and Delete takes a piece back to the tray.
        const QString focusedPiece =
            u"(function () { var a = document.activeElement; return a && a.classList.contains('piece') ? "
            "[Number(a.getAttribute('data-piece')), a.getAttribute('data-state'), "
            "Number(a.getAttribute('data-x')), "
            "Number(a.getAttribute('data-y')), Number(a.getAttribute('data-turn'))] : null; })()"_s;
        const QString overlapsPlaced = u"(function () { var a = document.activeElement, t = "
                                       u"numbaraTest.task(), i = Number(a.getAttribute('data-piece'));"
                                       "  var mine = Numbara.compose.quarters(t, [i, "
                                       "Number(a.getAttribute('data-x')), Number(a.getAttribute('data-y')),"
                                       "    Number(a.getAttribute('data-turn'))]);"
                                       "  return numbaraTest.value().some(function (pl) { return "
                                       "Numbara.compose.quarters(t, pl).some(function (k) {"
                                       "    return mine.indexOf(k) >= 0; }); }); })()"_s;
        const auto moveTo = [&](int x, int y) {
            for (int i = 0; i < 40; ++i) {
                const QVariantList at = run(focusedPiece).toList();
                const int dx = x - at.at(2).toInt(), dy = y - at.at(3).toInt();
                if (!dx && !dy)
                    break;
                press(dx > 0 ? Qt::Key_Right : dx < 0 ? Qt::Key_Left : dy > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
        };
        const QVariantList target = expected.toList();
        bool refused = false, takenBack = false;
        for (const QVariant &placement : target) {
            const QVariantList pl = placement.toList();
            const int piece = pl.at(0).toInt();
            bool tabbed = false;
            for (int i = 0; i < 20 && run(focusedPiece).toList().value(0, -1).toInt() != piece; ++i) {
                press(Qt::Key_Tab);
                tabbed = true;
            }
            QCOMPARE(run(focusedPiece).toList().value(0, -1).toInt(), piece);
            QVERIFY(run(kFocusShown).toBool());
            if (tabbed) {
                // A piece is read as its name and its place: "keping segitiga, di baki".
                const QString heard = run(u"numbaraTest.spoken().slice(-1)[0].join(': ')"_s).toString();
                QVERIFY2(heard.startsWith(u"focus: keping "_s) && heard.endsWith(u", di baki"_s),
                         qPrintable(heard));
            }
            press(Qt::Key_Space);
            QCOMPARE(run(focusedPiece).toList().at(1).toString(), u"held"_s);
            if (!takenBack) {
                press(Qt::Key_Delete);
                QCOMPARE(run(focusedPiece).toList().at(1).toString(), u"tray"_s);
                press(Qt::Key_Space);
                takenBack = true;
            }
            for (int i = 0; i < 4 && run(focusedPiece).toList().at(4).toInt() != pl.at(3).toInt(); ++i)
                press(Qt::Key_R);
            const QVariantList placed = value().toList();
            if (!refused && !placed.isEmpty()) {
                const QVariantList other = placed.first().toList();
                moveTo(other.at(1).toInt(), other.at(2).toInt());
                if (run(overlapsPlaced).toBool()) {
                    press(Qt::Key_Return);
                    QCOMPARE(run(focusedPiece).toList().at(1).toString(), u"held"_s);
                    QVERIFY(
                        !run(u"document.querySelector('.compose-note').textContent"_s).toString().isEmpty());
                    refused = true;
                }
            }
            moveTo(pl.at(1).toInt(), pl.at(2).toInt());
            press(Qt::Key_Return);
            QCOMPARE(run(focusedPiece).toList().at(1).toString(), u"placed"_s);
        }
        QVERIFY(takenBack);
        // Enter on a piece picks it up, so the check is Tab away, on its button.
        for (int i = 0; i < 20 && !run(u"document.activeElement.id === 'check'"_s).toBool(); ++i)
            press(Qt::Key_Tab);
        QVERIFY(run(u"document.activeElement.id === 'check'"_s).toBool());
    }
    const QString state = run(u"JSON.stringify([numbaraTest.value(), numbaraTest.expected()])"_s).toString();
    if (!picked) {
        QVERIFY2(
            run(u"JSON.stringify(numbaraTest.value()) === JSON.stringify(numbaraTest.expected())"_s).toBool(),
            qPrintable(state));
        QVERIFY(run(kFocusShown).toBool());
        press(Qt::Key_Return);
    }
    QCOMPARE(run(u"numbaraTest.round().score"_s).toInt(), scoreBefore + 1);
    QVERIFY2(run(u"document.getElementById('feedback').classList.contains('right')"_s).toBool(),
             qPrintable(state));
    if (picked)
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

// The protractor dragged with the mouse as a pupil does: by its body onto the vertex, by its knob round
// onto a side; then the angle it shows is typed and checked.
void TstActivities::protractorByMouse()
{
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(u"MC6101"_s)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QCOMPARE(run(kToKind + u"('protractor')"_s).toString(), u"protractor"_s);
    QVERIFY(run(kCountKeys).toBool());
    _window->requestActivate();
    _view->forceActiveFocus();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    const auto where = [this] { return run(u"numbaraTest.protractor()"_s).toMap(); };
    const auto point = [](const QVariant &xy) {
        const QVariantList p = xy.toList();
        return QPointF(p.at(0).toDouble(), p.at(1).toDouble());
    };
    // Moves the pressed mouse in small steps, as a hand does.
    const auto drag = [&](const QList<QPointF> &path) {
        QTest::mousePress(_window.get(), Qt::LeftButton, {}, path.first().toPoint());
        for (const QPointF &p : path)
            QTest::mouseMove(_window.get(), p.toPoint(), 15);
        QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, path.last().toPoint(), 15);
    };
    QVariantMap at = where();
    QVERIFY(!at.value(u"onVertex"_s).toBool());
    const QPointF from = point(at.value(u"centreAt"_s)), to = point(at.value(u"vertexAt"_s));
    QList<QPointF> path;
    for (int i = 0; i <= 12; ++i)
        path << from + (to - from) * (i / 12.0);
    drag(path);
    QVERIFY(QTest::qWaitFor([&] { return where().value(u"onVertex"_s).toBool(); }, 3000));
    at = where();

    // The knob turns it about its centre: round to the side with the other side under its arc.
    const QVariantList rays = at.value(u"rays"_s).toList();
    const double first = rays.at(0).toDouble(), second = rays.at(1).toDouble();
    const double target = std::fmod(std::fmod(second - first, 360.0) + 360.0, 360.0) <= 180 ? first : second;
    const QPointF centre = point(at.value(u"centreAt"_s)), knob = point(at.value(u"knobAt"_s));
    const double radius = std::hypot(knob.x() - centre.x(), knob.y() - centre.y());
    const double now = at.value(u"turn"_s).toDouble(), turn = std::remainder(target - now, 360.0);
    path.clear();
    for (int i = 0; i <= 24; ++i) {
        const double a = (now + 90 + turn * i / 24.0) * M_PI / 180;
        path << centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    }
    drag(path);
    const bool placed = QTest::qWaitFor([&] { return where().value(u"placed"_s).toBool(); }, 3000);
    at = where();
    QVERIFY2(placed, QJsonDocument::fromVariant(at).toJson(QJsonDocument::Compact).constData());
    QVERIFY(run(u"document.activeElement.getAttribute('role') === 'slider'"_s).toBool());

    // What it reads is typed in and checked.
    const int answer = run(u"numbaraTest.expected()"_s).toInt();
    QVERIFY(at.value(u"inner"_s).toInt() == answer || at.value(u"outer"_s).toInt() == answer);
    type(QString::number(answer));
    QCOMPARE(run(u"numbaraTest.value()"_s).toInt(), answer);
    press(Qt::Key_Return);
    QVERIFY(run(u"document.getElementById('feedback').classList.contains('right')"_s).toBool());
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TstActivities::dragsWithTheMouse_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("zoom");
    QTest::newRow("a number card to the end") << u"MA2014"_s << u"order"_s << 100;
    QTest::newRow("a fraction card to the end, zoomed in") << u"MC5016"_s << u"order"_s << 150;
    QTest::newRow("an object into its group") << u"MA1062"_s << u"sort"_s << 100;
    QTest::newRow("a shape into its group, zoomed in") << u"MB3052"_s << u"sort"_s << 150;
}

// Real mouse presses, moves and releases on the window: a card dragged past the last one goes to the end
// and the others move up; an object dropped on a group's box is in that group.
void TstActivities::dragsWithTheMouse()
{
    QFETCH(QString, activityId);
    QFETCH(QString, kind);
    QFETCH(int, zoom);
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(activityId)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QCOMPARE(run(kToKind + u"('%1')"_s.arg(kind)).toString(), kind);
    const QString size = u"%1x%2"_s.arg(kViewports[1].width).arg(kViewports[1].height);
    run(u"document.body.style.zoom = '%1'; true"_s.arg(zoom / 100.0));
    QVERIFY(QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == size; }, 5000));
    _window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    // The middle of an element in the window's pixels, whether boxes inside the zoomed body are measured
    // before or after the zoom.
    const auto middleOf = [this, zoom](const QString &selector) {
        const QVariantList at =
            run(u"(function () { var page = document.getElementById('page');"
                "  var k = page.offsetHeight / page.getBoundingClientRect().height * %2;"
                "  var r = document.querySelector(%1).getBoundingClientRect();"
                "  return [(r.left + r.width / 2) * k, (r.top + r.height / 2) * k, r.width * k]; })()"_s
                    .arg(jsString(selector))
                    .arg(zoom / 100.0))
                .toList();
        return at.size() == 3 ? QPointF(at.at(0).toDouble(), at.at(1).toDouble()) : QPointF(-1, -1);
    };
    const QVariantList before = run(u"numbaraTest.value()"_s).toList();
    QPointF from, to;
    QString want;
    if (kind == u"order"_s) {
        from = middleOf(u".order-card"_s);
        to = middleOf(u".order-card:last-child"_s) + QPointF(30, 0);
        QVariantList after = before.mid(1);
        after << before.first();
        want = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(after)).toJson(QJsonDocument::Compact));
    } else {
        const int group = run(u"numbaraTest.expected()[0]"_s).toInt();
        from = middleOf(u".sort-hit[data-item='0']"_s);
        to = middleOf(u".sort-bin:nth-of-type(%1) rect"_s.arg(group + 1));
        QVariantList after = before;
        after[0] = group;
        want = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(after)).toJson(QJsonDocument::Compact));
    }
    QVERIFY(from.x() > 0 && to.x() > 0);
    QTest::mousePress(_window.get(), Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(_window.get(), (from + (to - from) * step / 8.0).toPoint(), 20);
    QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, to.toPoint(), 20);
    QVERIFY2(QTest::qWaitFor([&] { return run(u"JSON.stringify(numbaraTest.value())"_s).toString() == want; },
                             3000),
             qPrintable(run(u"JSON.stringify(numbaraTest.value())"_s).toString() + u" for "_s + want));
    // Let go, nothing is left lifted or out of its place.
    // The cards stand in that order, on the screen and for Tab.
    if (kind == u"order"_s) {
        const QString shown =
            u"(function () { var c = [].slice.call(document.querySelectorAll('.order-card'));"
            "  var item = function (e) { return Number(e.getAttribute('data-item')); };"
            "  var byX = c.slice().sort(function (a, b) { return a.getBoundingClientRect().left - "
            "b.getBoundingClientRect().left; });"
            "  return JSON.stringify(c.map(item)) + ' ' + JSON.stringify(byX.map(item)); })()"_s;
        QCOMPARE(run(shown).toString(), want + u' ' + want);
    }
    QCOMPARE(run(u"document.querySelectorAll('.order-card.dragged, .order-card[style*=translate]').length"_s)
                 .toInt(),
             0);
    run(u"document.body.style.zoom = '1'; true"_s);
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TstActivities::solutionsEndOnTheAnswer_data()
{
    QTest::addColumn<QString>("assetPath");
    QTest::addColumn<QString>("lang");
    for (const RuzarMateri &entry : std::as_const(_catalogue)) {
        for (const QString &lang : {u"id"_s, u"en"_s})
            QTest::newRow(qPrintable(entry.activityId + u' ' + lang))
                << ActivityLocation::_buildActivityAssetPath(entry) << lang;
    }
}

// At every level, 500 seeded questions: each worked solution ends on the question's answer, the
// texts are in the page's language with no "1 <plural>", and every level has at least 30 tasks.
void TstActivities::solutionsEndOnTheAnswer()
{
    QFETCH(QString, assetPath);
    QFETCH(QString, lang);
    QVERIFY(loadPage(assetPath));
    const QString bad = jsString(lang == u"en"_s ? kNotEnglish : kNotIndonesian);
    for (int level = 0; level < 3; ++level) {
        QVERIFY(eval(kSeed + u"(%1)"_s.arg(1000 + level)).toBool());
        const QVariantMap audit =
            eval(u"numbaraTest.audit(500, %1, '%2', %3)"_s.arg(level).arg(lang, bad)).toMap();
        const QStringList problems = audit.value(u"problems"_s).toStringList();
        QVERIFY2(problems.isEmpty(), qPrintable(u"level %1: %2"_s.arg(level).arg(problems.join(u"\n"_s))));
        QVERIFY2(audit.value(u"distinct"_s).toInt() >= 30,
                 qPrintable(u"level %1: %2 tasks"_s.arg(level).arg(audit.value(u"distinct"_s).toInt())));
    }
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

void TstActivities::picturesAgreeWithTheAnswer_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("check");
    // Each check is the body of a function that sees one shown question and returns an empty text when it
    // agrees, else what is wrong (without a return it would agree with anything).
    QTest::newRow("the recipe table leaves the answer out")
        << u"MC5021"_s
        // The amounts' row: the glasses' row may hold the same number by chance.
        << u"var cells = [].map.call(document.querySelectorAll('#divQ tr:nth-child(2) td'), function (c) { "
           u"return "
           u"c.textContent; });"
           "return cells.indexOf(String(numbaraTest.expected())) >= 0 ? 'table shows ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("an object's name does not name its solid")
        << u"MA1032"_s
        // Only where an object is named ("Benda ini adalah ..."); "Benda mana yang berbentuk balok?" names
        // the solid asked for.
        << u"var q = document.querySelector('#divQ .qtext').textContent.toLowerCase(), hit = '';"
           // "Benda ini adalah X." names the object; "Benda mana yang berbentuk balok?" names the solid
           // and offers the objects' names as its options.
           "var named = /^benda ini/.test(q) ? q.split('.')[0] : "
           "[].map.call(document.querySelectorAll('#inputArea "
           ".choice'), function (b) { return b.textContent.toLowerCase(); }).join(' ');"
           "['kubus', 'balok', 'tabung', 'bola', 'kerucut', 'cube', 'cuboid', 'cylinder', 'sphere', 'cone']"
           ".forEach(function (w) { if (new RegExp('\\\\b' + w + "
           "'\\\\b').test(named)) hit = w; });"
           "return hit ? 'names ' + hit + ': ' + q : ''"_s;
    const QString longerThanWide =
        u"var r = document.querySelector('#divQ svg rect[fill=\"none\"], #divQ svg rect[fill=\"#e3f2fd\"]');"
        "var w = Number(r.getAttribute('width')), h = Number(r.getAttribute('height'));"
        "return w + 0.5 < h ? 'drawn ' + w + ' wide and ' + h + ' high' : ''"_s;
    QTest::newRow("a rectangle's length is drawn longer (perimeter)") << u"MB3042"_s << longerThanWide;
    QTest::newRow("a rectangle's length is drawn longer (area)") << u"MB4042"_s << longerThanWide;
    QTest::newRow("the pattern's rule is not printed on the jumps")
        << u"MB3031"_s
        << u"var signs = [].filter.call(document.querySelectorAll('#divQ svg text'), function (e) {"
           "  return /^[+\\u2212]\\d+$/.test(e.textContent); });"
           "return signs.length > 1 ? signs.length + ' jumps labelled' : ''"_s;
    QTest::newRow("the coins speak English")
        << u"MC6081"_s
        << u"window.bahasa = 'en'; document.querySelector('#divQ .experiment button').click();"
           "var texts = document.getElementById('divQ').textContent + ' ' + numbaraTest.showSolution();"
           "window.bahasa = 'id'; return /\\((A|G)\\)|\\b[AG]\\b/.test(texts) ? texts : ''"_s;
    // The angle drawn is the answer, and a protractor laid on it reads the answer on one of its scales.
    const QString protractorReads =
        u"var t = numbaraTest.task(), w = numbaraTest.placeProtractor();"
        "var d = Math.abs(((t.rays[1] - t.rays[0]) % 360 + 540) % 360 - 180);"
        "return Math.abs(d - t.answer) > 0.3 ? 'rays ' + t.rays + ' for ' + t.answer"
        "  : !w.placed || (w.inner !== t.answer && w.outer !== t.answer) ? 'placed, it reads ' + JSON.stringify(w) : ''"_s;
    QTest::newRow("the angle is the answer") << u"MC6101"_s << protractorReads;
    // The shape's corner, measured from its drawn corners, is the answer; the corners add up as they must.
    QTest::newRow("the shape's corner is the answer")
        << u"MC6102"_s
        << protractorReads +
               u" || (function () { var p = t.shape, n = p.length, sum = 0, at = -1;"
               "  p.forEach(function (q, i) {"
               "    var a = p[(i + n - 1) % n], b = p[(i + 1) % n];"
               "    var u = [a[0] - q[0], a[1] - q[1]], v = [b[0] - q[0], b[1] - q[1]];"
               "    var deg = Math.acos((u[0] * v[0] + u[1] * v[1]) / Math.hypot(u[0], u[1]) / "
               "Math.hypot(v[0], v[1])) * 180 / Math.PI;"
               "    sum += deg; if (Math.hypot(q[0], q[1]) < 1e-9) at = deg; });"
               "  return Math.abs(at - t.answer) > 0.3 ? 'corner drawn ' + at + ' for ' + t.answer"
               "    : Math.abs(sum - 180 * (n - 2)) > 0.5 ? 'corners add up to ' + sum : ''; })()"_s;
    // The right picture is the view of the building shown, worked out here on its own, and only one
    // picture shows it; the building is drawn with every cube.
    QTest::newRow("the right view is the building's")
        << u"MC5052"_s
        << u"var t = numbaraTest.task(), h = t.heights, g;"
           "var col = function (c) { return Math.max.apply(null, h.map(function (r) { return r[c]; })); };"
           "var stacks = t.view === 'front' ? h[0].map(function (x, c) { return col(c); })"
           "  : t.view === 'side' ? h.map(function (r) { return Math.max.apply(null, r); }).reverse() : null;"
           "if (stacks) { g = []; for (var z = Math.max.apply(null, stacks); z >= 1; z--)"
           "  g.push(stacks.map(function (x) { return x >= z ? 1 : 0; })); }"
           "else g = h.map(function (r) { return r.map(function (x) { return x > 0 ? 1 : 0; }); });"
           "var same = t.options.filter(function (o) { return JSON.stringify(o) === JSON.stringify(g); "
           "}).length;"
           "var cubes = h.reduce(function (n, r) { return n + r.reduce(function (a, b) { return a + b; }, "
           "0); }, 0);"
           "var faces = document.querySelectorAll('#inputArea .views-building polygon').length;"
           "return JSON.stringify(t.options[t.answer]) !== JSON.stringify(g) ? 'answer ' + "
           "JSON.stringify(t.options[t.answer]) + ' for ' + JSON.stringify(g)"
           "  : same !== 1 ? same + ' pictures show it' : faces !== h.length * h[0].length + 3 * cubes ? faces + ' faces for ' + cubes + ' cubes' : ''"_s;
    QTest::newRow("the number to write in digits is in no place value table")
        << u"MC5081"_s
        << u"var q = document.querySelector('#divQ .qtext').textContent;"
           "return /^Tulislah/.test(q) && document.querySelector('#divQ table') ? 'a table shows ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("the drawn pattern has the answer's number of pictures")
        << u"MA1011"_s
        << u"var n = document.querySelectorAll('#divQ svg .tap').length;"
           "return n !== numbaraTest.expected() ? n + ' drawn for ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("the abacus shows the answer")
        << u"MB3071"_s
        << u"if (!/sempoa/.test(document.querySelector('#divQ .qtext').textContent)) return '';"
           "var d = [0, 0, 0, 0]; [].forEach.call(document.querySelectorAll('#divQ svg ellipse'), function "
           "(e) {"
           "  d[Math.round((Number(e.getAttribute('cx')) - 90) / 120)]++; });"
           "var n = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];"
           "return n !== numbaraTest.expected() ? 'beads show ' + n + ' for ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("the money drawn adds up to the answer")
        << u"MB3074"_s
        << u"if (!/jumlah uang/.test(document.querySelector('#divQ .qtext').textContent)) return '';"
           "var sum = 0; [].forEach.call(document.querySelectorAll('#divQ svg text'), function (e) {"
           "  if (/^[\\d.]+$/.test(e.textContent)) sum += Number(e.textContent.replace(/\\./g, '')); });"
           "return sum !== numbaraTest.expected() ? 'drawn ' + sum + ' for ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("as many marbles drawn as the question says")
        << u"MB3024"_s
        << u"var s = document.querySelector('#divQ svg'); if (!s) return '';"
           "var said = Number(document.querySelector('#divQ .qtext').textContent.match(/dari (\\d+)/)[1]);"
           "var n = s.querySelectorAll('circle').length;"
           "return n !== said ? n + ' marbles drawn for ' + said : ''"_s;
    QTest::newRow("the scale's needle stands at the answer")
        << u"MB3044"_s
        << u"if (!/Berapa gram berat/.test(document.querySelector('#divQ .qtext').textContent)) return '';"
           "var s = document.querySelector('#divQ svg'), n = s.querySelector('line[stroke=\"#d32f2f\"]');"
           "var a = Math.atan2(n.getAttribute('y2') - n.getAttribute('y1'), n.getAttribute('x2') - "
           "n.getAttribute('x1')) * 180 / Math.PI;"
           "while (a < 135) a += 360;"
           "var top = 0, kg = false; [].forEach.call(s.querySelectorAll('text'), function (e) {"
           "  if (e.textContent === 'kg') kg = true;"
           "  if (/^[\\d.]+$/.test(e.textContent)) top = Math.max(top, Number(e.textContent.replace(/\\./g, "
           "''))); });"
           "var g = (a - 135) / 270 * top * (kg ? 1000 : 1);"
           "return Math.abs(g - numbaraTest.expected()) > 10 ? 'needle at ' + Math.round(g) + ' g for ' + numbaraTest.expected() : ''"_s;
    QTest::newRow("the blocks show the question's number")
        << u"MA2013"_s
        << u"var r = document.querySelectorAll('#divQ svg rect[fill=\"#66bb6a\"]').length,"
           "  c = document.querySelectorAll('#divQ svg rect[fill=\"#ffca28\"]').length;"
           "var m = document.querySelector('#divQ .qtext').textContent.match(/\\d+/);"
           "var want = m ? Number(m[0]) : numbaraTest.expected();"
           "return (r || c) && 10 * r + c !== want ? (10 * r + c) + ' drawn for ' + want : ''"_s;
    QTest::newRow("the collection drawn is the one to share")
        << u"MA2024"_s
        << u"var n = document.querySelectorAll('#divQ svg .tap').length,"
           "  m = Number(document.querySelector('#divQ .qtext').textContent.match(/\\d+/)[0]);"
           "return n !== m || n % numbaraTest.expected() ? n + ' drawn for ' + m + ', answer ' + numbaraTest.expected() : ''"_s;
}

void TstActivities::picturesAgreeWithTheAnswer()
{
    QFETCH(QString, activityId);
    QFETCH(QString, check);
    QVERIFY(loadPage(assetPathOf(activityId)));
    QVERIFY(eval(kSeed + u"(7)"_s).toBool());
    for (int level = 0; level < 3; ++level) {
        eval(u"numbaraTest.setLevel(%1)"_s.arg(level));
        for (int i = 0; i < 60; ++i) {
            eval(u"numbaraTest.redraw()"_s);
            // The check's last expression is its verdict: eval hands it back (a bare function body would
            // not). A check that returns nothing would agree with anything: that is a fault of the check.
            const QString wrong =
                eval(u"(function () { var r = (function () { %1 })();"
                     " return r === undefined ? 'the check returned nothing' : String(r); })()"_s.arg(check))
                    .toString();
            QVERIFY2(wrong.isEmpty(), qPrintable(u"level %1: %2"_s.arg(level).arg(wrong)));
        }
    }
    eval(u"numbaraTest.setLevel('auto')"_s);
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

void TstActivities::noTaskTwiceInARound_data()
{
    activity_data();
}

void TstActivities::noTaskTwiceInARound()
{
    QFETCH(QString, assetPath);
    QVERIFY(loadPage(assetPath));
    QVERIFY(eval(kSeed + u"(99)"_s).toBool());
    // Three rounds at each fixed level; right answers throughout.
    const QString twice = eval(uR"((function () {
      var out = [];
      [0, 1, 2].forEach(function (level) {
        numbaraTest.setLevel(level);
        for (var r = 0; r < 3; r++) {
          document.getElementById('again') && document.getElementById('again').click();
          var seen = {};
          for (var i = 0; i < 10 && !numbaraTest.round().done; i++) {
            var k = numbaraTest.key();
            if (seen[k]) out.push('level ' + level + ': ' + k);
            seen[k] = true;
            numbaraTest.answer(numbaraTest.expected());
            numbaraTest.next();
          }
        }
      });
      numbaraTest.setLevel('auto');
      return out.join('\n');
    })())"_s)
                              .toString();
    QVERIFY2(twice.isEmpty(), qPrintable(twice));
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

// Four right first answers in a row move the level up, two wrong ones down; the top line shows it, the
// host hears of it, and the next page of the activity starts where it was left.
void TstActivities::levelsAdapt()
{
    QVERIFY(loadPage(assetPathOf(u"MA1021"_s)));
    eval(u"localStorage.clear(); true"_s);
    QVERIFY(loadPage(assetPathOf(u"MA1021"_s)));
    const auto level = [this] { return eval(u"numbaraTest.level().level"_s).toInt(); };
    const QString line = u"document.getElementById('level').textContent"_s;
    QCOMPARE(level(), 1);
    QVERIFY2(eval(line).toString().contains(u"Sedang"_s), qPrintable(eval(line).toString()));
    eval(u"window.levelsHeard = []; document.addEventListener('numbara:level', function (e) {"
         " window.levelsHeard.push(e.detail.level); }); true"_s);

    const auto right = [this] { QVERIFY(eval(u"numbaraTest.answer(numbaraTest.expected())"_s).toBool()); };
    const auto wrong = [this] { QVERIFY(!eval(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool()); };
    const auto next = [this] { eval(u"numbaraTest.next()"_s); };
    for (int i = 0; i < 3; ++i) {
        right();
        next();
    }
    QCOMPARE(level(), 1);
    // A wrong first check breaks the run, even when the right answer follows.
    wrong();
    right();
    next();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(level(), 1);
        right();
        next();
    }
    QCOMPARE(level(), 2);
    QVERIFY2(eval(line).toString().contains(u"Sulit"_s), qPrintable(eval(line).toString()));
    // Harder sums: past ten.
    QVERIFY(eval(u"numbaraTest.expected() > 10"_s).toBool());
    wrong();
    next();
    QCOMPARE(level(), 2);
    wrong();
    next();
    QCOMPARE(level(), 1);
    QCOMPARE(eval(u"JSON.stringify(window.levelsHeard)"_s).toString(), u"[2,1]"_s);

    // That was the round's tenth question. A new round, and the activity opened again, start at the level
    // last reached.
    QVERIFY(eval(u"numbaraTest.round().done"_s).toBool());
    eval(u"document.getElementById('again').click()"_s);
    QCOMPARE(level(), 1);
    for (int i = 0; i < 2; ++i) {
        wrong();
        next();
    }
    QCOMPARE(level(), 0);
    QVERIFY(loadPage(assetPathOf(u"MA1021"_s)));
    QCOMPARE(level(), 0);
    QVERIFY2(eval(line).toString().contains(u"Mudah"_s), qPrintable(eval(line).toString()));
    QVERIFY(eval(u"numbaraTest.expected() <= 10"_s).toBool());
    // The host's kept level wins over the page's own, before anything is answered.
    eval(u"Numbara.useStoredLevel(2, false)"_s);
    QCOMPARE(level(), 2);
    QVERIFY(eval(u"numbaraTest.expected() > 10"_s).toBool());
    // A host that keeps none (its progress was reset) sets the page back to the default.
    eval(u"Numbara.useStoredLevel(null)"_s);
    QCOMPARE(level(), 1);
    eval(u"Numbara.useStoredLevel(2, false)"_s);
    // In English the line reads English.
    QVERIFY(eval(kBridgeSwitch).toBool());
    QVERIFY2(eval(line).toString().contains(u"Hard"_s), qPrintable(eval(line).toString()));
    eval(u"localStorage.clear(); true"_s);
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

// A teacher fixes the level from the top line; it then stays, whatever the answers, until set back.
void TstActivities::teacherFixesTheLevel()
{
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(u"MA1021"_s)));
    run(u"localStorage.clear(); true"_s);
    QVERIFY(loadInView(assetPathOf(u"MA1021"_s)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QVERIFY(run(kCountKeys).toBool());
    _window->requestActivate();
    _view->forceActiveFocus();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    // The level's control is reached by Tab like every other, and chosen with the arrow keys.
    for (int i = 0; i < 20 && run(u"document.activeElement.id"_s).toString() != u"levelFix"_s; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(run(u"document.activeElement.id"_s).toString(), u"levelFix"_s);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    QVERIFY(QTest::qWaitFor([&] { return run(u"numbaraTest.level().fixed"_s).toBool(); }, 3000));
    QCOMPARE(run(u"JSON.stringify(numbaraTest.level())"_s).toString(),
             u"{\"level\":2,\"fixed\":true,\"moves\":[]}"_s);
    QVERIFY(run(u"document.getElementById('level').textContent.indexOf('Sulit (tetap)') >= 0"_s).toBool());
    for (int i = 0; i < 4; ++i)
        run(u"numbaraTest.answer(numbaraTest.wrong()); numbaraTest.next(); true"_s);
    QCOMPARE(run(u"numbaraTest.level().level"_s).toInt(), 2);
    run(u"numbaraTest.setLevel('auto'); true"_s);
    QVERIFY(!run(u"numbaraTest.level().fixed"_s).toBool());
    for (int i = 0; i < 2; ++i)
        run(u"numbaraTest.answer(numbaraTest.wrong()); numbaraTest.next(); true"_s);
    QCOMPARE(run(u"numbaraTest.level().level"_s).toInt(), 1);
    run(u"localStorage.clear(); true"_s);
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TstActivities::mistakesGetTheirOwnMessage_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");
    // find: a condition on the question's task t; answer: the mistaken answer, from t.
    QTest::newRow("counting: off by one")
        << u"MA1011"_s << u"t.answer > 1"_s << u"t.answer + 1"_s << u"selisih 1"_s << u"tepat satu kali"_s;
    QTest::newRow("adding instead of subtracting")
        << u"MB4031"_s << u"t.op.op === '-'"_s << u"t.op.a + t.op.b"_s
        << u"Kamu menjumlahkan, padahal soal ini pengurangan"_s << u"lebih kecil"_s;
    QTest::newRow("subtracting instead of adding")
        << u"MA1021"_s << u"t.op.a !== t.op.b"_s << u"Math.abs(t.op.a - t.op.b)"_s
        << u"Kamu mengurangkan, padahal soal ini penjumlahan"_s << u"menggabungkan"_s;
    QTest::newRow("adding instead of multiplying")
        << u"MB3011"_s << u"t.op.a * t.op.b !== t.op.a + t.op.b && t.op.b > 1"_s << u"t.op.a + t.op.b"_s
        << u"padahal soal ini perkalian"_s << u"kelompok"_s;
    QTest::newRow("multiplying instead of dividing") << u"MB3012"_s << u"t.op.b > 1"_s << u"t.op.a * t.op.b"_s
                                                     << u"Soal ini pembagian"_s << u"dikalikan"_s;
    QTest::newRow("a digit in the wrong place value")
        << u"MA2011"_s
        << u"(function (s) { return t.answer >= 100 && s[0] !== s[1] && s[1] !== s[2] && s[0] !== s[2] && s.indexOf('0') < 0; })(String(t.answer))"_s
        << u"Number(String(t.answer).split('').reverse().join(''))"_s << u"tempat nilai yang salah"_s
        << u"masing-masing di tempatnya"_s;
    QTest::newRow("ten times too big")
        << u"MB4021"_s << u"t.answer < 1 && !t.traps.length"_s << u"t.answer * 10"_s
        << u"nilai tempatnya salah"_s << u"koma desimal"_s;
    QTest::newRow("sign the wrong way round") << u"MC6012"_s << u"t.answer !== 0 && !(t.traps || []).length"_s
                                              << u"-t.answer"_s << u"tandanya terbalik"_s << u"negatif"_s;
    QTest::newRow("fractions: adding numerators and denominators")
        << u"MC5011"_s << u"true"_s << u"(t.op.a[0] + t.op.b[0]) + '/' + (t.op.a[1] + t.op.b[1])"_s
        << u"pembilang dan juga penyebutnya"_s << u"Samakan penyebutnya"_s;
    QTest::newRow("fractions: the denominator multiplied too")
        << u"MC5013"_s << u"true"_s << u"(t.op.a * t.op.b[0]) + '/' + (t.op.a * t.op.b[1])"_s
        << u"mengalikan penyebutnya juga"_s << u"Kalikan pembilangnya saja"_s;
    QTest::newRow("fractions: numerator and denominator swapped")
        << u"MB4012"_s << u"true"_s << u"t.answer[1] + '/' + t.answer[0]"_s << u"tertukar"_s
        << u"Bilangan bawah"_s;
    QTest::newRow("unit fractions: the larger denominator taken as larger")
        << u"MB3022"_s << u"t.answer !== 2"_s << u"1 - t.answer"_s
        << u"Penyebut yang lebih besar bukan berarti"_s << u"Semakin banyak bagian"_s;
    QTest::newRow("unit fractions: equal chosen")
        << u"MB3022"_s << u"t.answer !== 2"_s << u"2"_s << u"bagiannya tidak sama besar"_s
        << u"Bandingkan panjang"_s;
    QTest::newRow("clock: hands swapped")
        << u"MA2041"_s
        << u"(function (p) { return p && p[1] > 0 && p[1] !== p[0] * 5 && p[0] * 5 < 60; })(t.kind === 'clock' && t.answer.split(':').map(Number))"_s
        << u"(function (p) { return (p[1] / 5) + ':' + ('0' + (p[0] % 12) * 5).slice(-2); })(t.answer.split(':').map(Number))"_s
        << u"Jarum jam dan jarum menit tertukar"_s << u"Jarum pendek menunjukkan jam"_s;
    QTest::newRow("clock: hour one out")
        << u"MA2041"_s << u"t.kind === 'clock'"_s
        << u"(function (p) { return (p[0] % 12 + 1) + ':' + ('0' + p[1]).slice(-2); })(t.answer.split(':').map(Number))"_s
        << u"jamnya selisih satu"_s << u"sudah dilewatinya"_s;
    QTest::newRow("clock: the number read as minutes")
        << u"MA2041"_s << u"t.kind === 'clock' && (/:05$/.test(t.answer) || /:10$/.test(t.answer))"_s
        << u"(function (p) { return p[0] + ':' + p[1] * 5; })(t.answer.split(':').map(Number))"_s
        << u"bukan"_s << u"5 menit"_s;
    QTest::newRow("choice: the hands swapped on a clock to read")
        << u"MA2041"_s
        << u"t.kind === 'choice' && (function (p) { return (p[1] / 5) % 12 !== p[0] % 12 || (p[0] * 5) % 60 "
           u"!== p[1]; })"
           "(t.options[t.answer].en.split(':').map(Number))"_s
        << u"(function () { for (var i = 0; i < t.options.length; i++) { numbaraTest.answer(i);"
           " if (numbaraTest.feedback().indexOf('tertukar') >= 0) return i; } return -1; })()"_s
        << u"tertukar"_s << u"Jarum pendek"_s;
    QTest::newRow("number line: stays at the start")
        << u"MA1022"_s << u"true"_s << u"t.marks[0].at"_s << u"tempat mulainya"_s
        << u"lompatannya satu per satu"_s;
    QTest::newRow("number line: jumps the wrong way")
        << u"MA1022"_s << u"t.marks[0].at * 2 - t.answer <= t.max"_s << u"t.marks[0].at * 2 - t.answer"_s
        << u"ke kanan"_s << u"ke kiri"_s;
    QTest::newRow("number line: one jump too many")
        << u"MA1022"_s << u"t.answer > 0"_s << u"t.answer - 1"_s << u"Satu lompatan terlalu banyak"_s
        << u"bukan garisnya"_s;
    QTest::newRow("shading: the other parts")
        << u"MB3021"_s << u"t.kind === 'shade' && t.parts !== 2 * t.answer"_s << u"t.parts - t.answer"_s
        << u"seharusnya tetap putih"_s << u"sebanyak pembilangnya"_s;
    QTest::newRow("shading: every part")
        << u"MB3021"_s << u"t.kind === 'shade'"_s << u"t.parts"_s << u"satu utuh"_s << u"Penyebut menyebut"_s;
    QTest::newRow("shading: one part too many")
        << u"MB3021"_s << u"t.kind === 'shade' && t.answer + 1 < t.parts && t.parts !== 2 * t.answer + 1"_s
        << u"t.answer + 1"_s << u"Satu bagian terlalu banyak"_s << u"Hitung lagi"_s;
    QTest::newRow("shading: as many parts as the other strip")
        << u"MB4011"_s << u"t.kind === 'shade'"_s << u"t.traps[0].at"_s << u"sama seperti pita atas"_s
        << u"Setiap bagian pita atas"_s;
    QTest::newRow("map: x and y swapped")
        << u"MC6051"_s << u"t.answer[0] !== t.answer[1]"_s << u"t.answer[1] + ',' + t.answer[0]"_s
        << u"tertukar"_s << u"ke kanan"_s;
    QTest::newRow("map: counted from the origin")
        << u"MC6051"_s << u"t.from && t.move[0] > 0 && t.move[1] > 0"_s << u"t.move[0] + ',' + t.move[1]"_s
        << u"menghitung dari titik"_s << u"Mulai menghitung dari"_s;
    QTest::newRow("protractor: the other scale read")
        << u"MC6101"_s << u"t.answer !== 90"_s << u"180 - t.answer"_s << u"membaca skala yang lain"_s
        << u"Pakai skala yang angka 0-nya"_s;
    QTest::newRow("views: the top view taken for the front view")
        << u"MC5052"_s << u"t.view === 'front' && t.from.indexOf('top') >= 0"_s << u"t.from.indexOf('top')"_s
        << u"Itu tampak atas, bukan tampak depan"_s << u"setinggi tumpukan tertingginya"_s;
    QTest::newRow("views: mirrored") << u"MC5052"_s << u"t.from.indexOf('mirror') >= 0"_s
                                     << u"t.from.indexOf('mirror')"_s << u"Kiri dan kanannya terbalik"_s
                                     << u"sebelah kirimu"_s;
    QTest::newRow("column addition: not carried")
        << u"MB3073"_s << u"t.op.op === '+' && t.traps.length"_s << u"t.traps[0].at"_s << u"lupa menyimpan"_s
        << u"simpan 1"_s;
    QTest::newRow("column subtraction: the smaller digit from the larger")
        << u"MB3073"_s << u"t.op.op === '-' && t.traps.length"_s << u"t.traps[0].at"_s
        << u"angka yang kecil dari yang besar"_s << u"pinjam 1"_s;
    QTest::newRow("place value: an empty place left out")
        << u"MB3071"_s << u"t.kind === 'number' && /tetap ditulis/.test(JSON.stringify(t.traps))"_s
        << u"t.traps[0].at"_s << u"Tempat yang kosong"_s << u"satu angka untuk setiap tempat"_s;
    QTest::newRow("a fraction of a collection: the denominator given back")
        << u"MB3024"_s
        << u"t.kind === 'number' && t.traps.some(function (x) { return /penyebutnya/.test(JSON.stringify(x)); })"_s
        << u"t.traps.filter(function (x) { return /penyebutnya/.test(JSON.stringify(x)); })[0].at"_s
        << u"Itu penyebutnya"_s << u"hitung isi satu kelompok"_s;
    QTest::newRow("metres and centimetres added as they stand")
        << u"MB3043"_s << u"(t.traps || []).length && t.answer > 100"_s << u"t.traps[0].at"_s
        << u"tidak bisa dijumlahkan begitu saja"_s << u"1 m = 100 cm"_s;
    QTest::newRow("scale: a small mark read as 1 g")
        << u"MB3044"_s << u"/bukan 1 g/.test(JSON.stringify(t.traps || []))"_s << u"t.traps[0].at"_s
        << u"bukan 1 g"_s << u"kalikan dengan"_s;
    QTest::newRow("bars: heights swapped") << u"MC6071"_s << u"t.answer[0] !== t.answer[1]"_s
                                           << u"[t.answer[1], t.answer[0]].concat(t.answer.slice(2))"_s
                                           << u"tertukar antara batang"_s << u"Cocokkan setiap nama"_s;
    // The question's numbers are read from its text (the task key starts with it).
    const QString twoFractions =
        uR"(/frac\{(\d+)\}\{(\d+)\} - \\frac\{(\d+)\}\{(\d+)\}/.exec(numbaraTest.key()))"_s;
    QTest::newRow("fractions: subtracting numerators and denominators")
        << u"MC5014"_s
        << u"(function (m) { return !!m && +m[1] > +m[3] && +m[2] > +m[4]; })(%1)"_s.arg(twoFractions)
        << u"(function (m) { return (m[1] - m[3]) + '/' + (m[2] - m[4]); })(%1)"_s.arg(twoFractions)
        << u"mengurangkan pembilang dan juga penyebutnya"_s << u"kurangkan pembilangnya saja"_s;
    const QString shared = uR"(/frac\{(\d+)\}\{(\d+)\} : (\d+) = \?/.exec(numbaraTest.key()))"_s;
    QTest::newRow("fractions: multiplying instead of dividing")
        << u"MC5015"_s << u"!!%1"_s.arg(shared)
        << u"(function (m) { return m[1] * m[3] + '/' + m[2]; })(%1)"_s.arg(shared) << u"Kamu mengalikan"_s
        << u"penyebutnya dikali"_s;
    const QString times = uR"(/setiap (\d+)\D+setiap (\d+)\D+\?/.exec(numbaraTest.key()))"_s;
    QTest::newRow("KPK: the product of the times")
        << u"MC5091"_s
        << u"(function (m) { return !!m && Numbara.lcm(+m[1], +m[2]) !== m[1] * m[2]; })(%1)"_s.arg(times)
        << u"(function (m) { return m[1] * m[2]; })(%1)"_s.arg(times) << u"bukan yang pertama"_s
        << u"yang sama paling kecil"_s;
    const QString things = uR"(/mempunyai (\d+) \D+ dan (\d+) \D+ paling banyak/.exec(numbaraTest.key()))"_s;
    QTest::newRow("FPB: the KPK given")
        << u"MC5092"_s << u"!!%1"_s.arg(things)
        << u"(function (m) { return Numbara.lcm(+m[1], +m[2]); })(%1)"_s.arg(things) << u"Itu KPK"_s
        << u"membagi habis"_s;
    QTest::newRow("bars: a bundle of tally marks read as four")
        << u"MB4062"_s << u"t.traps && t.traps.length"_s << u"t.traps[0].at"_s
        << u"garis miringnya juga dihitung"_s << u"ikatan lima-lima"_s;
    QTest::newRow("factors: the list without 1 and the number itself")
        << u"MB4072"_s << u"t.kind === 'choice' && String(t.options[t.answer]).indexOf(', ') > 0"_s
        << u"t.options.indexOf(t.options[t.answer].split(', ').slice(1, -1).join(', '))"_s
        << u"juga faktor dari"_s << u"Mulailah dari pasangan"_s;
    QTest::newRow("volume: only the cubes in sight counted")
        << u"MB4043"_s << u"(t.traps || []).some(function (x) { return /terlihat/.test(x.why.id); })"_s
        << u"t.traps.filter(function (x) { return /terlihat/.test(x.why.id); })[0].at"_s
        << u"hanya menghitung kubus yang terlihat"_s << u"lalu kalikan dengan banyak lapisan"_s;
    const QString byValue = u"function (a, b) { return t.items[a] - t.items[b]; }"_s;
    QTest::newRow("order: the wrong way round")
        << u"MA2014"_s << u"t.order === 'asc' && !t.traps.length"_s
        << u"t.items.map(function (x, i) { return i; }).sort(%1).reverse()"_s.arg(byValue)
        << u"Urutanmu terbalik"_s << u"Diminta dari yang terkecil"_s;
    QTest::newRow("order: by the ones digit") << u"MA2014"_s << u"t.traps.length"_s << u"t.traps[0].at"_s
                                              << u"menurut satuannya"_s << u"Bandingkan puluhannya dulu"_s;
    QTest::newRow("order: fractions by their numerators")
        << u"MC5016"_s << u"t.traps.length && t.traps[0].why.id.indexOf('pembilang') >= 0"_s
        << u"t.traps[0].at"_s << u"hanya membandingkan pembilangnya"_s << u"berpenyebut"_s;
    QTest::newRow("sort: two groups swapped")
        << u"MA1062"_s << u"t.groups.length > 1"_s
        << u"t.items.map(function (x) { return x.group === 0 ? 1 : x.group === 1 ? 0 : x.group; })"_s
        << u"Dua kelompok tertukar"_s << u"Baca lagi nama"_s;
    QTest::newRow("tens and ones swapped")
        << u"MA2013"_s
        << u"t.kind === 'number' && t.answer > 10 && t.answer < 100 && t.answer % 10 !== 0 && t.answer % 11 !== 0"_s
        << u"Number(String(t.answer).split('').reverse().join(''))"_s << u"Puluhan dan satuannya tertukar"_s
        << u"banyak batang (puluhan) dulu"_s;
    QTest::newRow("a ten rod counted as one")
        << u"MA2013"_s
        << u"t.kind === 'number' && t.answer > 20 && t.answer < 100 && t.answer % 10 !== 0 && t.answer % 11 !== 0"_s
        << u"Math.floor(t.answer / 10) + t.answer % 10"_s << u"satu batang sebagai 1"_s
        << u"sepuluh-sepuluh"_s;
    QTest::newRow("shading: a quarter for a half")
        << u"MA2023"_s << u"t.kind === 'shade' && t.parts === 2 * t.answer && t.parts >= 4"_s
        << u"t.parts / 4"_s << u"Itu seperempat"_s << u"Berapa bagian kecil"_s;
    QTest::newRow("choice: a half whose parts are not equal")
        << u"MA2023"_s << u"t.kind === 'choice'"_s
        << u"(function () { for (var i = 0; i < t.options.length; i++) { numbaraTest.answer(i);"
           " if (numbaraTest.feedback().indexOf('tidak sama besar') >= 0) return i; } return -1; })()"_s
        << u"tidak sama besar"_s << u"semua bagiannya sama besar"_s;
    QTest::newRow("a half of a collection for a quarter")
        << u"MA2024"_s << u"t.traps.some(function (x) { return x.at === t.answer * 4; })"_s
        << u"t.answer * 2"_s << u"Itu setengah"_s << u"Bagikan ke 4 piring"_s;
    QTest::newRow("choice: the thing on the pan that went up")
        << u"MA1043"_s << u"t.options.length === 3 && t.answer !== 2"_s
        << u"(function () { for (var i = 0; i < 2; i++) { numbaraTest.answer(i);"
           " if (numbaraTest.feedback().indexOf('Piring itu') >= 0) return i; } return -1; })()"_s
        << u"Piring itu"_s << u"Ukuran benda tidak menentukan"_s;
    QTest::newRow("triangle: base times height not halved")
        << u"MC6091"_s << u"t.answer > 0"_s << u"t.answer * 2"_s << u"lupa membagi dua"_s
        << u"alas \u00d7 tinggi : 2"_s;
    QTest::newRow("journey: an hour taken as a hundred minutes")
        << u"MC6111"_s << u"t.kind === 'number' && (t.traps || []).length > 0"_s << u"t.traps[0].at"_s
        << u"bukan 100"_s << u"jam penuh"_s;
}

void TstActivities::mistakesGetTheirOwnMessage()
{
    QFETCH(QString, activityId);
    QFETCH(QString, find);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(QString, hint);
    QVERIFY(loadPage(assetPathOf(activityId)));
    // Pages share their storage: the level another test left is not this one's.
    QVERIFY(eval(kSeed + u"(5)"_s).toBool());
    eval(u"numbaraTest.setLevel(1)"_s);
    QVERIFY2(eval(kFind + u"(function (t) { return %1; })"_s.arg(find)).toBool(), qPrintable(find));
    const QString given =
        eval(u"(function (t) { return JSON.stringify(%1); })(numbaraTest.task())"_s.arg(answer)).toString();
    QVERIFY(!eval(u"numbaraTest.answer(JSON.parse('%1'))"_s.arg(given)).toBool());
    const QString feedback = eval(u"numbaraTest.feedback()"_s).toString();
    const QString shownHint =
        eval(u"(document.querySelector('#divQ .hint') || {}).textContent || ''"_s).toString();
    QVERIFY2(feedback.contains(message), qPrintable(given + u": "_s + feedback));
    QVERIFY2(shownHint.contains(hint), qPrintable(given + u": "_s + shownHint));
    eval(u"numbaraTest.setLevel('auto')"_s);
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

void TstActivities::numberFieldReads_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("read"); // the number as JSON, or "null"; "unreadable" for text without one
    QTest::newRow("plain") << u"id"_s << u"12"_s << false << u"12"_s;
    QTest::newRow("rupiah with thousands") << u"id"_s << u"Rp47.500"_s << false << u"47500"_s;
    QTest::newRow("rupiah with a space") << u"id"_s << u"Rp 47.500"_s << false << u"47500"_s;
    QTest::newRow("Indonesian thousands") << u"id"_s << u"47.500"_s << false << u"47500"_s;
    QTest::newRow("English thousands in Indonesian") << u"id"_s << u"47,500"_s << false << u"47500"_s;
    QTest::newRow("Indonesian thousands in English") << u"en"_s << u"47.500"_s << false << u"47500"_s;
    QTest::newRow("English thousands") << u"en"_s << u"Rp47,500"_s << false << u"47500"_s;
    QTest::newRow("thousands by spaces") << u"id"_s << u"47 500"_s << false << u"47500"_s;
    QTest::newRow("a unit word") << u"id"_s << u"4 apel"_s << false << u"4"_s;
    QTest::newRow("an English unit word") << u"en"_s << u"4 apples"_s << false << u"4"_s;
    QTest::newRow("a unit") << u"id"_s << u"12 cm"_s << false << u"12"_s;
    QTest::newRow("degrees") << u"id"_s << u"\u22123 \u00b0C"_s << false << u"-3"_s;
    QTest::newRow("speed") << u"id"_s << u"60 km/jam"_s << false << u"60"_s;
    QTest::newRow("Indonesian decimal") << u"id"_s << u"2,5"_s << true << u"2.5"_s;
    QTest::newRow("English decimal") << u"en"_s << u"2.5"_s << true << u"2.5"_s;
    QTest::newRow("decimal below one") << u"id"_s << u"0,125"_s << true << u"0.125"_s;
    QTest::newRow("English decimal in a decimal task") << u"en"_s << u"1.250"_s << true << u"1.25"_s;
    QTest::newRow("negative") << u"id"_s << u"-7"_s << false << u"-7"_s;
    QTest::newRow("a word") << u"id"_s << u"tujuh"_s << false << u"unreadable"_s;
    QTest::newRow("a sum") << u"id"_s << u"3 + 4"_s << false << u"unreadable"_s;
    QTest::newRow("two numbers") << u"id"_s << u"4 apel 5"_s << false << u"unreadable"_s;
    QTest::newRow("broken groups") << u"id"_s << u"4.75.0"_s << false << u"unreadable"_s;
    QTest::newRow("nothing") << u"id"_s << u"  "_s << false << u"null"_s;
}

// How the number field reads what a pupil typed, and what the page says to a text without a number.
void TstActivities::numberFieldReads()
{
    QFETCH(QString, lang);
    QFETCH(QString, typed);
    QFETCH(bool, decimal);
    QFETCH(QString, read);
    static bool loaded = false;
    if (!loaded) {
        QVERIFY(loaded = loadPage(assetPathOf(u"MA1011"_s)));
        eval(u"numbaraTest.setLevel(1)"_s);
    }
    eval(u"window.bahasa = '%1'; true"_s.arg(lang));
    const QVariantMap result =
        eval(u"numbaraTest.read(%1, %2)"_s.arg(jsString(typed), decimal ? u"true"_s : u"false"_s)).toMap();
    if (read == u"unreadable"_s) {
        QVERIFY(result.value(u"unreadable"_s).toBool());
        QVERIFY(result.value(u"value"_s).isNull());
        // Checked, such a text gets its own message in the page's language.
        QVERIFY(!eval(u"numbaraTest.answer(%1)"_s.arg(jsString(typed))).toBool());
        QCOMPARE(eval(u"numbaraTest.feedback()"_s).toString(),
                 lang == u"en"_s ? u"Type just the number, for example 12."_s
                                 : u"Tulis angkanya saja, misalnya 12."_s);
    } else if (read == u"null"_s) {
        QVERIFY(result.value(u"value"_s).isNull());
        QVERIFY(!result.value(u"unreadable"_s).toBool());
    } else {
        QVERIFY(!result.value(u"unreadable"_s).toBool());
        QCOMPARE(result.value(u"value"_s).toDouble(), read.toDouble());
    }
    // The typed answer with its unit and thousands is judged by its number; a mixed number is a fraction.
    if (typed == u"4 apel"_s) {
        QVERIFY(eval(kFind + u"(function (t) { return t.answer === 4; })"_s).toBool());
        QVERIFY(eval(u"numbaraTest.answer('4 apel')"_s).toBool());
    }
    eval(u"window.bahasa = 'id'; true"_s);
}

// The fraction control takes a mixed number, in its whole-number box or typed whole ("1 1/6").
void TstActivities::mixedNumbers()
{
    QVERIFY(loadPage(assetPathOf(u"MC5011"_s)));
    eval(u"numbaraTest.setLevel(1)"_s);
    QVERIFY(eval(kSeed + u"(3)"_s).toBool());
    QVERIFY(eval(kFind +
                 u"(function (t) { return t.answer[0] > t.answer[1] && t.answer[0] % t.answer[1] !== 0; })"_s)
                .toBool());
    const QString mixed =
        eval(u"(function (a) { return Math.floor(a[0] / a[1]) + ' ' + (a[0] % a[1]) + '/' + a[1]; })"
             "(numbaraTest.task().answer)"_s)
            .toString();
    QVERIFY2(eval(u"numbaraTest.answer('%1')"_s.arg(mixed)).toBool(), qPrintable(mixed));
    QCOMPARE(eval(u"numbaraTest.value()"_s).toString(), mixed);
    QCOMPARE(eval(u"document.querySelector('.number-input.whole').value"_s).toString(),
             mixed.section(u' ', 0, 0));
    // The whole mixed number typed into the numerator, as a pupil may.
    eval(u"numbaraTest.next()"_s);
    QVERIFY(eval(kFind +
                 u"(function (t) { return t.answer[0] > t.answer[1] && t.answer[0] % t.answer[1] !== 0; })"_s)
                .toBool());
    const QString again =
        eval(u"(function (a) { return Math.floor(a[0] / a[1]) + ' ' + (a[0] % a[1]) + '/' + a[1]; })"
             "(numbaraTest.task().answer)"_s)
            .toString();
    eval(u"document.querySelector('#inputArea .fraction-input input').value = '%1'; true"_s.arg(again));
    QVERIFY(eval(u"numbaraTest.value() !== null && (document.getElementById('check').click(), "
                 "document.getElementById('feedback').classList.contains('right'))"_s)
                .toBool());
    eval(u"numbaraTest.setLevel('auto')"_s);
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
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

void TstActivities::screenReaderCanAnswer_data()
{
    solutionsEndOnTheAnswer_data();
}

// With a screen reader, at each level's first questions: every drawing has a text in the page's language,
// focusable parts are exposed with a role and a name (not inside an image), formulas are not read as TeX,
// and the verdict and the hint are announced from live regions that were there before the check.
void TstActivities::screenReaderCanAnswer()
{
    QFETCH(QString, assetPath);
    QFETCH(QString, lang);
    QVERIFY(loadPage(assetPath));
    if (lang == u"en"_s)
        QVERIFY(eval(kBridgeSwitch).toBool());
    // Words of the other language; in Indonesian, English words standing on their own.
    const QString bad = jsString(lang == u"en"_s ? kNotEnglish
                                                 : u"\\b(the|and|is|of|shows?|showing|clock|chart|pictures?|"
                                                   "parts?|counters?|left|right)\\b"_s);
    QVERIFY(eval(kSeed + u"(21)"_s).toBool());
    for (int level = 0; level < 3; ++level) {
        eval(u"numbaraTest.setLevel(%1)"_s.arg(level));
        for (int i = 0; i < 3; ++i) {
            eval(u"numbaraTest.redraw()"_s);
            const QString where = u"level %1, %2: "_s.arg(level).arg(eval(u"numbaraTest.key()"_s).toString());
            QVariantMap seen = eval(u"%1(%2)"_s.arg(kReadable, bad)).toMap();
            QVERIFY2(seen.value(u"live"_s).toBool(), qPrintable(where + u"the feedback is no live region"_s));
            QStringList problems = seen.value(u"problems"_s).toStringList();
            QVERIFY2(problems.isEmpty(), qPrintable(where + problems.join(u"\n"_s)));

            QVERIFY(!eval(u"numbaraTest.answer(numbaraTest.wrong())"_s).toBool());
            QVERIFY(eval(u"document.getElementById('feedback').textContent.trim() !== ''"_s).toBool());
            const QString hint = eval(kHintAnnounced).toString();
            QVERIFY2(hint != u"silent"_s, qPrintable(where + u"the hint is not announced"_s));
            eval(u"numbaraTest.showSolution()"_s);
            seen = eval(u"%1(%2)"_s.arg(kReadable, bad)).toMap();
            problems = seen.value(u"problems"_s).toStringList();
            QVERIFY2(problems.isEmpty(),
                     qPrintable(where + u"after a wrong answer: "_s + problems.join(u"\n"_s)));
        }
    }
    eval(u"numbaraTest.setLevel('auto')"_s);
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}
// With the host's setting for screen readers on, a check moves the keyboard to the verdict and hint,
// named with what they say; with it off (the default) the keyboard stays on the answer. Real keys.
void TstActivities::feedbackTakesTheFocusWhenAsked_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("right");
    QTest::newRow("off, wrong number") << u"MA1011"_s << u"number"_s << false << false;
    QTest::newRow("on, wrong number") << u"MA1011"_s << u"number"_s << true << false;
    QTest::newRow("on, right number") << u"MA1011"_s << u"number"_s << true << true;
    QTest::newRow("on, option by key") << u"MA1012"_s << u"choice"_s << true << false;
}

void TstActivities::feedbackTakesTheFocusWhenAsked()
{
    QFETCH(QString, activityId);
    QFETCH(QString, kind);
    QFETCH(bool, on);
    QFETCH(bool, right);
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(activityId)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QCOMPARE(run(kToKind + u"('%1')"_s.arg(kind)).toString(), kind);
    QVERIFY(run(kCountKeys).toBool());
    run(u"window.numbaraFocusFeedback = %1; true"_s.arg(on ? u"true"_s : u"false"_s));
    _window->requestActivate();
    _view->forceActiveFocus();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    run(u"Numbara.focusAnswer(); true"_s);
    const QVariant answer = run(right ? u"numbaraTest.expected()"_s : u"numbaraTest.wrong()"_s);
    const int question = run(u"numbaraTest.round().question"_s).toInt();
    if (kind == u"choice"_s) {
        type(QString::number(answer.toInt() + 1));
    } else {
        type(QString::number(answer.toInt()));
        press(Qt::Key_Return);
    }
    QTRY_VERIFY(!run(u"document.getElementById('feedback').textContent.trim()"_s).toString().isEmpty());
    const QString focused = run(u"document.activeElement ? document.activeElement.id : ''"_s).toString();
    if (!on) {
        QVERIFY2(focused != u"feedback"_s, qPrintable(focused));
        QVERIFY(!run(u"document.getElementById('feedback').hasAttribute('aria-label')"_s).toBool());
        return;
    }
    QCOMPARE(focused, u"feedback"_s);
    const QString name = run(u"document.getElementById('feedback').getAttribute('aria-label')"_s).toString();
    const QString verdict = run(u"document.getElementById('feedback').textContent"_s).toString().simplified();
    QVERIFY2(name.startsWith(verdict.left(12)), qPrintable(name + u" / "_s + verdict));
    if (!right) {
        const QString hint = run(u"numbaraTest.hintAnnounced()"_s).toString();
        QVERIFY(!hint.isEmpty());
        QVERIFY2(name.contains(hint), qPrintable(name));
    }
    // N still moves on from there after a right answer; Tab leaves the line, which drops its name.
    if (right) {
        type(u"n"_s);
        QTRY_COMPARE(run(u"numbaraTest.round().question"_s).toInt(), question + 1);
    } else {
        press(Qt::Key_Tab);
        QTRY_VERIFY(run(u"document.activeElement.id"_s).toString() != u"feedback"_s);
        QVERIFY(!run(u"document.getElementById('feedback').hasAttribute('aria-label')"_s).toBool());
    }
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

// Pieces dragged with real mouse events: from the tray to their place, refused (back where they came
// from, with a message) where they would lie on another piece, and off the board back into the tray.
void TstActivities::piecesByPointer()
{
    QVERIFY(openView());
    QVERIFY(loadInView(assetPathOf(u"MA2052"_s)));
    QVERIFY(resizeView(kViewports[1].width, kViewports[1].height));
    QVERIFY(run(kSeed + u"(5)"_s).toBool());
    // A question with a piece that goes on unturned and another that would overlap it there.
    QVERIFY(run(kFind + uR"((function (t) {
      if (t.kind !== 'compose') return false;
      var first = t.answer.filter(function (p) { return p[3] === 0; })[0];
      if (!first) return false;
      var mine = Numbara.compose.quarters(t, first);
      window.dragPlan = null;
      t.pieces.forEach(function (p, q) {
        if (q === first[0] || window.dragPlan) return;
        var at = [q, first[1], first[2], 0];
        var size = Numbara.compose.cells(Numbara.compose.shapes[p].cells, 0);
        var fits = size.every(function (c) { return at[1] + c[0] < t.cols && at[2] + c[1] < t.rows; });
        if (fits && Numbara.compose.quarters(t, at).some(function (k) { return mine.indexOf(k) >= 0; })) window.dragPlan = [first, at];
      });
      return !!window.dragPlan;
    }))"_s)
                .toBool());
    QVERIFY(
        QTest::qWaitFor([&] { return run(u"numbaraTest.fitted()"_s).toString() == u"1280x688"_s; }, 5000));
    QVERIFY(run(kCountPointerUps).toBool());
    _window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(_window.get()));
    const QVariantList first = run(u"window.dragPlan[0]"_s).toList();
    const QString state = u"document.querySelector('.piece[data-piece=\"%1\"]').getAttribute('data-state')"_s;

    QVariantList points = run(kDragPoints + u"(window.dragPlan[0])"_s).toList();
    QVERIFY(drag(QPoint(points.at(0).toInt(), points.at(1).toInt()),
                 QPoint(points.at(2).toInt(), points.at(3).toInt())));
    QCOMPARE(run(state.arg(first.at(0).toInt())).toString(), u"placed"_s);
    QCOMPARE(
        run(u"JSON.stringify(numbaraTest.value())"_s).toString(),
        QString::fromUtf8(
            QJsonDocument(QJsonArray{QJsonArray::fromVariantList(first)}).toJson(QJsonDocument::Compact)));

    const QVariantList other = run(u"window.dragPlan[1]"_s).toList();
    points = run(kDragPoints + u"(window.dragPlan[1])"_s).toList();
    QVERIFY(drag(QPoint(points.at(0).toInt(), points.at(1).toInt()),
                 QPoint(points.at(2).toInt(), points.at(3).toInt())));
    QCOMPARE(run(state.arg(other.at(0).toInt())).toString(), u"tray"_s);
    QVERIFY(!run(u"document.querySelector('.compose-note').textContent"_s).toString().isEmpty());
    QCOMPARE(run(u"numbaraTest.value().length"_s).toInt(), 1);

    // By keys the same: picked up, moved onto the piece on the board and put down, it stays picked up
    // with a message; Delete puts it back in the tray.
    QVERIFY(run(kCountKeys).toBool());
    _view->forceActiveFocus();
    const QString focused = u"Number(document.activeElement.getAttribute('data-piece'))"_s;
    for (int i = 0; i < 20 && run(focused).toInt() != other.at(0).toInt(); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(run(focused).toInt(), other.at(0).toInt());
    run(u"document.querySelector('.compose-note').textContent = ''; true"_s);
    press(Qt::Key_Space);
    for (int i = 0; i < 40; ++i) {
        const int dx =
            other.at(1).toInt() - run(u"Number(document.activeElement.getAttribute('data-x'))"_s).toInt();
        const int dy =
            other.at(2).toInt() - run(u"Number(document.activeElement.getAttribute('data-y'))"_s).toInt();
        if (!dx && !dy)
            break;
        press(dx > 0 ? Qt::Key_Right : dx < 0 ? Qt::Key_Left : dy > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    press(Qt::Key_Return);
    QCOMPARE(run(state.arg(other.at(0).toInt())).toString(), u"held"_s);
    QVERIFY(!run(u"document.querySelector('.compose-note').textContent"_s).toString().isEmpty());
    QCOMPARE(run(u"numbaraTest.value().length"_s).toInt(), 1);
    press(Qt::Key_Delete);
    QCOMPARE(run(state.arg(other.at(0).toInt())).toString(), u"tray"_s);

    // Dragged from the board and let go beside it, the piece is back in the tray.
    points = run(kDragPoints + u"(window.dragPlan[0])"_s).toList();
    QVERIFY(drag(QPoint(points.at(2).toInt(), points.at(3).toInt()),
                 QPoint(points.at(4).toInt(), points.at(5).toInt())));
    QCOMPARE(run(state.arg(first.at(0).toInt())).toString(), u"tray"_s);
    QCOMPARE(run(u"numbaraTest.value().length"_s).toInt(), 0);

    // The tool buttons act on the piece last touched: "Putar" turns it where it lies (or says why it
    // cannot), "Ke baki" takes it back.
    QVERIFY(drag(QPoint(points.at(0).toInt(), points.at(1).toInt()),
                 QPoint(points.at(2).toInt(), points.at(3).toInt())));
    QCOMPARE(run(state.arg(first.at(0).toInt())).toString(), u"placed"_s);
    const QString turnOf =
        u"document.querySelector('.piece[data-piece=\"%1\"]').getAttribute('data-turn')"_s.arg(
            first.at(0).toInt());
    const QString tool =
        u"(function (n) { var r = document.querySelectorAll('.compose-tools "
        u"button')[n].getBoundingClientRect();"
        "  return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })"_s;
    run(u"document.querySelector('.compose-note').textContent = ''; true"_s);
    QVariantList at = run(tool + u"(0)"_s).toList();
    int ups = run(u"window.pointerUps"_s).toInt();
    QTest::mouseClick(_window.get(), Qt::LeftButton, {}, QPoint(at.at(0).toInt(), at.at(1).toInt()));
    QVERIFY(QTest::qWaitFor([&] { return run(u"window.pointerUps"_s).toInt() > ups; }, 5000));
    QVERIFY(run(turnOf).toString() == u"1"_s ||
            !run(u"document.querySelector('.compose-note').textContent"_s).toString().isEmpty());
    at = run(tool + u"(1)"_s).toList();
    ups = run(u"window.pointerUps"_s).toInt();
    QTest::mouseClick(_window.get(), Qt::LeftButton, {}, QPoint(at.at(0).toInt(), at.at(1).toInt()));
    QVERIFY(QTest::qWaitFor([&] { return run(u"window.pointerUps"_s).toInt() > ups; }, 5000));
    QTRY_COMPARE(run(state.arg(first.at(0).toInt())).toString(), u"tray"_s);
    const QString errors = _view->property("errors").toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

// "One shape, many ways": every compose question at every level can be covered in two different ways at
// least, and each of them is accepted; where the question shows a way to differ from, that way is not.
void TstActivities::composedInMoreThanOneWay()
{
    QVERIFY(loadPage(assetPathOf(u"MB4081"_s)));
    QVERIFY(eval(kSeed + u"(31)"_s).toBool());
    const QString found = eval(uR"((function () {
      var out = [], seen = 0;
      [0, 1, 2].forEach(function (level) {
        numbaraTest.setLevel(level);
        for (var i = 0; i < 40; i++) {
          numbaraTest.redraw();
          var t = numbaraTest.task();
          if (t.kind !== 'compose') continue;
          seen++;
          var ways = numbaraTest.compositions(4);
          if (ways.length < 2) { out.push('level ' + level + ': ' + ways.length + ' ways for ' + numbaraTest.key()); continue; }
          if (JSON.stringify(ways[0]) === JSON.stringify(ways[1])) out.push('the same way twice');
          ways.forEach(function (w) { if (!numbaraTest.answer(w)) out.push('not accepted: ' + JSON.stringify(w)); });
          if (t.unlike) {
            if (numbaraTest.answer(t.unlike)) out.push('the example itself accepted');
            else if (numbaraTest.feedback().indexOf('cara lain') < 0) out.push('the example: ' + numbaraTest.feedback());
          }
        }
      });
      numbaraTest.setLevel('auto');
      return seen < 60 ? 'only ' + seen + ' compose questions' : out.join('\n');
    })())"_s)
                              .toString();
    QVERIFY2(found.isEmpty(), qPrintable(found));
    QVERIFY2(_page->errors.isEmpty(), qPrintable(_page->errors.join(u'\n')));
}

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TstActivities test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_activities.moc"

// Every catalogue activity as shipped: its folder in the packed asset set, KaTeX in every grade folder,
// and the page itself prepared from the encrypted assets and run headless in QtWebEngine: it shows a
// question without console errors, accepts the correct answer and rejects a wrong one through
// window.numbaraTest, and writes its own later texts in English once the bridge has switched it.

#include "catalogue/activity_location.h"
#include "catalogue/ruzar_repository.h"
#include "platform/asset_bundle.h"
#include "runtime/activity_asset_preparer.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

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

private:
    QVariant eval(const QString &script);
    QString preparedPage(const QString &assetPath);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<AssetBundle> _assets;
    QList<RuzarMateri> _catalogue;
    std::unique_ptr<QWebEngineProfile> _profile;
    std::unique_ptr<ConsolePage> _page;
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
    _page.reset();
    _profile.reset();
    ActivityAssetPreparer::_resetForTests();
}

QVariant TstActivities::eval(const QString &script)
{
    QVariant result;
    bool done = false;
    _page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not finish: %s", qPrintable(script.left(80)));
    return result;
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
    QVERIFY(eval(u"arrpre.id.length >= 7 && arrpre.en.length >= 7"_s).toBool());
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
    }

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

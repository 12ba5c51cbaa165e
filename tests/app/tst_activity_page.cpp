// The activity page in headless QtWebEngine: a catalogue activity whose script exists among the assets
// only encrypted, the toolbar, the favourite toggle, external contents and failed preparations.

#include "../../tools/numbara-pack/content_packer.h"
#include "activity_sequence.h"
#include "activity_view.h"
#include "app_services.h"
#include "class_mode.h"
#include "fake_speaker.h"
#include "language/spoken_text.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "read_aloud.h"
#include "runtime/activity_asset_preparer.h"
#include "runtime/local_file_access.h"
#include "ruzar_dashboard_page_state.h"
#include "ui_test_support.h"
#include "write_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

// Runs the app's real window with QtWebEngine and checks how the activity page loads, reacts and
// reads aloud, next to table-driven checks of pure rules that need no window. The window tests
// work on a small content bundle that is written to a temporary directory before the test and
// thrown away after it. Control goes in through clicks, keys, meta-object calls and scripts run in
// the page; what the page knows mostly comes back through document.title, which the tests poll.
// Settings, bookmarks, history and the speaker are shared by the whole process, so they are reset
// between tests and must be set up before the page is opened.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

namespace {

// A file that cannot be opened gives an empty array instead of a failure here. The mistake shows
// up later, for example when openFirstTile waits in vain for a title that the page's script should
// have set.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(NUMBARA_FIXTURES_DIR "/activity/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths are relative to the content directory, but init also passes ones starting with
// "../activity-engine/", so the engine's folder has to stay a sibling of the content directory. As
// in fixture, an unreadable file gives an empty array.
QByteArray sourceFile(const QString &path)
{
    QFile file(QStringLiteral(NUMBARA_CONTENT_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shipped activities on the real engine, one of each interaction kind, for the tests that need the
// engine's own page (without KaTeX, which the page does without).
struct RealActivity {
    // The id serves three purposes: it is the activity's folder name, its "ID" in the catalogue
    // that init writes, and the badge by which openEntry finds the tile. The texts are char16_t
    // pointers so that the table can be constexpr; users turn them into QString with fromUtf16.
    const char16_t *id;
    // Used both as the catalogue's "F Kelas" and as a folder name, so it has to match the folder
    // in the content directory exactly, space included.
    const char16_t *grade;
    // The folder level between grade and id: grade "Kelas 3", bab 2 and id MB3021 give "Kelas
    // 3/2/MB3021/index.html".
    int bab;
    // Written to the catalogue as "Fase". The default reading mode depends on it: MA1021 in phase
    // A is read automatically, MB3021 in phase B is not.
    const char16_t *phase;
    // Has to be a name that the engine's numbaraTest.kind() returns, because kToKind compares
    // against it while it moves through the questions. With any other text the search stops after
    // 60 steps on a question of another kind, and the test fails.
    const char16_t *kind;
};
// The twelve rows give automaticReading 24 runs, one in Indonesian and one in English for each
// kind. Five rows share "Kelas 1", for which init simply writes the same shared files again. The
// test of the summary's next button also needs MA1032, MA1021 and MA1022 from here.
constexpr RealActivity kRealActivities[] = {
    {u"MA1032", u"Kelas 1", 3, u"A", u"choice"},     {u"MA1021", u"Kelas 1", 2, u"A", u"number"},
    {u"MA1022", u"Kelas 1", 2, u"A", u"numberline"}, {u"MA2041", u"Kelas 2", 4, u"A", u"clock"},
    {u"MB3021", u"Kelas 3", 2, u"B", u"shade"},      {u"MC5011", u"Kelas 5", 1, u"C", u"fraction"},
    {u"MC6051", u"Kelas 6", 5, u"C", u"grid"},       {u"MC6071", u"Kelas 6", 7, u"C", u"bars"},
    {u"MA2014", u"Kelas 2", 1, u"A", u"order"},      {u"MA1062", u"Kelas 1", 6, u"A", u"sort"},
    {u"MA1063", u"Kelas 1", 6, u"A", u"tally"},      {u"MA2052", u"Kelas 2", 5, u"A", u"compose"}};

// Moves the engine's page on until its question is of the kind given (activities mix kinds).
const QString kToKind = uR"((function (kind) {
  for (var i = 0; i < 60 && numbaraTest.kind() !== kind; i++) {
    if (numbaraTest.round().done) document.getElementById('again').click();
    else numbaraTest.next();
  }
  return numbaraTest.kind();
}))"_s;

} // namespace

// The page's pure rules, without a window.
class TstActivityRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object. A slot whose name ends in _data is not a
    // test itself: it fills the table for the slot of the same name without the ending, which then
    // runs once for each row.
    void zoomScript_data();
    void zoomScript();
    void activityId_data();
    void activityId();
    void shareText();
    void localFileAccess_data();
    void localFileAccess();
    void sequenceSteps_data();
    void sequenceSteps();
    void spokenText_data();
    void spokenText();
};

// The tests share no page: a window is loaded for each run and starts on the dashboard. Helpers
// that contain checks can fail without returning from the test itself, so their calls go through
// UI_STEP.
class TstActivityPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tileOpensTheDecryptedActivity();
    void pageComesAndGoesAtOnce();
    void progressShowsFromTheStartOfTheLoad();
    void zoomClampsAndResets();
    void favoriteToggleAndItsMessages();
    void bookmarkFromAnotherFolderIsThisActivity();
    void externalPageGetsNoChannel();
    void activityReadsOnlyItsGradeFolder_data();
    void activityReadsOnlyItsGradeFolder();
    void failedPreparationShowsTheError_data();
    void failedPreparationShowsTheError();
    void resetZoomIcon();
    void keysOnThePageAndTheZoomOfAReload();
    void finishedRoundIsKeptAndShown();
    void levelIsKeptAndHandedBack();
    void onlyTheActivitysOwnPagesReport_data();
    void onlyTheActivitysOwnPagesReport();
    void unknownLinkMessageIsCentredOverTheActivity();
    void presentModeMovesThroughTheCollection();
    void readAloud_data();
    void readAloud();
    void speechEngineStartsAtTheFirstPress();
    void automaticReading_data();
    void automaticReading();
    void automaticReadingFollowsTheSetting_data();
    void automaticReadingFollowsTheSetting();
    void summaryLeadsToTheNextActivity();

private:
    // Gives null when nothing with this object name is found, and the tests use that as the sign
    // that a page, button or message is gone. Pointers obtained here are valid only as long as the
    // item lives, so look an item up again after its page was closed.
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    // The result of item() is used without a check, so the dashboard has to be the page on show. A
    // test that needs the dashboard's state while an activity is open takes the pointer beforehand
    // or searches with false as the last argument.
    QObject *dashboard() { return item(u"dashboardPage"_s)->property("dashboard").value<QObject *>(); }
    // Requires an open activity page, like dashboard() requires the dashboard. Ask again after
    // moving to another activity, since that brings a new page with its own state.
    QObject *activity() { return item(u"mobileWebView"_s)->property("activity").value<QObject *>(); }
    // May be null: the view appears some time after the page, and does not appear at all when the
    // preparation fails. Waiting conditions therefore test the pointer before they read the title.
    QQuickItem *webView() { return findItem(_window->contentItem(), u"activityWebView"_s, false); }
    void openFirstTile();
    void runScript(const QString &script);
    // The value of expression in the page, as text (through the page's title); empty after 10 s.
    QString pageValue(const QString &expression);
    // Opens an activity through the dashboard's state instead of a click, so its tile need not be
    // scrolled into sight. It also waits for the engine's test interface, which only the shipped
    // activities have, not the small fixture page.
    void openEntry(const QString &activityId);
    QPoint pagePoint(const QString &selector);
    // Numbers the calls of pageValue, so that a title left over from an earlier call cannot be
    // taken for the answer to the current one.
    int _valueRuns = 0;

    // Holds the bundle as well as the app's data directory. Declared before the engine, so it is
    // destroyed after it even when cleanup did not run.
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // Belongs to what _engine loaded and is not deleted here; cleanup sets it to null as soon as
    // the engine is gone.
    QQuickWindow *_window = nullptr;
};

// The level is a percentage and the script wants a factor with at least one decimal: 200 becomes
// "2.0" and 70 becomes "0.7". The comparison is on the text, so "2" would fail here although the
// browser treats both alike.
void TstActivityRules::zoomScript_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("script");
    QTest::newRow("110") << 110.0 << u"document.body.style.zoom = \"1.1\";"_s;
    QTest::newRow("200") << 200.0 << u"document.body.style.zoom = \"2.0\";"_s;
    QTest::newRow("50") << 50.0 << u"document.body.style.zoom = \"0.5\";"_s;
    QTest::newRow("70") << 70.0 << u"document.body.style.zoom = \"0.7\";"_s;
    QTest::newRow("130") << 130.0 << u"document.body.style.zoom = \"1.3\";"_s;
}

void TstActivityRules::zoomScript()
{
    QFETCH(double, level);
    QFETCH(QString, script);
    QCOMPARE(ActivityView::zoomScript(level), script);
}

// An empty id in the table means that no id was found. The rows fix that both kinds of slashes
// separate folders, that the case of the id is kept, and that a short folder name such as M12 is
// not taken for an id.
void TstActivityRules::activityId_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::newRow("asset path") << u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s
                                << u"MA1011"_s;
    QTest::newRow("lower case") << u"assets/ruzar/content/vodra_id/Kelas 1/1/ma1011/index.html"_s
                                << u"ma1011"_s;
    QTest::newRow("backslashes") << u"C:\\data\\Kelas 1\\1\\MB3021\\index.html"_s << u"MB3021"_s;
    QTest::newRow("too short") << u"assets/M12/index.html"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstActivityRules::activityId()
{
    QFETCH(QString, path);
    QFETCH(QString, id);
    // value_or folds "no id" into an empty string, so that the table can do with one text column.
    // The check below covers a missing path, which is a different input from the empty path of the
    // last row.
    QCOMPARE(ActivityView::_getActivityId(path).value_or(QString()), id);
    QVERIFY(!ActivityView::_getActivityId(std::nullopt));
}

void TstActivityRules::shareText()
{
    QCOMPARE(ActivityView::shareText(u"Peta Kota"_s, u"https://example.org/peta"_s),
             u"Ayo buka \"Peta Kota\"! Buka di sini: https://example.org/peta"_s);
}

// A prepared activity may load local files from its grade folder, a user's own file from its own
// folder and below. The last column tells whether the request replaces the whole page or only
// loads something into it.
void TstActivityRules::localFileAccess_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("topLevel");
    // The grade folder is the boundary for activities, not the activity's own folder: scripts in
    // "shared" lie beside the numbered folders and serve all activities of the grade.
    const QString grade = u"/data/prepared_content/vodra_id/Kelas 1"_s;
    QTest::newRow("activity: its own script")
        << grade + u"/1/MA1011/index.html"_s << grade + u"/shared/app.js"_s << true << false;
    QTest::newRow("activity: another activity of the grade")
        << grade + u"/1/MA1011/index.html"_s << grade + u"/2/MA1021/index.html"_s << true << false;
    QTest::newRow("activity: another grade")
        << grade + u"/1/MA1011/index.html"_s << u"/data/prepared_content/vodra_id/Kelas 2/shared/app.js"_s
        << false << false;
    QTest::newRow("activity: the preferences")
        << grade + u"/1/MA1011/index.html"_s << u"/data/preferences.json"_s << false << false;
    // As text this path starts with the grade folder, but the three steps up lead from "Kelas 1"
    // over "vodra_id" and "prepared_content" to /data, so it means /data/preferences.json. The
    // rule has to resolve the path before comparing.
    QTest::newRow("activity: dot-dot out of the grade")
        << grade + u"/1/MA1011/index.html"_s << grade + u"/../../../preferences.json"_s << false << false;
    // "Kelas 1 lain" begins with the same characters as "Kelas 1". A comparison of prefixes that
    // ignores the slash after the folder name would let this one through.
    QTest::newRow("activity: a folder named like the grade")
        << grade + u"/1/MA1011/index.html"_s << grade + u" lain/x.js"_s << false << false;
    QTest::newRow("own file: its folder")
        << u"/home/guru/Materi/peta.html"_s << u"/home/guru/Materi/peta.png"_s << true << false;
    QTest::newRow("own file: a subfolder")
        << u"/home/guru/Materi/peta.html"_s << u"/home/guru/Materi/gambar/a.png"_s << true << false;
    QTest::newRow("own file: the folder above")
        << u"/home/guru/Materi/peta.html"_s << u"/home/guru/.ssh/id_rsa"_s << false << false;
    QTest::newRow("own file: itself")
        << u"/home/guru/Materi/peta.html"_s << u"/home/guru/Materi/peta.html"_s << true << false;
    // The same kind of target would be refused as a part of the page, as the row for another grade
    // shows. As a top-level request it is allowed, because the view then leaves the activity for
    // another page.
    QTest::newRow("activity: leaving for a page elsewhere")
        << grade + u"/1/MA1011/index.html"_s << u"/data/other/page.html"_s << true << true;
    QTest::newRow("web page") << u"https://example.org/a"_s << u"/etc/passwd"_s << true << false;
    QTest::newRow("local page, web request")
        << u"/home/guru/Materi/peta.html"_s << u"https://example.org/x.png"_s << true << false;
}

void TstActivityRules::localFileAccess()
{
    QFETCH(QString, page);
    QFETCH(QString, request);
    QFETCH(bool, allowed);
    QFETCH(bool, topLevel);
    // The table holds plain paths for readability. A text starting with a slash needs
    // fromLocalFile, since QUrl alone would make a relative address without the file scheme from
    // it.
    const auto url = [](const QString &text) {
        return text.startsWith(u'/') ? QUrl::fromLocalFile(text) : QUrl(text);
    };
    // The third argument is the root of the prepared content. Pages below it are held to their
    // grade folder, other local pages to the folder they lie in.
    QCOMPARE(LocalFileAccess::mayLoad(url(request), url(page), u"/data/prepared_content"_s, topLevel),
             allowed);
}

// Qt Test calls this before each test and again for each data row, so rows do not see one
// another's bookmarks, progress or prepared files. The order counts: first the files, then the
// data directory and the resets, then the services, and the window last, because it reads the
// catalogue while it loads.
void TstActivityPage::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    const QString root = _dir->filePath(u"bundle"_s);
    const QString grade = root + u"/assets/ruzar/content/vodra_id/Kelas 1"_s;
    // The scripts are encrypted with the very key the build carries, so the app's own preparation
    // can decrypt them without a special path for tests.
    const QByteArray key = ContentPacker::decodeKey(BuildSettings::contentKeyBase64());
    // Qt Test knows the running test's name already during init, which allows a different bundle
    // for a few tests without a second test class.
    const QByteArray test = QTest::currentTestFunction();
    QByteArray realItems;
    // The prefix covers both automaticReading and automaticReadingFollowsTheSetting. A new test
    // that opens shipped activities has to match this condition too; otherwise the catalogue lacks
    // them and openEntry fails on the first empty tile. The other tests skip the copying.
    if (test.startsWith("automaticReading") || test == "summaryLeadsToTheNextActivity") {
        const QString content = u"ruzar/content/vodra_id/"_s;
        for (const RealActivity &real : kRealActivities) {
            // Inside the loop "grade" is the bare folder name such as "Kelas 5" and hides the
            // outer variable, which is the full path of the Kelas 1 folder in the bundle.
            const QString grade = QString::fromUtf16(real.grade), id = QString::fromUtf16(real.id);
            const QString folder = u"%1%2/"_s.arg(content, grade);
            // Folder, bab and id fill the places in turn, for example
            // "ruzar/content/vodra_id/Kelas 3/2/MB3021/index.html". The same relative path names
            // the source in the content directory and the copy below assets.
            const QString page = u"%1%2/%3/index.html"_s.arg(folder).arg(real.bab).arg(id);
            writeFile(root + u"/assets/"_s + page, sourceFile(page));
            // Only the encrypted form is written, under the name with ".enc". If the plain script
            // lay beside it, a page could work without the decryption being exercised.
            writeFile(root + u"/assets/"_s + folder + u"shared/activities.js.enc"_s,
                      ContentPacker::encryptScript(sourceFile(folder + u"shared/activities.js"_s), key));
            // The engine exists once, outside the grades, and is placed in the shared folder of
            // each grade used here, where the activity pages look for their scripts.
            writeFile(root + u"/assets/"_s + folder + u"shared/engine.js.enc"_s,
                      ContentPacker::encryptScript(sourceFile(u"../activity-engine/engine.js"_s), key));
            writeFile(root + u"/assets/"_s + folder + u"shared/style.css"_s,
                      sourceFile(u"../activity-engine/style.css"_s));
            // The text begins with a comma because it is appended behind the last fixed item. The
            // id fills two places, "ID" and the title, so MA1032 is titled "Engine MA1032"; the
            // test of the summary waits for exactly these titles.
            realItems += u", {\"F Kelas\": \"%1\", \"F Bab\": %2, \"ID\": \"%3\", \"SubBab\": \"%4\", "
                         "\"Judul\": \"Engine %3\", \"Fase\": \"%5\", \"Elemen\": \"Bilangan\", "
                         "\"Bab Besar\": \"Bab 1\"}"_s.arg(grade)
                             .arg(real.bab)
                             .arg(id, QString::fromUtf16(real.kind), QString::fromUtf16(real.phase))
                             .toUtf8();
        }
    }
    // Two of the five fixed items are broken on purpose: MA9011 belongs to a grade without a
    // folder, and MA1019 has its grade folder but no page. The catalogue order of the rest,
    // MA1011, MA1012, MA1013, is what the collection test starts from. The array is left open in
    // the raw text and closed after the optional real items.
    writeFile(root + u"/assets/ruzar/items.js"_s,
              R"(var items = [{"F Kelas": "Kelas 1", "F Bab": 1, "ID": "MA1011", "SubBab": "Membilang",
                 "Judul": "Membilang Benda", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"},
                 {"F Kelas": "Kelas 9", "F Bab": 1, "ID": "MA9011", "SubBab": "Kosong",
                 "Judul": "Tanpa Folder", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"},
                 {"F Kelas": "Kelas 1", "F Bab": 1, "ID": "MA1019", "SubBab": "Kosong",
                 "Judul": "Tanpa Halaman", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"},
                 {"F Kelas": "Kelas 1", "F Bab": 1, "ID": "MA1012", "SubBab": "Membandingkan",
                 "Judul": "Membandingkan Bilangan", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"},
                 {"F Kelas": "Kelas 1", "F Bab": 1, "ID": "MA1013", "SubBab": "Menjumlah",
                 "Judul": "Menjumlah Sampai 10", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"})" +
                  realItems + "];");
    for (const QString &id : {u"MA1011"_s, u"MA1012"_s, u"MA1013"_s})
        writeFile(grade + u"/1/"_s + id + u"/index.html"_s, fixture(u"index.html"_s));
    // The fixture's script also exists just in encrypted form. Its title starting with "decrypted"
    // is thus proof that the app prepared the file and the page ran it.
    writeFile(grade + u"/shared/app.js.enc"_s, ContentPacker::encryptScript(fixture(u"app.js"_s), key));
    // The readable counterpart of secret.txt: this file lies inside the grade folder, the other
    // one outside the bundle and the data directory. activityReadsOnlyItsGradeFolder tries to read
    // both.
    writeFile(grade + u"/shared/inside.txt"_s, "inside");
    writeFile(_dir->filePath(u"secret.txt"_s), "secret");
    writeFile(_dir->filePath(u"external.html"_s), fixture(u"external.html"_s));

    // Has to be set before the services start, so that prepared content and preferences land in
    // the temporary directory and not in the data of the user who runs the tests. The resets that
    // follow drop what the previous test left in memory.
    qputenv("NUMBARA_DATA_DIR", _dir->filePath(u"data"_s).toUtf8());
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    ActivityAssetPreparer::_resetForTests();
    AppServices::initialize(root, _dir->filePath(u"data/preferences.json"_s));

    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    QTRY_VERIFY(item(u"dashboardPage"_s));
    // The catalogue is read after the window has appeared. Waiting here lets the tests ask for
    // tiles and entries without handling the loading state themselves.
    QTRY_VERIFY(!dashboard()->property("isLoading").toBool());
}

// Qt Test runs this after a failed test as well, also when init stopped halfway, so each step has
// to cope with things that were not created. The window goes first, then the shared preferences
// and the directory, so that no page is left that would use them.
void TstActivityPage::cleanup()
{
    AppServices::classMode().closeForTests();
    _engine.reset();
    _window = nullptr;
    ActivityAssetPreparer::_resetForTests();
    Preferences::setShared(nullptr);
    _dir.reset();
}

// Starting the system's speech engine takes the processor and memory for a while: a page that is only
// looked at does not start it; the first press does, and the question is read once the engine is up.
void TstActivityPage::speechEngineStartsAtTheFirstPress()
{
    // The fake records what would be spoken and how often the engine was begun, stopped and in
    // which language. No sound is needed on the machine that runs the test.
    FakeSpeaker speaker;
    speaker.startsAtFirstUse = true;
    // The speaker has to be in place before the page opens, because the page's button takes its
    // state from it.
    ReadAloud::useSpeaker(&speaker);
    // A failing check returns from the test at once. The guard withdraws the pointer on each way
    // out, and as it is declared after the speaker it runs before the speaker is destroyed.
    const auto restore = qScopeGuard([] { ReadAloud::useSpeaker(nullptr); });
    UI_STEP(openFirstTile());
    // That nothing happens cannot be waited for, so the test gives a wrong start some time to show
    // itself before it looks at the counter.
    QTest::qWait(300);
    QCOMPARE(speaker.begins, 0);
    QQuickItem *button = item(u"readAloudButton"_s);
    QVERIFY(button);
    // The button is usable although the engine has not started: were it disabled until then, there
    // would be no press to start it.
    QTRY_VERIFY(button->isEnabled());

    click(button);
    // Checked without waiting: the click itself begins the engine. The button is disabled in the
    // meantime, so that an impatient second press cannot queue another reading.
    QCOMPARE(speaker.begins, 1);
    QTRY_VERIFY(!button->isEnabled());
    QCOMPARE(button->property("tip").toString(), u"Pembaca suara sedang disiapkan\u2026"_s);
    QVERIFY(speaker.said.isEmpty());

    // Plays the part of the engine reporting that it is up. The question asked for by the first
    // press is then read without a second one, and the count of begins stays at one.
    speaker.started();
    QTRY_COMPARE(speaker.said.size(), 1);
    QVERIFY(!speaker.said.first().isEmpty());
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(speaker.begins, 1);
}

// The common way in for tests on the fixture activity. It returns when the script has run, the
// page's state says ready and the transition is over; before that a click could miss its button. A
// failed check ends just this helper.
void TstActivityPage::openFirstTile()
{
    QQuickItem *tile = nullptr;
    // The assignment is part of the condition, so the search is repeated until the tile exists and
    // the pointer found last is kept. The extra parentheses make this one macro argument that
    // reads as intended.
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    click(tile);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    // The title is set by the decrypted script, so this waits for preparation, loading and script
    // together. That takes longer than an ordinary change in the window, hence 20 seconds instead
    // of the usual five.
    QTRY_VERIFY_WITH_TIMEOUT(webView() && webView()->property("title").toString().startsWith(u"decrypted"_s),
                             20000);
    QTRY_VERIFY(activity()->property("controllerReady").toBool());
    // Buttons take clicks once the page has finished sliding in.
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
}

// The check only tells that the call was made, not that the script ran: the engine runs it later
// in its own process. Scripts that have to answer write to document.title, and the caller waits
// for that.
void TstActivityPage::runScript(const QString &script)
{
    QVERIFY(QMetaObject::invokeMethod(webView(), "runJavaScript", Q_ARG(QString, script)));
}

void TstActivityPage::tileOpensTheDecryptedActivity()
{
    UI_STEP(openFirstTile());
    // "channel=yes" is the page's own report that it found the channel to the app.
    // externalPageGetsNoChannel expects the opposite from a user's file.
    QCOMPARE(webView()->property("title").toString(), u"decrypted 2 channel=yes"_s);
    QCOMPARE(text(item(u"aktivitasTitle"_s)), u"Membilang Benda"_s);
    QVERIFY(activity()->property("controllerReady").toBool());
    // A catalogue activity opens under a file URI: no share button.
    QVERIFY(!item(u"shareButton"_s));
    // The opening and the page's own visit share one history entry.
    const QList<BrowserEntry> &history = BrowserState::_history();
    // One entry from before the opening and one for the activity. If the opening and the page's
    // own visit were recorded separately, there would be three.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.last().key(), u"activity:"_s + activity()->property("url").toString());
    QCOMPARE(history.last().phaseCode, std::optional<QString>(u"A"_s));
    // The prepared copy holds the decrypted script, not the encrypted one.
    const QString prepared = _dir->filePath(u"data/prepared_content/vodra_id/Kelas 1/shared/"_s);
    QVERIFY(QFile::exists(prepared + u"app.js"_s));
    QVERIFY(!QFile::exists(prepared + u"app.js.enc"_s));

    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
}

// The tapped activity is the current page at once, and leaving brings the dashboard back at once: no
// slide whose frames would hold up the activity's loading.
void TstActivityPage::pageComesAndGoesAtOnce()
{
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    QQuickItem *pages = item(u"pages"_s);
    click(tile);
    // Read directly after the click, without a waiting macro. A transition would leave the stack
    // busy or the page away from position 0 at this moment, and the checks below would notice.
    QQuickItem *page = pages->property("currentItem").value<QQuickItem *>();
    QVERIFY(page);
    QCOMPARE(page->objectName(), u"aktivitasPage"_s);
    QVERIFY(!pages->property("busy").toBool());
    QCOMPARE(page->x(), 0.0);
    QVERIFY(page->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
    // Nothing on the page is drawn through a layer (an extra render pass into a texture, which a
    // machine without a graphics driver pays for while the activity loads): the header's shadow is a
    // plain gradient.
    QVERIFY(item(u"aktivitasHeaderShadow"_s));
    // Walks the whole tree of visual items below the page with a list instead of recursion: it
    // takes the last item, checks it and appends its children until nothing is left.
    QList<QQuickItem *> pending{page};
    while (!pending.isEmpty()) {
        QQuickItem *part = pending.takeLast();
        // There are two ways to draw through a texture: an explicit effect source item, found by
        // its class, and the layer switched on for an ordinary item, found by its property.
        const bool layered = part->inherits("QQuickShaderEffectSource") ||
                             QQmlProperty::read(part, u"layer.enabled"_s).toBool();
        QVERIFY2(!layered, part->metaObject()->className());
        pending.append(part->childItems());
    }

    QTest::keyClick(_window, Qt::Key_Escape);
    // Again without waiting, since leaving has to be immediate as well. The page item itself may
    // vanish a little later, which is why the last check in this block does wait.
    QVERIFY(!pages->property("busy").toBool());
    QCOMPARE(pages->property("currentItem").value<QQuickItem *>()->objectName(), u"dashboardPage"_s);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));

    // The back arrow leaves the same way.
    click(tile);
    // The tile found at the start can be clicked again because the dashboard stays alive beneath
    // the activity page.
    QTRY_VERIFY(item(u"mobileWebView"_s));
    QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
    click(item(u"aktivitasBack"_s));
    QVERIFY(!pages->property("busy").toBool());
    QCOMPARE(pages->property("currentItem").value<QQuickItem *>()->objectName(), u"dashboardPage"_s);
}

// The indicator shows from the start of the load until the page is up, for a catalogue activity and for
// a web address whose server keeps the pupil waiting.
void TstActivityPage::progressShowsFromTheStartOfTheLoad()
{
    // A server that takes the connection and says nothing until it is told to close.
    QTcpServer server;
    // No port is given, so the system picks a free one and parallel runs do not collide. The
    // address is built later from serverPort().
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    // Accepted connections are kept and left unanswered. The browser therefore sees an open
    // connection whose reply is still to come, which is the longest waiting state a load can have.
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection())
            held.append(socket);
    });

    // The quick case: a catalogue activity.
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    click(tile);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    // Shown in the page's first frame, before the activity has loaded.
    QVERIFY(item(u"activityProgress"_s));
    // Makes sure that the indicator was seen during the load and not merely after it: the page
    // must not be ready yet when it is found.
    QVERIFY(!activity()->property("controllerReady").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
    QTRY_VERIFY(!item(u"activityProgress"_s));
    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));

    // The slow case: the user's own web address, whose server does not answer, opened from its tile.
    const QString url = u"http://127.0.0.1:%1/slow"_s.arg(server.serverPort());
    bool added = false;
    // Adds the address through the dashboard's state, since the entry form is not the subject
    // here. The reply comes back through Q_RETURN_ARG, as the class is known to the test only as a
    // QObject.
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "addExternalContent", Q_RETURN_ARG(bool, added),
                                      Q_ARG(QString, u"Lambat"_s), Q_ARG(QString, u"url"_s),
                                      Q_ARG(QString, url)));
    QVERIFY(added);
    click(item(u"appBarMenu"_s));
    QQuickItem *entry = nullptr;
    QTRY_VERIFY((entry = item(u"drawerEntry_menu_external"_s)));
    QTest::qWait(400); // the drawer slides in
    click(entry);
    QQuickItem *contentTile = nullptr;
    QTRY_VERIFY((contentTile = item(u"externalTileBody"_s)) && contentTile->isVisible());
    QTest::qWait(400); // the drawer slides out
    click(contentTile);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QVERIFY(item(u"activityProgress"_s));
    // First proves that the request has reached the server. Without this the indicator could still
    // be there because the load had not begun, and the pause after it would test nothing.
    QTRY_VERIFY(!held.isEmpty());
    QTest::qWait(700);
    QVERIFY(item(u"activityProgress"_s));
    QVERIFY(!activity()->property("controllerReady").toBool());

    // The load ends (here in a failure, shown by the app's own page): the spinner goes.
    for (QTcpSocket *socket : std::as_const(held))
        socket->abort();
    // Closed right after the held connections were cut, so that another attempt by the browser is
    // refused instead of being held like the first one. The load then really ends.
    server.close();
    QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
    QTRY_VERIFY(!item(u"activityProgress"_s));
}

void TstActivityPage::zoomClampsAndResets()
{
    UI_STEP(openFirstTile());
    // One step is 10 points, so ten clicks lead from 100 to 200. The eleventh has to change
    // nothing.
    for (int i = 0; i < 11; ++i)
        click(item(u"zoomInButton"_s));
    QCOMPARE(activity()->property("zoomLevel").toDouble(), 200.0);
    // The level in the toolbar's state could be right while the page was not told. Reading the
    // style back from the page covers the script as well; the browser reports "2" for the "2.0" it
    // was given.
    runScript(u"document.title = 'zoom ' + document.body.style.zoom;"_s);
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom 2"_s);
    // From 200 down to 50 takes fifteen steps, and the sixteenth checks the lower limit.
    for (int i = 0; i < 16; ++i)
        click(item(u"zoomOutButton"_s));
    QCOMPARE(activity()->property("zoomLevel").toDouble(), 50.0);
    runScript(u"document.title = 'zoom ' + document.body.style.zoom;"_s);
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom 0.5"_s);
    click(item(u"zoomResetButton"_s));
    QCOMPARE(activity()->property("zoomLevel").toDouble(), 100.0);
    runScript(u"document.title = 'zoom ' + document.body.style.zoom;"_s);
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom 1"_s);
}

void TstActivityPage::favoriteToggleAndItsMessages()
{
    UI_STEP(openFirstTile());
    // A bookmark's key is the kind of page and its address. Comparing it shows that the stored
    // entry is this activity, not merely that there is one entry.
    const QString key = u"activity:"_s + activity()->property("url").toString();
    click(item(u"favoriteToggle"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Ditambahkan ke Favorit."_s);
    QCOMPARE(BrowserState::loadBookmarks().size(), 1);
    QCOMPARE(BrowserState::loadBookmarks().first().key(), key);
    QVERIFY(activity()->property("isBookmarked").toBool());
    click(item(u"favoriteToggle"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Dihapus dari Favorit."_s);
    QVERIFY(BrowserState::loadBookmarks().isEmpty());

    // Toggled on again and closed: the dashboard's tile shows the new state.
    click(item(u"favoriteToggle"_s));
    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    // The icon is searched inside this tile, because the other tiles carry one of the same name.
    // The dashboard has to learn of the change made on the activity page without being loaded
    // anew.
    QTRY_COMPARE(findItem(item(u"activityTile_MA1011"_s), u"favoriteIcon"_s)->property("symbol").toString(),
                 u"favorite-fill"_s);
}

// The stored address points to another installation folder, so its key differs from that of the
// activity opened here; only the path from "assets" on is the same. The activity must still count
// as a favourite, and one click has to remove the old entry instead of adding a second.
void TstActivityPage::bookmarkFromAnotherFolderIsThisActivity()
{
    const QString elsewhere =
        QUrl::fromLocalFile(u"/media/usb/Numbara/assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s)
            .toString(QUrl::FullyEncoded);
    QVERIFY(BrowserState::toggleBookmark(
        BrowserEntry(BrowserPageType::activity, u"Aktivitas : Membilang Benda"_s, elsewhere,
                     u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s)));
    UI_STEP(openFirstTile());
    QVERIFY(activity()->property("isBookmarked").toBool());
    click(item(u"favoriteToggle"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Dihapus dari Favorit."_s);
    QVERIFY(BrowserState::loadBookmarks().isEmpty());
}

void TstActivityPage::externalPageGetsNoChannel()
{
    const QString url = QUrl::fromLocalFile(_dir->filePath(u"external.html"_s)).toString();
    // Asks for the page directly with title and address, without an entry in the user's contents.
    // The empty text stands where a catalogue activity would have its asset path.
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "activityPageRequested", Q_ARG(QString, u"Peta"_s),
                                      Q_ARG(QString, url), Q_ARG(QString, QString()), Q_ARG(bool, false),
                                      Q_ARG(bool, false)));
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    // The view may not exist yet when the first comparison is made, so an absent view counts as an
    // empty title and the wait goes on.
    QTRY_COMPARE_WITH_TIMEOUT(webView() ? webView()->property("title").toString() : QString(),
                              u"external channel=no"_s, 20000);
    QVERIFY(!activity()->property("bridge").value<QObject *>());
    QVERIFY(!item(u"shareButton"_s)); // a local file has no share button either
}

// Three ways of reading times two targets give six rows. Each way needs its own row because the
// engine may treat a fetch, a request object and a frame differently for local files.
void TstActivityPage::activityReadsOnlyItsGradeFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("result");
    for (const QString &how : {u"fetch"_s, u"xhr"_s, u"frame"_s}) {
        QTest::newRow(qPrintable(how + u", its grade folder"_s)) << how << false << u"read:inside"_s;
        QTest::newRow(qPrintable(how + u", outside"_s)) << how << true << u"blocked"_s;
    }
}

void TstActivityPage::activityReadsOnlyItsGradeFolder()
{
    QFETCH(QString, how);
    QFETCH(bool, outside);
    QFETCH(QString, result);
    UI_STEP(openFirstTile());
    // The relative path starts at "Kelas 1/1/MA1011/": two steps up lead to "Kelas 1", so the file
    // is its "shared/inside.txt". The other target is a full file address outside the data
    // directory.
    const QString target = outside ? QUrl::fromLocalFile(_dir->filePath(u"secret.txt"_s)).toString()
                                   : u"../../shared/inside.txt"_s;
    // Each way of reading ends in the title: "read:" and what was read, or "blocked".
    const QString script = uR"(
        (function (how, url) {
            const done = (text) => { document.title = text ? 'read:' + text.trim() : 'blocked'; };
            if (how === 'fetch') {
                fetch(url).then(r => r.text()).then(done, () => done(''));
            } else if (how === 'xhr') {
                const x = new XMLHttpRequest();
                x.onload = () => done(x.responseText);
                x.onerror = () => done('');
                try { x.open('GET', url); x.send(); } catch (e) { done(''); }
            } else {
                const f = document.createElement('iframe');
                f.onload = () => { let t = ''; try { t = f.contentDocument.body.innerText; } catch (e) {} done(t); };
                f.src = url;
                document.body.appendChild(f);
            }
        })(%1, %2);)"_s.arg(u"'"_s + how + u"'"_s, u"'"_s + target + u"'"_s);
    runScript(script);
    // Waits for either outcome, so that a wrong one fails in the comparison below with both texts
    // shown instead of running into the time limit. A frame reports its load even when it was
    // refused, so the script judges by the text it could read.
    QTRY_VERIFY_WITH_TIMEOUT(webView()->property("title").toString().startsWith(u"read:"_s) ||
                                 webView()->property("title").toString() == u"blocked"_s,
                             10000);
    QCOMPARE(webView()->property("title").toString(), result);
}

// The two rows fail at different depths: one has no grade folder to prepare, the other prepares
// the grade and then misses the page.
void TstActivityPage::failedPreparationShowsTheError_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("error"); // below "Gagal menyiapkan konten aktivitas.\n"
    QTest::newRow("no grade folder")
        << u"MA9011"_s << u"Tidak ada asset untuk root aktivitas: assets/ruzar/content/vodra_id/Kelas 9"_s;
    // The grade folder is prepared, but this activity has no page in it.
    QTest::newRow("no page of its own")
        << u"MA1019"_s
        << u"Halaman aktivitas tidak ditemukan: {data}/prepared_content/vodra_id/Kelas 1/1/MA1019/index.html"_s;
}

void TstActivityPage::failedPreparationShowsTheError()
{
    QFETCH(QString, id);
    QFETCH(QString, error);
    // The table is filled before init runs, when the temporary directory does not exist yet. The
    // rows therefore hold a placeholder that is replaced here.
    error.replace(u"{data}"_s, _dir->filePath(u"data"_s));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_"_s + id)));
    click(tile);
    QTRY_VERIFY(item(u"activityError"_s));
    QCOMPARE(text(item(u"activityError"_s)), u"Gagal menyiapkan konten aktivitas.\n"_s + error);
    // Without prepared content no web view is created, so reloading and zooming have nothing to
    // act on and are disabled. Marking a favourite needs just the catalogue entry and stays
    // possible.
    QVERIFY(!item(u"activityWebView"_s));
    QVERIFY(!item(u"reloadButton"_s)->isEnabled());
    QVERIFY(!item(u"zoomInButton"_s)->isEnabled());
    QVERIFY(item(u"favoriteToggle"_s)->isEnabled());
    // Disabled buttons are drawn in another colour than the enabled ones.
    const QColor enabledColour =
        QQmlProperty::read(item(u"favoriteToggle"_s), u"icon.color"_s).value<QColor>();
    for (const QString &name :
         {u"reloadButton"_s, u"zoomInButton"_s, u"zoomOutButton"_s, u"zoomResetButton"_s})
        QVERIFY2(QQmlProperty::read(item(name), u"icon.color"_s).value<QColor>() != enabledColour,
                 qPrintable(name));
    // The history still holds the page's entry.
    QVERIFY(BrowserState::_history().last().assetPath.value_or(QString()).contains(id));
}

void TstActivityPage::resetZoomIcon()
{
    UI_STEP(openFirstTile());
    QVERIFY(QQmlProperty::read(item(u"zoomResetButton"_s), u"icon.source"_s)
                .toUrl()
                .toString()
                .endsWith(u"/zoom_out_map"_s));
    // Enabled buttons keep the toolbar's colour.
    QCOMPARE(QQmlProperty::read(item(u"reloadButton"_s), u"icon.color"_s).value<QColor>(),
             QColor(u"#374151"_s));
}

// The page's keys, pressed as a keyboard user would, and the zoom: a reload shows the page at its own
// size and the toolbar says so, the next step goes on from the level before it, and nothing of it is
// kept: the next opening starts at 100 %.
void TstActivityPage::keysOnThePageAndTheZoomOfAReload()
{
    // A level kept by an earlier version is neither used nor touched.
    QVERIFY(Preferences::shared()->setStringList(u"activity_zoom_levels"_s, {u"MA1011=150"_s}));
    UI_STEP(openFirstTile());
    // An empty zoom style is reported as "own size". This tells a page that was never zoomed from
    // one reset to 100 %, for which zoomClampsAndResets sees "zoom 1".
    const auto bodyZoom = [this] {
        runScript(u"document.title = 'zoom ' + (document.body.style.zoom || 'own size');"_s);
    };
    QCOMPARE(text(item(u"zoomLevelLabel"_s)), u"100 %"_s);
    bodyZoom();
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom own size"_s);
    QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"110 %"_s);
    QTest::keyClick(_window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(_window, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"90 %"_s);
    QTest::keyClick(_window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"100 %"_s);
    QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"120 %"_s);
    bodyZoom();
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom 1.2"_s);

    QTest::keyClick(_window, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(activity()->property("isBookmarked").toBool());
    QTest::keyClick(_window, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(!activity()->property("isBookmarked").toBool());

    // The state object is known only as a QObject here, so the signal is named by its text. The
    // spy has to exist before the key is pressed, or it would miss the signal.
    QSignalSpy reloads(activity(), SIGNAL(reloadRequested()));
    QTest::keyClick(_window, Qt::Key_F5);
    QCOMPARE(reloads.count(), 1);
    // The reloaded page shows at its own size, and the toolbar says 100 %, while the level stays.
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"100 %"_s);
    QTRY_VERIFY(!webView()->property("loading").toBool());
    // Label and level differ on purpose after a reload: the page is at its own size, so the label
    // says 100 %, while the remembered level of 120 is the base for the next step, which gives
    // 130.
    QCOMPARE(activity()->property("zoomLevel").toDouble(), 120.0);
    // Gives a zoom script that might arrive late the time to run, so that the check below does not
    // pass merely because it looked too early.
    QTest::qWait(300);
    bodyZoom();
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom own size"_s);
    // The next step starts from the level before the reload.
    click(item(u"zoomInButton"_s));
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"130 %"_s);
    bodyZoom();
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom 1.3"_s);

    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    // A second object reads the file from disk. It shows what was really stored, independently of
    // what the shared preferences hold in memory.
    const Preferences stored(_dir->filePath(u"data/preferences.json"_s));
    QCOMPARE(stored.getStringList(u"activity_zoom_levels"_s),
             std::optional<QStringList>(QStringList{u"MA1011=150"_s}));

    // Opened again: at 100 %, on the toolbar and in the page.
    UI_STEP(openFirstTile());
    QCOMPARE(text(item(u"zoomLevelLabel"_s)), u"100 %"_s);
    QCOMPARE(activity()->property("zoomLevel").toDouble(), 100.0);
    bodyZoom();
    QTRY_COMPARE(webView()->property("title").toString(), u"zoom own size"_s);
    QTest::keyClick(_window, Qt::Key_Left, Qt::AltModifier);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
}

// A round the activity announces at its end goes through the injected bridge into the progress: the
// tile shows its stars and the detail sheet its line.
void TstActivityPage::finishedRoundIsKeptAndShown()
{
    // The page announces the end of a round with a DOM event, as a real activity does. The test
    // never calls the bridge itself, so the listener injected into the page is covered too.
    UI_STEP(openFirstTile());
    QVERIFY(!findItem(item(u"activityTile_MA1011"_s), u"progressMark"_s, true));
    runScript(u"document.dispatchEvent(new CustomEvent('numbara:round', "
              u"{ detail: { score: 7, questions: 10 } }));"_s);
    // The stored form is id, score and question count, then "@" and the day in ISO form. The
    // detail sheet shows the same day as dd-MM-yyyy, so the test formats it twice.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTRY_COMPARE(Preferences::shared()->getStringList(u"activity_progress"_s),
                 std::optional<QStringList>(QStringList{u"MA1011=7/10@"_s + today}));

    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    QQuickItem *tile = item(u"activityTile_MA1011"_s);
    QVERIFY(tile);
    QTRY_VERIFY(findItem(tile, u"progressMark"_s));
    // Seven of ten gives two filled stars and an empty one.
    QCOMPARE(text(findItem(tile, u"progressStars"_s)), u"\u2605\u2605\u2606"_s);

    click(tile, Qt::RightButton);
    QTRY_VERIFY(item(u"progressLine"_s));
    QCOMPARE(text(item(u"progressLine"_s)), u"Skor terbaik: 7/10 \u00b7 terakhir dimainkan "_s +
                                                QDate::currentDate().toString(u"dd-MM-yyyy"_s));
}

// The page's question level goes through the injected bridge into the progress, and the activity opened
// again gets it back from the host.
void TstActivityPage::levelIsKeptAndHandedBack()
{
    UI_STEP(openFirstTile());
    runScript(
        u"document.dispatchEvent(new CustomEvent('numbara:level', { detail: { level: 2, fixed: true } }));"_s);
    // Level and the fixed flag share one text: level 2 with fixed true is kept as "2!". The page
    // gets exactly this text back, with the mark, when it asks after the second opening.
    QTRY_COMPARE(Preferences::shared()->getStringList(u"activity_level"_s),
                 std::optional<QStringList>(QStringList{u"MA1011=2!"_s}));
    // Opened again, the page asks the host for it over the channel.
    click(item(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    UI_STEP(openFirstTile());
    // Qt ships the channel's client script in its resources. Running it in the page gives the test
    // a connection of its own, with which it can ask the host as the activity would.
    QFile client(u":/qtwebchannel/qwebchannel.js"_s);
    QVERIFY(client.open(QIODevice::ReadOnly));
    runScript(QString::fromUtf8(client.readAll()) + uR"(
        new QWebChannel(qt.webChannelTransport, function (channel) {
            channel.objects.HostTranslationChannel.activityLevel(function (kept) { document.title = 'kept ' + kept; });
        });)"_s);
    QTRY_COMPARE_WITH_TIMEOUT(webView()->property("title").toString(), u"kept 2!"_s, 20000);
}

void TstActivityPage::onlyTheActivitysOwnPagesReport_data()
{
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("classMode");
    QTest::newRow("a page of the activity") << false << false;
    QTest::newRow("a page outside its folder") << true << false;
    QTest::newRow("a page of the activity, class mode") << false << true;
    QTest::newRow("a page outside its folder, class mode") << true << true;
}

// A page reaching the channel by itself: kept from the activity's own folder, ignored from elsewhere.
void TstActivityPage::onlyTheActivitysOwnPagesReport()
{
    // The outside rows start in a real activity and then let the page navigate away. That keeps
    // the same view with its channel, so it depends on the app's check of the current page whether
    // a report counts.
    QFETCH(bool, outside);
    QFETCH(bool, classMode);
    // Switched on before the activity opens, so that the page is opened with class mode already in
    // force.
    if (classMode)
        AppServices::classMode().setOn(true);
    UI_STEP(openFirstTile());
    if (outside) {
        const QString url = QUrl::fromLocalFile(_dir->filePath(u"external.html"_s)).toString();
        runScript(u"location.href = '%1';"_s.arg(url));
        QTRY_VERIFY_WITH_TIMEOUT(webView()->property("title").toString().startsWith(u"external"_s), 20000);
    }
    // Created after the navigation but before the scripts run, so it counts the key handed over by
    // this script.
    QSignalSpy keys(activity(), SIGNAL(pageKeyPressed(QString)));
    QFile client(u":/qtwebchannel/qwebchannel.js"_s);
    QVERIFY(client.open(QIODevice::ReadOnly));
    runScript(QString::fromUtf8(client.readAll()) + uR"(
        new QWebChannel(qt.webChannelTransport, function (channel) {
            channel.objects.HostTranslationChannel.reportRound(10, 10);
            channel.objects.HostTranslationChannel.reportRoundAnswers(JSON.stringify({score: 10, questions: 10,
                started: 1790000000000, ended: 1790000100000, answers: [{text: "2 + 2", answer: "4", right: true, ms: 900}]}));
            channel.objects.HostTranslationChannel.pageKey("b");
            document.title = 'reported';
        });)"_s);
    QTRY_COMPARE(webView()->property("title").toString(), u"reported"_s);
    // The title can change before the app has handled the channel calls. The pause also gives a
    // report that should be ignored the chance to be stored by mistake.
    QTest::qWait(300);
    const std::optional<QStringList> stored = Preferences::shared()->getStringList(u"activity_progress"_s);
    // From outside, the whole preference stays unset, not just without a better score: no list was
    // written at all.
    QCOMPARE(stored.has_value(), !outside);
    // Keys handed over by the page (present mode, reading aloud) count only from the activity's own pages.
    QCOMPARE(keys.count(), outside ? 0 : 1);
    // In class mode the round goes to the class's store as well, with its answers; never otherwise.
    ClassroomStore *store = AppServices::classMode().store();
    QCOMPARE(store != nullptr, classMode);
    if (store) {
        // The script sends the result twice, once as bare numbers and once with the answers. The
        // class's store must hold a single round for the pupil, the one with the answers.
        const QList<RoundRecord> rounds = store->rounds(AppServices::classMode().pupilId());
        QCOMPARE(rounds.size(), outside ? 0 : 1);
        if (!outside)
            QCOMPARE(rounds.first().answers.first().firstAnswer, u"4"_s);
    }
}

void TstActivityPage::unknownLinkMessageIsCentredOverTheActivity()
{
    UI_STEP(openFirstTile());
    // The dashboard lies hidden beneath the activity page.
    QObject *hidden =
        findItem(_window->contentItem(), u"dashboardPage"_s, false)->property("dashboard").value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(hidden, "handleDeepLink",
                                      Q_ARG(QUrl, QUrl(u"numbara://open/activity?id=MX0000"_s))));
    QQuickItem *message = nullptr;
    QTRY_VERIFY((message = item(u"snackBarText"_s)));
    QCOMPARE(text(message), u"Aktivitas MX0000 tidak ditemukan."_s);
    QTest::qWait(300); // the message fades in
    // The centre is taken in window coordinates, since the message may sit in any container. Two
    // pixels of difference are allowed for rounding, and it has to lie in the lower half.
    const QPointF centre = message->mapToScene(QPointF(message->width() / 2, message->height() / 2));
    QVERIFY2(qAbs(centre.x() - _window->width() / 2.0) <= 2, qPrintable(QString::number(centre.x())));
    QVERIFY(centre.y() > _window->height() / 2.0 && centre.y() < _window->height());
    QVERIFY(item(u"aktivitasPage"_s));
}

void TstActivityRules::sequenceSteps_data()
{
    // The entries are deliberately not sorted: steps follow the order of the list, not the
    // numbers. In "reached", -1 means that there was nothing to step to.
    QTest::addColumn<QList<qsizetype>>("entries");
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<qsizetype>>("reached");
    QTest::addColumn<int>("position");
    // Starting at 9, the second of three, one step gives 2 and the next gives -1. The position
    // stays 3, so a step past the end does not lose the place.
    QTest::newRow("forward to the end")
        << QList<qsizetype>{4, 9, 2} << qsizetype(9) << QList<int>{1, 1} << QList<qsizetype>{2, -1} << 3;
    QTest::newRow("back past the start")
        << QList<qsizetype>{4, 9, 2} << qsizetype(9) << QList<int>{-1, -1} << QList<qsizetype>{4, -1} << 1;
    QTest::newRow("there and back") << QList<qsizetype>{4, 9, 2} << qsizetype(4) << QList<int>{1, 1, -1}
                                    << QList<qsizetype>{9, 2, 9} << 2;
    // An activity that is not in the list has position 0, and neither direction leads anywhere,
    // although the list itself has entries.
    QTest::newRow("opened outside the list")
        << QList<qsizetype>{4, 9} << qsizetype(7) << QList<int>{1, -1} << QList<qsizetype>{-1, -1} << 0;
    QTest::newRow("no list") << QList<qsizetype>{} << qsizetype(0) << QList<int>{1} << QList<qsizetype>{-1}
                             << 0;
}

void TstActivityRules::sequenceSteps()
{
    QFETCH(QList<qsizetype>, entries);
    QFETCH(qsizetype, current);
    QFETCH(QList<int>, steps);
    QFETCH(QList<qsizetype>, reached);
    QFETCH(int, position);
    ActivitySequence sequence;
    sequence.set(entries, current);
    QList<qsizetype> got;
    for (const int step : steps)
        got.append(sequence.step(step));
    QCOMPARE(got, reached);
    // Positions count from 1, with 0 for "not in a list". Hence there is a next one when the
    // position is above 0 and below the size, and a previous one from position 2 on.
    QCOMPARE(sequence.position(), position);
    QCOMPARE(sequence.hasNext(), position > 0 && position < entries.size());
    QCOMPARE(sequence.hasPrevious(), position > 1);
}

void TstActivityRules::spokenText_data()
{
    // The language decides the words and also the meaning of dot and comma: "1.250" is a thousand
    // and more in Indonesian, while "1,250.75" has its decimals after the dot in English.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("id fraction") << u"id"_s << u"Arsir 3/4 bagian."_s << u"Arsir tiga per empat bagian."_s;
    QTest::newRow("en quarters") << u"en"_s << u"Shade 3/4 of it."_s << u"Shade three quarters of it."_s;
    QTest::newRow("en one half") << u"en"_s << u"1/2"_s << u"one half"_s;
    QTest::newRow("en thirds") << u"en"_s << u"2/3 + 5/12"_s << u"two thirds plus five twelfths"_s;
    // Small denominators are spoken as ordinals, as in "five twelfths". Here 25 is beyond those,
    // and the fraction is read as one number over the other.
    QTest::newRow("en beyond ordinals") << u"en"_s << u"7/25"_s << u"seven over twenty-five"_s;
    QTest::newRow("id sum") << u"id"_s << u"Berapa 2 + 3?"_s << u"Berapa dua tambah tiga?"_s;
    QTest::newRow("id teens and tens")
        << u"id"_s << u"11, 12, 40, 99"_s << u"sebelas, dua belas, empat puluh, sembilan puluh sembilan"_s;
    QTest::newRow("id hundreds and thousands")
        << u"id"_s << u"100 dan 1.250"_s << u"seratus dan seribu dua ratus lima puluh"_s;
    QTest::newRow("id millions") << u"id"_s << u"2.000.005"_s << u"dua juta lima"_s;
    QTest::newRow("id decimal") << u"id"_s << u"2,5 kg"_s << u"dua koma lima kg"_s;
    QTest::newRow("en decimal and group")
        << u"en"_s << u"1,250.75"_s << u"one thousand two hundred fifty point seven five"_s;
    QTest::newRow("id signs") << u"id"_s << u"6 \u00d7 7 = ?"_s << u"enam kali tujuh sama dengan ?"_s;
    QTest::newRow("en division") << u"en"_s << u"12 \u00f7 4"_s << u"twelve divided by four"_s;
    // A hyphen with spaces between two numbers is a minus sign; the row after it shows that one
    // inside a word is left alone.
    QTest::newRow("id hyphen minus") << u"id"_s << u"9 - 4"_s << u"sembilan kurang empat"_s;
    QTest::newRow("hyphen inside a word stays") << u"id"_s << u"kupu-kupu"_s << u"kupu-kupu"_s;
    QTest::newRow("id percent and degrees")
        << u"id"_s << u"50% dan 90\u00b0"_s << u"lima puluh persen dan sembilan puluh derajat"_s;
    QTest::newRow("zero") << u"en"_s << u"0"_s << u"zero"_s;
    // A number too large for the words comes out unchanged, as does the whole text for a language
    // without rules in the last row.
    QTest::newRow("too long for words") << u"id"_s << u"12345678901234567890"_s << u"12345678901234567890"_s;
    QTest::newRow("other language untouched") << u"fr"_s << u"3/4 + 2"_s << u"3/4 + 2"_s;
}

void TstActivityRules::spokenText()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText::forSpeech(text, lang), spoken);
}

// Present mode over a collection of three, reordered by the teacher, opened at its second activity: the
// page fills the screen, PageDown / PageUp move through the collection in that order and stop at its ends, B
// blanks the screen until a key is pressed, Escape leaves present mode and then the page.
void TstActivityPage::presentModeMovesThroughTheCollection()
{
    // Taken while the dashboard is on show and used from here on, also after other views have
    // replaced its tiles.
    QObject *state = dashboard();
    QVERIFY(QMetaObject::invokeMethod(state, "createCollection", Q_ARG(QString, u"Pelajaran"_s)));
    const auto *collections = state->property("collections").value<QAbstractItemModel *>();
    QVERIFY(collections);
    // The model's role numbers are not known here, so the role is looked up by its name "id".
    // There is one collection in the fresh data, so row 0 is the new one.
    const QString id =
        collections->data(collections->index(0, 0), collections->roleNames().key("id")).toString();
    QVERIFY(!id.isEmpty());
    // Asks for tiles by number until an empty one marks the end of the catalogue. Members are thus
    // added in catalogue order: MA1011, MA1012, MA1013.
    for (int entry = 0;; ++entry) {
        QVariantMap tile;
        QVERIFY(QMetaObject::invokeMethod(state, "tile", Q_RETURN_ARG(QVariantMap, tile), Q_ARG(int, entry)));
        if (tile.isEmpty())
            break;
        const QString badge = tile.value(u"badge"_s).toString();
        if (badge == u"MA1011"_s || badge == u"MA1012"_s || badge == u"MA1013"_s)
            QVERIFY(QMetaObject::invokeMethod(state, "toggleInCollection", Q_ARG(QString, id),
                                              Q_ARG(int, entry)));
    }
    QVERIFY(QMetaObject::invokeMethod(state, "switchView",
                                      Q_ARG(DashboardView::View, DashboardView::Collections)));
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = item(u"collectionCardBody"_s)));
    click(card);
    // The teacher's order: MA1012 first, then MA1011 and MA1013.
    QTRY_VERIFY(item(u"activityTile_MA1012"_s));
    // The call names only two positions, so the collection has to be open, which the wait before
    // it ensures. Moving position 0 to 1 turns MA1011, MA1012, MA1013 into MA1012, MA1011, MA1013,
    // and MA1011 is then the second of three.
    QVERIFY(QMetaObject::invokeMethod(state, "moveInCollection", Q_ARG(int, 0), Q_ARG(int, 1)));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    click(tile);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_VERIFY(activity()->property("controllerReady").toBool());
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    QCOMPARE(text(item(u"sequencePosition"_s)), u"2 / 3"_s);

    click(item(u"presentButton"_s));
    QTRY_VERIFY(_window->property("presenting").toBool());
    QCOMPARE(_window->visibility(), QWindow::FullScreen);
    QVERIFY(!item(u"activityToolbar"_s));
    QVERIFY(!item(u"aktivitasTitle"_s));

    // Waits for the title first: directly after a key the old page is still there and is ready, so
    // checking readiness alone could succeed on the wrong page.
    const auto showing = [this](const QString &title) {
        QTRY_COMPARE(item(u"aktivitasPage"_s)->property("title").toString(), title);
        QTRY_VERIFY(activity()->property("controllerReady").toBool());
        QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    };
    QTest::keyClick(_window, Qt::Key_PageDown);
    UI_STEP(showing(u"Menjumlah Sampai 10"_s));
    QVERIFY(_window->property("presenting").toBool());
    // Moving on replaces the activity page instead of stacking another one on it, so one Escape is
    // enough to get back from any activity in the collection.
    QCOMPARE(findAll(_window->contentItem(), u"aktivitasPage"_s).size(), 1);
    // The last one: no further.
    QTest::keyClick(_window, Qt::Key_PageDown);
    QTest::qWait(300);
    QCOMPARE(item(u"aktivitasPage"_s)->property("title").toString(), u"Menjumlah Sampai 10"_s);
    QTest::keyClick(_window, Qt::Key_PageUp);
    UI_STEP(showing(u"Membilang Benda"_s));
    QTest::keyClick(_window, Qt::Key_PageUp);
    UI_STEP(showing(u"Membandingkan Bilangan"_s));
    // With the focus in the page, an arrow key that nothing in the page uses comes back from the page.
    // The page's channel to the program is ready a moment after the page: press until it hears.
    webView()->forceActiveFocus();
    for (int i = 0;
         i < 50 && item(u"aktivitasPage"_s)->property("title").toString() == u"Membandingkan Bilangan"_s;
         ++i) {
        // The loop looks at the title before each press and ends as soon as it has changed, so
        // that the repeated presses stop at the neighbouring activity.
        QTest::keyClick(_window, Qt::Key_Right);
        QTest::qWait(100);
    }
    UI_STEP(showing(u"Membilang Benda"_s));
    QTest::keyClick(_window, Qt::Key_PageUp);
    UI_STEP(showing(u"Membandingkan Bilangan"_s));

    // The bar appears with the mouse; its next button moves on too.
    QTest::mouseMove(_window, QPoint(_window->width() / 2, _window->height() / 2));
    // The second position differs by a few pixels, so there is a movement even if the pointer
    // already stood in the middle of the window.
    QTest::mouseMove(_window, QPoint(_window->width() / 2 + 5, _window->height() / 2 + 5));
    QQuickItem *next = nullptr;
    QTRY_VERIFY((next = item(u"presentNextButton"_s)));
    QCOMPARE(text(item(u"presentPosition"_s)), u"1 / 3"_s);
    click(next);
    UI_STEP(showing(u"Membilang Benda"_s));

    QTest::keyClick(_window, Qt::Key_B);
    QTRY_VERIFY(item(u"blackout"_s));
    QTest::keyClick(_window, Qt::Key_Space);
    QTRY_VERIFY(!item(u"blackout"_s));
    QVERIFY(_window->property("presenting").toBool());

    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!_window->property("presenting").toBool());
    QVERIFY(_window->visibility() != QWindow::FullScreen);
    QVERIFY(item(u"activityToolbar"_s));
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
}

void TstActivityPage::readAloud_data()
{
    // "none" as target means the page is not translated. A row with a text in "reason" expects a
    // disabled button that gives this text as its tip; the rows without one expect "said" and
    // "lang".
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("voices");
    QTest::addColumn<bool>("works");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("starting"); // the engine is still starting when the page opens
    const QStringList both{u"id"_s, u"en"_s};
    QTest::newRow("Indonesian, by the button")
        << u"none"_s << both << true << false << u"Berapa dua tambah tiga?"_s << u"id"_s << QString()
        << false;
    QTest::newRow("Indonesian, by the key")
        << u"none"_s << both << true << true << u"Berapa dua tambah tiga?"_s << u"id"_s << QString() << false;
    // The words of the fixture's question stay Indonesian here while the numbers and signs become
    // English: what is under test is which language the reading uses, not the translation.
    QTest::newRow("English page") << u"en"_s << both << true << false << u"Berapa two plus three?"_s
                                  << u"en"_s << QString() << false;
    QTest::newRow("translated without a voice")
        << u"fr"_s << both << true << false << QString() << QString()
        << u"Tidak ada suara untuk bahasa ini di komputer ini."_s << false;
    QTest::newRow("no speech engine")
        << u"none"_s << QStringList() << false << false << QString() << QString()
        << u"Pembaca suara tidak tersedia di komputer ini."_s << false;
    QTest::newRow("engine still starting")
        << u"none"_s << both << true << false << u"Berapa dua tambah tiga?"_s << u"id"_s << QString() << true;
}

// The read-aloud button reads the page's question in the page's language, numbers as words; a second
// press stops it, and so does leaving the page. Without a voice it is disabled and says why.
void TstActivityPage::readAloud()
{
    QFETCH(QString, target);
    QFETCH(QStringList, voices);
    QFETCH(bool, works);
    QFETCH(bool, byKey);
    QFETCH(QString, said);
    QFETCH(QString, lang);
    QFETCH(QString, reason);
    QFETCH(bool, starting);
    FakeSpeaker speaker(voices, works);
    speaker.isStarting = starting;
    ReadAloud::useSpeaker(&speaker);
    const auto restore = qScopeGuard([] { ReadAloud::useSpeaker(nullptr); });
    // Saved before the activity is opened, so that the page loads with this language and the
    // button judges the voices by it.
    if (target != u"none"_s)
        QVERIFY(TranslationHelper::saveSettings(target, false, true));

    UI_STEP(openFirstTile());
    QQuickItem *button = item(u"readAloudButton"_s);
    QVERIFY(button);
    if (!reason.isEmpty()) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->property("tip").toString(), reason);
        // The key is a second way to the same action and must be as ineffective as the disabled
        // button.
        QTest::keyClick(_window, Qt::Key_R);
        QTest::qWait(300);
        QVERIFY(speaker.said.isEmpty());
        return;
    }
    if (starting) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->property("tip").toString(), u"Pembaca suara sedang disiapkan\u2026"_s);
        speaker.started();
    }
    QTRY_VERIFY(button->isEnabled());
    if (byKey) {
        // With the focus in the page, the page hands the unused key over.
        webView()->forceActiveFocus();
        // The page's channel to the program is ready a moment after the page: press until it hears.
        for (int i = 0; i < 50 && speaker.said.isEmpty(); ++i) {
            QTest::keyClick(_window, Qt::Key_R);
            QTest::qWait(100);
        }
    } else {
        click(button);
    }
    QTRY_COMPARE(speaker.said, QStringList{said});
    QCOMPARE(speaker.languages, QStringList{lang});
    // The tip tells which action the button has at the moment: "Hentikan" while it reads and
    // "Bacakan" when it is silent. The test uses it as the visible sign of the state.
    QTRY_VERIFY(button->property("tip").toString().startsWith(u"Hentikan"_s));
    click(button);
    QTRY_COMPARE(speaker.stops, 1);
    QVERIFY(button->property("tip").toString().startsWith(u"Bacakan"_s));

    // Reading again, then leaving the page, stops it.
    click(button);
    QTRY_COMPARE(speaker.said.size(), 2);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    // The first stop came from the button, this second one from closing the page. A reading must
    // not go on for a page that is no longer there.
    QTRY_COMPARE(speaker.stops, 2);
}

// Evaluates an expression, not statements, and returns it as text: the second call with "1 + 1"
// sets the title "value2:2" and gives "2". An exception comes back as "error" and its message. An
// empty result can mean a timeout or an empty value, so compare with a text that is not empty
// where that matters. The page's title is overwritten.
QString TstActivityPage::pageValue(const QString &expression)
{
    const QString marker = u"value%1:"_s.arg(++_valueRuns);
    runScript(u"document.title = '"_s + marker + u"' + (function () { try { return String("_s + expression +
              u"); } catch (e) { return 'error ' + e; } })();"_s);
    // The marker ends in a colon, so "value1:" is not taken for the beginning of "value12:".
    if (!QTest::qWaitFor([&] { return webView()->property("title").toString().startsWith(marker); }, 10000))
        return QString();
    return webView()->property("title").toString().mid(marker.size());
}

// Goes through the entries until the badge matches. An id that is not in the catalogue ends at the
// empty tile after the last entry and fails there, so the loop cannot run on.
void TstActivityPage::openEntry(const QString &activityId)
{
    for (int entry = 0;; ++entry) {
        QVariantMap tile;
        QVERIFY(QMetaObject::invokeMethod(dashboard(), "tile", Q_RETURN_ARG(QVariantMap, tile),
                                          Q_ARG(int, entry)));
        QVERIFY(!tile.isEmpty());
        if (tile.value(u"badge"_s).toString() != activityId)
            continue;
        QVERIFY(QMetaObject::invokeMethod(dashboard(), "openActivity", Q_ARG(int, entry)));
        break;
    }
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    // The page counts as ready before its engine has necessarily set up the object numbaraTest.
    // The question is repeated until it is there, as the callers use it at once.
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"typeof numbaraTest"_s), u"object"_s, 20000);
}

// The centre of the page's element in the window (the page at its own size).
QPoint TstActivityPage::pagePoint(const QString &selector)
{
    // The page returns both coordinates in one text, for example "120,20" for an element at left
    // 100 and top 10 that is 40 wide and 20 high. The selector is put between double quotes, so it
    // must not contain any.
    const QStringList at = pageValue(u"(function () { var r = document.querySelector(\""_s + selector +
                                     u"\").getBoundingClientRect(); return (r.left + r.width / 2) + ',' + "
                                     "(r.top + r.height / 2); })()"_s)
                               .split(u',');
    // Without an answer the text does not split into two parts, and the result is the point 0,0.
    // The caller's next check then fails, not this helper.
    if (at.size() != 2)
        return {};
    return webView()->mapToScene(QPointF(at.at(0).toDouble(), at.at(1).toDouble())).toPoint();
}

void TstActivityPage::automaticReading_data()
{
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lang");
    // Row names such as "clock, en" are made from kind and language, so a single combination can
    // be run by its name.
    for (const RealActivity &real : kRealActivities) {
        for (const QString &lang : {u"id"_s, u"en"_s}) {
            QTest::newRow(qPrintable(QString::fromUtf16(real.kind) + u", "_s + lang))
                << QString::fromUtf16(real.id) << QString::fromUtf16(real.kind) << lang;
        }
    }
}

// With automatic reading on, a question of every kind is read with its options as it comes, then its
// feedback and hint after a check, a control when the pointer rests on it, and the summary; always in
// the page's language and in words, never a key's name or a formula's source.
void TstActivityPage::automaticReading()
{
    QFETCH(QString, activityId);
    QFETCH(QString, kind);
    QFETCH(QString, lang);
    FakeSpeaker speaker;
    ReadAloud::useSpeaker(&speaker);
    const auto restore = qScopeGuard([] { ReadAloud::useSpeaker(nullptr); });
    // The table has activities of phases B and C as well, which the default mode leaves silent.
    // The setting is stored before opening because the first question is read as it comes.
    QVERIFY(AutoReading::store(u"all"_s));
    if (lang == u"en"_s)
        QVERIFY(TranslationHelper::saveSettings(u"en"_s, false, true));
    UI_STEP(openEntry(activityId));
    QTRY_VERIFY(!speaker.said.isEmpty());
    // kToKind is a function in parentheses, so appending the argument makes it a call. It clicks
    // through finished rounds if it has to and returns the kind it ended on.
    QCOMPARE(pageValue(kToKind + u"('"_s + kind + u"')"_s), kind);
    // Frequent Indonesian words that should not occur in an English reading. One of them reveals a
    // part of the page that was spoken without its translation.
    const QRegularExpression indonesian(u"\\b(yang|dan|berapa|jawaban|pilih|tekan|lalu|dari)\\b"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    // Applied to whatever was spoken: no characters of formula source, no names of keys, no two
    // sentences run together without a space as in "benar.Coba", and no digits or words joined by
    // a dot or colon. In English it also looks for the Indonesian words.
    const auto spokenForm = [&](const QString &text) {
        QVERIFY2(!text.contains(u'\\') && !text.contains(u'$') && !text.contains(u'{'), qPrintable(text));
        QVERIFY2(!QRegularExpression(u"\\b(Enter|Tab|Spasi|Space)\\b"_s).match(text).hasMatch(),
                 qPrintable(text));
        QVERIFY2(!QRegularExpression(u"[a-z][.!?][A-Z]"_s).match(text).hasMatch(), qPrintable(text));
        // Numbers are words, times too ("sepuluh lewat empat puluh", not "sepuluh.empat puluh").
        QVERIFY2(!QRegularExpression(u"\\w[.:]\\w"_s).match(text).hasMatch(), qPrintable(text));
        if (lang == u"en"_s)
            QVERIFY2(!indonesian.match(text).hasMatch(), qPrintable(text));
    };

    // The new question: what the page shows, in the spoken form, with the options in order.
    const QString question = pageValue(u"Numbara.speech()"_s);
    QVERIFY(question.size() > 10);
    // The last reading counts, not the first, because the questions passed on the way to the
    // wanted kind may have been read too. The page supplies the text, and the words for numbers
    // are made the same way as in the app.
    QTRY_COMPARE(speaker.said.last(), SpokenText::forSpeech(question, lang));
    UI_STEP(spokenForm(speaker.said.last()));
    QCOMPARE(speaker.languages.last(), lang);
    if (kind == u"choice"_s) {
        QVERIFY2(speaker.said.last().contains(lang == u"en"_s ? u"one: "_s : u"satu: "_s) &&
                     speaker.said.last().contains(lang == u"en"_s ? u", two: "_s : u", dua: "_s),
                 qPrintable(speaker.said.last()));
    }

    // A check: the feedback, and the hint where the question has one.
    qsizetype before = speaker.said.size();
    // wrong() supplies an answer that does not solve the question and answer() returns whether it
    // was right, so "false" confirms that the case for feedback and hint has been reached.
    QCOMPARE(pageValue(u"numbaraTest.answer(numbaraTest.wrong())"_s), u"false"_s);
    QTRY_VERIFY(speaker.said.size() > before);
    const QString feedback = speaker.said.last();
    UI_STEP(spokenForm(feedback));
    // The closing full stop or exclamation mark is dropped before comparing, since the reading may
    // go on after the feedback with other punctuation.
    QVERIFY2(feedback.startsWith(SpokenText::forSpeech(pageValue(u"numbaraTest.feedback().trim()"_s), lang)
                                     .remove(QRegularExpression(u"[.!]$"_s))),
             qPrintable(feedback));
    if (pageValue(u"!!document.querySelector('#divQ .hint')"_s) == u"true"_s)
        QVERIFY2(feedback.contains(lang == u"en"_s ? u"Hint:"_s : u"Petunjuk:"_s), qPrintable(feedback));

    // The pointer resting on a button reads it (the sound button, above anything the app may show over
    // the page's lower part).
    before = speaker.said.size();
    // Found before the pointer moves. The pointer then goes to another element first and
    // approaches the button in two small moves, so that the page sees it arrive from outside and
    // come to rest.
    const QPoint mute = pagePoint(u"#mute"_s);
    QTest::mouseMove(_window, pagePoint(u"#counter"_s));
    QTest::mouseMove(_window, mute - QPoint(3, 0));
    QTest::mouseMove(_window, mute);
    QTRY_VERIFY(speaker.said.size() > before);
    QCOMPARE(speaker.said.last(), lang == u"en"_s ? u"Mute sound"_s : u"Matikan bunyi"_s);

    // The summary.
    before = speaker.said.size();
    // Finishes the round by moving on without answering. The limit of twelve steps keeps the
    // script from running forever if the round does not end, and the result then reads "false".
    QCOMPARE(pageValue(u"(function () { for (var i = 0; i < 12 && !numbaraTest.round().done; i++) "
                       "numbaraTest.next(); return numbaraTest.round().done; })()"_s),
             u"true"_s);
    QTRY_VERIFY(speaker.said.size() > before);
    UI_STEP(spokenForm(speaker.said.last()));
    QVERIFY2(speaker.said.last().startsWith(lang == u"en"_s ? u"Round complete!"_s : u"Ronde selesai!"_s),
             qPrintable(speaker.said.last()));
}

void TstActivityPage::automaticReadingFollowsTheSetting_data()
{
    // An empty mode means that nothing was stored, which is different from choosing "phase_a"
    // although both behave alike. The phase comes from the activity's row in kRealActivities.
    QTest::addColumn<QString>("mode"); // empty: never chosen
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("startsAtFirstUse");
    QTest::newRow("default, phase A") << QString() << u"MA1021"_s << true << false;
    QTest::newRow("default, phase B") << QString() << u"MB3021"_s << false << false;
    QTest::newRow("off, phase A") << u"off"_s << u"MA1021"_s << false << false;
    // The setting names phase A and the activity is in phase C, so nothing is read; with "all" the
    // same activity is read in the next row.
    QTest::newRow("phase A only, phase C") << u"phase_a"_s << u"MC5011"_s << false << false;
    QTest::newRow("all, phase C") << u"all"_s << u"MC5011"_s << true << false;
    QTest::newRow("default, the engine starts with the first question")
        << QString() << u"MA1021"_s << true << true;
}

// Automatic reading is on for phase A unless the setting says otherwise; where it is off, the page is
// read only when asked, and the speech engine is not even started.
void TstActivityPage::automaticReadingFollowsTheSetting()
{
    QFETCH(QString, mode);
    QFETCH(QString, activityId);
    QFETCH(bool, reads);
    QFETCH(bool, startsAtFirstUse);
    FakeSpeaker speaker;
    speaker.startsAtFirstUse = startsAtFirstUse;
    ReadAloud::useSpeaker(&speaker);
    const auto restore = qScopeGuard([] { ReadAloud::useSpeaker(nullptr); });
    if (!mode.isEmpty())
        QVERIFY(AutoReading::store(mode));
    QCOMPARE(AutoReading::mode(), mode.isEmpty() ? u"phase_a"_s : mode);
    UI_STEP(openEntry(activityId));
    // Here no button is pressed: the question itself makes the engine start. It has to be kept
    // until the engine is up and must then be spoken.
    if (startsAtFirstUse) {
        QTRY_COMPARE(speaker.begins, 1);
        QVERIFY(speaker.said.isEmpty());
        speaker.started();
    }
    if (reads) {
        QTRY_VERIFY(!speaker.said.isEmpty());
        QCOMPARE(speaker.said.last(), SpokenText::forSpeech(pageValue(u"Numbara.speech()"_s), u"id"_s));
        return;
    }
    // A check would be followed by spoken feedback if the mode allowed it. Staying silent after it
    // shows that the setting covers more than the first question.
    QCOMPARE(pageValue(u"numbaraTest.answer(numbaraTest.wrong())"_s), u"false"_s);
    QTest::qWait(300);
    QVERIFY(speaker.said.isEmpty());
    // The button still reads the question, options included.
    QQuickItem *button = item(u"readAloudButton"_s);
    QTRY_VERIFY(button->isEnabled());
    click(button);
    // Exactly one reading: the press reads the current question and does not catch up on what was
    // left out before.
    QTRY_COMPARE(speaker.said.size(), 1);
    QCOMPARE(speaker.said.first(), SpokenText::forSpeech(pageValue(u"Numbara.speech()"_s), u"id"_s));
}

// The summary of an activity opened from a collection offers the collection's next activity, which a
// click or Tab and Enter opens; the last one offers none.
void TstActivityPage::summaryLeadsToTheNextActivity()
{
    FakeSpeaker speaker;
    ReadAloud::useSpeaker(&speaker);
    const auto restore = qScopeGuard([] { ReadAloud::useSpeaker(nullptr); });
    QObject *state = dashboard();
    QVERIFY(QMetaObject::invokeMethod(state, "createCollection", Q_ARG(QString, u"Urutan"_s)));
    const auto *collections = state->property("collections").value<QAbstractItemModel *>();
    const QString id =
        collections->data(collections->index(0, 0), collections->roleNames().key("id")).toString();
    const QStringList order{u"MA1032"_s, u"MA1021"_s, u"MA1022"_s};
    // The outer loop goes over the wanted order and the inner one searches the catalogue anew for
    // each id, so the collection's order follows this list and does not depend on the catalogue.
    for (const QString &wanted : order) {
        for (int entry = 0;; ++entry) {
            QVariantMap tile;
            QVERIFY(
                QMetaObject::invokeMethod(state, "tile", Q_RETURN_ARG(QVariantMap, tile), Q_ARG(int, entry)));
            QVERIFY(!tile.isEmpty());
            if (tile.value(u"badge"_s).toString() == wanted) {
                QVERIFY(QMetaObject::invokeMethod(state, "toggleInCollection", Q_ARG(QString, id),
                                                  Q_ARG(int, entry)));
                break;
            }
        }
    }
    QVERIFY(QMetaObject::invokeMethod(state, "switchView",
                                      Q_ARG(DashboardView::View, DashboardView::Collections)));
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = item(u"collectionCardBody"_s)));
    click(card);
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1032"_s)));
    click(tile);
    // As in the test of present mode, the title comes first, because the old page is still ready.
    // In addition it waits for the engine of the new page, which finishRound calls right
    // afterwards.
    const auto showing = [this](const QString &title) {
        QTRY_COMPARE_WITH_TIMEOUT(item(u"aktivitasPage"_s)->property("title").toString(), title, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(activity()->property("controllerReady").toBool(), 20000);
        QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"typeof numbaraTest"_s), u"object"_s, 20000);
    };
    const auto finishRound = [this] {
        QCOMPARE(pageValue(u"(function () { for (var i = 0; i < 12 && !numbaraTest.round().done; i++) "
                           "numbaraTest.next(); return numbaraTest.round().done; })()"_s),
                 u"true"_s);
    };
    UI_STEP(showing(u"Engine MA1032"_s));
    UI_STEP(finishRound());
    // The expression gives an empty text while the button does not exist, so the comparison can be
    // repeated until the summary has been built.
    QTRY_COMPARE(pageValue(u"document.getElementById('nextActivity') ? "
                           "document.getElementById('nextActivity').textContent : ''"_s),
                 u"Aktivitas berikutnya"_s);
    // A real mouse click at the button's place in the window instead of a click made by script, so
    // a button that is covered or off the screen would be noticed.
    QTest::mouseClick(_window, Qt::LeftButton, {}, pagePoint(u"#nextActivity"_s));
    UI_STEP(showing(u"Engine MA1021"_s));

    UI_STEP(finishRound());
    QTRY_COMPARE(pageValue(u"!!document.getElementById('nextActivity')"_s), u"true"_s);
    // The view needs the focus in the window before keys reach the page at all; the focus inside
    // the page is set separately by the next script.
    webView()->forceActiveFocus();
    // The comma expression moves the focus and returns the id of the focused element in a single
    // evaluation. One Tab from there has to reach the next button, so nothing may stand between
    // the two in the tab order.
    QCOMPARE(pageValue(u"(document.getElementById('again').focus(), document.activeElement.id)"_s),
             u"again"_s);
    QTest::keyClick(_window, Qt::Key_Tab);
    QTRY_COMPARE(pageValue(u"document.activeElement.id"_s), u"nextActivity"_s);
    QTest::keyClick(_window, Qt::Key_Return);
    UI_STEP(showing(u"Engine MA1022"_s));

    // The collection's last activity: its summary offers trying again only.
    UI_STEP(finishRound());
    // Both buttons are asked for in one text: "again" proves that the summary is shown, without
    // which the absence of the other button would mean nothing.
    QCOMPARE(
        pageValue(u"!!document.getElementById('again') + ' ' + !!document.getElementById('nextActivity')"_s),
        u"true false"_s);
}

// WebEngine has to be initialized before the application object is created, and the style chosen
// before any QML is loaded. The single bar evaluates both calls, so a failure in one class does
// not keep the other from running, and the result is 0 only if both passed.
int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstActivityRules rules;
    TstActivityPage page;
    return QTest::qExec(&rules, argc, argv) | QTest::qExec(&page, argc, argv);
}

#include "tst_activity_page.moc"

// Class mode: off by default (no store is opened, nothing is kept per pupil); switched on, it opens the
// class's store beside the preferences, takes the single-user progress over once as the rounds of
// "Tanpa nama", and keeps the rounds that activity pages report for the chosen pupil; reports that are
// no round are refused; a damaged store is set aside and said.

#include "app_services.h"
#include "class_mode.h"
#include "classroom/classroom_store.h"
#include "language/translation_helper.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A report that is accepted: 2 of 3 questions scored, level 2, one minute from start to end. It
// lists two answers for three questions and only one of them is right, so neither count has to
// match the score. One test edits the text "score": 2 in a copy, so keep that spelling.
const QString kReport = uR"({"score": 2, "questions": 3, "level": 2, "started": 1790000000000,
  "ended": 1790000060000, "answers": [
    {"text": "3 + 4 = ?", "answer": "7", "right": true, "ms": 1500},
    {"text": "5 + 4 = ?", "answer": "8", "right": false, "ms": 2500}]})"_s;

} // namespace

// All tests work on the one ClassMode that AppServices hands out, so they stay independent only
// because init and cleanup close it and swap the folder and preferences under it.
class TstClassMode : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offByDefault();
    void switchedOnTakesTheProgressOverOnce();
    void roundsGoToTheChosenPupil();
    void reports_data();
    void reports();
    void damagedStoreIsSetAsideAndSaid();

private:
    // Valid only between init and cleanup, while _dir is set.
    QString storePath() const { return _dir->filePath(u"progress.sqlite"_s); }
    std::unique_ptr<QTemporaryDir> _dir;
    // Declared after _dir, so it is destroyed first, while the folder its file lies in still
    // exists.
    std::unique_ptr<Preferences> _preferences;
};

// Qt Test runs this before each test and each data row, so every row of reports starts with an
// empty folder and no store.
void TstClassMode::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _preferences = std::make_unique<Preferences>(_dir->filePath(u"preferences.json"_s));
    // Only a raw pointer is handed over; _preferences keeps the ownership, which is why cleanup
    // clears the shared pointer before the reset.
    Preferences::setShared(_preferences.get());
    TranslationHelper::resetForTests();
    AppServices::classMode().closeForTests();
}

// Takes things down in reverse: the store is closed before its folder is removed, and the shared
// pointer is cleared before its object goes.
void TstClassMode::cleanup()
{
    AppServices::classMode().closeForTests();
    Preferences::setShared(nullptr);
    _preferences.reset();
    _dir.reset();
}

void TstClassMode::offByDefault()
{
    ClassMode &mode = AppServices::classMode();
    QVERIFY(!mode.on());
    QVERIFY(!mode.store());
    // The report itself is good, so the refusal on the next line can only come from the mode being
    // off.
    QVERIFY(ClassMode::roundFromReport(kReport, u"MA1011"_s, 1));
    QVERIFY(!mode.recordRound(u"MA1011"_s, kReport));
    QVERIFY(!QFile::exists(storePath()));
}

void TstClassMode::switchedOnTakesTheProgressOverOnce()
{
    // Must be stored before setOn, which does the takeover. The entry's 8/10 becomes the one round
    // with score 8 checked below.
    QVERIFY(_preferences->setStringList(u"activity_progress"_s, {u"MA1011=8/10@2026-12-15"_s}));
    ClassMode &mode = AppServices::classMode();
    QSignalSpy switched(&mode, &ClassMode::onChanged);
    mode.setOn(true);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(_preferences->getBool(u"class_mode"_s), std::optional<bool>(true));
    QVERIFY(QFile::exists(storePath()));
    QCOMPARE(mode.pupilName(), u"Tanpa nama"_s);
    QCOMPARE(mode.store()->rounds(mode.pupilId()).size(), 1);
    QCOMPARE(mode.store()->rounds(mode.pupilId()).first().score, 8);
    // The progress key stays as it was, and a later open takes nothing over again.
    QCOMPARE(_preferences->getStringList(u"activity_progress"_s),
             std::optional<QStringList>(QStringList{u"MA1011=8/10@2026-12-15"_s}));
    // The preference stays on, so the next store() call opens the same file again; a second
    // takeover would show as two rounds.
    mode.closeForTests();
    QVERIFY(mode.store());
    QCOMPARE(mode.store()->roundCount(), 1);
    QCOMPARE(mode.store()->pupils().size(), 1);
}

void TstClassMode::roundsGoToTheChosenPupil()
{
    ClassMode &mode = AppServices::classMode();
    mode.setOn(true);
    ClassroomStore *store = mode.store();
    QVERIFY(store);
    const qint64 ani = store->addPupil(u"Ani"_s, u"kucing"_s, store->addClass(u"Kelas 1A"_s).value()).value();
    // Recorded before Ani is chosen, so it belongs to another pupil and must not appear among her
    // rounds. The edit works on a copy because replace changes the string in place.
    QVERIFY(mode.recordRound(u"MA1011"_s, QString(kReport).replace(u"\"score\": 2"_s, u"\"score\": 1"_s)));
    QSignalSpy chosen(&mode, &ClassMode::pupilChanged);
    QVERIFY(mode.choosePupil(ani));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(mode.pupilName(), u"Ani"_s);
    QVERIFY(mode.recordRound(u"MA1012"_s, kReport));
    const QList<RoundRecord> rounds = store->rounds(ani);
    QCOMPARE(rounds.size(), 1);
    QCOMPARE(rounds.first().activityId, u"MA1012"_s);
    QCOMPARE(rounds.first().level, 2);
    QCOMPARE(rounds.first().answers.size(), 2);
    QCOMPARE(rounds.first().answers.at(1).firstAnswer, u"8"_s);
    QCOMPARE(rounds.first().answers.at(1).millis, 2500);
    // Ani is still the chosen pupil when she is removed.
    QVERIFY(store->removePupil(ani));
    QVERIFY2(!mode.choosePupil(ani), "a removed pupil is not offered");
}

void TstClassMode::reports_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("kept");
    const QString answer = uR"({"text": "q", "answer": "a", "right": true, "ms": 5})"_s;
    // Closes the object itself, so members must be empty or begin with a comma. The base is score
    // 1 of 2 questions, from 10 to 20; each refused row made from it changes or adds one member.
    const auto make = [](const QString &members) {
        return u"{\"score\": 1, \"questions\": 2, \"started\": 10, \"ended\": 20"_s + members + u'}';
    };
    QTest::newRow("a round without answers") << make(QString()) << true;
    QTest::newRow("with answers") << make(u", \"answers\": ["_s + answer + u']') << true;
    QTest::newRow("no JSON") << u"{score: 1"_s << false;
    QTest::newRow("no object") << u"[1, 2]"_s << false;
    QTest::newRow("a score above the questions")
        << make(QString()).replace(u"\"score\": 1"_s, u"\"score\": 3"_s) << false;
    QTest::newRow("a fraction of a question")
        << make(QString()).replace(u"\"questions\": 2"_s, u"\"questions\": 2.5"_s) << false;
    QTest::newRow("a score as text") << make(QString()).replace(u"\"score\": 1"_s, u"\"score\": \"1\""_s)
                                     << false;
    QTest::newRow("ended before it started")
        << make(QString()).replace(u"\"ended\": 20"_s, u"\"ended\": 5"_s) << false;
    QTest::newRow("answers that are no list") << make(u", \"answers\": {}"_s) << false;
    QTest::newRow("an answer that is no object") << make(u", \"answers\": [3]"_s) << false;
    QTest::newRow("a negative time") << make(u", \"answers\": [{\"ms\": -1}]"_s) << false;
    // Three answers against the base's two questions.
    QTest::newRow("more answers than questions")
        << make(u", \"answers\": ["_s + answer + u',' + answer + u',' + answer + u']') << false;
    QTest::newRow("level 5") << make(u", \"level\": 5"_s) << false;
}

// Checks each report twice, through the parser alone and through recordRound, which must agree;
// the round count then shows that a refused report left nothing in the store.
void TstClassMode::reports()
{
    QFETCH(QString, report);
    QFETCH(bool, kept);
    const std::optional<RoundRecord> round = ClassMode::roundFromReport(report, u"MA1011"_s, 1);
    QCOMPARE(round.has_value(), kept);
    ClassMode &mode = AppServices::classMode();
    mode.setOn(true);
    QCOMPARE(mode.recordRound(u"MA1011"_s, report), kept);
    QCOMPARE(mode.store()->roundCount(), kept ? 1 : 0);
}

void TstClassMode::damagedStoreIsSetAsideAndSaid()
{
    QFile bad(storePath());
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("no database here\n").repeated(300));
    // Closing flushes the text to disk before the store tries to open the file.
    bad.close();
    ClassMode &mode = AppServices::classMode();
    // The spy has to exist before setOn, or a notice sent while the store opens would be missed.
    QSignalSpy notice(&mode, &ClassMode::notice);
    mode.setOn(true);
    QVERIFY(mode.store());
    QCOMPARE(notice.count(), 1);
    QVERIFY(notice.first().first().toString().startsWith(u"Berkas kemajuan kelas rusak"_s));
    // The pattern needs the ".damaged-" part, so the fresh progress.sqlite that replaces the bad
    // file is not counted.
    QStringList aside = QDir(_dir->path()).entryList({u"progress.sqlite.damaged-*"_s});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(mode.store()->roundCount(), 0);
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TstClassMode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_class_mode.moc"

// The class's store: pupils and classes, rounds with their questions written and read back through a
// fresh open of the file, the single-user progress taken over once, damaged and newer files, a locked
// file and a full disk (the round waits in memory, nothing earlier is lost), kills during writes; and
// the teacher's PIN, kept only as its salted hash, with a wait after three wrong tries.

#include "classroom/class_report.h"
#include "classroom/classroom_store.h"
#include "classroom/teacher_pin.h"
#include "tmpfs_mount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace {

// Times count in minutes from one fixed morning in UTC, so expected values can be written out
// exactly: at(35) is 08:35. The machine's clock and time zone do not matter.
QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 11, 3), QTime(8, 0), Qt::UTC).addSecs(60 * minute);
}

// Builds a round that the store accepts as long as score does not exceed questions: level 1, five
// minutes long, with as many answers as questions. The id stays at its default, so a test
// comparing with a stored round has to copy the id over first.
RoundRecord round(qint64 pupil, const QString &activity, int score, int questions, int minute)
{
    RoundRecord r;
    r.pupilId = pupil;
    r.activityId = activity;
    r.level = 1;
    r.score = score;
    r.questions = questions;
    r.started = at(minute);
    r.ended = at(minute + 5);
    // The first score answers are right and the rest are one too high. With score 2 and questions
    // 5, questions 0 and 1 are right, while question 3 ("3 + 3 = ?") is answered 7. Tests that
    // look for wrong answers derive their positions from this.
    for (int i = 0; i < questions; ++i)
        r.answers.append({u"Soal %1: 3 + %1 = ?"_s.arg(i), QString::number(3 + i + (i < score ? 0 : 1)),
                          i < score, 1200 + i});
    return r;
}

// Rounds in the file that lack some of their questions.
int partialRounds(const QString &path)
{
    // Stays -1 when the file cannot be opened or queried, so a failed check cannot pass for "no
    // partial rounds", which is 0.
    int count = -1;
    {
        // The inner block makes the connection and its query go out of scope before removeDatabase
        // below. Qt warns about a connection still in use when a handle outlives that call.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"partial"_s);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Compares the question count stored in the round's own row with the number of answer
            // rows pointing at it. A round of 10 questions with 9 answer rows counts as partial,
            // and so does one with none.
            if (query.exec(u"SELECT COUNT(*) FROM rounds r WHERE r.questions != "
                           "(SELECT COUNT(*) FROM answers a WHERE a.round_id = r.id)"_s) &&
                query.next())
                count = query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(u"partial"_s);
    return count;
}

// Writes rounds of one pupil until killed; run as a child of the kill test.
int writeUntilKilled(const QString &path)
{
    // The process should end only by being killed. The return codes 2 (the file did not open) and
    // 3 (a round was not written) reach the parent as a normal exit, which the kill test reports
    // as a failure together with the code.
    ClassroomStore store(path);
    if (store.open() == ClassroomStore::Opened::Failed)
        return 2;
    qint64 pupil = 0;
    // The first writer on a file creates the class and the pupil, and later ones go on with the
    // first pupil found. A kill between the two inserts leaves a class without pupils, and the
    // next writer then simply adds another class.
    const QList<PupilRecord> pupils = store.pupils();
    if (pupils.isEmpty()) {
        const std::optional<qint64> klass = store.addClass(u"Kelas 1A"_s);
        pupil = klass ? store.addPupil(u"Ani"_s, u"kucing"_s, *klass).value_or(0) : 0;
    } else {
        pupil = pupils.first().id;
    }
    // Scores run through 0 to 10 of 10 questions and start over, so both all-wrong and all-right
    // rounds occur. Anything but Written, including a round merely kept in memory, stops the
    // writer, since the parent counts what is in the file.
    for (int n = 0;; ++n) {
        if (store.writeRound(round(pupil, u"MA1011"_s, n % 11, 10, n)) != ClassroomStore::Written::Written)
            return 3;
    }
}

} // namespace

class TstClassroomStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void roundsOutliveTheProcess();
    void pupilsAndClasses();
    void refusedRounds_data();
    void refusedRounds();
    void singleUserProgressTakenOverOnce();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void newerStoreLeftAlone();
    void lockedFileKeepsTheRound();
    void fullDiskKeepsTheRound();
    void killsNeverDamageTheFile();
    void reportOfAClass();
    void reportSorts_data();
    void reportSorts();
    void questionsOfThePupilAndTheClass();
    void csvBytes_data();
    void csvBytes();
    void pinForm_data();
    void pinForm();
    void pinKeptOnlyAsItsHash();
    void storedPinForms_data();
    void storedPinForms();
    void wrongPinsMakeTheNextTryWait();

private:
    // The full path of the store inside the current test's directory. It is valid only after
    // init() has run.
    QString path() const { return _dir->filePath(QString::fromUtf16(ClassroomStore::kFileName)); }
    std::unique_ptr<QTemporaryDir> _dir;
};

void TstClassroomStore::init()
{
    // Qt Test calls init() before each test function and each data row, so every one starts
    // without a store file. Replacing the pointer also deletes the directory of the test before.
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
}

// Writes through one store object and reads through a second one on the same file, so the values
// compared come from the disk and not from the first object's memory.
void TstClassroomStore::roundsOutliveTheProcess()
{
    qint64 ani = 0, budi = 0;
    {
        ClassroomStore store(path());
        QCOMPARE(store.open(), ClassroomStore::Opened::Created);
        const qint64 klass = store.addClass(u"Kelas 1A"_s).value();
        ani = store.addPupil(u"Ani"_s, u"kucing"_s, klass).value();
        budi = store.addPupil(u"Budi"_s, u"apel"_s, klass).value();
        QCOMPARE(store.writeRound(round(ani, u"MA1011"_s, 7, 10, 0)), ClassroomStore::Written::Written);
        QCOMPARE(store.writeRound(round(budi, u"MA1012"_s, 10, 10, 3)), ClassroomStore::Written::Written);
        QCOMPARE(store.writeRound(round(ani, u"MA1013"_s, 2, 5, 20)), ClassroomStore::Written::Written);
    }
    // The first store was destroyed at the end of the block above. Opening now has to report
    // Existing, where the same call on an empty directory reported Created.
    ClassroomStore again(path());
    QCOMPARE(again.open(), ClassroomStore::Opened::Existing);
    QCOMPARE(again.schemaVersion(), ClassroomStore::kSchemaVersion);
    QCOMPARE(again.roundCount(), 3);
    const QList<RoundRecord> rounds = again.rounds(ani);
    QCOMPARE(rounds.size(), 2);
    RoundRecord expected = round(ani, u"MA1011"_s, 7, 10, 0);
    // The id is given by the store, so it is copied before comparing. All other fields, the
    // answers among them, must come back as written.
    expected.id = rounds.at(0).id;
    QCOMPARE(rounds.at(0), expected);
    QCOMPARE(rounds.at(1).activityId, u"MA1013"_s);
    QCOMPARE(rounds.at(1).answers.size(), 5);
    QCOMPARE(rounds.at(1).answers.at(3).right, false);
    QCOMPARE(again.rounds(budi).size(), 1);

    // A separate plain connection asks for the journal mode. WAL is recorded in the database file
    // itself, so another connection sees it too, whereas other modes would not show up here.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"probe"_s);
    {
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery mode(db);
        QVERIFY(mode.exec(u"PRAGMA journal_mode"_s) && mode.next());
        QCOMPARE(mode.value(0).toString(), u"wal"_s);
        db.close();
    }
    // The handle lives outside the block, so it is emptied by hand before the connection is
    // removed. The query has already gone with the block.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"probe"_s);
}

// Follows classes and pupils through adding, renaming, moving, removing and deleting. Names are
// trimmed and blank ones refused, and an id that does not exist makes the call fail instead of
// creating something.
void TstClassroomStore::pupilsAndClasses()
{
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const qint64 a = store.addClass(u"  Kelas 1A "_s).value();
    const qint64 b = store.addClass(u"Kelas 2B"_s).value();
    QVERIFY(!store.addClass(u"   "_s));
    QVERIFY(store.renameClass(b, u"Kelas 2C"_s));
    QVERIFY(!store.renameClass(b + 10, u"Kelas 9"_s));
    QCOMPARE(store.classes(), (QList<ClassRecord>{{a, u"Kelas 1A"_s}, {b, u"Kelas 2C"_s}}));

    const qint64 ani = store.addPupil(u" Ani "_s, u"kucing"_s, a).value();
    const qint64 cici = store.addPupil(u"Cici"_s, u"pisang"_s, b).value();
    QVERIFY(!store.addPupil(u""_s, u"kucing"_s, a));
    // Only two classes exist, so b + 10 is an id that no class has. The pupil must be refused
    // rather than stored without a class.
    QVERIFY2(!store.addPupil(u"Dodi"_s, u"bola"_s, b + 10), "a pupil of no class");
    QCOMPARE(store.pupils(a), (QList<PupilRecord>{{ani, u"Ani"_s, u"kucing"_s, a, false}}));
    QCOMPARE(store.pupils().size(), 2);

    // updatePupil takes the whole record, so the test changes a copy of the stored one. Name and
    // class change in one call, and class a then holds two pupils.
    PupilRecord moved = *store.pupil(cici);
    moved.name = u"Cici Lestari"_s;
    moved.classId = a;
    QVERIFY(store.updatePupil(moved));
    QCOMPARE(store.pupils(a).size(), 2);

    // Removing keeps the rounds until the pupil is deleted too.
    QCOMPARE(store.writeRound(round(cici, u"MA1011"_s, 5, 10, 0)), ClassroomStore::Written::Written);
    QVERIFY2(!store.deleteRemovedPupil(cici), "a pupil still in a class is not deleted");
    // Deleting takes two steps. After removal the pupil is missing from pupils(a) but still listed
    // by pupils(a, true), with the round intact; deleteRemovedPupil then takes the pupil and the
    // rounds together, which brings roundCount back to 0.
    QVERIFY(store.removePupil(cici));
    QCOMPARE(store.pupils(a).size(), 1);
    QCOMPARE(store.pupils(a, true).size(), 2);
    QCOMPARE(store.rounds(cici).size(), 1);
    QVERIFY(store.deleteRemovedPupil(cici));
    QVERIFY(!store.pupil(cici));
    QCOMPARE(store.rounds(cici).size(), 0);
    QCOMPARE(store.roundCount(), 0);
}

void TstClassroomStore::refusedRounds_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("no activity") << 0;
    QTest::newRow("score above the questions") << 1;
    QTest::newRow("no questions") << 2;
    QTest::newRow("level 3") << 3;
    QTest::newRow("ends before it starts") << 4;
    QTest::newRow("more answers than questions") << 5;
    QTest::newRow("an unknown pupil") << 6;
}

// Starts from a valid round of 3 right out of 4 and breaks one rule per row. The result must be
// Refused and not Kept: an invalid round would never become writable, so it must not wait in
// memory either.
void TstClassroomStore::refusedRounds()
{
    QFETCH(int, change);
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const qint64 pupil = store.addPupil(u"Ani"_s, u"kucing"_s, store.addClass(u"1A"_s).value()).value();
    RoundRecord r = round(pupil, u"MA1011"_s, 3, 4, 0);
    switch (change) {
    case 0:
        // A single space instead of an empty string, so an activity made of blanks counts as
        // missing too.
        r.activityId = u" "_s;
        break;
    case 1:
        r.score = 5;
        break;
    case 2:
        // Score and answers are cleared along with the question count. Otherwise the row would
        // also break the rules on score and number of answers, and could pass without the rule on
        // zero questions.
        r.questions = 0;
        r.score = 0;
        r.answers.clear();
        break;
    case 3:
        r.level = 3;
        break;
    case 4:
        r.ended = r.started.addSecs(-1);
        break;
    case 5:
        // Makes five answers to four questions.
        r.answers.append(r.answers.first());
        break;
    case 6:
        // The store holds one pupil, so the next id belongs to nobody.
        r.pupilId = pupil + 1;
        break;
    }
    QCOMPARE(store.writeRound(r), ClassroomStore::Written::Refused);
    QCOMPARE(store.keptRounds(), 0);
    QCOMPARE(store.roundCount(), 0);
}

// Each activity of the old progress becomes one round, with its score, question count and date,
// under a single pupil in a single class that both carry the given name.
void TstClassroomStore::singleUserProgressTakenOverOnce()
{
    const QHash<QString, ActivityProgress> progress = {
        {u"MA1012"_s, {8, 10, QDate(2026, 12, 15)}},
        {u"MA1011"_s, {3, 5, QDate(2026, 12, 1)}},
    };
    {
        ClassroomStore store(path());
        QVERIFY(store.open() != ClassroomStore::Opened::Failed);
        QVERIFY(store.importSingleUserProgress(progress, u"Tanpa nama"_s));
    }
    ClassroomStore store(path());
    QCOMPARE(store.open(), ClassroomStore::Opened::Existing);
    // A second run takes nothing over again, also when the progress has grown meanwhile.
    QHash<QString, ActivityProgress> more = progress;
    more.insert(u"MB3011"_s, {1, 10, QDate(2026, 12, 20)});
    // The second call still returns true, since having nothing left to take over is not an error.
    // The added MB3011 must not appear, so the count stays at two rounds.
    QVERIFY(store.importSingleUserProgress(more, u"Tanpa nama"_s));
    const QList<PupilRecord> pupils = store.pupils();
    QCOMPARE(pupils.size(), 1);
    QCOMPARE(pupils.first().name, u"Tanpa nama"_s);
    QCOMPARE(store.classes().first().name, u"Tanpa nama"_s);
    const QList<RoundRecord> rounds = store.rounds(pupils.first().id);
    QCOMPARE(rounds.size(), 2);
    // The progress comes from a hash without a fixed order, yet the rounds must come back in a
    // definite one: MA1011 of 1 December before MA1012 of 15 December.
    QCOMPARE(rounds.at(0).activityId, u"MA1011"_s);
    QCOMPARE(rounds.at(0).score, 3);
    QCOMPARE(rounds.at(0).questions, 5);
    QCOMPARE(rounds.at(0).ended.date(), QDate(2026, 12, 1));
    QCOMPARE(rounds.at(1).activityId, u"MA1012"_s);
}

void TstClassroomStore::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cutAStore");
    QTest::newRow("no database at all") << QByteArray("{\"not\": \"sqlite\"}\n").repeated(200) << false;
    QTest::newRow("a store cut short") << QByteArray() << true;
}

// Puts unusable bytes where the store belongs and expects open() to move them aside unchanged and
// to begin an empty store in their place. The bytes come from the data row or are made here from a
// real store.
void TstClassroomStore::damagedFileSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cutAStore);
    if (cutAStore) {
        {
            ClassroomStore store(path());
            QVERIFY(store.open() != ClassroomStore::Opened::Failed);
            const qint64 pupil =
                store.addPupil(u"Ani"_s, u"kucing"_s, store.addClass(u"1A"_s).value()).value();
            // Fifty rounds with ten answers each make the file large enough to have many pages
            // beyond the first 4096 bytes.
            for (int i = 0; i < 50; ++i)
                QCOMPARE(store.writeRound(round(pupil, u"MA1011"_s, 5, 10, i)),
                         ClassroomStore::Written::Written);
        }
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        file.close();
        // Ensures that more than half of the file gets overwritten below. A smaller file would
        // leave too little damage to prove anything.
        QVERIFY(bytes.size() > 8192);
        // The header stays, the pages after it are overwritten.
        bytes = bytes.left(4096) + QByteArray(bytes.size() - 4096, '\x5a');
        // SQLite could repair the overwritten pages from a leftover write-ahead log, and the
        // damage would be gone before open() sees it. Removing a file that does not exist just
        // returns false, which does not matter here.
        QFile::remove(path() + u"-wal"_s);
        QFile::remove(path() + u"-shm"_s);
    }
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    ClassroomStore store(path());
    QCOMPARE(store.open(), ClassroomStore::Opened::ReplacedDamaged);
    QVERIFY(store.damagedCopy().startsWith(path() + u".damaged-"_s));
    QFile kept(store.damagedCopy());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, so whatever could still be rescued from the damaged file
    // remains available.
    QCOMPARE(kept.readAll(), bytes);
    QCOMPARE(store.roundCount(), 0);
    QVERIFY(store.checkIntegrity());
    // The new store works.
    const qint64 pupil = store.addPupil(u"Ani"_s, u"kucing"_s, store.addClass(u"1A"_s).value()).value();
    QCOMPARE(store.writeRound(round(pupil, u"MA1011"_s, 5, 10, 0)), ClassroomStore::Written::Written);
}

// A store with a higher schema version is not damage. Opening must fail with a message saying so,
// and the file must stay in place without a damaged copy, since setting it aside would hide the
// data of a newer program.
void TstClassroomStore::newerStoreLeftAlone()
{
    {
        ClassroomStore store(path());
        QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
        db.setDatabaseName(path());
        QVERIFY(db.open());
        // The schema version is kept in SQLite's user_version, so raising it by one is enough to
        // make the file look newer. The query is a temporary and is gone before the connection is
        // removed.
        QVERIFY(QSqlQuery(db).exec(u"PRAGMA user_version=%1"_s.arg(ClassroomStore::kSchemaVersion + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"newer"_s);
    ClassroomStore store(path());
    QCOMPARE(store.open(), ClassroomStore::Opened::Failed);
    QVERIFY(store.lastError().contains(u"newer"_s));
    QVERIFY(store.damagedCopy().isEmpty());
    QVERIFY(QFileInfo::exists(path()));
}

// Another program holding the file's write lock: the round waits in memory and goes in afterwards.
void TstClassroomStore::lockedFileKeepsTheRound()
{
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const qint64 pupil = store.addPupil(u"Ani"_s, u"kucing"_s, store.addClass(u"1A"_s).value()).value();
    QCOMPARE(store.writeRound(round(pupil, u"MA1011"_s, 1, 10, 0)), ClassroomStore::Written::Written);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s);
        other.setDatabaseName(path());
        QVERIFY(other.open());
        QSqlQuery hold(other);
        // Takes the write lock at once and holds it until the ROLLBACK below. The store's own
        // connection cannot write during that time.
        QVERIFY(hold.exec(u"BEGIN EXCLUSIVE"_s));
        QCOMPARE(store.writeRound(round(pupil, u"MA1012"_s, 2, 10, 10)), ClassroomStore::Written::Kept);
        QCOMPARE(store.keptRounds(), 1);
        QVERIFY(!store.lastError().isEmpty());
        QVERIFY(hold.exec(u"ROLLBACK"_s));
        other.close();
    }
    QSqlDatabase::removeDatabase(u"holder"_s);
    // No explicit call for the waiting round is needed: writing the next one also brings in the
    // kept one, after which keptRounds() is 0 and the three activities read back in the order they
    // were played.
    QCOMPARE(store.writeRound(round(pupil, u"MA1013"_s, 3, 10, 20)), ClassroomStore::Written::Written);
    QCOMPARE(store.keptRounds(), 0);
    QStringList order;
    for (const RoundRecord &r : store.rounds(pupil))
        order << r.activityId;
    QCOMPARE(order, (QStringList{u"MA1011"_s, u"MA1012"_s, u"MA1013"_s}));
}

// Uses a real file system of 1 MiB, so the write fails inside SQLite as it would on a full disk.
// Where such a mount is not possible the test is skipped with the reason.
void TstClassroomStore::fullDiskKeepsTheRound()
{
    const QString mountPoint = _dir->filePath(u"small"_s);
    TmpfsMount disk(mountPoint, 1024 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString file = mountPoint + u"/progress.sqlite"_s;
    ClassroomStore store(file);
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const qint64 pupil = store.addPupil(u"Ani"_s, u"kucing"_s, store.addClass(u"1A"_s).value()).value();
    QCOMPARE(store.writeRound(round(pupil, u"MA1011"_s, 4, 10, 0)), ClassroomStore::Written::Written);

    // The rest of the disk taken by another file.
    QFile filler(mountPoint + u"/filler"_s);
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    // QFile buffers its writes, so write() alone could report success on a full disk. The flush
    // after each 64 KiB block pushes the data out and makes the loop end once space runs out.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // 400 questions of 400 characters come to 160,000 characters, far more than could fit into
    // space left inside the store's existing pages. A small round might still find room and be
    // written.
    RoundRecord big = round(pupil, u"MA1012"_s, 40, 400, 10);
    for (QuestionRecord &q : big.answers)
        q.text = QString(400, u'q');
    ClassroomStore::Written written = store.writeRound(big);
    QCOMPARE(written, ClassroomStore::Written::Kept);
    // The failed write must leave no trace in the file: the earlier round is still the only one,
    // and the integrity check passes while the disk is still full.
    QCOMPARE(store.rounds(pupil).size(), 1);
    QVERIFY(store.checkIntegrity());

    QVERIFY(QFile::remove(mountPoint + u"/filler"_s));
    // With the space free again the kept round is written on request, and its 400 answers show
    // that it waited in memory complete.
    QVERIFY(store.writeKeptRounds());
    QCOMPARE(store.rounds(pupil).size(), 2);
    QCOMPARE(store.rounds(pupil).at(1).answers.size(), 400);
    QVERIFY(store.checkIntegrity());
}

// Starts this same program as a writer 200 times on one file and kills it at varying moments. The
// file is carried over from one kill to the next, so damage or loss from an earlier kill would
// show up later as well.
void TstClassroomStore::killsNeverDamageTheFile()
{
    qint64 before = 0;
    // The fixed seed gives the same sequence of delays in every run.
    QRandomGenerator random(20270102);
    for (int kill = 0; kill < 200; ++kill) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {u"--write-until-killed"_s, path()});
        QVERIFY(writer.waitForStarted());
        // Waits 5 to 59 ms, the upper bound being exclusive. The short waits may hit the writer
        // before its first round, the longer ones in the middle of writing.
        QTest::qWait(int(random.bounded(5, 60)));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // Qt reports a killed process as CrashExit. A normal exit means the writer gave up by
        // itself with code 2 or 3, and the kill would have tested nothing.
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit,
                 qPrintable(u"the writer stopped on its own with %1"_s.arg(writer.exitCode())));

        ClassroomStore store(path());
        QVERIFY(store.open() != ClassroomStore::Opened::Failed);
        QVERIFY2(store.checkIntegrity(), qPrintable(u"after kill %1"_s.arg(kill)));
        const qint64 now = store.roundCount();
        // Rounds found after an earlier kill must still be there. This also catches a file that
        // open() set aside as damaged once it held rounds, because the count would fall back to 0.
        QVERIFY(now >= before);
        before = now;
        // No round is in the file without all its questions.
        QCOMPARE(partialRounds(path()), 0);
    }
    // If no writer ever got as far as a round, all the checks above would hold for an empty store
    // and prove nothing.
    QVERIFY(before > 0);
}

namespace {

// Three pupils of 1A and one of 2B: Ani played MA1011 twice (6/10, then 9/10) and MA1012 once (2/5),
// Budi MA1011 once (3/10), Cici nothing; Dodi of 2B played MA1011, which 1A's report never shows.
struct FixtureClass {
    qint64 classA = 0, classB = 0, ani = 0, budi = 0, cici = 0, dodi = 0;
};

// The start minutes matter as much as the scores: Budi's round at 90 is the latest in 1A, and
// Ani's rounds are half an hour apart. The tests of sorting and of the newest-first order depend
// on them.
FixtureClass fillClass(ClassroomStore &store)
{
    FixtureClass f;
    f.classA = store.addClass(u"Kelas 1A"_s).value();
    f.classB = store.addClass(u"Kelas 2B"_s).value();
    f.ani = store.addPupil(u"Ani"_s, u"kucing"_s, f.classA).value();
    f.budi = store.addPupil(u"Budi"_s, u"apel"_s, f.classA).value();
    f.cici = store.addPupil(u"Cici"_s, u"bola"_s, f.classA).value();
    f.dodi = store.addPupil(u"Dodi"_s, u"pisang"_s, f.classB).value();
    store.writeRound(round(f.ani, u"MA1011"_s, 6, 10, 0));
    store.writeRound(round(f.ani, u"MA1011"_s, 9, 10, 30));
    store.writeRound(round(f.ani, u"MA1012"_s, 2, 5, 60));
    store.writeRound(round(f.budi, u"MA1011"_s, 3, 10, 90));
    store.writeRound(round(f.dodi, u"MA1011"_s, 10, 10, 10));
    return f;
}

QStringList names(const ClassReport &report)
{
    QStringList out;
    for (const ReportRow &row : report.rows)
        out << row.pupil.name;
    return out;
}

} // namespace

// Cells follow the order of the activities passed in. Ani's two rounds of MA1011 add up to 6 + 9 =
// 15 right of 20, a share of 0.75, while the stars come from the better round, 9 of 10.
void TstClassroomStore::reportOfAClass()
{
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const FixtureClass f = fillClass(store);
    const ClassReport report = ClassReport::of(store, f.classA, {u"MA1011"_s, u"MA1012"_s, u"MA1013"_s});
    QCOMPARE(names(report), (QStringList{u"Ani"_s, u"Budi"_s, u"Cici"_s}));
    const ReportCell ani = report.rows.at(0).cells.at(0);
    QCOMPARE(ani.rounds, 2);
    QCOMPARE(ani.bestStars, 3);
    QCOMPARE(ani.score, 15);
    QCOMPARE(ani.questions, 20);
    QCOMPARE(ani.firstRightShare(), 0.75);
    // The time is the end of the last round: it started at minute 30 and lasted five minutes.
    QCOMPARE(ani.lastPlayed, at(35));
    QCOMPARE(report.rows.at(0).cells.at(1).bestStars, (ActivityProgress{2, 5, {}}.stars()));
    // An activity the pupil has not played gives a default cell, so the row still has one cell for
    // each activity.
    QCOMPARE(report.rows.at(0).cells.at(2), ReportCell());
    QCOMPARE(report.rows.at(1).cells.at(0).bestStars, 1);
    QCOMPARE(report.rows.at(2).cells.at(0).rounds, 0);
    // A removed pupil leaves the report (the rounds stay in the store).
    QVERIFY(store.removePupil(f.budi));
    QCOMPARE(names(ClassReport::of(store, f.classA, {u"MA1011"_s})), (QStringList{u"Ani"_s, u"Cici"_s}));
}

// For MA1011 Ani has 3 stars, 2 rounds and a share of 0.75; Budi has 1 star, 1 round and 0.3; Cici
// has no rounds. Only the last-played order puts Budi first, with minute 95 against Ani's 35.
void TstClassroomStore::reportSorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("order");
    using C = ClassReport::Column;
    QTest::newRow("name") << int(C::Name) << false << QStringList{u"Ani"_s, u"Budi"_s, u"Cici"_s};
    QTest::newRow("name, descending") << int(C::Name) << true << QStringList{u"Cici"_s, u"Budi"_s, u"Ani"_s};
    QTest::newRow("stars, most first")
        << int(C::Stars) << true << QStringList{u"Ani"_s, u"Budi"_s, u"Cici"_s};
    QTest::newRow("stars, fewest first")
        << int(C::Stars) << false << QStringList{u"Cici"_s, u"Budi"_s, u"Ani"_s};
    QTest::newRow("rounds") << int(C::Rounds) << true << QStringList{u"Ani"_s, u"Budi"_s, u"Cici"_s};
    QTest::newRow("never played below any share")
        << int(C::FirstRight) << false << QStringList{u"Cici"_s, u"Budi"_s, u"Ani"_s};
    QTest::newRow("last played, latest first")
        << int(C::LastPlayed) << true << QStringList{u"Budi"_s, u"Ani"_s, u"Cici"_s};
}

void TstClassroomStore::reportSorts()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, order);
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const FixtureClass f = fillClass(store);
    ClassReport report = ClassReport::of(store, f.classA, {u"MA1011"_s});
    // The 0 is the index of the activity whose cells are compared; the report here holds just
    // MA1011.
    report.sort(ClassReport::Column(column), 0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(names(report), order);
}

// Checks the two lists of wrong answers: one per pupil, with an entry for each wrong answer, and
// one per class, which counts pupils rather than answers.
void TstClassroomStore::questionsOfThePupilAndTheClass()
{
    ClassroomStore store(path());
    QVERIFY(store.open() != ClassroomStore::Opened::Failed);
    const FixtureClass f = fillClass(store);
    // Ani's wrong first answers, newest round first: MA1012's questions 2-4, then MA1011's 9 and 6-9.
    const QList<MissedQuestion> missed = missedQuestions(store, f.ani);
    QCOMPARE(missed.size(), 3 + 1 + 4);
    QCOMPARE(missed.first().activityId, u"MA1012"_s);
    // Ani got 2 of 5 in MA1012, so question 2 is the first wrong one. The answer given is 3 + 2 +
    // 1 = 6.
    QCOMPARE(missed.first().question, u"Soal 2: 3 + 2 = ?"_s);
    QCOMPARE(missed.first().answer, u"6"_s);
    QCOMPARE(missed.at(3).activityId, u"MA1011"_s);
    // The fourth entry belongs to the 9 of 10 round that ended at minute 35, which comes before
    // the older 6 of 10 round.
    QCOMPARE(missed.at(3).when, at(35));

    // In 1A, questions 3-9 of MA1011 were wrong for Budi, 6-9 for Ani too (at least once); 2B's Dodi
    // does not count.
    const QList<HardQuestion> hard = hardestQuestions(store, f.classA, u"MA1011"_s, 5);
    // Seven questions were missed, but the limit is 5. Questions 6 to 9 come first with two pupils
    // each and question 6 leads the tie; the fifth place goes to a question only Budi missed.
    // Ani's two mistakes on question 9 count once.
    QCOMPARE(hard.size(), 5);
    QCOMPARE(hard.first().pupilsWrong, 2);
    QCOMPARE(hard.first().pupilsAsked, 2);
    QCOMPARE(hard.first().question, u"Soal 6: 3 + 6 = ?"_s);
    QCOMPARE(hard.at(4).pupilsWrong, 1);
}

// The expected bytes start with a UTF-8 byte order mark, and rows end in CR LF. Fields are quoted
// only where needed, and quotes inside them are doubled.
void TstClassroomStore::csvBytes_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("plain") << QList<QStringList>{{u"Nama"_s, u"Bintang"_s}, {u"Ani"_s, u"3"_s}}
                           << bom + "Nama,Bintang\r\nAni,3\r\n";
    QTest::newRow("a comma and quotes in a name")
        << QList<QStringList>{{u"Siti, Nur"_s, u"Budi \"Si Kecil\""_s}}
        << bom + "\"Siti, Nur\",\"Budi \"\"Si Kecil\"\"\"\r\n";
    QTest::newRow("letters beyond ASCII stay UTF-8")
        << QList<QStringList>{{u"Ni Ketut Ay\u00fc"_s, u"\u6f22\u5b57"_s}}
        << bom + "Ni Ketut Ay\xC3\xBC,\xE6\xBC\xA2\xE5\xAD\x97\r\n";
    // The line break inside the quotes stays a bare LF, unlike the row end. The leading space
    // forces quotes so that it is kept, and the null string becomes an empty field after the last
    // comma.
    QTest::newRow("a line break and a space at the edge")
        << QList<QStringList>{{u"a\nb"_s, u" Ani"_s, QString()}} << bom + "\"a\nb\",\" Ani\",\r\n";
}

void TstClassroomStore::csvBytes()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);
    QCOMPARE(csvOf(rows), bytes);
}

// Valid PINs have four to eight digits from 0 to 9. The Arabic-Indic digits are there because
// QChar::isDigit accepts them, so a check built on it alone would let them through.
void TstClassroomStore::pinForm_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("four digits") << u"0000"_s << true;
    QTest::newRow("eight digits") << u"12345678"_s << true;
    QTest::newRow("three digits") << u"123"_s << false;
    QTest::newRow("nine digits") << u"123456789"_s << false;
    QTest::newRow("a letter") << u"12a4"_s << false;
    QTest::newRow("a space") << u" 1234"_s << false;
    QTest::newRow("digits of another script") << u"\u0661\u0662\u0663\u0664"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TstClassroomStore::pinForm()
{
    QFETCH(QString, pin);
    QFETCH(bool, valid);
    QCOMPARE(TeacherPin::isValid(pin), valid);
    // An invalid PIN yields an empty string instead of a hash, so callers have to check the result
    // before storing it.
    QCOMPARE(TeacherPin::hash(pin).isEmpty(), !valid);
}

// The stored text holds scheme, round count, salt and hash, separated by dollar signs. Two hashes
// of the same PIN differ, yet both match it, because the salt is read back from the text.
void TstClassroomStore::pinKeptOnlyAsItsHash()
{
    const QString first = TeacherPin::hash(u"2468"_s);
    const QString second = TeacherPin::hash(u"2468"_s);
    QVERIFY(first.startsWith(u"pbkdf2-sha256$%1$"_s.arg(TeacherPin::kIterations)));
    QVERIFY(TeacherPin::kIterations >= 100000);
    QVERIFY(!first.contains(u"2468"_s));
    QVERIFY2(first != second, "every hash has its own salt");
    QVERIFY(TeacherPin::matches(u"2468"_s, first));
    QVERIFY(TeacherPin::matches(u"2468"_s, second));
    QVERIFY(!TeacherPin::matches(u"2469"_s, first));
    // The PIN is compared as text and not as a number, so a leading zero makes it a different one.
    QVERIFY(!TeacherPin::matches(u"02468"_s, first));
    // A value made by another implementation of PBKDF2-HMAC-SHA256 (1000 rounds, a known salt).
    QVERIFY(TeacherPin::matches(
        u"2468"_s,
        u"pbkdf2-sha256$1000$bnVtYmFyYS1zYWx0LTE2Yg==$utnibGFvVNc3lgXvOvj3kviorCBfKD+b3IIzSOGXbic="_s));
    QVERIFY(!TeacherPin::matches(
        u"2467"_s,
        u"pbkdf2-sha256$1000$bnVtYmFyYS1zYWx0LTE2Yg==$utnibGFvVNc3lgXvOvj3kviorCBfKD+b3IIzSOGXbic="_s));
}

// Salt and hash are the ones that match 2468 in the test above, so the rows built from them fail
// because of the one part that was altered.
void TstClassroomStore::storedPinForms_data()
{
    QTest::addColumn<QString>("stored");
    const QString salt = u"bnVtYmFyYS1zYWx0LTE2Yg=="_s,
                  hash = u"utnibGFvVNc3lgXvOvj3kviorCBfKD+b3IIzSOGXbic="_s;
    QTest::newRow("nothing") << QString();
    QTest::newRow("the PIN in clear") << u"2468"_s;
    QTest::newRow("another scheme") << u"pbkdf2-sha1$1000$"_s + salt + u'$' + hash;
    QTest::newRow("no number of rounds") << u"pbkdf2-sha256$many$"_s + salt + u'$' + hash;
    QTest::newRow("zero rounds") << u"pbkdf2-sha256$0$"_s + salt + u'$' + hash;
    QTest::newRow("rounds that would stall the app") << u"pbkdf2-sha256$2000000000$"_s + salt + u'$' + hash;
    // Twenty Base64 characters decode to 15 bytes, where SHA-256 gives 32. A shortened hash must
    // not match on the part that is left.
    QTest::newRow("a hash cut short") << u"pbkdf2-sha256$1000$"_s + salt + u'$' + hash.left(20);
    // QByteArray::fromBase64 skips illegal characters by default, so the asterisks are noticed
    // only by strict decoding or a check of the result.
    QTest::newRow("no Base64") << u"pbkdf2-sha256$1000$*salt*$"_s + hash;
    QTest::newRow("a part more") << u"pbkdf2-sha256$1000$"_s + salt + u'$' + hash + u"$x"_s;
}

void TstClassroomStore::storedPinForms()
{
    QFETCH(QString, stored);
    QVERIFY(!TeacherPin::matches(u"2468"_s, stored));
}

void TstClassroomStore::wrongPinsMakeTheNextTryWait()
{
    qint64 now = 1000;
    // The attempts object reads its time through this function, so the test moves the clock by
    // changing now and needs no real waiting.
    PinAttempts attempts([&now] { return now; });
    const QString stored = TeacherPin::hash(u"1357"_s);
    QCOMPARE(attempts.attempt(u"1111"_s, stored), PinAttempts::Result::Wrong);
    QCOMPARE(attempts.attempt(u"2222"_s, stored), PinAttempts::Result::Wrong);
    QCOMPARE(attempts.waitMs(), 0);
    QCOMPARE(attempts.attempt(u"3333"_s, stored), PinAttempts::Result::Wrong);
    // The third wrong try comes at 1000 and blocks until 31000. At 30999 one millisecond is left,
    // and at 31000 tries are checked again.
    QCOMPARE(attempts.waitMs(), 30000);
    // While the wait runs, not even the right PIN is checked.
    now += 29999;
    QCOMPARE(attempts.attempt(u"1357"_s, stored), PinAttempts::Result::Waiting);
    QCOMPARE(attempts.waitMs(), 1);
    now += 1;
    // One more wrong PIN after the wait does not start another wait at once: the right PIN
    // directly after it is checked and accepted.
    QCOMPARE(attempts.attempt(u"4444"_s, stored), PinAttempts::Result::Wrong);
    QCOMPARE(attempts.attempt(u"1357"_s, stored), PinAttempts::Result::Right);
    // A right PIN starts the count again.
    QCOMPARE(attempts.attempt(u"1"_s, stored), PinAttempts::Result::Wrong);
    QCOMPARE(attempts.attempt(u"2"_s, stored), PinAttempts::Result::Wrong);
    // Without the restart, 4444 and these two would make three wrong tries and a wait of 30
    // seconds. The one-digit entries count as wrong tries like others.
    QCOMPARE(attempts.waitMs(), 0);
}

// The program plays two roles: normally it runs the tests, and with the writer switch it is the
// child that the kill test starts.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Checked before Qt Test sees the arguments, since it would reject the unknown option. The
    // application object already exists by then, as Qt's SQL driver plugins need one.
    if (argc == 3 && QByteArrayView(argv[1]) == "--write-until-killed")
        return writeUntilKilled(QString::fromLocal8Bit(argv[2]));
    TstClassroomStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classroom_store.moc"

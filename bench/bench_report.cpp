// The teacher's report of a class of 40 pupils from a store of 200,000 rounds (five questions each):
// opening the store and building the table over a phase's activities, as the report view does when it
// opens. The store is filled once, in one transaction, outside the measured part.
#include "classroom/class_report.h"
#include "classroom/classroom_store.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPupils = 40;
constexpr int kRounds = 200000;
constexpr int kActivities = 30;

QString activityId(int i)
{
    return u"MB3%1"_s.arg(100 + i);
}

} // namespace

class BenchReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openAndBuild();
    void open();
    void build();

private:
    QTemporaryDir _dir;
    QString _path;
    qint64 _class = 0;
    QStringList _activities;
};

void BenchReport::initTestCase()
{
    QVERIFY(_dir.isValid());
    _path = _dir.filePath(u"progress.sqlite"_s);
    ClassroomStore store(_path);
    QVERIFY(store.open() == ClassroomStore::Opened::Created);
    _class = store.addClass(u"Kelas 3A"_s).value();
    store.addClass(u"Kelas 3B"_s);
    QList<qint64> pupils;
    for (int i = 0; i < kPupils; ++i)
        pupils << store.addPupil(u"Murid %1"_s.arg(i), u"kucing"_s, _class).value();
    for (int i = 0; i < kActivities; ++i)
        _activities << activityId(i);

    QElapsedTimer filling;
    filling.start();
    QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    QVERIFY(db.transaction());
    QSqlQuery round(db), answer(db);
    QVERIFY(round.prepare(u"INSERT INTO rounds (pupil_id, activity_id, level, score, questions, started_ms, "
                          "ended_ms) VALUES (?, ?, 1, ?, 5, ?, ?)"_s));
    QVERIFY(answer.prepare(u"INSERT INTO answers (round_id, position, question, first_answer, right, millis) "
                           "VALUES (?, ?, ?, ?, ?, 1500)"_s));
    for (int r = 0; r < kRounds; ++r) {
        const int score = (r * 7) % 6;
        const qint64 when = 1790000000000LL + qint64(r) * 60000;
        round.addBindValue(pupils.at(r % kPupils));
        round.addBindValue(activityId((r / kPupils) % (kActivities + 10)));
        round.addBindValue(score);
        round.addBindValue(when);
        round.addBindValue(when + 240000);
        QVERIFY(round.exec());
        const qint64 id = round.lastInsertId().toLongLong();
        for (int q = 0; q < 5; ++q) {
            answer.addBindValue(id);
            answer.addBindValue(q);
            answer.addBindValue(u"%1 + %2 = ?"_s.arg(r % 97).arg(q));
            answer.addBindValue(QString::number(r % 97 + q + (q < score ? 0 : 1)));
            answer.addBindValue(q < score ? 1 : 0);
            QVERIFY(answer.exec());
        }
    }
    QVERIFY(db.commit());
    qInfo("filled %d rounds in %lld ms", kRounds, filling.elapsed());
}

void BenchReport::openAndBuild()
{
    ClassReport report;
    QBENCHMARK
    {
        ClassroomStore store(_path);
        QVERIFY(store.open() == ClassroomStore::Opened::Existing);
        report = ClassReport::of(store, _class, _activities);
    }
    QCOMPARE(report.rows.size(), kPupils);
    qint64 rounds = 0;
    for (const ReportRow &row : report.rows) {
        for (const ReportCell &cell : row.cells)
            rounds += cell.rounds;
    }
    QCOMPARE(rounds, qint64(kRounds) * kActivities / (kActivities + 10));
}

void BenchReport::open()
{
    QBENCHMARK {
        ClassroomStore store(_path);
        QVERIFY(store.open() == ClassroomStore::Opened::Existing);
    }
}

void BenchReport::build()
{
    ClassroomStore store(_path);
    QVERIFY(store.open() == ClassroomStore::Opened::Existing);
    ClassReport report;
    QBENCHMARK {
        report = ClassReport::of(store, _class, _activities);
    }
    QCOMPARE(report.rows.size(), kPupils);
}

QTEST_GUILESS_MAIN(BenchReport)

#include "bench_report.moc"

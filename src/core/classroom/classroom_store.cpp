#include "classroom_store.h"

#include "platform/atomic_file.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

// The schema, one list of statements per version: a store of version n runs the lists after its own.
const QList<QStringList> &migrations()
{
    // The position in the list is the version a step starts from: at(0) takes an empty file from 0
    // to 1. migrate() reads up to position kSchemaVersion - 1, so a new step needs both a list at
    // the end and a higher kSchemaVersion. Edits to a list do not reach files that have already
    // run it.
    static const QList<QStringList> steps = {
        {
            u"CREATE TABLE classes (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"_s,
            u"CREATE TABLE pupils (id INTEGER PRIMARY KEY, name TEXT NOT NULL, picture TEXT NOT NULL, "
            "class_id INTEGER NOT NULL REFERENCES classes(id), removed INTEGER NOT NULL DEFAULT 0)"_s,
            u"CREATE TABLE rounds (id INTEGER PRIMARY KEY, pupil_id INTEGER NOT NULL REFERENCES pupils(id), "
            "activity_id TEXT NOT NULL, level INTEGER NOT NULL, score INTEGER NOT NULL, "
            "questions INTEGER NOT NULL, started_ms INTEGER NOT NULL, ended_ms INTEGER NOT NULL)"_s,
            // Covers the report: a class's rounds of some activities are read from the index alone.
            u"CREATE INDEX rounds_by_pupil ON rounds (pupil_id, activity_id, ended_ms, score, questions)"_s,
            u"CREATE INDEX rounds_by_activity ON rounds (activity_id)"_s,
            u"CREATE TABLE answers (round_id INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE, "
            "position INTEGER NOT NULL, question TEXT NOT NULL, first_answer TEXT NOT NULL, "
            "right INTEGER NOT NULL, millis INTEGER NOT NULL, PRIMARY KEY (round_id, position))"_s,
            u"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s,
        },
    };
    return steps;
}

// Qt keeps connections in a process-wide registry by name, and adding one under a taken name
// replaces the first. The counter keeps two stores apart: numbara-classroom-0, then
// numbara-classroom-1.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return u"numbara-classroom-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

qint64 msOf(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

} // namespace

// The pupil is not checked here; writeRound() looks it up. The bounds are inclusive: with 10
// questions a score of 10 passes and 11 fails, 7 answers pass and 11 fail.
bool RoundRecord::isValid() const
{
    return !activityId.trimmed().isEmpty() && level >= 0 && level <= 2 && questions >= 1 &&
           questions <= ProgressStore::kMaxQuestions && score >= 0 && score <= questions &&
           answers.size() <= questions && started.isValid() && ended.isValid() && ended >= started;
}

ClassroomStore::ClassroomStore(QString path) : _path(std::move(path)), _connection(nextConnectionName()) {}

// Rounds still in _kept go with the object, so a caller that wants another try at them calls
// writeKeptRounds() before this.
ClassroomStore::~ClassroomStore()
{
    closeConnection();
}

bool ClassroomStore::fail(const QString &reason) const
{
    _lastError = reason;
    return false;
}

// SQLite creates the file when it is absent. Success does not prove that an existing file is a
// database, because SQLite reads its contents later; open() calls damaged() for that.
bool ClassroomStore::openConnection()
{
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s))
        return fail(u"Qt's SQLite driver is missing (Debian: libqt6sql6-sqlite)"_s);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, _connection);
    db.setDatabaseName(_path);
    // A locked file is waited for a while rather than failed at once.
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=3000"_s);
    if (!db.open()) {
        const QString reason = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(_connection);
        return fail(reason);
    }
    return true;
}

void ClassroomStore::closeConnection()
{
    if (!QSqlDatabase::contains(_connection))
        return;
    {
        // The inner block ends the handle's life before removeDatabase(), which expects no handle
        // or query on the connection to be left. Passing false keeps database() from opening a
        // closed connection.
        QSqlDatabase db = QSqlDatabase::database(_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(_connection);
}

bool ClassroomStore::isOpen() const
{
    return QSqlDatabase::contains(_connection) && QSqlDatabase::database(_connection, false).isOpen();
}

// True when the open file is no database SQLite can read or its quick check finds damage.
bool ClassroomStore::damaged()
{
    QSqlQuery check(QSqlDatabase::database(_connection, false));
    if (!check.exec(u"PRAGMA quick_check"_s))
        return true;
    return !check.next() || check.value(0).toString() != u"ok"_s;
}

ClassroomStore::Opened ClassroomStore::open()
{
    closeConnection();
    _damagedCopy.clear();
    _lastError.clear();
    // Asked before openConnection(), which would create the file and make a new store look like an
    // existing one.
    const bool existed = QFileInfo::exists(_path);
    if (!openConnection())
        return Opened::Failed;
    bool replaced = false;
    if (existed && damaged()) {
        // The file must not be in use while it is moved: some systems refuse to rename an open
        // file, and elsewhere the connection would stay on the moved one.
        closeConnection();
        _damagedCopy = AtomicFile::setAside(_path);
        if (_damagedCopy.isEmpty()) {
            fail(u"the damaged file cannot be moved aside"_s);
            return Opened::Failed;
        }
        // The journal files belong to the damaged file and go with it.
        for (const QString &suffix : {u"-wal"_s, u"-shm"_s}) {
            // When the rename fails the file is deleted, since SQLite finds a journal by the
            // database's name and would take a leftover one as belonging to the new file.
            if (QFileInfo::exists(_path + suffix) && !QFile::rename(_path + suffix, _damagedCopy + suffix))
                QFile::remove(_path + suffix);
        }
        replaced = true;
        if (!openConnection())
            return Opened::Failed;
    }
    bool ready = false;
    {
        // foreign_keys belongs to the connection, not the file, so it is set at each open.
        // addPupil() relies on it to reject an unknown class, and deleting rounds relies on it to
        // take their answers along. SQLite ignores the setting inside a transaction, hence its
        // place before migrate(). The block ends the query before closeConnection() can run.
        QSqlQuery pragma(QSqlDatabase::database(_connection, false));
        // WAL: a kill during a write leaves the file as it was before that transaction. FULL: a finished
        // round survives a power cut as well.
        ready = pragma.exec(u"PRAGMA journal_mode=WAL"_s) && pragma.exec(u"PRAGMA synchronous=FULL"_s) &&
                pragma.exec(u"PRAGMA foreign_keys=ON"_s);
        if (!ready)
            fail(pragma.lastError().text());
    }
    if (!ready || !migrate()) {
        closeConnection();
        return Opened::Failed;
    }
    if (replaced)
        return Opened::ReplacedDamaged;
    return existed ? Opened::Existing : Opened::Created;
}

int ClassroomStore::schemaVersion() const
{
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Each step runs in its own transaction together with the new version number. A step that fails or
// is cut short leaves the file at the version before it, and the next open() starts again from
// there.
bool ClassroomStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(_connection, false);
    const int version = schemaVersion();
    if (version < 0)
        return fail(u"the schema version cannot be read"_s);
    if (version > kSchemaVersion)
        return fail(u"the store was written by a newer version (schema %1)"_s.arg(version));
    // With version 0 and kSchemaVersion 1 the loop runs at(0) and stores 1; with version 1 it does
    // not run.
    for (int step = version; step < kSchemaVersion; ++step) {
        if (!db.transaction())
            return fail(db.lastError().text());
        QSqlQuery query(db);
        for (const QString &statement : migrations().at(step)) {
            if (!query.exec(statement)) {
                const QString reason = query.lastError().text();
                db.rollback();
                return fail(reason);
            }
        }
        if (!query.exec(u"PRAGMA user_version=%1"_s.arg(step + 1)) || !db.commit()) {
            // Either exec() or commit() may have failed, so both texts are joined. They are read
            // before rollback(), which can set an error of its own on db.
            const QString reason = query.lastError().text() + db.lastError().text();
            db.rollback();
            return fail(reason);
        }
    }
    return true;
}

// A blank name or a closed store gives nullopt without touching _lastError. The schema does not
// make names unique, so adding the same name twice makes two classes.
std::optional<qint64> ClassroomStore::addClass(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !isOpen())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"INSERT INTO classes (name) VALUES (?)"_s);
    query.addBindValue(trimmed);
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

// SQLite counts the rows the WHERE clause matched, changed or not: giving a class the name it
// already has returns true, while an unknown id returns false with no reason recorded.
bool ClassroomStore::renameClass(qint64 id, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"UPDATE classes SET name = ? WHERE id = ?"_s);
    query.addBindValue(trimmed);
    query.addBindValue(id);
    if (!query.exec())
        return fail(query.lastError().text());
    return query.numRowsAffected() == 1;
}

QList<ClassRecord> ClassroomStore::classes() const
{
    QList<ClassRecord> out;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    if (!isOpen() || !query.exec(u"SELECT id, name FROM classes ORDER BY id"_s))
        return out;
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString()});
    return out;
}

std::optional<qint64> ClassroomStore::addPupil(const QString &name, const QString &picture, qint64 classId)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || picture.isEmpty() || !isOpen())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"INSERT INTO pupils (name, picture, class_id) VALUES (?, ?, ?)"_s);
    query.addBindValue(trimmed);
    query.addBindValue(picture);
    query.addBindValue(classId);
    if (!query.exec()) {
        fail(query.lastError().text()); // an unknown class too (foreign key)
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

bool ClassroomStore::updatePupil(const PupilRecord &pupil)
{
    const QString trimmed = pupil.name.trimmed();
    if (trimmed.isEmpty() || pupil.picture.isEmpty() || !isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"UPDATE pupils SET name = ?, picture = ?, class_id = ? WHERE id = ?"_s);
    query.addBindValue(trimmed);
    query.addBindValue(pupil.picture);
    query.addBindValue(pupil.classId);
    query.addBindValue(pupil.id);
    if (!query.exec())
        return fail(query.lastError().text());
    return query.numRowsAffected() == 1;
}

bool ClassroomStore::removePupil(qint64 id)
{
    if (!isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"UPDATE pupils SET removed = 1 WHERE id = ?"_s);
    query.addBindValue(id);
    if (!query.exec())
        return fail(query.lastError().text());
    return query.numRowsAffected() == 1;
}

bool ClassroomStore::deleteRemovedPupil(qint64 id)
{
    const std::optional<PupilRecord> found = pupil(id);
    if (!found || !found->removed)
        return false;
    QSqlDatabase db = QSqlDatabase::database(_connection, false);
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    // Rounds go first because rounds.pupil_id refers to the pupil without a cascade, and the other
    // order would break the foreign key. The answers need no statement, as they are declared ON
    // DELETE CASCADE.
    bool ok = query.prepare(u"DELETE FROM rounds WHERE pupil_id = ?"_s);
    query.addBindValue(id);
    ok = ok && query.exec() && query.prepare(u"DELETE FROM pupils WHERE id = ?"_s);
    query.addBindValue(id);
    ok = ok && query.exec() && db.commit();
    if (!ok) {
        const QString reason = query.lastError().text() + db.lastError().text();
        db.rollback();
        return fail(reason);
    }
    // Done after the commit, so a rolled-back deletion keeps the rounds in memory. Left in _kept,
    // a round of a deleted pupil would fail its foreign key, and writeKeptRounds(), which stops at
    // the first failure, would not get to those behind it.
    _kept.removeIf([id](const RoundRecord &round) { return round.pupilId == id; });
    return true;
}

// Finds removed pupils as well: deleteRemovedPupil() needs the flag, and writeRound() therefore
// still accepts their rounds. nullopt covers an unknown id, a closed store and a failed query.
std::optional<PupilRecord> ClassroomStore::pupil(qint64 id) const
{
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"SELECT id, name, picture, class_id, removed FROM pupils WHERE id = ?"_s);
    query.addBindValue(id);
    if (!isOpen() || !query.exec() || !query.next())
        return std::nullopt;
    return PupilRecord{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toLongLong(), query.value(4).toBool()};
}

QList<PupilRecord> ClassroomStore::pupils(qint64 classId, bool withRemoved) const
{
    QList<PupilRecord> out;
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    query.prepare(u"SELECT id, name, picture, class_id, removed FROM pupils "
                  "WHERE (? = 0 OR class_id = ?) AND (? OR removed = 0) ORDER BY id"_s);
    // Placeholders are filled by position, so classId is bound twice. For classId 0 the first test
    // is 0 = 0 and lets each class through; for 3 it is false and class_id = 3 decides. A third
    // value of 1 switches the removed test off.
    query.addBindValue(classId);
    query.addBindValue(classId);
    query.addBindValue(withRemoved ? 1 : 0);
    if (!isOpen() || !query.exec())
        return out;
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                    query.value(3).toLongLong(), query.value(4).toBool()});
    return out;
}

bool ClassroomStore::writeOne(const RoundRecord &round)
{
    QSqlDatabase db = QSqlDatabase::database(_connection, false);
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    bool ok =
        query.prepare(u"INSERT INTO rounds (pupil_id, activity_id, level, score, questions, started_ms, "
                      "ended_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
    query.addBindValue(round.pupilId);
    query.addBindValue(round.activityId.trimmed());
    query.addBindValue(round.level);
    query.addBindValue(round.score);
    query.addBindValue(round.questions);
    query.addBindValue(msOf(round.started));
    query.addBindValue(msOf(round.ended));
    ok = ok && query.exec();
    const qint64 roundId = ok ? query.lastInsertId().toLongLong() : 0;
    ok = ok &&
         query.prepare(u"INSERT INTO answers (round_id, position, question, first_answer, right, millis) "
                       "VALUES (?, ?, ?, ?, ?, ?)"_s);
    // The statement is prepared once; after each exec() addBindValue() starts again at the first
    // placeholder. position is the index in the list, from 0, and rounds() sorts by it.
    for (qsizetype i = 0; ok && i < round.answers.size(); ++i) {
        const QuestionRecord &answer = round.answers.at(i);
        query.addBindValue(roundId);
        query.addBindValue(int(i));
        query.addBindValue(answer.text);
        query.addBindValue(answer.firstAnswer);
        query.addBindValue(answer.right ? 1 : 0);
        query.addBindValue(answer.millis);
        ok = query.exec();
    }
    if (ok && db.commit())
        return true;
    const QString reason = query.lastError().text() + db.lastError().text();
    db.rollback();
    return fail(reason);
}

// The round joins the queue before the write is tried, so older rounds go in first and a failure
// needs no further step to keep it. With two rounds already kept the new one is third; if the
// first gets in and the second fails, the result is Kept and two remain.
ClassroomStore::Written ClassroomStore::writeRound(const RoundRecord &round)
{
    if (!round.isValid())
        return Written::Refused;
    // A pupil the store knows (a store that cannot be read now keeps the round for later).
    if (isOpen() && !pupil(round.pupilId))
        return Written::Refused;
    _kept.append(round);
    return writeKeptRounds() ? Written::Written : Written::Kept;
}

bool ClassroomStore::writeKeptRounds()
{
    if (_kept.isEmpty())
        return true;
    // A closed store gets one attempt to open here, so rounds kept while the file was out of reach
    // can still go in.
    if (!isOpen() && open() == Opened::Failed)
        return false;
    while (!_kept.isEmpty()) {
        // A round leaves the queue after its commit. On a failure it stays at the front with the
        // rest behind it, and the next call goes on from there.
        if (!writeOne(_kept.first()))
            return false;
        _kept.removeFirst();
    }
    _lastError.clear();
    return true;
}

// Reads the rounds first and their answers second, then joins them in memory, so a round without
// answers still appears. Rounds waiting in _kept are not included.
QList<RoundRecord> ClassroomStore::rounds(qint64 pupilId) const
{
    QList<RoundRecord> out;
    QSqlDatabase db = QSqlDatabase::database(_connection, false);
    QSqlQuery query(db);
    query.prepare(
        u"SELECT id, pupil_id, activity_id, level, score, questions, started_ms, ended_ms FROM rounds "
        "WHERE pupil_id = ? ORDER BY ended_ms, id"_s);
    query.addBindValue(pupilId);
    if (!isOpen() || !query.exec())
        return out;
    QHash<qint64, qsizetype> byId;
    while (query.next()) {
        RoundRecord round;
        round.id = query.value(0).toLongLong();
        round.pupilId = query.value(1).toLongLong();
        round.activityId = query.value(2).toString();
        round.level = query.value(3).toInt();
        round.score = query.value(4).toInt();
        round.questions = query.value(5).toInt();
        round.started = QDateTime::fromMSecsSinceEpoch(query.value(6).toLongLong(), Qt::UTC);
        round.ended = QDateTime::fromMSecsSinceEpoch(query.value(7).toLongLong(), Qt::UTC);
        byId.insert(round.id, out.size());
        out.append(round);
    }
    QSqlQuery answers(db);
    answers.prepare(
        u"SELECT a.round_id, a.question, a.first_answer, a.right, a.millis FROM answers a "
        "JOIN rounds r ON r.id = a.round_id WHERE r.pupil_id = ? ORDER BY a.round_id, a.position"_s);
    answers.addBindValue(pupilId);
    if (answers.exec()) {
        while (answers.next()) {
            // An id missing here can come from a round that another connection wrote between the
            // two queries; its answers are passed over.
            const auto at = byId.constFind(answers.value(0).toLongLong());
            if (at != byId.constEnd())
                out[*at].answers.append({answers.value(1).toString(), answers.value(2).toString(),
                                         answers.value(3).toBool(), answers.value(4).toLongLong()});
        }
    }
    return out;
}

// Counts removed pupils' rounds too, but not those in _kept. 0 also stands for a closed store or a
// failed query.
qint64 ClassroomStore::roundCount() const
{
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    if (!isOpen() || !query.exec(u"SELECT COUNT(*) FROM rounds"_s) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

// Class, pupil, rounds and the marker in meta are written in one transaction. The marker makes
// later calls return early, and a failed import leaves none behind, so it can be tried again.
bool ClassroomStore::importSingleUserProgress(const QHash<QString, ActivityProgress> &progress,
                                              const QString &noName)
{
    if (!isOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(_connection, false);
    QSqlQuery query(db);
    if (query.exec(u"SELECT value FROM meta WHERE key = 'imported_activity_progress'"_s) && query.next())
        return true;
    if (!db.transaction())
        return fail(db.lastError().text());
    bool ok = true;
    qint64 pupilId = 0;
    // With no progress there are no rounds that need a pupil, so the marker alone is written.
    if (!progress.isEmpty()) {
        ok = query.prepare(u"INSERT INTO classes (name) VALUES (?)"_s);
        query.addBindValue(noName);
        ok = ok && query.exec();
        const qint64 classId = ok ? query.lastInsertId().toLongLong() : 0;
        ok = ok &&
             query.prepare(u"INSERT INTO pupils (name, picture, class_id) VALUES (?, 'tanpa_nama', ?)"_s);
        query.addBindValue(noName);
        query.addBindValue(classId);
        ok = ok && query.exec();
        pupilId = ok ? query.lastInsertId().toLongLong() : 0;
    }
    // In the order of the activities' ids, so that the rounds of one day keep a fixed order.
    QStringList ids = progress.keys();
    ids.sort();
    for (const QString &id : std::as_const(ids)) {
        const ActivityProgress &best = progress.value(id);
        if (!ok)
            break;
        // A day becomes its midnight in UTC: 2 January 1970 gives 86400000. The value serves as
        // both start and end, so an imported round lasts 0 ms.
        const qint64 when =
            best.lastPlayed.isValid() ? best.lastPlayed.startOfDay(Qt::UTC).toMSecsSinceEpoch() : 0;
        ok = query.prepare(u"INSERT INTO rounds (pupil_id, activity_id, level, score, questions, started_ms, "
                           "ended_ms) VALUES (?, ?, 1, ?, ?, ?, ?)"_s);
        query.addBindValue(pupilId);
        query.addBindValue(id);
        query.addBindValue(best.score);
        query.addBindValue(best.questions);
        query.addBindValue(when);
        query.addBindValue(when);
        ok = ok && query.exec();
    }
    ok = ok && query.exec(u"INSERT INTO meta (key, value) VALUES ('imported_activity_progress', '1')"_s);
    if (ok && db.commit())
        return true;
    const QString reason = query.lastError().text() + db.lastError().text();
    db.rollback();
    return fail(reason);
}

// The slower counterpart of the check in open(): integrity_check also compares indexes with their
// tables, which quick_check leaves out.
bool ClassroomStore::checkIntegrity() const
{
    QSqlQuery query(QSqlDatabase::database(_connection, false));
    return isOpen() && query.exec(u"PRAGMA integrity_check"_s) && query.next() &&
           query.value(0).toString() == u"ok"_s;
}

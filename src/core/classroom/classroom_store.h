#pragma once

#include "library/progress_store.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// A class of pupils sharing the machine, and every round each of them finished, kept in one SQLite
// file (progress.sqlite in the data folder) in WAL mode. Each round is written in one transaction, so a
// kill or a full disk loses at most the round being written; a round that could not be written stays in
// memory and goes in with the next write that succeeds. A file that SQLite cannot read as a database,
// or whose check finds damage, is set aside ("<file>.damaged-<time>") and an empty store takes its place.
// Not thread-safe: one thread owns it.

struct ClassRecord {
    qint64 id = 0;
    QString name;

    friend bool operator==(const ClassRecord &, const ClassRecord &) = default;
};

struct PupilRecord {
    qint64 id = 0;
    QString name;
    QString picture; // the name of one of the app's own pictures ("kucing", "apel", ...)
    qint64 classId = 0;
    // Removed pupils are no longer offered, but their rounds stay until they are deleted too.
    bool removed = false;

    friend bool operator==(const PupilRecord &, const PupilRecord &) = default;
};

// One question of a round as the pupil met it: its text, the first answer given, whether that was right,
// and the time to that answer.
struct QuestionRecord {
    QString text;
    QString firstAnswer;
    bool right = false;
    qint64 millis = 0;

    friend bool operator==(const QuestionRecord &, const QuestionRecord &) = default;
};

struct RoundRecord {
    qint64 id = 0; // given by the store
    qint64 pupilId = 0;
    QString activityId;
    int level = 1; // 0 easy, 1 medium, 2 hard
    int score = 0;
    int questions = 0;
    QDateTime started;
    QDateTime ended;
    QList<QuestionRecord> answers;

    // A round a page can really have played: an id, a level of 0..2, 1..kMaxQuestions questions, a score
    // within them, at most one answer per question, and an end not before its start.
    bool isValid() const;

    friend bool operator==(const RoundRecord &, const RoundRecord &) = default;
};

class ClassroomStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char16_t *kFileName = u"progress.sqlite";

    enum class Opened {
        Existing,        // an existing store, brought up to the current schema
        Created,         // none was there: a new, empty one
        ReplacedDamaged, // the file was damaged: set aside (damagedCopy()), and a new one made
        Failed,          // no store could be opened or made here (lastError() says why)
    };
    enum class Written {
        Written, // the round and every round kept in memory before it are in the file
        Kept,    // it could not be written: kept in memory, written with the next write that succeeds
        Refused, // no round (see RoundRecord::isValid) or an unknown pupil: nothing kept
    };

    explicit ClassroomStore(QString path);
    ~ClassroomStore();
    ClassroomStore(const ClassroomStore &) = delete;
    ClassroomStore &operator=(const ClassroomStore &) = delete;

    Opened open();
    bool isOpen() const;
    const QString &path() const { return _path; }
    // Where the damaged file went, after an open that replaced it.
    const QString &damagedCopy() const { return _damagedCopy; }
    // The database's reason for the last failure; empty after a success.
    const QString &lastError() const { return _lastError; }
    int schemaVersion() const;

    std::optional<qint64> addClass(const QString &name);
    bool renameClass(qint64 id, const QString &name);
    QList<ClassRecord> classes() const;

    // name is trimmed and may not be empty; classId must name a class.
    std::optional<qint64> addPupil(const QString &name, const QString &picture, qint64 classId);
    bool updatePupil(const PupilRecord &pupil);
    // Takes the pupil out of the class's list; the rounds stay.
    bool removePupil(qint64 id);
    // Deletes a removed pupil's rounds and the pupil with them; false for a pupil still in a class.
    bool deleteRemovedPupil(qint64 id);
    std::optional<PupilRecord> pupil(qint64 id) const;
    // The class's pupils in the order they were added; classId 0 for every class.
    QList<PupilRecord> pupils(qint64 classId = 0, bool withRemoved = false) const;

    Written writeRound(const RoundRecord &round);
    // Writes the rounds kept in memory; true when none is left.
    bool writeKeptRounds();
    qsizetype keptRounds() const { return _kept.size(); }
    // The pupil's rounds with their questions, oldest first.
    QList<RoundRecord> rounds(qint64 pupilId) const;
    qint64 roundCount() const;

    // The single-user progress kept before classes existed, as one round per activity of the pupil
    // named noName (made, in a class of the same name, when there is none), on the day it was last
    // played. Done once per store; later calls change nothing and return true.
    bool importSingleUserProgress(const QHash<QString, ActivityProgress> &progress, const QString &noName);

    // "PRAGMA integrity_check" says "ok".
    bool checkIntegrity() const;
    // The Qt SQL connection of the open store, for the report's queries (read only).
    const QString &connectionName() const { return _connection; }

private:
    bool openConnection();
    void closeConnection();
    bool damaged();
    bool migrate();
    bool writeOne(const RoundRecord &round);
    bool fail(const QString &reason) const;

    QString _path;
    QString _connection;
    QString _damagedCopy;
    mutable QString _lastError;
    QList<RoundRecord> _kept;
};

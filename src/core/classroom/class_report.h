#pragma once

#include "classroom_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The teacher's report of a class over a list of activities (a collection or a phase): for every pupil
// and activity, the rounds played, the best stars, the share of questions right at the first answer and
// when it was last played.
struct ReportCell {
    int rounds = 0;
    int bestStars = 0;    // 0 to 3, as the activities' summary gives them
    qint64 score = 0;     // questions right at the first answer, over all rounds
    qint64 questions = 0; // questions asked, over all rounds
    QDateTime lastPlayed; // invalid when never played

    double firstRightShare() const { return questions > 0 ? double(score) / double(questions) : 0; }
    friend bool operator==(const ReportCell &, const ReportCell &) = default;
};

struct ReportRow {
    PupilRecord pupil;
    QList<ReportCell> cells; // one per activity of the report, in its order
};

struct ClassReport {
    QStringList activityIds;
    QList<ReportRow> rows;

    enum class Column { Name, Stars, Rounds, FirstRight, LastPlayed };
    // Sorts the rows by the pupils' names or by one activity's column; ties keep the name order.
    void sort(Column column, qsizetype activity, Qt::SortOrder order);

    // The class's pupils (not removed ones), each with a cell for every activity.
    static ClassReport of(const ClassroomStore &store, qint64 classId, const QStringList &activityIds);
};

// A question a pupil answered wrong at first, with that answer (the pupil's page of the report).
struct MissedQuestion {
    QString activityId;
    QDateTime when;
    QString question;
    QString answer;
};
// The pupil's wrong first answers, newest first.
QList<MissedQuestion> missedQuestions(const ClassroomStore &store, qint64 pupilId);

// A question of one activity and how many of the class's pupils answered it wrong at first.
struct HardQuestion {
    QString question;
    int pupilsWrong = 0;
    int pupilsAsked = 0;
};
// The activity's questions most pupils of the class got wrong, most first (at most limit).
QList<HardQuestion> hardestQuestions(const ClassroomStore &store, qint64 classId, const QString &activityId,
                                     int limit = 20);

// Rows of cells as CSV that a spreadsheet opens with every name intact: UTF-8 with a byte-order mark,
// CRLF line ends, a cell quoted when it holds a comma, a semicolon (the list separator of spreadsheets in
// Indonesian), a quote, a line break or leading/trailing space (quotes doubled).
QByteArray csvOf(const QList<QStringList> &rows);

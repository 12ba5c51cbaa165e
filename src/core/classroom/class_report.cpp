/*
 * Reads a class's stored rounds and answers through the classroom store's database connection and
 * turns them into a table of pupils by activities, lists of wrongly answered questions, and CSV
 * text. The table is built from the pupil list first and then filled from one grouped query, so it
 * is complete before any round is read. Sorting works on that table in memory and needs no
 * database. When a query fails, the functions return what they have so far: empty cells or an
 * empty list.
 */
#include "class_report.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The false argument keeps Qt from opening a closed connection here; a query on it then fails in
// exec, which each caller checks.
QSqlDatabase databaseOf(const ClassroomStore &store)
{
    return QSqlDatabase::database(store.connectionName(), false);
}

// The stars of a round as the activities' summary gives them (90 %, 60 % and 30 % of the questions),
// in whole numbers so that the database and ActivityProgress::stars agree exactly.
const QString kStars =
    u"CASE WHEN score * 10 >= questions * 9 THEN 3 WHEN score * 10 >= questions * 6 THEN 2 "
    "WHEN score * 10 >= questions * 3 THEN 1 ELSE 0 END"_s;

} // namespace

// Pupils without rounds keep their default cells, so every row has exactly one cell per activity
// and sort can index any row by column.
ClassReport ClassReport::of(const ClassroomStore &store, qint64 classId, const QStringList &activityIds)
{
    ClassReport report;
    report.activityIds = activityIds;
    // Holds row indices rather than pointers, because appending to rows may move its elements.
    QHash<qint64, qsizetype> rowOf;
    for (const PupilRecord &pupil : store.pupils(classId)) {
        rowOf.insert(pupil.id, report.rows.size());
        report.rows.append({pupil, QList<ReportCell>(activityIds.size())});
    }
    if (report.rows.isEmpty() || activityIds.isEmpty())
        return report;
    QHash<QString, qsizetype> columnOf;
    for (qsizetype i = 0; i < activityIds.size(); ++i)
        columnOf.insert(activityIds.at(i), i);

    QSqlQuery query(databaseOf(store));
    // Rows are read once from first to last, so Qt need not cache them; this must be set before
    // the query is executed.
    query.setForwardOnly(true);
    // One pass over the class's rounds; the activities are picked here rather than in SQL, which keeps
    // the statement the same for a list of any length.
    query.prepare(u"SELECT r.pupil_id, r.activity_id, COUNT(*), MAX(%1), SUM(r.score), SUM(r.questions), "
                  "MAX(r.ended_ms) FROM rounds r JOIN pupils p ON p.id = r.pupil_id "
                  "WHERE p.class_id = ? AND p.removed = 0 GROUP BY r.pupil_id, r.activity_id"_s.arg(kStars));
    query.addBindValue(classId);
    if (!query.exec())
        return report;
    while (query.next()) {
        const auto row = rowOf.constFind(query.value(0).toLongLong());
        const auto column = columnOf.constFind(query.value(1).toString());
        // Drops rounds of activities outside the requested list.
        if (row == rowOf.constEnd() || column == columnOf.constEnd())
            continue;
        ReportCell &cell = report.rows[*row].cells[*column];
        cell.rounds = query.value(2).toInt();
        // The best single round, not derived from the totals: rounds of 9/10 and 1/10 give 3
        // stars, while score and questions sum to 10 of 20.
        cell.bestStars = query.value(3).toInt();
        cell.score = query.value(4).toLongLong();
        cell.questions = query.value(5).toLongLong();
        cell.lastPlayed = QDateTime::fromMSecsSinceEpoch(query.value(6).toLongLong(), Qt::UTC);
    }
    return report;
}

// Sorts by name first, then stably by the chosen column, which is what leaves equal rows in name
// order. An activity index out of range leaves the rows sorted by name, ascending.
void ClassReport::sort(Column column, qsizetype activity, Qt::SortOrder order)
{
    const auto name = [](const ReportRow &a, const ReportRow &b) {
        const int byName = QString::localeAwareCompare(a.pupil.name, b.pupil.name);
        // The id settles equal names, so the order is total and reversing it gives the exact
        // descending order.
        return byName != 0 ? byName < 0 : a.pupil.id < b.pupil.id;
    };
    std::stable_sort(rows.begin(), rows.end(), name);
    if (column == Column::Name) {
        if (order == Qt::DescendingOrder)
            std::reverse(rows.begin(), rows.end());
        return;
    }
    if (activity < 0 || activity >= activityIds.size())
        return;
    const auto key = [column, activity](const ReportRow &row) -> double {
        const ReportCell &cell = row.cells.at(activity);
        switch (column) {
        case Column::Stars:
            return cell.bestStars;
        case Column::Rounds:
            return cell.rounds;
        case Column::FirstRight:
            // The -1 puts pupils who were asked nothing below those with a true share of 0, which
            // firstRightShare alone would not tell apart.
            return cell.questions > 0 ? cell.firstRightShare() : -1;
        case Column::LastPlayed:
            return cell.lastPlayed.isValid() ? double(cell.lastPlayed.toMSecsSinceEpoch()) : -1;
        case Column::Name:
            break;
        }
        return 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ReportRow &a, const ReportRow &b) {
        // Descending swaps the comparison instead of reversing the rows, so ties stay in ascending
        // name order both ways.
        return order == Qt::AscendingOrder ? key(a) < key(b) : key(a) > key(b);
    });
}

QList<MissedQuestion> missedQuestions(const ClassroomStore &store, qint64 pupilId)
{
    QList<MissedQuestion> out;
    QSqlQuery query(databaseOf(store));
    query.setForwardOnly(true);
    // The round id separates rounds that ended in the same millisecond, so their answers don't
    // interleave; within a round, questions follow their position.
    query.prepare(u"SELECT r.activity_id, r.ended_ms, a.question, a.first_answer FROM answers a "
                  "JOIN rounds r ON r.id = a.round_id WHERE r.pupil_id = ? AND a.right = 0 "
                  "ORDER BY r.ended_ms DESC, r.id DESC, a.position"_s);
    query.addBindValue(pupilId);
    if (!query.exec())
        return out;
    while (query.next())
        out.append({query.value(0).toString(),
                    QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC),
                    query.value(2).toString(), query.value(3).toString()});
    return out;
}

QList<HardQuestion> hardestQuestions(const ClassroomStore &store, qint64 classId, const QString &activityId,
                                     int limit)
{
    QList<HardQuestion> out;
    QSqlQuery query(databaseOf(store));
    query.setForwardOnly(true);
    // A pupil counts once per question: wrong when any of their first answers to it was wrong.
    query.prepare(u"SELECT question, SUM(wrong), COUNT(*) FROM ("
                  " SELECT a.question AS question, r.pupil_id, MAX(a.right = 0) AS wrong FROM answers a"
                  " JOIN rounds r ON r.id = a.round_id JOIN pupils p ON p.id = r.pupil_id"
                  " WHERE p.class_id = ? AND p.removed = 0 AND r.activity_id = ?"
                  " GROUP BY a.question, r.pupil_id)"
                  " GROUP BY question HAVING SUM(wrong) > 0 ORDER BY SUM(wrong) DESC, question LIMIT ?"_s);
    query.addBindValue(classId);
    query.addBindValue(activityId);
    query.addBindValue(limit);
    if (!query.exec())
        return out;
    while (query.next())
        out.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return out;
}

QByteArray csvOf(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row) {
            const bool quote = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
                               cell.contains(u'\r') || cell.contains(u';') ||
                               (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
            // Doubling happens before the outer quotes are added: a"b becomes "a""b".
            cells.append(quote ? u'"' + QString(cell).replace(u"\""_s, u"\"\""_s) + u'"' : cell);
        }
        text += cells.join(u',') + u"\r\n"_s;
    }
    // The mark is written even for no rows, and it goes before the encoded text as raw bytes.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

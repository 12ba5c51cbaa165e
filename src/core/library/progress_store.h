#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// What a pupil reached in one activity: the best round (score of questions) and the day it was last
// played. Kept under the preference "activity_progress" as texts "<id>=<score>/<questions>@<yyyy-MM-dd>",
// one per activity, the most recently played last.
struct ActivityProgress {
    int score = 0;
    int questions = 0;
    QDate lastPlayed;

    double share() const { return questions > 0 ? double(score) / questions : 0; }
    // 0 to 3, as the activities' own summary gives them: 90 %, 60 % and 30 % of the questions.
    int stars() const;

    friend bool operator==(const ActivityProgress &, const ActivityProgress &) = default;
};

// The question level a pupil last reached in one activity (0 easy, 1 medium, 2 hard), and whether a
// teacher fixed it there. Kept under the preference "activity_level" as texts "<id>=<level>", with a
// "!" after the level when it is fixed; readers of the progress alone never see it.
struct ActivityLevel {
    int level = 1;
    bool fixed = false;

    friend bool operator==(const ActivityLevel &, const ActivityLevel &) = default;
};

class ProgressStore {
public:
    ProgressStore() = delete;

    // The most questions a round may report; larger reports are refused.
    static constexpr int kMaxQuestions = 1000;
    // Activities kept; the least recently played go first.
    static constexpr qsizetype kMaxActivities = 5000;

    // One stored text, or nullopt for one of another form.
    static std::optional<std::pair<QString, ActivityProgress>> parse(const QString &entry);
    static QString format(const QString &id, const ActivityProgress &progress);

    // Every activity's progress; entries of another form are skipped.
    static QHash<QString, ActivityProgress> load();
    // Records a finished round of id on day: the best round stays (by share, then by questions), the day
    // is the latest. False for a report that is not a round (questions outside 1..kMaxQuestions, a
    // score outside 0..questions, an empty id). StoreWriteError when it could not be saved.
    static bool recordRound(const QString &id, int score, int questions, const QDate &day);
    // Forgets all progress, levels too. StoreWriteError when it could not be saved.
    static void clear();

    // The level kept for id; nullopt when none (or one of another form) is kept.
    static std::optional<ActivityLevel> level(const QString &id);
    // Keeps id's level; false for a level outside 0..2 or an empty id. StoreWriteError when it could not
    // be saved.
    static bool recordLevel(const QString &id, const ActivityLevel &level);
    static std::optional<std::pair<QString, ActivityLevel>> parseLevel(const QString &entry);
    static QString formatLevel(const QString &id, const ActivityLevel &level);
};

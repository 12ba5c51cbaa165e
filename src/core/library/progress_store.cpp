#include "progress_store.h"

#include "library_store.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProgressKey = u"activity_progress"_s;
const QString kLevelKey = u"activity_level"_s;

} // namespace

int ActivityProgress::stars() const
{
    const double value = share();
    return value >= 0.9 ? 3 : value >= 0.6 ? 2 : value >= 0.3 ? 1 : 0;
}

std::optional<std::pair<QString, ActivityProgress>> ProgressStore::parse(const QString &entry)
{
    const qsizetype equals = entry.lastIndexOf(u'=');
    const qsizetype slash = entry.lastIndexOf(u'/');
    const qsizetype at = entry.lastIndexOf(u'@');
    if (equals <= 0 || slash < equals || at < slash)
        return std::nullopt;
    bool scoreOk = false;
    bool questionsOk = false;
    ActivityProgress progress;
    progress.score = entry.sliced(equals + 1, slash - equals - 1).toInt(&scoreOk);
    progress.questions = entry.sliced(slash + 1, at - slash - 1).toInt(&questionsOk);
    progress.lastPlayed = QDate::fromString(entry.sliced(at + 1), Qt::ISODate);
    if (!scoreOk || !questionsOk || progress.questions < 1 || progress.questions > kMaxQuestions ||
        progress.score < 0 || progress.score > progress.questions || !progress.lastPlayed.isValid())
        return std::nullopt;
    return std::pair{entry.first(equals), progress};
}

QString ProgressStore::format(const QString &id, const ActivityProgress &progress)
{
    // One arg() call: chained ones would read a "%1" inside the id as a place for the next number.
    return u"%1=%2/%3@%4"_s.arg(id, QString::number(progress.score), QString::number(progress.questions),
                                  progress.lastPlayed.toString(Qt::ISODate));
}

QHash<QString, ActivityProgress> ProgressStore::load()
{
    QHash<QString, ActivityProgress> all;
    for (const QString &entry : LibraryStore::readListOrReport(kProgressKey)) {
        if (const auto parsed = parse(entry))
            all.insert(parsed->first, parsed->second);
    }
    return all;
}

bool ProgressStore::recordRound(const QString &id, int score, int questions, const QDate &day)
{
    if (id.isEmpty() || id.contains(u'=') || questions < 1 || questions > kMaxQuestions || score < 0 ||
        score > questions || !day.isValid())
        return false;
    ActivityProgress progress{score, questions, day};
    QStringList entries = LibraryStore::readListOrReport(kProgressKey);
    const QString prefix = id + u'=';
    for (qsizetype i = entries.size(); i-- > 0;) {
        if (!entries.at(i).startsWith(prefix))
            continue;
        if (const auto old = parse(entries.at(i)); old && old->first == id) {
            const ActivityProgress &before = old->second;
            const bool better = progress.share() > before.share() ||
                                (progress.share() == before.share() && progress.questions > before.questions);
            if (!better) {
                progress.score = before.score;
                progress.questions = before.questions;
            }
            progress.lastPlayed = std::max(progress.lastPlayed, before.lastPlayed);
        }
        entries.removeAt(i);
    }
    entries.append(format(id, progress));
    while (entries.size() > kMaxActivities)
        entries.removeFirst();
    LibraryStore::writeList(kProgressKey, entries);
    return true;
}

void ProgressStore::clear()
{
    LibraryStore::writeList(kProgressKey, {});
    LibraryStore::writeList(kLevelKey, {});
}

std::optional<std::pair<QString, ActivityLevel>> ProgressStore::parseLevel(const QString &entry)
{
    const qsizetype equals = entry.lastIndexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    QString value = entry.sliced(equals + 1);
    ActivityLevel level;
    level.fixed = value.endsWith(u'!');
    if (level.fixed)
        value.chop(1);
    bool ok = false;
    level.level = value.toInt(&ok);
    if (!ok || value.size() != 1 || level.level < 0 || level.level > 2)
        return std::nullopt;
    return std::pair{entry.first(equals), level};
}

QString ProgressStore::formatLevel(const QString &id, const ActivityLevel &level)
{
    return id + u'=' + QString::number(level.level) + (level.fixed ? u"!"_s : QString());
}

std::optional<ActivityLevel> ProgressStore::level(const QString &id)
{
    const QStringList entries = LibraryStore::readListOrReport(kLevelKey);
    for (qsizetype i = entries.size(); i-- > 0;) {
        if (const auto parsed = parseLevel(entries.at(i)); parsed && parsed->first == id)
            return parsed->second;
    }
    return std::nullopt;
}

bool ProgressStore::recordLevel(const QString &id, const ActivityLevel &level)
{
    if (id.isEmpty() || id.contains(u'=') || level.level < 0 || level.level > 2)
        return false;
    QStringList entries = LibraryStore::readListOrReport(kLevelKey);
    const QString prefix = id + u'=';
    entries.removeIf([&](const QString &entry) { return entry.startsWith(prefix); });
    entries.append(formatLevel(id, level));
    while (entries.size() > kMaxActivities)
        entries.removeFirst();
    LibraryStore::writeList(kLevelKey, entries);
    return true;
}

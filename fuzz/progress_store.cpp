// The progress kept per activity. Any stored text parses to a real round or to nothing, and a parsed one
// is written back to a text that parses the same. Stored lists of any texts load, and a round recorded
// over them is kept as the best (by share, then by questions), within the store's bounds.

#include "fuzz_support.h"
#include "library/progress_store.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

namespace {

void checkRound(const ActivityProgress &progress)
{
    fuzz::check(progress.questions >= 1 && progress.questions <= ProgressStore::kMaxQuestions,
                "a round with a count of questions out of range");
    fuzz::check(progress.score >= 0 && progress.score <= progress.questions, "a score outside the round");
    fuzz::check(progress.lastPlayed.isValid(), "a round without a valid day");
    fuzz::check(progress.stars() >= 0 && progress.stars() <= 3, "stars out of range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // One stored text.
    if (const auto parsed = ProgressStore::parse(text)) {
        checkRound(parsed->second);
        const auto again = ProgressStore::parse(ProgressStore::format(parsed->first, parsed->second));
        fuzz::check(again && *again == *parsed, "a parsed entry does not survive its own text");
    }

    // The input's lines as the stored list, then one round recorded over it.
    const QString folder = fuzz::emptyScratchFolder(QStringLiteral("progress"));
    Preferences preferences(folder + QStringLiteral("/preferences.json"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    fuzz::check(preferences.setStringList(QStringLiteral("activity_progress"), lines), "cannot store the list");
    Preferences::setShared(&preferences);
    const QHash<QString, ActivityProgress> before = ProgressStore::load();
    for (const ActivityProgress &progress : before)
        checkRound(progress);
    const QString id = lines.first().section(QLatin1Char('='), 0, 0);
    const int score = bytes.isEmpty() ? 0 : uint8_t(bytes.front()) % 12;
    const int questions = 10;
    const QDate day(2026, 7, 1);
    const bool recorded = ProgressStore::recordRound(id, score, questions, day);
    const QHash<QString, ActivityProgress> after = ProgressStore::load();
    fuzz::check(after.size() <= ProgressStore::kMaxActivities, "more activities kept than the bound");
    if (recorded) {
        fuzz::check(after.contains(id), "a recorded round is not kept");
        const ActivityProgress &kept = after.value(id);
        checkRound(kept);
        fuzz::check(kept.share() >= double(score) / questions, "the kept round is worse than the one recorded");
        if (const auto old = before.find(id); old != before.end())
            fuzz::check(kept.share() >= old->share(), "the kept round is worse than the earlier best");
        fuzz::check(kept.lastPlayed >= day, "the day went back");
    } else {
        fuzz::check(id.isEmpty() || id.contains(QLatin1Char('=')) || score > questions,
                    "a real round was refused");
    }
    Preferences::setShared(nullptr);
    return 0;
}

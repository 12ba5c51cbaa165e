#include "tile_actions.h"

#include "catalogue/activity_location.h"
#include "language/translation_helper.h"
#include "library/archive_manager.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString orDash(const QString &value)
{
    return value.isEmpty() ? u"-"_s : value;
}

// An entry that carries a phase's fields, as home and bab entries and tile bookmarks do.
BrowserEntry phaseEntry(BrowserPageType type, const QString &title, const RuzarPhase &phase,
                        std::optional<QString> url = std::nullopt,
                        std::optional<QString> assetPath = std::nullopt)
{
    return BrowserEntry(type, title, std::move(url), std::move(assetPath), phase.code, phase.title,
                        RuzarPhase::_getTranslatedKelas(phase), RuzarPhase::_getTranslatedDescription(phase),
                        qint64(phase.color));
}

} // namespace

const RuzarPhase &tilePhase(const RuzarMateri &entry, const RuzarPhase &activePhase)
{
    const RuzarPhase *own = RuzarPhase::findByCode(entry.phaseLetter);
    return own ? *own : activePhase;
}

QString tilePhaseLine(const RuzarPhase &phase)
{
    return phase.title + u" \u2022 "_s + RuzarPhase::_getTranslatedKelas(phase);
}

BrowserEntry tileFavoriteEntry(const RuzarMateri &entry, const RuzarPhase &tilePhase)
{
    const QString title =
        ActivityLocation::_normalizeText(TranslationHelper::translateContent(entry.displayTitle()));
    return phaseEntry(BrowserPageType::activity, u"Aktivitas : "_s + title, tilePhase,
                      ActivityLocation::_buildActivityUri(entry),
                      ActivityLocation::_buildActivityAssetPath(entry));
}

BrowserEntry homeEntry(const RuzarPhase &activePhase)
{
    return phaseEntry(BrowserPageType::home, u"Home"_s, activePhase);
}

BrowserEntry babEntry(const RuzarPhase &phase)
{
    return phaseEntry(BrowserPageType::bab, u"Bab: "_s + tilePhaseLine(phase), phase);
}

QList<DetailRow> detailRows(const RuzarMateri &entry)
{
    const auto translate = [](const QString &key) { return TranslationHelper::translate(key); };
    const auto content = [](const QString &text) { return TranslationHelper::translateContent(text); };
    return {
        {translate(u"class"_s), orDash(entry.gradeLabel)},
        {translate(u"element"_s), orDash(content(entry.elementName))},
        {translate(u"chapter"_s), QString::number(entry.chapterNo) + u". "_s + content(entry.chapterName)},
        {translate(u"sub_chapter"_s), orDash(content(entry.subChapter))},
        {translate(u"title"_s), orDash(content(entry.activityTitle))},
    };
}

QString goalLine(const RuzarMateri &entry)
{
    if (entry.learningGoal.isEmpty() && entry.outcomeCodes.isEmpty())
        return {};
    const QString codes = entry.outcomeCodes.join(u", "_s);
    QString goal = TranslationHelper::translateContent(entry.learningGoal);
    if (goal.isEmpty())
        goal = codes;
    else if (!codes.isEmpty())
        goal += u" ("_s + codes + u')';
    return TranslationHelper::translate(u"learning_goal"_s).arg(goal);
}

QString toggleArchive(const QString &activityId, const QSet<QString> &archivedIds)
{
    if (archivedIds.contains(activityId)) {
        ArchiveManager::unarchiveItem(activityId);
        return u"Aktivitas dipulihkan ke Beranda."_s;
    }
    ArchiveManager::archiveItem(activityId);
    return u"Aktivitas diarsipkan (disembunyikan)."_s;
}

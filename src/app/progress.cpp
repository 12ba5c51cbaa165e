#include "progress.h"

#include "app_services.h"
#include "language/translation_helper.h"
#include "library/progress_store.h"
#include "platform/errors.h"
#include "store_notice.h"

#include <QDate>
#include <QQmlEngine>

using namespace Qt::Literals::StringLiterals;

Progress::Progress(StoreNotice &notice, QObject *parent) : QObject(parent), _notice(notice) {}

Progress *Progress::create(QQmlEngine *, QJSEngine *)
{
    Progress *progress = &AppServices::progress();
    // Shared by every engine of the process: no engine may delete it.
    QQmlEngine::setObjectOwnership(progress, QQmlEngine::CppOwnership);
    return progress;
}

bool Progress::any() const
{
    try {
        return !ProgressStore::load().isEmpty();
    } catch (const NumbaraError &) {
        return false;
    }
}

bool Progress::recordRound(const QString &id, int score, int questions)
{
    try {
        if (!ProgressStore::recordRound(id, score, questions, QDate::currentDate()))
            return false;
    } catch (const NumbaraError &error) {
        _notice.report(error);
        return false;
    }
    emit changed();
    return true;
}

bool Progress::recordLevel(const QString &id, int level, bool fixed)
{
    try {
        if (!ProgressStore::recordLevel(id, ActivityLevel{level, fixed}))
            return false;
    } catch (const NumbaraError &error) {
        _notice.report(error);
        return false;
    }
    return true;
}

QString Progress::levelText(const QString &id)
{
    std::optional<ActivityLevel> level;
    try {
        level = ProgressStore::level(id);
    } catch (const NumbaraError &) {
        return {};
    }
    if (!level)
        return {};
    return QString::number(level->level) + (level->fixed ? u"!"_s : QString());
}

bool Progress::reset()
{
    try {
        ProgressStore::clear();
    } catch (const NumbaraError &error) {
        _notice.report(error);
        return false;
    }
    emit changed();
    return true;
}

QString Progress::line(const QString &id)
{
    std::optional<ActivityProgress> progress;
    try {
        progress = ProgressStore::load().value(id);
    } catch (const NumbaraError &) {
        return {};
    }
    if (!progress || progress->questions == 0)
        return {};
    QString text = TranslationHelper::translate(u"progress_line"_s);
    // A machine translation that lost a placeholder gives way to the built-in text.
    if (!text.contains(u"%1"_s) || !text.contains(u"%2"_s) || !text.contains(u"%3"_s))
        text = TranslationHelper::_localizedValues().value(u"id"_s).value(u"progress_line"_s);
    const QString day = TranslationHelper::uiLang() == u"en"_s
                            ? progress->lastPlayed.toString(Qt::ISODate)
                            : progress->lastPlayed.toString(u"dd-MM-yyyy"_s);
    return text.arg(progress->score).arg(progress->questions).arg(day);
}

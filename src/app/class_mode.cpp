/*
 * Holds the class mode switch, the open class store and the current pupil, and turns an activity's
 * JSON report into a round for that pupil. The switch lives in the preferences, while the store is
 * opened by store() when first needed. Choosing a pupil and recording a round both go through
 * store(), so both return false while the mode is off. Opening also hands over the single-user
 * progress and settles on a pupil, without whom no round is recorded.
 */
#include "class_mode.h"

#include "app_services.h"
#include "language/translation_helper.h"
#include "library/progress_store.h"
#include "platform/preferences.h"
#include "store_notice.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

using namespace Qt::Literals::StringLiterals;

ClassMode::ClassMode(StoreNotice &notice, QObject *parent) : QObject(parent), _notice(notice) {}

ClassMode::~ClassMode() = default;

ClassMode *ClassMode::create(QQmlEngine *, QJSEngine *)
{
    ClassMode *mode = &AppServices::classMode();
    // The object belongs to the process, not to the engine; without this the engine could delete
    // it on shutdown.
    QQmlEngine::setObjectOwnership(mode, QQmlEngine::CppOwnership);
    return mode;
}

bool ClassMode::on() const
{
    const Preferences *preferences = Preferences::shared();
    return preferences && preferences->getFlag(kKey, false);
}

// The flag is saved before store() is called, because store() returns null while the mode is off.
// If the store then fails to open, the mode stays on and the next store() call tries again.
void ClassMode::setOn(bool value)
{
    Preferences *preferences = Preferences::shared();
    if (value == on() || !preferences)
        return;
    if (!preferences->setBool(kKey, value)) {
        _notice.reportNotSaved();
        emit onChanged(); // the switch shows the kept choice again
        return;
    }
    // Opened at once, so that the progress taken over is the one from before class mode.
    if (value)
        store();
    emit onChanged();
}

ClassroomStore *ClassMode::store()
{
    if (!on())
        return nullptr;
    // An open store is returned as it is, so the import and the choice of a pupil below run only
    // on opening.
    if (_store && _store->isOpen())
        return _store.get();
    const Preferences *preferences = Preferences::shared();
    if (!preferences)
        return nullptr;
    const QString path = QFileInfo(preferences->filePath())
                             .absoluteDir()
                             .filePath(QString::fromUtf16(ClassroomStore::kFileName));
    // The store lies beside the preferences file, so a different preferences file brings a new
    // store object.
    if (!_store || _store->path() != path)
        _store = std::make_unique<ClassroomStore>(path);
    const ClassroomStore::Opened opened = _store->open();
    if (opened == ClassroomStore::Opened::Failed) {
        qWarning("Class store not opened: %s", qPrintable(_store->lastError()));
        return nullptr;
    }
    if (opened == ClassroomStore::Opened::ReplacedDamaged)
        emit notice(TranslationHelper::translate(u"class_store_damaged"_s));
    const QString noName = TranslationHelper::translate(u"no_name_pupil"_s);
    QHash<QString, ActivityProgress> earlier;
    _notice.attempt("Reading the progress", [&] { earlier = ProgressStore::load(); });
    _store->importSingleUserProgress(earlier, noName);
    // A pupil chosen earlier stays current across a reopening if the store still knows the id.
    if (!_store->pupil(_pupil.id)) {
        // Rounds go to the first pupil named "Tanpa nama" until one is chosen; made when there is none.
        _pupil = {};
        for (const PupilRecord &pupil : _store->pupils()) {
            // The name depends on the interface language; the picture key does not, so it finds
            // the pupil after a language change too.
            if (pupil.name == noName || pupil.picture == u"tanpa_nama"_s) {
                _pupil = pupil;
                break;
            }
        }
        if (!_pupil.id) {
            std::optional<qint64> klass;
            for (const ClassRecord &c : _store->classes()) {
                if (c.name == noName)
                    klass = c.id;
            }
            if (!klass)
                klass = _store->addClass(noName);
            // If no class could be added, the pupil's id stays 0 and recordRound() refuses rounds.
            if (klass) {
                if (const std::optional<qint64> id = _store->addPupil(noName, u"tanpa_nama"_s, *klass))
                    _pupil = *_store->pupil(*id);
            }
        }
        emit pupilChanged();
    }
    return _store.get();
}

bool ClassMode::choosePupil(qint64 id)
{
    ClassroomStore *open = store();
    if (!open)
        return false;
    // A removed pupil can still be found by id, so the flag is checked as well.
    const std::optional<PupilRecord> pupil = open->pupil(id);
    if (!pupil || pupil->removed)
        return false;
    _pupil = *pupil;
    emit pupilChanged();
    return true;
}

std::optional<RoundRecord> ClassMode::roundFromReport(const QString &reportJson, const QString &activityId,
                                                      qint64 pupilId)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reportJson.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject report = document.object();
    // Accepts whole, non-negative numbers only: 12 gives 12, while 3.5, -2, null and "12" give
    // nothing. A missing field gives the fallback unchecked, so a missing level becomes 1 and a
    // missing score -1.
    const auto whole = [](const QJsonValue &value, qint64 fallback) -> std::optional<qint64> {
        if (value.isUndefined())
            return fallback;
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number != double(qint64(number)) || number > 9.0e15)
            return std::nullopt;
        return qint64(number);
    };
    const std::optional<qint64> score = whole(report.value(u"score"), -1);
    const std::optional<qint64> questions = whole(report.value(u"questions"), -1);
    const std::optional<qint64> level = whole(report.value(u"level"), 1);
    const std::optional<qint64> started = whole(report.value(u"started"), -1);
    const std::optional<qint64> ended = whole(report.value(u"ended"), -1);
    if (!score || !questions || !level || !started || !ended || *questions > ProgressStore::kMaxQuestions)
        return std::nullopt;
    RoundRecord round;
    round.pupilId = pupilId;
    round.activityId = activityId;
    round.level = int(*level);
    round.score = int(*score);
    round.questions = int(*questions);
    round.started = QDateTime::fromMSecsSinceEpoch(*started, Qt::UTC);
    round.ended = QDateTime::fromMSecsSinceEpoch(*ended, Qt::UTC);
    const QJsonValue answers = report.value(u"answers");
    // Missing answers are allowed and leave the list empty; any other non-array rejects the
    // report.
    if (!answers.isUndefined() && !answers.isArray())
        return std::nullopt;
    for (const QJsonValue &value : answers.toArray()) {
        const QJsonObject answer = value.toObject();
        const std::optional<qint64> ms = whole(answer.value(u"ms"), 0);
        // One malformed entry rejects the whole report, so no round is kept with part of its
        // answers. A missing time counts as 0 ms.
        if (!value.isObject() || !ms)
            return std::nullopt;
        round.answers.append({answer.value(u"text").toString().left(kMaxText),
                              answer.value(u"answer").toString().left(kMaxText),
                              answer.value(u"right").toBool(), *ms});
    }
    // Missing times carry the fallback -1 and are turned away here.
    if (*started < 0 || *ended < 0 || !round.isValid())
        return std::nullopt;
    return round;
}

bool ClassMode::recordRound(const QString &activityId, const QString &reportJson)
{
    ClassroomStore *open = store();
    if (!open || !_pupil.id)
        return false;
    const std::optional<RoundRecord> round = roundFromReport(reportJson, activityId, _pupil.id);
    if (!round)
        return false;
    const ClassroomStore::Written written = open->writeRound(*round);
    if (written == ClassroomStore::Written::Kept && !_toldKept) {
        // Said once per run, as a failed save of the settings is; the round waits for the next write.
        _toldKept = true;
        qWarning("Class store: a round waits in memory: %s", qPrintable(open->lastError()));
        _notice.reportNotSaved();
    }
    // A round that only waits in memory also returns false; true means it was written.
    return written == ClassroomStore::Written::Written;
}

// Leaves the mode's flag in the preferences alone, so the next store() call opens the store afresh
// if the mode is on.
void ClassMode::closeForTests()
{
    _store.reset();
    _pupil = {};
    _toldKept = false;
}

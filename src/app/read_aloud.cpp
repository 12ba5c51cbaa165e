/*
 * Reads an activity's question aloud, either when the user asks or when the page offers a text and
 * AutoReading allows it. ReadAloud decides whether and what to read and hands it to the process's
 * current Speaker; QtSpeaker passes it to SpeechWorker, which owns the QTextToSpeech engine on a
 * thread of its own. Answers come back as signals: voicesChanged once the engine is up or has
 * failed, finished when speech ends. The engine starts at the first request, so what was asked for
 * then is kept and carried out from engineChanged.
 */
#include "read_aloud.h"

#include "activity_view.h"
#include "language/spoken_text.h"
#include "language/translation_helper.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// A question and its instruction are a few sentences; a page that offers more is cut there.
constexpr qsizetype kLongestText = 4000;
// How long closing waits for the speech engine's thread, in milliseconds.
constexpr qint64 kLongestStop = 3000;

// The QPointer turns null when the speaker is destroyed, so ReadAloud::stop can see that there is
// none left and ReadAloud::speaker can make another.
QPointer<Speaker> &currentSpeaker()
{
    static QPointer<Speaker> speaker;
    return speaker;
}


} // namespace

QString AutoReading::mode()
{
    const Preferences *preferences = Preferences::shared();
    if (!preferences)
        return u"phase_a"_s;
    std::optional<QString> stored;
    try {
        stored = preferences->getString(kKey);
    } catch (const TypeError &error) {
        // A value of another type counts as none, and is replaced at the next change.
        preferences->reportWrongType(kKey, error.message());
    }
    // Any other stored text, like no text at all, falls back to phase_a.
    if (stored == u"off"_s || stored == u"all"_s)
        return *stored;
    return u"phase_a"_s;
}

bool AutoReading::store(const QString &mode)
{
    Preferences *preferences = Preferences::shared();
    if (!preferences || (mode != u"off"_s && mode != u"phase_a"_s && mode != u"all"_s))
        return false;
    return preferences->setString(kKey, mode);
}

void AutoReading::setMode(const QString &mode)
{
    // An unknown mode, or one that could not be saved, emits nothing, so views go on showing the
    // mode that holds.
    if (mode != AutoReading::mode() && store(mode))
        emit modeChanged();
}

bool AutoReading::appliesTo(const QString &activityId)
{
    const QString mode = AutoReading::mode();
    // "off" needs no case of its own: it fails both comparisons and gives false. So does an id
    // shorter than two characters under "phase_a".
    if (mode == u"all"_s)
        return true;
    // Ids name the phase second: "MA1011" is phase A, grade 1.
    return mode == u"phase_a"_s && activityId.size() >= 2 && activityId.at(1).toUpper() == u'A';
}

void SpeechWorker::start()
{
    // Made here and not in a constructor, because this runs on the speech thread and the engine
    // must belong to it.
    _engine = new QTextToSpeech(this);
    connect(_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            // Only an end that follows real speaking counts, so an engine that just becomes ready
            // emits no finished. A pause keeps the flag, since the text is not over.
            _speaking = true;
        } else if (_speaking && state != QTextToSpeech::Paused) {
            _speaking = false;
            emit finished();
        }
    });
    // The locales travel with the signal, so QtSpeaker::hasVoice can answer from its own copy
    // without touching the engine across threads.
    emit started(_engine->state() != QTextToSpeech::Error, _engine->availableLocales());
}

void SpeechWorker::say(const QString &text, const QString &lang)
{
    if (!_engine)
        return;
    const QLocale::Language wanted = QLocale(lang).language();
    const QList<QLocale> locales = _engine->availableLocales();
    // The first locale of the language is taken, whatever its country: "id" accepts id_ID. Without
    // a match the engine keeps the locale it had.
    for (const QLocale &locale : locales) {
        if (locale.language() == wanted) {
            _engine->setLocale(locale);
            break;
        }
    }
    _engine->say(text);
}

void SpeechWorker::stop()
{
    if (_engine)
        _engine->stop();
}

QtSpeaker::QtSpeaker(QObject *parent)
    : Speaker(parent),
      _thread(new QThread(this)),
      _worker(new SpeechWorker)
{
    _thread->setObjectName(u"speech"_s);
    // The worker has no parent, because Qt refuses to move an object with a parent to another
    // thread. Its deletion therefore hangs on the thread's finished signal, or on the destructor
    // if the thread never ran.
    _worker->moveToThread(_thread);
    connect(_thread, &QThread::finished, _worker, &QObject::deleteLater);
    connect(_worker, &SpeechWorker::started, this, [this](bool works, const QList<QLocale> &locales) {
        // The state is set before the signal, because ReadAloud::engineChanged questions the
        // speaker as soon as it arrives.
        _starting = false;
        _works = works;
        _locales = locales;
        emit voicesChanged();
    });
    connect(_worker, &SpeechWorker::finished, this, &Speaker::finished);
}

void QtSpeaker::begin()
{
    if (_begun)
        return;
    _begun = true;
    _thread->start();
    // Queued, so it runs once the new thread's event loop is up, on that thread and not on the
    // caller's.
    QMetaObject::invokeMethod(_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

QtSpeaker::~QtSpeaker()
{
    // A start still under way ends first: the engine belongs to the thread.
    _thread->quit();
    // A system engine that never answers while it starts (a Speech Dispatcher that hangs) must not keep
    // the program from closing: the thread is then left to the end of the process, since destroying a
    // running thread aborts.
    if (!_thread->wait(QDeadlineTimer(kLongestStop))) {
        _thread->setParent(nullptr);
        return;
    }
    // A thread that never ran emits no finished, so nothing else would delete the worker.
    if (!_begun)
        delete _worker;
}

bool QtSpeaker::hasVoice(const QString &lang) const
{
    // A code that QLocale does not know becomes the C locale, which must not pass for a voice.
    const QLocale::Language wanted = QLocale(lang).language();
    if (!ready() || wanted == QLocale::C || wanted == QLocale::AnyLanguage)
        return false;
    return std::any_of(_locales.cbegin(), _locales.cend(),
                       [wanted](const QLocale &locale) { return locale.language() == wanted; });
}

void QtSpeaker::say(const QString &text, const QString &lang)
{
    // Text and language are copied into the call, which runs later on the speech thread. Calls to
    // say and stop are carried out there in the order they were made.
    QMetaObject::invokeMethod(_worker, [worker = _worker, text, lang] { worker->say(text, lang); },
                              Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    QMetaObject::invokeMethod(_worker, [worker = _worker] { worker->stop(); }, Qt::QueuedConnection);
}

ReadAloud::ReadAloud(QObject *parent)
    : QObject(parent)
{
    connectSpeaker();
}

ReadAloud::~ReadAloud()
{
    stop();
}

Speaker *ReadAloud::speaker()
{
    QPointer<Speaker> &speaker = currentSpeaker();
    // Owned by the application object, not by the ReadAloud that happened to ask first, since the
    // others share it.
    if (!speaker)
        speaker = new QtSpeaker(QCoreApplication::instance());
    return speaker;
}

// Call it before making a ReadAloud, whose constructor connects to the speaker current at that
// moment. The former speaker is not deleted here.
void ReadAloud::useSpeaker(Speaker *speaker)
{
    currentSpeaker() = speaker;
}

void ReadAloud::connectSpeaker()
{
    Speaker *engine = speaker();
    connect(engine, &Speaker::voicesChanged, this, &ReadAloud::engineChanged);
    connect(engine, &Speaker::finished, this, [this] { setSpeaking(false); });
}

void ReadAloud::setActivity(ActivityView *activity)
{
    if (_activity == activity)
        return;
    // Speech, a waiting press and a waiting text all belong to the old page; left in place, they
    // would be read over the new one.
    stop();
    _pending = false;
    _pendingText.clear();
    disconnect(_pageSpeech);
    _activity = activity;
    if (_activity)
        _pageSpeech = connect(_activity, &ActivityView::speechRequested, this, &ReadAloud::pageSpeech);
    emit activityChanged();
    emit availabilityChanged();
}

void ReadAloud::engineChanged()
{
    emit availabilityChanged();
    // A waiting press goes first and drops the waiting text, because toggle fetches the question
    // from the page itself and it would otherwise be read twice. If the engine failed to start,
    // available() is false and nothing is read.
    if (_pending && !speaker()->starting()) {
        _pending = false;
        _pendingText.clear();
        toggle();
    }
    if (!_pendingText.isEmpty() && !speaker()->starting()) {
        const QString text = std::exchange(_pendingText, QString());
        if (available())
            say(text);
    }
}

void ReadAloud::pageSpeech(const QString &text)
{
    if (!_activity || text.trimmed().isEmpty())
        return;
    const std::optional<QString> id = _activity->catalogueId();
    if (!id || !AutoReading::appliesTo(*id) || !available())
        return;
    Speaker *engine = speaker();
    if (engine->unstarted() || engine->starting()) {
        // The engine starts at the first text; the latest one is read once it is up.
        _pendingText = text;
        if (engine->unstarted()) {
            engine->begin();
            emit availabilityChanged();
        }
        return;
    }
    say(text);
}

void ReadAloud::say(const QString &text)
{
    const QString lang = pageLanguage();
    const QString shown = text.left(kLongestText).trimmed();
    // Covers a text whose first kLongestText characters are all blank, which pageSpeech lets
    // through.
    if (shown.isEmpty())
        return;
    // A new text takes the place of the one being read.
    speaker()->say(SpokenText::forSpeech(shown, lang), lang);
    setSpeaking(true);
}

QString ReadAloud::pageLanguage()
{
    return TranslationHelper::interactiveLang();
}

bool ReadAloud::available() const
{
    return unavailableReason().isEmpty();
}

QString ReadAloud::unavailableReason() const
{
    // An empty reason means available. The order counts: an engine not yet started has to pass
    // first, or the button that starts it would stay off, and voices can be asked for only once
    // the engine is ready.
    Speaker *engine = speaker();
    // Not started yet: the button starts it.
    if (engine->unstarted())
        return {};
    if (engine->starting())
        return TranslationHelper::translate(u"read_aloud_starting"_s);
    if (!engine->ready())
        return TranslationHelper::translate(u"read_aloud_no_engine"_s);
    if (!engine->hasVoice(pageLanguage()))
        return TranslationHelper::translate(u"read_aloud_no_voice"_s);
    return {};
}

QString ReadAloud::speechScript()
{
    // Prefers what the page offers through Numbara.speech. If that is missing, blank or throws,
    // the visible text of divI and divQ is joined with a line break; with neither, the result is
    // an empty string.
    return uR"((function () {
    try {
        if (window.Numbara && typeof window.Numbara.speech === "function") {
            var offered = window.Numbara.speech();
            if (typeof offered === "string" && offered.trim())
                return offered;
        }
    } catch (error) {}
    var parts = [];
    ["divI", "divQ"].forEach(function (id) {
        var node = document.getElementById(id);
        var text = node ? node.innerText.trim() : "";
        if (text)
            parts.push(text);
    });
    return parts.join("\n");
})();)"_s;
}

void ReadAloud::toggle()
{
    if (_speaking) {
        stop();
        return;
    }
    if (!_activity || !_activity->catalogueId() || !available())
        return;
    if (speaker()->unstarted()) {
        // The first press starts the engine; the question is read once it is up.
        _pending = true;
        speaker()->begin();
        emit availabilityChanged();
        return;
    }
    // Taken at the press, so the text is spoken in the language whose voice available() has just
    // checked, even if the setting changes before the page answers.
    const QString lang = pageLanguage();
    // The callback may run after this object is gone; self is then null and the answer is dropped.
    QPointer<ReadAloud> self(this);
    _activity->evaluate(speechScript(), [self, lang](const QVariant &result) {
        if (!self || result.typeId() != QMetaType::QString)
            return;
        const QString text = result.toString().left(kLongestText).trimmed();
        if (text.isEmpty())
            return;
        speaker()->say(SpokenText::forSpeech(text, lang), lang);
        self->setSpeaking(true);
    });
}

void ReadAloud::stop()
{
    if (!_speaking)
        return;
    // The flag falls at once, without waiting for the engine; the finished signal that may follow
    // then changes nothing.
    setSpeaking(false);
    // Asks currentSpeaker and not speaker(), which would create a new engine just to stop it, for
    // instance from the destructor while the program closes.
    if (Speaker *engine = currentSpeaker())
        engine->stop();
}

void ReadAloud::setSpeaking(bool speaking)
{
    // Several ReadAloud objects may hear the same finished signal; only the one that was speaking
    // tells its views.
    if (_speaking == speaking)
        return;
    _speaking = speaking;
    emit speakingChanged();
}

#pragma once

#include "activity_view.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextToSpeech;
class QThread;

// The speech engine behind reading aloud. The program speaks through the system's engine (QtSpeaker);
// tests put their own in its place with ReadAloud::useSpeaker.
class Speaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the engine is still starting (the system's takes seconds); ready() says no meanwhile.
    virtual bool starting() const { return false; }
    // Whether the engine works at all.
    virtual bool ready() const = 0;
    // Whether a voice speaks lang (a code such as "id", "en", "fr").
    virtual bool hasVoice(const QString &lang) const = 0;
    // Starts speaking text in lang, in place of whatever was being spoken.
    virtual void say(const QString &text, const QString &lang) = 0;
    virtual void stop() = 0;
    // Whether the engine waits for begin(): it is started at the first use, since starting takes the
    // processor and memory for a while (Speech Dispatcher and its voices) that a class which never
    // reads aloud should not spend.
    virtual bool unstarted() const { return false; }
    // Starts the engine if it has not started yet; voicesChanged() says when it is up.
    virtual void begin() {}

signals:
    // ready() or the voices changed.
    void voicesChanged();
    // The text has been spoken to its end, or speaking was stopped.
    void finished();
};

// The system's engine on a thread of its own: starting it takes seconds (Speech Dispatcher is started
// and asked for its voices), which the window must not wait for.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    void start();
    void say(const QString &text, const QString &lang);
    void stop();

signals:
    // The engine has started: whether it works, and the languages of its voices.
    void started(bool works, const QList<QLocale> &locales);
    void finished();

private:
    QTextToSpeech *_engine = nullptr;
    bool _speaking = false;
};

// The system's speech engine through Qt TextToSpeech (Speech Dispatcher on Linux, the platform's own
// engine on Windows), started in the background at begin(), which the first press of the button asks.
class QtSpeaker : public Speaker {
    Q_OBJECT

public:
    explicit QtSpeaker(QObject *parent = nullptr);
    ~QtSpeaker() override;

    bool unstarted() const override { return !_begun; }
    bool starting() const override { return _starting && !unstarted(); }
    bool ready() const override { return !_starting && _works && !_locales.isEmpty(); }
    bool hasVoice(const QString &lang) const override;
    void say(const QString &text, const QString &lang) override;
    void stop() override;
    void begin() override;

private:
    QThread *_thread;
    SpeechWorker *_worker;
    bool _begun = false;
    bool _starting = true;
    bool _works = false;
    QList<QLocale> _locales;
};

// "Bacakan otomatis": whether an activity reads a new question with its options, the feedback, the
// summary and the control under the focus or the resting pointer without a press of the button.
// Stored under "read_aloud_auto" as "off", "phase_a" (the default: grades 1 and 2) or "all".
class AutoReading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    using QObject::QObject;

    static inline const QString kKey = QStringLiteral("read_aloud_auto");
    static QString mode();
    // Stores mode ("off", "phase_a" or "all"); false for any other text or when the write failed.
    static bool store(const QString &mode);
    void setMode(const QString &mode);
    // Whether the catalogue activity with this id ("MA1011": phase A) reads on its own.
    static bool appliesTo(const QString &activityId);

signals:
    void modeChanged();
};

// Reads the instructions and the question of an activity's page aloud, in the language the page shows.
// The page offers the text to speak (window.Numbara.speech()); a page that does not is read from the
// visible text of its instruction and question. Numbers, fractions and signs are read as words in
// Indonesian and English.
class ReadAloud : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ActivityView *activity READ activity WRITE setActivity NOTIFY activityChanged)
    // Whether the button can read: the engine works and has a voice for the page's language.
    Q_PROPERTY(bool available READ available NOTIFY availabilityChanged)
    // Why it cannot, for the button's tooltip; empty while available.
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY availabilityChanged)
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)

public:
    explicit ReadAloud(QObject *parent = nullptr);
    ~ReadAloud() override;

    ActivityView *activity() const { return _activity; }
    void setActivity(ActivityView *activity);
    bool available() const;
    QString unavailableReason() const;
    bool speaking() const { return _speaking; }

    // Reads the current question aloud, or stops when already reading.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void stop();
    // The page's language may have changed: the availability is looked at again.
    Q_INVOKABLE void refresh() { emit availabilityChanged(); }

    // The language the page shows: the translation target while running activities are translated,
    // else the activities' own language.
    static QString pageLanguage();
    // The script that asks the page for the text to speak.
    static QString speechScript();

    // The process's engine, made at first use; useSpeaker replaces it (tests), null goes back to the
    // system's engine.
    static Speaker *speaker();
    static void useSpeaker(Speaker *speaker);

signals:
    void activityChanged();
    void availabilityChanged();
    void speakingChanged();

private:
    void setSpeaking(bool speaking);
    // A text the page asks to be read: read when automatic reading applies to the activity.
    void pageSpeech(const QString &text);
    void say(const QString &text);
    void connectSpeaker();
    // The engine is up: a press made while it started is carried out.
    void engineChanged();

    QPointer<ActivityView> _activity;
    bool _speaking = false;
    // Pressed while the engine was starting: read once it is up.
    bool _pending = false;
    // The page's latest text while the engine was starting: read once it is up.
    QString _pendingText;
    QMetaObject::Connection _pageSpeech;
};

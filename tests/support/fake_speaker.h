#pragma once

#include "read_aloud.h"

#include <QStringList>

// A speech engine for tests: knows the voices it is given and keeps what it was asked to say.
class FakeSpeaker : public Speaker {
    Q_OBJECT

public:
    explicit FakeSpeaker(QStringList voices = {QStringLiteral("id"), QStringLiteral("en")}, bool works = true)
        : _voices(std::move(voices)),
          _works(works)
    {
    }

    bool starting() const override { return isStarting; }
    bool ready() const override { return _works && !isStarting; }
    bool hasVoice(const QString &lang) const override { return ready() && _voices.contains(lang); }
    void say(const QString &text, const QString &lang) override
    {
        said.append(text);
        languages.append(lang);
    }
    void stop() override { ++stops; }
    bool unstarted() const override { return startsAtFirstUse && begins == 0; }
    void begin() override
    {
        ++begins;
        if (startsAtFirstUse)
            isStarting = true;
    }

    // Ends the text being spoken, as the engine does at its end.
    void finish() { emit finished(); }

    // Still starting, as the system's engine is for a few seconds; started() ends it.
    bool isStarting = false;
    // Like the system's engine: not started until begin(), which starts it (then started() ends that).
    bool startsAtFirstUse = false;
    void started()
    {
        isStarting = false;
        emit voicesChanged();
    }

    QStringList said;
    QStringList languages;
    int stops = 0;
    int begins = 0;

private:
    QStringList _voices;
    bool _works;
};

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The pupils' progress for QML and for the rest of the program: records a finished round reported by
// an activity's page, tells every view when progress changed, and resets it from the settings view.
class Progress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool any READ any NOTIFY changed)

public:
    static Progress *create(QQmlEngine *, QJSEngine *);
    // The process's one instance (owned by no engine).
    static Progress *instance();

    bool any() const;

    // A finished round of the catalogue activity id; false (and nothing stored) for a report that is
    // not a round or that could not be saved (the once-per-run notice then says so).
    bool recordRound(const QString &id, int score, int questions);
    // Forgets all progress; false when that could not be saved.
    Q_INVOKABLE bool reset();

    // "Skor terbaik: 8/10 · terakhir dimainkan 15-12-2026" for id in the UI language; empty when it was
    // never played.
    static QString line(const QString &id);

signals:
    void changed();

private:
    // Only instance() makes one: every engine gets that same object through create().
    explicit Progress(QObject *parent);
};

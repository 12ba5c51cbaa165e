#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class StoreNotice;

// The pupils' progress for QML and for the rest of the program: records a finished round reported by
// an activity's page, tells every view when progress changed, and resets it from the settings view.
// The process has one, made by the composition root (AppServices::progress); every engine gets it as
// its singleton.
class Progress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool any READ any NOTIFY changed)

public:
    // Failed saves are reported to notice.
    explicit Progress(StoreNotice &notice, QObject *parent = nullptr);
    static Progress *create(QQmlEngine *, QJSEngine *);

    bool any() const;

    // A finished round of the catalogue activity id; false (and nothing stored) for a report that is
    // not a round or that could not be saved (the once-per-run notice then says so).
    bool recordRound(const QString &id, int score, int questions);
    // Keeps the question level the page of activity id reached (0-2), fixed or not; false when it is
    // no level or could not be saved.
    bool recordLevel(const QString &id, int level, bool fixed);
    // The level kept for id as the page takes it: "1", "2!" for one a teacher fixed, empty for none.
    static QString levelText(const QString &id);
    // Forgets all progress; false when that could not be saved.
    Q_INVOKABLE bool reset();

    // "Skor terbaik: 8/10 · terakhir dimainkan 15-12-2026" for id in the UI language; empty when it was
    // never played.
    static QString line(const QString &id);

signals:
    void changed();

private:
    StoreNotice &_notice;
};

#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class StoreNotice;

// The size the dashboard is shown at, for projectors: 100 to 200 % in steps of 25, kept in the
// preferences. The views lay themselves out in the width that is left at that size. The process has one,
// made by the composition root (AppServices::displaySize).
class DisplaySize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(double factor READ factor NOTIFY changed)
    Q_PROPERTY(QList<int> choices READ choices CONSTANT)

public:
    // Failed saves are reported to notice.
    explicit DisplaySize(StoreNotice &notice, QObject *parent = nullptr);
    static DisplaySize *create(QQmlEngine *, QJSEngine *);

    // The kept size; 100 when none is kept or the kept value is not one of the choices.
    int percent() const;
    double factor() const { return percent() / 100.0; }
    static QList<int> choices() { return {100, 125, 150, 175, 200}; }

    // Keeps percent (one of the choices); false when it is not one or could not be saved.
    Q_INVOKABLE bool setPercent(int percent);
    // One step larger or smaller (no further than the ends), or back to 100 %.
    Q_INVOKABLE bool larger();
    Q_INVOKABLE bool smaller();
    Q_INVOKABLE bool reset() { return setPercent(100); }

    static constexpr const char16_t *kKey = u"display_size_percent";

signals:
    void changed();

private:
    StoreNotice &_notice;
};

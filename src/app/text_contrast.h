#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class StoreNotice;

// Colours for text and for fills that carry text. By default the phases' and the app's own colours are
// drawn as they are; with high contrast on (a setting kept in the preferences, off by default) they
// are darkened just enough where text is drawn in them or on them, to read from the back of a
// classroom. QML asks highContrast and, when it is on, readable(). The process has one, made by the
// composition root (AppServices::textContrast).
class TextContrast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY highContrastChanged)

public:
    // Failed saves are reported to notice.
    explicit TextContrast(StoreNotice &notice, QObject *parent = nullptr);
    static TextContrast *create(QQmlEngine *, QJSEngine *);

    // The kept choice; false when none is kept or the kept value is not a boolean.
    bool highContrast() const;
    // Keeps on; false when it could not be saved (then nothing changes).
    Q_INVOKABLE bool setHighContrast(bool on);

    // The contrast ratio of two opaque colours, from 1 to 21 (the usual relative-luminance formula).
    static double contrast(const QColor &a, const QColor &b);
    // colour, darkened (on a light background) or lightened (on a dark one) in small steps of lightness
    // until it reaches a contrast of at least 4.6:1 with background (4.5 with a margin for tints that
    // differ slightly); colour itself when it already does.
    Q_INVOKABLE static QColor readable(const QColor &colour, const QColor &background);

    static constexpr double kMinimumContrast = 4.6;
    static constexpr const char16_t *kKey = u"high_contrast";

signals:
    void highContrastChanged();

private:
    StoreNotice &_notice;
};

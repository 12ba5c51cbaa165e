#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Colours for text and for fills that carry text, so that both read from the back of a classroom: the
// phases' and the app's own colours are kept as they are where they only decorate, and darkened just
// enough where text is drawn in them or on them.
class TextContrast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The contrast ratio of two opaque colours, from 1 to 21 (the usual relative-luminance formula).
    static double contrast(const QColor &a, const QColor &b);
    // colour, darkened (on a light background) or lightened (on a dark one) in small steps of lightness
    // until it reaches a contrast of at least 4.6:1 with background (4.5 with a margin for tints that
    // differ slightly); colour itself when it already does.
    Q_INVOKABLE static QColor readable(const QColor &colour, const QColor &background);

    static constexpr double kMinimumContrast = 4.6;
};

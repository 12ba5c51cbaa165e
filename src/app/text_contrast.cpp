#include "text_contrast.h"

#include "app_services.h"

#include "platform/errors.h"
#include "platform/preferences.h"
#include "store_notice.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

TextContrast::TextContrast(StoreNotice &notice, QObject *parent) : QObject(parent), _notice(notice) {}

TextContrast *TextContrast::create(QQmlEngine *, QJSEngine *)
{
    TextContrast *contrast = &AppServices::textContrast();
    // Shared by every engine of the process: no engine may delete it.
    QQmlEngine::setObjectOwnership(contrast, QQmlEngine::CppOwnership);
    return contrast;
}

bool TextContrast::highContrast() const
{
    const Preferences *prefs = Preferences::shared();
    if (!prefs)
        return false;
    try {
        return prefs->getBool(QString::fromUtf16(kKey)).value_or(false);
    } catch (const TypeError &) {
        return false; // a value of another type counts as none
    }
}

bool TextContrast::setHighContrast(bool on)
{
    Preferences *prefs = Preferences::shared();
    if (!prefs)
        return false;
    if (on == highContrast())
        return true;
    if (!prefs->setBool(QString::fromUtf16(kKey), on)) {
        _notice.reportNotSaved();
        return false;
    }
    emit highContrastChanged();
    return true;
}

double TextContrast::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

QColor TextContrast::readable(const QColor &colour, const QColor &background)
{
    if (!colour.isValid() || !background.isValid())
        return colour;
    const QColor opaque = colour.toRgb();
    const bool lightBackground = luminance(background) > 0.18;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    opaque.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor candidate = opaque;
    for (int step = 0; step < 60 && contrast(candidate, background) < kMinimumContrast; ++step) {
        lightness = std::clamp(lightness + (lightBackground ? -0.02f : 0.02f), 0.0f, 1.0f);
        candidate = QColor::fromHslF(hue, saturation, lightness, alpha).toRgb();
    }
    return candidate;
}

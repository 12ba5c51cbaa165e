#pragma once

#include <QQuickImageProvider>

// The app's icons (the module's icons/<name>.svg), drawn at the size they are asked for. Through this
// provider an icon is made from its SVG directly: loading it as a file made Qt Quick ask for the list of
// image formats at the first icon, which loads every image plugin installed (the PDF one and its library
// among them) on the UI thread while the first frame is being made.
//
// Image id: the icon's name without ".svg", e.g. "home" or "favorite-fill" ("image://icon/home").
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Whether id names an icon file: lower-case letters, digits, "_" and "-" only.
    static bool isIconName(const QString &id);

    // The resource path of the icon called name, e.g. ":/Numbara/icons/home.svg".
    static QString iconFile(const QString &name);
};

#pragma once

#include <QQuickImageProvider>

class AssetBundle;

// The picture of an activity tile, drawn off the UI thread at the size it is shown: the activity's
// thumbnail cropped to fill, or, when it is missing or unreadable, a diagonal gradient of the tile
// colour with the element icon. The top corners are rounded to match the card.
//
// Image id: "<percent-encoded activity id>/<RRGGBB tile colour>/<icon name>/<corner radius>".
class TileImageProvider : public QQuickImageProvider {
public:
    explicit TileImageProvider(const AssetBundle &assets);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The id for one tile's picture.
    static QString imageId(const QString &activityId, quint32 argb, const QString &icon, int radius);

private:
    const AssetBundle &_assets;
};

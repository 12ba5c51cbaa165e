#include "tile_image_provider.h"

#include "icon_image_provider.h"
#include "platform/asset_bundle.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

QPainterPath topRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + radius);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(rect.right() - radius, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

// The icon's SVG with every path filled in colour.
QByteArray colouredSvg(const QString &icon, const QColor &colour)
{
    QFile file(IconImageProvider::iconFile(icon));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace("<svg ", "<svg fill=\"" + colour.name().toLatin1() + "\" ");
    return svg;
}

// A thumbnail is a PNG file, read as one first: a reader left to find the format asks every installed
// image plugin whether it reads PNG too, which loads them all (the PDF one with its library among them)
// while the first tiles are drawn. A file in another format is still read, the slow way.
QImage readThumbnail(const QString &file)
{
    QImageReader png(file, "png");
    png.setAutoDetectImageFormat(false);
    QImage image = png.read();
    if (image.isNull())
        image = QImageReader(file).read();
    return image;
}

} // namespace

TileImageProvider::TileImageProvider(const AssetBundle &assets)
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading),
      _assets(assets)
{
}

QString TileImageProvider::imageId(const QString &activityId, quint32 argb, const QString &icon, int radius)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(activityId)) + u'/' +
           QString::number(argb & 0xFFFFFF, 16).rightJustified(6, u'0') + u'/' + icon + u'/' +
           QString::number(radius);
}

QImage TileImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(u'/');
    // The engine hands the id over as a decoded URL path: an id such as "M\u00C49012" arrives as
    // UTF-8 text, with only the escapes of delimiters left, so it is decoded as UTF-8.
    const QString activityId = parts.size() == 4 ? QUrl::fromPercentEncoding(parts[0].toUtf8()) : QString();
    const QColor colour = parts.size() == 4 ? QColor(u'#' + parts[1]) : QColor(Qt::gray);
    const QString icon = parts.size() == 4 ? parts[2] : u"calculate"_s;
    const qreal radius = parts.size() == 4 ? parts[3].toDouble() : 0;
    const QSize target =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(400, 300);

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF rect(QPointF(0, 0), QSizeF(target));
    painter.setClipPath(topRoundedRect(rect, radius));

    QImage thumbnail;
    if (!activityId.isEmpty()) {
        const QUrl url = _assets.fileUrl(u"assets/ruzar/thumbnails/"_s + activityId + u".png"_s);
        if (url.isLocalFile())
            thumbnail = readThumbnail(url.toLocalFile());
    }
    if (!thumbnail.isNull()) {
        // Cropped to fill: scale to cover, then centre.
        const QSizeF scaled = QSizeF(thumbnail.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRectF(QPointF((rect.width() - scaled.width()) / 2, (rect.height() - scaled.height()) / 2),
                   scaled),
            thumbnail);
    } else {
        QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
        QColor start = colour;
        start.setAlphaF(0.10f);
        QColor end = colour;
        end.setAlphaF(0.02f);
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, end);
        painter.fillRect(rect, gradient);
        QSvgRenderer renderer(colouredSvg(icon, colour));
        if (renderer.isValid()) {
            const qreal side = qMin(rect.width(), rect.height()) * 0.45;
            renderer.render(&painter,
                            QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        }
    }
    painter.end();
    if (size)
        *size = target;
    return image;
}

#include "icon_image_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <climits>

using namespace Qt::Literals::StringLiterals;

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

bool IconImageProvider::isIconName(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        if (!allowed)
            return false;
    }
    return true;
}

QString IconImageProvider::iconFile(const QString &name)
{
    return u":/Numbara/icons/"_s + name + u".svg"_s;
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // A name that is not an icon's gives no picture (Qt Quick reports it), never a file elsewhere.
    if (!isIconName(id))
        return {};
    QSvgRenderer renderer(iconFile(id));
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    if (size)
        *size = natural;
    QSize target = natural;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = requestedSize;
    else if (requestedSize.width() > 0)
        target = natural.scaled(requestedSize.width(), INT_MAX, Qt::KeepAspectRatio);
    else if (requestedSize.height() > 0)
        target = natural.scaled(INT_MAX, requestedSize.height(), Qt::KeepAspectRatio);
    if (target.isEmpty())
        return {};
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    painter.end();
    return image;
}

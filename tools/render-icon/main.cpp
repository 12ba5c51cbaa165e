// numbara-render-icon SVG OUT_DIR SIZE...: writes OUT_DIR/<size>x<size>/apps/<name>.png for every size,
// <name> being the SVG's file name without its extension (the icon theme's layout).
// numbara-render-icon --ico SVG OUT.ico SIZE...: writes one Windows icon file holding every size (at
// most 256), the 256-pixel image as PNG and the smaller ones as 32-bit bitmaps, which every resource
// compiler takes.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// An icon image as a bitmap: the header, the colour rows bottom-up in BGRA, then the one-bit mask
// (all clear, the alpha channel says what shows), each mask row padded to four bytes.
QByteArray bitmapEntry(const QImage &rendered)
{
    const QImage image = rendered.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskRow = ((size + 31) / 32) * 4;
    QByteArray out;
    appendLe32(out, 40);                // header size
    appendLe32(out, quint32(size));     // width
    appendLe32(out, quint32(size * 2)); // height of colour and mask together
    appendLe16(out, 1);                 // planes
    appendLe16(out, 32);                // bits per pixel
    appendLe32(out, 0);                 // no compression
    appendLe32(out, quint32(size * size * 4 + maskRow * size));
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = row[x];
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    }
    out.append(QByteArray(maskRow * size, '\0'));
    return out;
}

QByteArray pngEntry(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int writeIco(QSvgRenderer &renderer, const QString &path, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes)
        images.append(size == 256 ? pngEntry(render(renderer, size)) : bitmapEntry(render(renderer, size)));
    QByteArray out;
    appendLe16(out, 0); // reserved
    appendLe16(out, 1); // an icon, not a cursor
    appendLe16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes.at(i);
        out.append(char(size == 256 ? 0 : size)); // 0 stands for 256
        out.append(char(size == 256 ? 0 : size));
        out.append('\0'); // no palette
        out.append('\0');
        appendLe16(out, 1);
        appendLe16(out, 32);
        appendLe32(out, quint32(images.at(i).size()));
        appendLe32(out, offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : images)
        out.append(image);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "numbara-render-icon: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool ico = argc > 1 && QByteArray(argv[1]) == "--ico";
    const int first = ico ? 2 : 1;
    if (argc < first + 3) {
        std::fprintf(stderr, "usage: numbara-render-icon [--ico] SVG OUT SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[first]);
    const QString target = QString::fromLocal8Bit(argv[first + 1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "numbara-render-icon: cannot read %s\n", argv[first]);
        return 1;
    }
    QList<int> sizes;
    for (int i = first + 2; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > (ico ? 256 : 4096)) {
            std::fprintf(stderr, "numbara-render-icon: not a size: %s\n", argv[i]);
            return 2;
        }
        sizes.append(size);
    }
    if (ico)
        return writeIco(renderer, target, sizes);

    const QDir out(target);
    const QString name = QFileInfo(svg).completeBaseName();
    for (const int size : std::as_const(sizes)) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !render(renderer, size).save(file, "PNG")) {
            std::fprintf(stderr, "numbara-render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

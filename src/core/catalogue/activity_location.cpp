#include "activity_location.h"

#include "ruzar_models.h"

#include <QDir>
#include <QUrl>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

// White space as ECMAScript's \s sees it; QChar::isSpace lacks only the byte-order mark.
bool isWhiteSpace(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

bool isPathSegmentChar(char c)
{
    // Unreserved characters, sub-delimiters, ":" and "@": the characters a path segment may hold as they are.
    static constexpr std::string_view marks = "-._~!$&'()*+,;=:@";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return marks.find(c) != std::string_view::npos;
}

// RFC 3986 section 5.2.4 on an absolute path: "." segments vanish, ".." removes the segment before it.
QString removeDotSegments(const QString &path)
{
    const QStringList input = path.split(u'/');
    QStringList output;
    // input[0] is the empty text before the leading "/".
    for (qsizetype i = 1; i < input.size(); ++i) {
        const QString &segment = input[i];
        const bool last = i == input.size() - 1;
        if (segment == u"." || segment == u"..") {
            if (segment == u".." && !output.isEmpty())
                output.removeLast();
            if (last)
                output.append(QString());
            continue;
        }
        output.append(segment);
    }
    return u'/' + output.join(u'/');
}

} // namespace

namespace ActivityLocation {

QString _normalizeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isWhiteSpace(c)) {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out.append(u' ');
        pendingSpace = false;
        out.append(c);
    }
    return out;
}

QStringList activityAssetPathSegments(const RuzarMateri &entry)
{
    return {u"assets"_s,
            u"ruzar"_s,
            u"content"_s,
            u"vodra_id"_s,
            _normalizeText(entry.gradeLabel),
            QString::number(entry.chapterNo),
            _normalizeText(entry.activityId),
            u"index.html"_s};
}

QString _buildActivityAssetPath(const RuzarMateri &entry)
{
    return activityAssetPathSegments(entry).join(u'/');
}

QString encodePathSegment(const QString &segment)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = segment.toUtf8();
    QString out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        if (isPathSegmentChar(c)) {
            out.append(QLatin1Char(c));
        } else {
            const auto byte = uchar(c);
            out.append(u'%');
            out.append(QLatin1Char(hex[byte >> 4]));
            out.append(QLatin1Char(hex[byte & 0xF]));
        }
    }
    return out;
}

namespace {

const QString kActivityKeyPrefix = u"activity:"_s;
constexpr qsizetype kAssetPathSegmentCount = 8;

// The asset path's segments as a URI resolved against the current working directory.
QString uriOfSegments(const QStringList &segments)
{
    // The base is taken at every call: the working directory is part of the activity's identity.
    QString directory = QDir::currentPath();
    if (!directory.endsWith(u'/'))
        directory.append(u'/');
    const QString base = QUrl::fromLocalFile(directory).toString(QUrl::FullyEncoded);

    QStringList encoded;
    for (const QString &segment : segments)
        encoded.append(encodePathSegment(segment));

    // A relative path reference is merged after the base path's last "/", then dot segments go.
    const qsizetype pathStart = base.indexOf(u'/', u"file://"_s.size());
    const QString prefix = base.left(pathStart);
    const QString basePath = base.mid(pathStart);
    const QString merged = basePath.left(basePath.lastIndexOf(u'/') + 1) + encoded.join(u'/');
    return prefix + removeDotSegments(merged);
}

} // namespace

QString _buildActivityUri(const RuzarMateri &entry)
{
    return uriOfSegments(activityAssetPathSegments(entry));
}

QString _getActivityKey(const RuzarMateri &entry)
{
    return kActivityKeyPrefix + _buildActivityUri(entry);
}

std::optional<QStringList> activityKeyAssetPathSegments(const QString &key)
{
    static const QString filePrefix = u"file://"_s;
    if (!key.startsWith(kActivityKeyPrefix))
        return std::nullopt;
    const QStringView uri = QStringView(key).sliced(kActivityKeyPrefix.size());
    // Keys are written without query or fragment; one that has them names something else.
    if (!uri.startsWith(filePrefix) || uri.contains(u'?') || uri.contains(u'#'))
        return std::nullopt;
    const qsizetype pathStart = uri.indexOf(u'/', filePrefix.size());
    if (pathStart < 0)
        return std::nullopt;
    const QList<QStringView> parts = uri.sliced(pathStart).split(u'/');
    // parts[0] is the empty text before the leading "/"; the base may be the root itself.
    if (parts.size() < kAssetPathSegmentCount + 1)
        return std::nullopt;
    QStringList segments;
    for (qsizetype i = parts.size() - kAssetPathSegmentCount; i < parts.size(); ++i)
        segments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i].toUtf8())));
    if (segments[0] != u"assets" || segments[1] != u"ruzar" || segments[2] != u"content" ||
        segments[3] != u"vodra_id" || segments[7] != u"index.html")
        return std::nullopt;
    return segments;
}

QString activityKeyInThisRun(const QString &key)
{
    const std::optional<QStringList> segments = activityKeyAssetPathSegments(key);
    return segments ? kActivityKeyPrefix + uriOfSegments(*segments) : key;
}

} // namespace ActivityLocation

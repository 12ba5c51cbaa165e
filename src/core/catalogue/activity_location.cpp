#include "activity_location.h"

#include "ruzar_models.h"

#include <QDir>
#include <QUrl>
#include <algorithm>
#include <optional>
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

namespace {

// Whether _normalizeText would change text: white space at an end, a run of it, or any but a space.
bool needsNormalizing(const QString &text)
{
    bool previousSpace = true; // at the start, a space would be leading
    for (const QChar c : text) {
        if (!isWhiteSpace(c)) {
            previousSpace = false;
            continue;
        }
        if (previousSpace || c != u' ')
            return true;
        previousSpace = true;
    }
    return previousSpace && !text.isEmpty();
}

} // namespace

QString _normalizeText(const QString &text)
{
    // Catalogue texts are nearly always normal already: then the text itself is shared, not copied.
    if (!needsNormalizing(text))
        return text;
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

namespace {

void appendEncodedByte(QString &out, char c)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    if (isPathSegmentChar(c)) {
        out.append(QLatin1Char(c));
    } else {
        const auto byte = uchar(c);
        out.append(u'%');
        out.append(QLatin1Char(hex[byte >> 4]));
        out.append(QLatin1Char(hex[byte & 0xF]));
    }
}

// Appends encodePathSegment(segment) without making it first: ASCII text is its own UTF-8.
void appendEncoded(QString &out, const QString &segment)
{
    const bool ascii =
        std::all_of(segment.cbegin(), segment.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QByteArray utf8 = segment.toUtf8();
        for (const char c : utf8)
            appendEncodedByte(out, c);
        return;
    }
    for (const QChar c : segment)
        appendEncodedByte(out, char(c.unicode()));
}

} // namespace

QString encodePathSegment(const QString &segment)
{
    QString out;
    out.reserve(segment.size());
    appendEncoded(out, segment);
    return out;
}

namespace {

const QString kActivityKeyPrefix = u"activity:"_s;
constexpr qsizetype kAssetPathSegmentCount = 8;

bool isDotSegment(const QString &segment)
{
    return segment == u"." || segment == u"..";
}

} // namespace

UriBase UriBase::ofWorkingDirectory()
{
    // The working directory is taken at every call, since it is part of the activity's identity; only
    // its encoding is kept, per thread, for as long as it stays the same.
    const QString directory = QDir::currentPath();
    thread_local std::optional<UriBase> last;
    if (!last || last->_directory != directory)
        last.emplace(directory);
    return *last;
}

UriBase::UriBase(const QString &directory) : _directory(directory)
{
    QString withSlash = directory;
    if (!withSlash.endsWith(u'/'))
        withSlash.append(u'/');
    const QString base = QUrl::fromLocalFile(withSlash).toString(QUrl::FullyEncoded);
    const qsizetype pathStart = base.indexOf(u'/', u"file://"_s.size());
    _origin = base.left(pathStart);
    const QString path = base.mid(pathStart);
    // A relative path reference is merged after the base path's last "/".
    _basePath = path.left(path.lastIndexOf(u'/') + 1);
    _catalogueRoot = removeDotSegments(_basePath + u"assets/ruzar/content/vodra_id"_s);
}

QString UriBase::uriOfSegments(const QStringList &segments) const
{
    QStringList encoded;
    encoded.reserve(segments.size());
    for (const QString &segment : segments)
        encoded.append(encodePathSegment(segment));
    return _origin + removeDotSegments(_basePath + encoded.join(u'/'));
}

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1; // lower-case digits are no written form of ours
}

// Whether segment is what appendEncoded writes for its decoded text, and that text no dot segment.
bool isWrittenSegment(QStringView segment)
{
    QByteArray bytes;
    bool escaped = false;
    for (qsizetype i = 0; i < segment.size(); ++i) {
        const QChar c = segment[i];
        if (c == u'%') {
            if (i + 2 >= segment.size())
                return false;
            const int high = hexValue(segment[i + 1]);
            const int low = hexValue(segment[i + 2]);
            if (high < 0 || low < 0 || isPathSegmentChar(char(high * 16 + low)))
                return false;
            bytes.append(char(high * 16 + low));
            escaped = true;
            i += 2;
        } else if (c.unicode() < 0x80 && isPathSegmentChar(char(c.unicode()))) {
            bytes.append(char(c.unicode()));
        } else {
            return false;
        }
    }
    if (escaped && !QByteArrayView(bytes).isValidUtf8())
        return false;
    return bytes != "." && bytes != "..";
}

} // namespace

bool UriBase::writesKey(const QString &key) const
{
    const qsizetype prefixSize = kActivityKeyPrefix.size() + _origin.size() + _catalogueRoot.size();
    if (key.size() <= prefixSize + 1 || !key.startsWith(kActivityKeyPrefix) ||
        QStringView(key).sliced(kActivityKeyPrefix.size(), _origin.size()) != _origin ||
        QStringView(key).sliced(kActivityKeyPrefix.size() + _origin.size(), _catalogueRoot.size()) !=
            _catalogueRoot ||
        key.at(prefixSize) != u'/')
        return false;
    const QList<QStringView> rest = QStringView(key).sliced(prefixSize + 1).split(u'/');
    return rest.size() == 4 && rest[3] == u"index.html" && isWrittenSegment(rest[0]) &&
           isWrittenSegment(rest[1]) && isWrittenSegment(rest[2]);
}

QString UriBase::activityText(QStringView lead, const RuzarMateri &entry) const
{
    const QString grade = _normalizeText(entry.gradeLabel);
    const QString id = _normalizeText(entry.activityId);
    // Segments that are no dot segments leave the merged path as it is: append them to the resolved
    // catalogue folder. Dot segments take the general way, which resolves them.
    if (isDotSegment(grade) || isDotSegment(id))
        return lead.toString() + uriOfSegments(activityAssetPathSegments(entry));
    const QString chapter = QString::number(entry.chapterNo);
    QString out;
    out.reserve(lead.size() + _origin.size() + _catalogueRoot.size() + 3 * (grade.size() + id.size()) +
                chapter.size() + 14);
    out.append(lead);
    out.append(_origin);
    out.append(_catalogueRoot);
    out.append(u'/');
    appendEncoded(out, grade);
    out.append(u'/');
    out.append(chapter);
    out.append(u'/');
    appendEncoded(out, id);
    out.append(u"/index.html"_s);
    return out;
}

QString UriBase::activityUri(const RuzarMateri &entry) const
{
    return activityText({}, entry);
}

QString UriBase::activityKey(const RuzarMateri &entry) const
{
    return activityText(kActivityKeyPrefix, entry);
}

QString _buildActivityUri(const RuzarMateri &entry)
{
    return UriBase::ofWorkingDirectory().activityUri(entry);
}

QString _getActivityKey(const RuzarMateri &entry)
{
    return UriBase::ofWorkingDirectory().activityKey(entry);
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

QString UriBase::keyOnThisBase(const QString &key) const
{
    // Nearly every stored key was written from this working directory: it stays as it is.
    if (writesKey(key))
        return key;
    const std::optional<QStringList> segments = activityKeyAssetPathSegments(key);
    return segments ? kActivityKeyPrefix + uriOfSegments(*segments) : key;
}

QString activityKeyInThisRun(const QString &key)
{
    return UriBase::ofWorkingDirectory().keyOnThisBase(key);
}

} // namespace ActivityLocation

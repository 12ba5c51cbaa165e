/*
 * Turns a named list of ids into indented JSON and back, builds a file name from the collection's
 * name, and finds a name not yet taken. write and read share the format marker and member names,
 * so both must change together. read checks marker, version, name and ids in that order and
 * reports the first failure as a status. No state is kept between calls.
 */
#include "collection_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaType>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace CollectionFile {

namespace {

// read compares this exactly, so changing it would make files written earlier come back as
// Foreign.
const QString kFormat = u"numbara-collection"_s;
// Longest file name most file systems take, in bytes of UTF-8 (ext4, NTFS's 255 UTF-16 units are more).
constexpr qsizetype kMaxFileNameBytes = 255;
const QString kSuffix = u".numbara.json"_s;

bool reservedOnWindows(const QString &stem)
{
    static const QStringList plain{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s, u"CONIN$"_s, u"CONOUT$"_s};
    const QString upper = stem.trimmed().toUpper();
    if (plain.contains(upper))
        return true;
    // COM or LPT plus one digit: "com1" matches, "COM10" does not.
    return upper.size() == 4 && (upper.startsWith(u"COM"_s) || upper.startsWith(u"LPT"_s)) &&
           upper.at(3) >= u'0' && upper.at(3) <= u'9';
}

// text cut to at most maxUnits UTF-16 units (or UTF-8 bytes), never inside a surrogate pair.
QString cutTo(const QString &text, qsizetype maxUnits, bool utf8)
{
    qsizetype units = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair advances by two units as one step, so a character is kept or dropped
        // whole: an emoji takes 4 bytes in UTF-8 and is left out when only 3 remain.
        const qsizetype next = text.at(end).isHighSurrogate() && end + 1 < text.size() ? end + 2 : end + 1;
        const qsizetype size = utf8 ? QStringView(text).sliced(end, next - end).toUtf8().size() : next - end;
        if (units + size > maxUnits)
            break;
        units += size;
        end = next;
    }
    return text.left(end);
}

void trimSpacesAndDots(QString &name)
{
    while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'.'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
        name.chop(1);
}

} // namespace

QByteArray write(const QString &name, const QStringList &ids)
{
    const QJsonObject object{
        {u"format"_s, kFormat},
        {u"version"_s, currentVersion},
        {u"name"_s, name},
        {u"materiIds"_s, QJsonArray::fromStringList(ids)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString fileName(const QString &collectionName)
{
    QString name;
    name.reserve(collectionName.size());
    for (const QChar c : collectionName) {
        // Each refused character becomes one underscore, so "a/b:c" gives "a_b_c".
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7F || u"<>:\"/\\|?*"_s.contains(c);
        name.append(refused ? u'_' : c);
    }
    trimSpacesAndDots(name);
    if (name.isEmpty())
        name = u"koleksi"_s;
    // Room for the suffix and a "_" after a reserved stem.
    name = cutTo(name, kMaxFileNameBytes - kSuffix.size() - 1, true);
    // The cut may have exposed a space or dot at the end.
    trimSpacesAndDots(name);
    if (name.isEmpty())
        name = u"koleksi"_s;
    // The part before the first dot decides, so "CON.txt" becomes "CON_.txt" and "nul" becomes
    // "nul_".
    const qsizetype dot = name.indexOf(u'.');
    if (reservedOnWindows(dot < 0 ? name : name.left(dot)))
        name.insert(dot < 0 ? name.size() : dot, u'_');
    return name + kSuffix;
}

QString cleanName(const QString &name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // The separators and bidirectional controls are listed by value because their Unicode
        // categories are not Other_Control.
        const bool control = c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029 ||
                             (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!control)
            clean.append(c);
    }
    // Trimming first keeps outer spaces from using up the limit; trimming again removes a space
    // the cut left at the end.
    return cutTo(clean.trimmed(), maxNameLength, false).trimmed();
}

ReadResult read(const QByteArray &data)
{
    ReadResult result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        result.status = ReadResult::Unreadable;
        return result;
    }
    // From here every early return means Foreign unless it sets another status.
    result.status = ReadResult::Foreign;
    if (!document.isObject())
        return result;
    const QJsonObject object = document.object();
    if (object.value(u"format"_s).toString() != kFormat)
        return result;
    const QJsonValue version = object.value(u"version"_s);
    // The type check refuses fractions such as 1.5.
    if (!version.isDouble() || version.toVariant().typeId() != QMetaType::LongLong || version.toInteger() < 1)
        return result;
    // Tested before the name and ids, so a later version may change those members and still be
    // reported as Newer.
    if (version.toInteger() > currentVersion) {
        result.status = ReadResult::Newer;
        return result;
    }
    const QJsonValue name = object.value(u"name"_s);
    const QJsonValue ids = object.value(u"materiIds"_s);
    const QString cleanedName = name.isString() ? cleanName(name.toString()) : QString();
    if (cleanedName.isEmpty() || !ids.isArray())
        return result;
    const QJsonArray array = ids.toArray();
    // Counts repeated ids too, since duplicates are dropped only below.
    if (array.size() > maxIds) {
        result.status = ReadResult::TooMany;
        return result;
    }
    QStringList list;
    QSet<QString> seen;
    for (const QJsonValue &id : array) {
        // One element that is not a string rejects the whole file, with name and ids still unset
        // in the result.
        if (!id.isString())
            return result;
        const QString text = id.toString();
        // The first occurrence keeps its place: a, b, a gives a, b.
        if (!seen.contains(text)) {
            seen.insert(text);
            list.append(text);
        }
    }
    result.status = ReadResult::Ok;
    result.name = cleanedName;
    result.ids = list;
    return result;
}

QString freeName(const QString &name, const QSet<QString> &taken)
{
    if (!taken.contains(name))
        return name;
    // Numbering starts at 2: with "Aljabar" and "Aljabar (2)" taken, the result is "Aljabar (3)".
    for (int n = 2;; ++n) {
        const QString candidate = u"%1 (%2)"_s.arg(name).arg(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace CollectionFile

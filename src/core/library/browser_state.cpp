#include "browser_state.h"

#include "catalogue/activity_location.h"
#include "library_store.h"
#include "platform/errors.h"

#include <QJsonValue>
#include <QMetaType>
#include <QVariant>
#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kBookmarksKey = u"activity_bookmarks_v2"_s;
const QString kRecentKey = u"recently_opened"_s;

// Visits of this process, oldest first; the static functions below share this list and the index,
// so both must change together.
QList<BrowserEntry> g_history;
// Either -1 or a valid position in g_history. Code that removes entries has to move it before the
// next at() call.
qsizetype g_historyIndex = -1;

// The member as an integer, nothing when missing or null. Qt keeps integral JSON numbers as 64-bit
// integers and others as reals, so a real such as 1.5 is refused rather than cut.
std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // isDouble() holds for every JSON number, so the variant's type is what separates 4279673674
    // from 1.5. The first of these exceeds a signed 32-bit integer, which is why the result is a
    // qint64.
    if (!value.isDouble() || value.toVariant().typeId() != QMetaType::LongLong)
        throw TypeError(u"Member \"%1\" is not an integer"_s.arg(key));
    return value.toInteger();
}

// The character a one-letter JSON escape stands for (a line feed for "n"), nothing for any other letter.
std::optional<QChar> shortEscape(QChar letter)
{
    switch (letter.unicode()) {
    case u'"':
    case u'\\':
    case u'/':
        return letter;
    case u'b':
        return u'\b';
    case u'f':
        return u'\f';
    case u'n':
        return u'\n';
    case u'r':
        return u'\r';
    case u't':
        return u'\t';
    default:
        return std::nullopt;
    }
}

// Walks the members of a stored record text, already known to be one JSON object, to tell how its
// colour is written: Qt's reader keeps a number such as 4279673674.0 as an integer, so only the text
// still says it is a real number.
class ColourToken {
public:
    explicit ColourToken(QStringView text) : _text(text) {}

    // The text of the last top-level "phaseColorValue" member (the one the reader keeps); empty if none.
    QStringView lastColour()
    {
        QStringView colour;
        skipSpace();
        if (!take(u'{'))
            return colour;
        skipSpace();
        while (_at < _text.size() && !take(u'}')) {
            const qsizetype before = _at;
            const QString name = readString();
            skipSpace();
            take(u':');
            skipSpace();
            const qsizetype start = _at;
            skipValue();
            if (name == u"phaseColorValue"_s)
                colour = _text.mid(start, _at - start);
            skipSpace();
            take(u',');
            skipSpace();
            if (_at == before) // not the JSON the reader accepted: leave the colour as read
                break;
        }
        return colour;
    }

private:
    bool take(QChar c)
    {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (_at < _text.size() && u" \t\n\r"_s.contains(_text[_at]))
            ++_at;
    }

    // A string literal, decoded, so that an escaped member name is still its name.
    QString readString()
    {
        QString out;
        if (!take(u'"'))
            return out;
        while (_at < _text.size() && _text[_at] != u'"') {
            QChar c = _text[_at++];
            if (c == u'\\' && _at < _text.size()) {
                const QChar escape = _text[_at++];
                if (escape == u'u') {
                    c = QChar(_text.mid(_at, 4).toUShort(nullptr, 16));
                    _at += 4;
                } else {
                    c = shortEscape(escape).value_or(escape);
                }
            }
            out += c;
        }
        take(u'"');
        return out;
    }

    void skipValue()
    {
        int depth = 0;
        while (_at < _text.size()) {
            const QChar c = _text[_at];
            if (c == u'"') {
                readString();
            } else if (c == u'{' || c == u'[') {
                ++depth;
                ++_at;
            } else if (c == u'}' || c == u']') {
                if (depth == 0)
                    return;
                --depth;
                ++_at;
            } else if (c == u',' && depth == 0) {
                return;
            } else {
                ++_at;
            }
            if (depth == 0 && (c == u'"' || c == u'}' || c == u']'))
                return;
        }
    }

    QStringView _text;
    qsizetype _at = 0;
};

// A JSON number with a fraction part or an exponent.
bool isRealNumber(QStringView token)
{
    const QStringView trimmed = token.trimmed();
    if (trimmed.isEmpty() || !(trimmed.front() == u'-' || trimmed.front().isDigit()))
        return false;
    return trimmed.contains(u'.') || trimmed.contains(u'e') || trimmed.contains(u'E');
}

// Reads a record text in the one form toJsonText writes (its nine members in their order, no white
// space, no escape of a surrogate, no number that is not a plain integer), as the JSON reader would:
// a bookmark list is decoded at every start. Nothing for any other text, which the reader then reads.
class CanonicalRecord {
public:
    // The phase members of the record read before, which most records of a list repeat: an equal
    // text is shared instead of held once per record (a megabyte for ten thousand bookmarks).
    using Repeated = std::array<QString, 4>;

    explicit CanonicalRecord(QStringView text, Repeated *repeated = nullptr)
        : _text(text), _repeated(repeated)
    {
    }

    std::optional<BrowserEntry> read()
    {
        std::optional<QString> type;
        std::optional<QString> title;
        std::array<std::optional<QString>, 6> texts;
        std::optional<qint64> colour;
        if (!take(u"{\"type\":") || !(type = string()) || !take(u",\"title\":") || !(title = string()))
            return std::nullopt;
        static constexpr std::array<QStringView, 6> names{u",\"url\":",        u",\"assetPath\":",
                                                          u",\"phaseCode\":",  u",\"phaseTitle\":",
                                                          u",\"phaseKelas\":", u",\"phaseDescription\":"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!take(names[i]))
                return std::nullopt;
            QString *same = _repeated && i >= 2 ? &(*_repeated)[i - 2] : nullptr;
            if (take(u"null"))
                continue;
            if (!(texts[i] = string(same)))
                return std::nullopt;
            if (same)
                *same = *texts[i];
        }
        if (!take(u",\"phaseColorValue\":") || (!take(u"null") && !(colour = integer())) || !take(u"}") ||
            _at != _text.size())
            return std::nullopt;
        return BrowserEntry(browserPageTypeFromName(*type).value_or(BrowserPageType::home), *title, texts[0],
                            texts[1], texts[2], texts[3], texts[4], texts[5], colour);
    }

private:
    bool take(QStringView literal)
    {
        if (!_text.sliced(_at).startsWith(literal))
            return false;
        _at += literal.size();
        return true;
    }

    // A string literal, same itself when it is equal to same; nothing for a raw control character or
    // surrogate, or an escape the reader might read otherwise than as one code unit.
    std::optional<QString> string(const QString *same = nullptr)
    {
        if (!take(u"\""))
            return std::nullopt;
        const qsizetype start = _at;
        while (_at < _text.size() && _text[_at] != u'"' && _text[_at] != u'\\' && _text[_at] >= u' ' &&
               !_text[_at].isSurrogate())
            ++_at;
        if (_at < _text.size() && _text[_at] == u'"') {
            const QStringView plain = _text.sliced(start, _at++ - start);
            return same && plain == *same ? *same : plain.toString();
        }
        QString out = _text.sliced(start, _at - start).toString();
        while (_at < _text.size()) {
            const QChar c = _text[_at++];
            if (c == u'"')
                return same && out == *same ? *same : out;
            if (c < u' ' || c.isSurrogate())
                return std::nullopt;
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (_at >= _text.size())
                return std::nullopt;
            const QChar letter = _text[_at++];
            if (const std::optional<QChar> plain = shortEscape(letter)) {
                out.append(*plain);
                continue;
            }
            if (letter != u'u')
                return std::nullopt;
            bool ok = false;
            const ushort unit = _at + 4 <= _text.size() ? _text.sliced(_at, 4).toUShort(&ok, 16) : 0;
            const bool hex = ok && std::all_of(_text.begin() + _at, _text.begin() + _at + 4,
                                               [](QChar d) { return isAsciiHexDigit(d.unicode()); });
            if (!hex || QChar::isSurrogate(unit))
                return std::nullopt;
            out.append(QChar(unit));
            _at += 4;
        }
        return std::nullopt;
    }

    // 0, or up to 18 digits without a leading zero and with an optional minus: a qint64 for the reader.
    std::optional<qint64> integer()
    {
        const qsizetype start = _at;
        if (_at < _text.size() && _text[_at] == u'-')
            ++_at;
        const qsizetype digits = _at;
        while (_at < _text.size() && _text[_at] >= u'0' && _text[_at] <= u'9')
            ++_at;
        const qsizetype count = _at - digits;
        if (count == 0 || count > 18 || (_text[digits] == u'0' && (count > 1 || digits > start)))
            return std::nullopt;
        if (_at < _text.size() && (_text[_at] == u'.' || _text[_at] == u'e' || _text[_at] == u'E'))
            return std::nullopt;
        return _text.sliced(start, _at - start).toLongLong();
    }

    static bool isAsciiHexDigit(char16_t c)
    {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }

    QStringView _text;
    Repeated *_repeated;
    qsizetype _at = 0;
};

// BrowserState::samePage(key, other) for many others against one key: the key's asset path is found
// once, and an other whose id segment differs from the key's is told apart without decoding its path.
class SamePageAs {
public:
    explicit SamePageAs(QString key)
        : _key(std::move(key)), _path(ActivityLocation::activityKeyAssetPathSegments(_key))
    {
    }

    bool operator()(const QString &other) const
    {
        if (other == _key)
            return true;
        if (!_path)
            return false;
        // The id is the segment before the last; an undecoded one that differs cannot decode the same.
        const qsizetype last = other.lastIndexOf(u'/');
        const qsizetype before = last > 0 ? other.lastIndexOf(u'/', last - 1) : -1;
        if (before < 0)
            return false;
        const QStringView id = QStringView(other).sliced(before + 1, last - before - 1);
        if (!id.contains(u'%') && id.isValidUtf16() && id != _path->at(6))
            return false;
        return _path == ActivityLocation::activityKeyAssetPathSegments(other);
    }

private:
    QString _key;
    std::optional<QStringList> _path;
};

// The bookmarks as last decoded or saved, kept while the stored value keeps its stamp: a tap then
// neither decodes nor writes anew the texts of every other bookmark.
struct BookmarkCache {
    const Preferences *store = nullptr;
    quint64 stamp = 0;
    QList<BrowserEntry> entries;
    // toJsonText of each entry, as a save writes them; made at the first save.
    QStringList texts;

    bool holds(const Preferences &preferences) const
    {
        return store == &preferences && stamp == preferences.stamp(kBookmarksKey);
    }
};

BookmarkCache g_bookmarks;

// The bookmarks of the store, decoded once per stored value; the first broken element fails the load.
const BookmarkCache &bookmarks()
{
    Preferences &preferences = LibraryStore::preferences();
    if (g_bookmarks.holds(preferences))
        return g_bookmarks;
    const QStringList texts = LibraryStore::readList(kBookmarksKey);
    QList<BrowserEntry> entries;
    entries.reserve(texts.size());
    CanonicalRecord::Repeated repeated;
    for (const QString &text : texts) {
        std::optional<BrowserEntry> entry = CanonicalRecord(text, &repeated).read();
        entries.append(entry ? std::move(*entry) : BrowserEntry::fromJsonText(text));
    }
    g_bookmarks = BookmarkCache{&preferences, preferences.stamp(kBookmarksKey), std::move(entries), {}};
    return g_bookmarks;
}

QJsonValue jsonOrNull(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString textOrNull(const std::optional<QString> &value)
{
    return value ? LibraryStore::jsonString(*value) : u"null"_s;
}

} // namespace

QString browserPageTypeName(BrowserPageType type)
{
    switch (type) {
    case BrowserPageType::home:
        return u"home"_s;
    case BrowserPageType::bab:
        return u"bab"_s;
    case BrowserPageType::activity:
        return u"activity"_s;
    }
    // Each enumerator returns above, and getting here is undefined behaviour. A new page type
    // therefore needs a case here and in key(), and a place in the list that
    // browserPageTypeFromName searches.
    Q_UNREACHABLE();
    return u"home"_s;
}

std::optional<BrowserPageType> browserPageTypeFromName(const QString &name)
{
    // Searching through browserPageTypeName keeps one spelling for both directions, so a stored
    // name reads back as the type that wrote it.
    for (const BrowserPageType type :
         {BrowserPageType::home, BrowserPageType::bab, BrowserPageType::activity}) {
        if (browserPageTypeName(type) == name)
            return type;
    }
    return std::nullopt;
}

BrowserEntry::BrowserEntry(BrowserPageType type, QString title, std::optional<QString> url,
                           std::optional<QString> assetPath, std::optional<QString> phaseCode,
                           std::optional<QString> phaseTitle, std::optional<QString> phaseKelas,
                           std::optional<QString> phaseDescription, std::optional<qint64> phaseColorValue)
    : type(type), title(std::move(title)), url(std::move(url)), assetPath(std::move(assetPath)),
      phaseCode(std::move(phaseCode)), phaseTitle(std::move(phaseTitle)), phaseKelas(std::move(phaseKelas)),
      phaseDescription(std::move(phaseDescription)), phaseColorValue(phaseColorValue)
{
}

QString BrowserEntry::key() const
{
    switch (type) {
    case BrowserPageType::home:
        return u"home"_s;
    case BrowserPageType::bab:
        // value_or falls back only when the code is absent: phase code "A" gives "bab:A" whatever
        // the title, no code with title "Bilangan" gives "bab:Bilangan", and a present but empty
        // code gives just "bab:".
        return u"bab:"_s + phaseCode.value_or(title);
    case BrowserPageType::activity:
        return u"activity:"_s + url.value_or(title);
    }
    Q_UNREACHABLE();
    return u"home"_s;
}

QJsonObject BrowserEntry::toJson() const
{
    return QJsonObject{
        {u"type"_s, browserPageTypeName(type)},
        {u"title"_s, title},
        {u"url"_s, jsonOrNull(url)},
        {u"assetPath"_s, jsonOrNull(assetPath)},
        {u"phaseCode"_s, jsonOrNull(phaseCode)},
        {u"phaseTitle"_s, jsonOrNull(phaseTitle)},
        {u"phaseKelas"_s, jsonOrNull(phaseKelas)},
        {u"phaseDescription"_s, jsonOrNull(phaseDescription)},
        {u"phaseColorValue"_s, phaseColorValue ? QJsonValue(*phaseColorValue) : QJsonValue(QJsonValue::Null)},
    };
}

QString BrowserEntry::toJsonText() const
{
    // Written by hand to fix the member order. A member added here must also be added to toJson
    // and fromJson, or the two forms differ or the value is lost on reading. The colour is printed
    // as plain decimal digits, which optionalInteger accepts again.
    return u"{\"type\":"_s + LibraryStore::jsonString(browserPageTypeName(type)) + u",\"title\":"_s +
           LibraryStore::jsonString(title) + u",\"url\":"_s + textOrNull(url) + u",\"assetPath\":"_s +
           textOrNull(assetPath) + u",\"phaseCode\":"_s + textOrNull(phaseCode) + u",\"phaseTitle\":"_s +
           textOrNull(phaseTitle) + u",\"phaseKelas\":"_s + textOrNull(phaseKelas) +
           u",\"phaseDescription\":"_s + textOrNull(phaseDescription) + u",\"phaseColorValue\":"_s +
           (phaseColorValue ? QString::number(*phaseColorValue) : u"null"_s) + u'}';
}

BrowserEntry BrowserEntry::fromJson(const QJsonObject &object)
{
    using LibraryStore::optionalString;
    const std::optional<QString> typeName = optionalString(object, u"type"_s);
    // Two fallbacks meet here: no type at all, and a name that is not known. A record with type
    // "quiz" loads as a home entry that keeps its other members, but its key becomes "home".
    const BrowserPageType type =
        typeName ? browserPageTypeFromName(*typeName).value_or(BrowserPageType::home) : BrowserPageType::home;
    return BrowserEntry(
        type, optionalString(object, u"title"_s).value_or(u"Home"_s), optionalString(object, u"url"_s),
        optionalString(object, u"assetPath"_s), optionalString(object, u"phaseCode"_s),
        optionalString(object, u"phaseTitle"_s), optionalString(object, u"phaseKelas"_s),
        optionalString(object, u"phaseDescription"_s), optionalInteger(object, u"phaseColorValue"_s));
}

BrowserEntry BrowserEntry::fromJsonText(const QString &text)
{
    if (std::optional<BrowserEntry> entry = CanonicalRecord(text).read())
        return std::move(*entry);
    BrowserEntry entry = fromJson(LibraryStore::decodeObject(text));
    if (entry.phaseColorValue && isRealNumber(ColourToken(text).lastColour()))
        throw TypeError(u"Member \"phaseColorValue\" is not an integer"_s);
    return entry;
}

void BrowserState::registerVisit(const BrowserEntry &entry)
{
    // Comes before the repeat check below, because a second visit to the current page may bring
    // phase details that the first one lacked.
    if (entry.type == BrowserPageType::activity)
        _recordRecent(entry);
    // Only the keys count, so a repeat with another title leaves the stored entry as it is. The
    // index test comes first, since at(-1) would be out of range.
    if (g_historyIndex >= 0 && g_history.at(g_historyIndex).key() == entry.key())
        return;
    // Drops the forward entries, as a browser does after going back. With 5 entries and index 2,
    // this removes 2 entries from position 3 on; the append then makes 4 entries and the index
    // becomes 3.
    if (g_historyIndex + 1 < g_history.size())
        g_history.remove(g_historyIndex + 1, g_history.size() - g_historyIndex - 1);
    g_history.append(entry);
    g_historyIndex = g_history.size() - 1;
}

QList<BrowserEntry> BrowserState::loadRecent()
{
    // Kept by the app alone: a list of another type, or an entry that is no page, is told once and
    // left out, so that the next opening writes the list anew instead of never being recorded.
    QList<BrowserEntry> entries;
    const QStringList texts = LibraryStore::readListOrReport(kRecentKey);
    for (const QString &text : texts) {
        try {
            entries.append(BrowserEntry::fromJsonText(text));
        } catch (const NumbaraError &error) {
            LibraryStore::preferences().reportWrongType(kRecentKey,
                                                        u"an entry is no page: "_s + error.message());
        }
    }
    return entries;
}

void BrowserState::clearRecent()
{
    // The write goes first: if it throws, the history is not cleared either.
    LibraryStore::writeList(kRecentKey, {});
    _resetHistoryForTest();
}

void BrowserState::_recordRecent(const BrowserEntry &entry)
{
    try {
        QList<BrowserEntry> recent = loadRecent();
        BrowserEntry front = entry;
        const QString key = entry.key();
        // The dashboard records an opening with the phase, the page itself without: the page keeps
        // what either told.
        const SamePageAs samePageAsKey(key);
        for (const BrowserEntry &earlier : std::as_const(recent)) {
            if (!samePageAsKey(earlier.key()))
                continue;
            front.phaseCode = front.phaseCode ? front.phaseCode : earlier.phaseCode;
            front.phaseTitle = front.phaseTitle ? front.phaseTitle : earlier.phaseTitle;
            front.phaseKelas = front.phaseKelas ? front.phaseKelas : earlier.phaseKelas;
            front.phaseDescription =
                front.phaseDescription ? front.phaseDescription : earlier.phaseDescription;
            front.phaseColorValue = front.phaseColorValue ? front.phaseColorValue : earlier.phaseColorValue;
            break;
        }
        if (!recent.isEmpty() && recent.first() == front)
            return;
        recent.removeIf(
            [&samePageAsKey](const BrowserEntry &earlier) { return samePageAsKey(earlier.key()); });
        recent.prepend(front);
        if (recent.size() > recentLimit)
            recent.remove(recentLimit, recent.size() - recentLimit);
        LibraryStore::saveRecords(kRecentKey, recent);
    } catch (const NumbaraError &) {
        // No store, unreadable data or a failed write: the list stays as it was.
    }
}

QList<BrowserEntry> BrowserState::loadBookmarks()
{
    return bookmarks().entries;
}

bool BrowserState::toggleBookmark(const BrowserEntry &entry)
{
    const BookmarkCache &stored = bookmarks();
    const QString key = entry.key();
    // The bookmarks that runs from other working directories stored for this activity go as well, or
    // the heart would stay filled. Of several with this very key only the first goes, as it always did.
    const SamePageAs samePageAsKey(key);
    QList<qsizetype> removed;
    bool removedExact = false;
    for (qsizetype i = 0; i < stored.entries.size(); ++i) {
        const QString bookmarkKey = stored.entries.at(i).key();
        if (bookmarkKey == key) {
            if (!removedExact) {
                removedExact = true;
                removed.append(i);
            }
        } else if (samePageAsKey(bookmarkKey)) {
            removed.append(i);
        }
    }
    QList<BrowserEntry> kept = stored.entries;
    for (auto at = removed.crbegin(); at != removed.crend(); ++at)
        kept.removeAt(*at);
    const bool added = removed.isEmpty();
    if (added)
        kept.append(entry);
    _saveBookmarks(kept);
    return added;
}

void BrowserState::removeBookmark(const QString &key)
{
    QList<BrowserEntry> kept = bookmarks().entries;
    const SamePageAs samePageAsKey(key);
    kept.removeIf([&samePageAsKey](const BrowserEntry &bookmark) { return samePageAsKey(bookmark.key()); });
    _saveBookmarks(kept);
}

bool BrowserState::samePage(const QString &key, const QString &otherKey)
{
    return SamePageAs(key)(otherKey);
}

QString BrowserState::keyInThisRun(const QString &key)
{
    return ActivityLocation::activityKeyInThisRun(key);
}

QSet<QString> BrowserState::keysInThisRun(const QList<BrowserEntry> &entries)
{
    const ActivityLocation::UriBase base = ActivityLocation::UriBase::ofWorkingDirectory();
    QSet<QString> keys;
    keys.reserve(entries.size());
    for (const BrowserEntry &entry : entries)
        keys.insert(base.keyOnThisBase(entry.key()));
    return keys;
}

void BrowserState::_saveBookmarks(const QList<BrowserEntry> &list)
{
    // Every text is written as toJsonText makes it; the texts of the bookmarks that stay are the ones
    // made for the cached list (a list is changed by removals and one append, so they match in order).
    Preferences &preferences = LibraryStore::preferences();
    const bool cached = g_bookmarks.holds(preferences);
    if (cached && g_bookmarks.texts.size() != g_bookmarks.entries.size()) {
        g_bookmarks.texts.reserve(g_bookmarks.entries.size());
        for (const BrowserEntry &bookmark : std::as_const(g_bookmarks.entries))
            g_bookmarks.texts.append(bookmark.toJsonText());
    }
    QStringList texts;
    texts.reserve(list.size());
    qsizetype from = 0;
    for (const BrowserEntry &bookmark : list) {
        while (cached && from < g_bookmarks.entries.size() && !(g_bookmarks.entries.at(from) == bookmark))
            ++from;
        if (cached && from < g_bookmarks.entries.size())
            texts.append(g_bookmarks.texts.at(from++));
        else
            texts.append(bookmark.toJsonText());
    }
    LibraryStore::writeList(kBookmarksKey, texts);
    g_bookmarks = BookmarkCache{&preferences, preferences.stamp(kBookmarksKey), list, texts};
}

const QList<BrowserEntry> &BrowserState::_history()
{
    return g_history;
}

qsizetype BrowserState::_historyIndex()
{
    return g_historyIndex;
}

void BrowserState::_resetHistoryForTest()
{
    g_history.clear();
    g_historyIndex = -1;
}

void BrowserState::_setHistoryIndexForTest(qsizetype index)
{
    // qsizetype is signed, so the comparison with -1 works as written. An index of -1 is accepted
    // even with entries present; the next registerVisit then drops them all before appending.
    if (index < -1 || index >= g_history.size())
        throw InvalidArgumentError(u"index"_s, QString::number(index), u"History index out of range"_s);
    g_historyIndex = index;
}

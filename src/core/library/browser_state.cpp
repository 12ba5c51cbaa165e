/*
 * Tracks page visits in a list held in memory and keeps two stored lists, bookmarks and recently
 * opened activities. A visit to an activity first updates the recent list and then joins the
 * history, where an index marks the current page. Pages are compared by the key an entry derives
 * from its type and members; the stored lists also use samePage, which accepts differing activity
 * keys with one asset path, while the history compares keys exactly. Bookmark operations let store
 * errors reach the caller, whereas recording a recent activity swallows them so that a visit
 * cannot fail because of the store.
 */
#include "browser_state.h"

#include "catalogue/activity_location.h"
#include "library_store.h"
#include "platform/errors.h"

#include <QJsonValue>
#include <QMetaType>
#include <QVariant>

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
    return LibraryStore::loadRecords<BrowserEntry>(kRecentKey);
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
        for (const BrowserEntry &earlier : std::as_const(recent)) {
            // Stops at the first match, which suffices because the list holds one entry per page.
            if (!samePage(key, earlier.key()))
                continue;
            // Details of the new visit win and the earlier ones only fill gaps. If the earlier
            // entry has phase code "A" and the new one has none, "A" is kept; title, url and
            // assetPath come from the new visit.
            front.phaseCode = front.phaseCode ? front.phaseCode : earlier.phaseCode;
            front.phaseTitle = front.phaseTitle ? front.phaseTitle : earlier.phaseTitle;
            front.phaseKelas = front.phaseKelas ? front.phaseKelas : earlier.phaseKelas;
            front.phaseDescription = front.phaseDescription ? front.phaseDescription : earlier.phaseDescription;
            front.phaseColorValue = front.phaseColorValue ? front.phaseColorValue : earlier.phaseColorValue;
            break;
        }
        // Compares all members after the merge, so a visit that tells nothing new about the front
        // page costs no write.
        if (!recent.isEmpty() && recent.first() == front)
            return;
        // Removal must precede the prepend, or the new front entry would match its own key and be
        // removed as well.
        recent.removeIf([&key](const BrowserEntry &earlier) { return samePage(key, earlier.key()); });
        recent.prepend(front);
        // Trimming after the old entry is gone means that reopening a page in a full list pushes
        // nothing out. Only a new page makes 31 entries, and then the last, oldest one goes.
        if (recent.size() > recentLimit)
            recent.remove(recentLimit, recent.size() - recentLimit);
        LibraryStore::saveRecords(kRecentKey, recent);
    } catch (const NumbaraError &) {
        // No store, unreadable data or a failed write: the list stays as it was.
    }
}

QList<BrowserEntry> BrowserState::loadBookmarks()
{
    return LibraryStore::loadRecords<BrowserEntry>(kBookmarksKey);
}

bool BrowserState::toggleBookmark(const BrowserEntry &entry)
{
    const QList<BrowserEntry> bookmarks = loadBookmarks();
    const QString key = entry.key();
    // The bookmarks that runs from other working directories stored for this activity go as well, or
    // the heart would stay filled. Of several with this very key only the first goes, as it always did.
    QList<BrowserEntry> kept;
    kept.reserve(bookmarks.size());
    // Lets just one exact match go. For stored keys K, K and L, where L is the same page as K
    // under another key, toggling K drops the first K and L, keeps the second K and returns false.
    bool removedExact = false;
    for (const BrowserEntry &bookmark : bookmarks) {
        const QString bookmarkKey = bookmark.key();
        if (bookmarkKey == key) {
            if (!removedExact) {
                removedExact = true;
                continue;
            }
        } else if (samePage(key, bookmarkKey)) {
            continue;
        }
        kept.append(bookmark);
    }
    // A shorter list means that something was removed, so the page was bookmarked and the entry
    // must not be added again.
    if (kept.size() < bookmarks.size()) {
        _saveBookmarks(kept);
        return false;
    }
    kept.append(entry);
    _saveBookmarks(kept);
    return true;
}

void BrowserState::removeBookmark(const QString &key)
{
    QList<BrowserEntry> bookmarks = loadBookmarks();
    // Unlike toggleBookmark, this removes repeats of the exact key too.
    bookmarks.removeIf([&key](const BrowserEntry &bookmark) { return samePage(key, bookmark.key()); });
    _saveBookmarks(bookmarks);
}

bool BrowserState::samePage(const QString &key, const QString &otherKey)
{
    if (key == otherKey)
        return true;
    const std::optional<QStringList> path = ActivityLocation::activityKeyAssetPathSegments(key);
    // The test of path is needed: two keys without an asset path both give nothing, and two empty
    // optionals compare equal, which would make unrelated pages the same.
    return path && path == ActivityLocation::activityKeyAssetPathSegments(otherKey);
}

QString BrowserState::keyInThisRun(const QString &key)
{
    return ActivityLocation::activityKeyInThisRun(key);
}

void BrowserState::_saveBookmarks(const QList<BrowserEntry> &list)
{
    LibraryStore::saveRecords(kBookmarksKey, list);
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

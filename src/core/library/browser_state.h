#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The kinds of page that history and bookmarks record, in this order.
enum class BrowserPageType { home, bab, activity };

// The stored name of type: "home", "bab" or "activity".
QString browserPageTypeName(BrowserPageType type);
// The kind whose stored name is exactly name (case-sensitive), or nothing.
std::optional<BrowserPageType> browserPageTypeFromName(const QString &name);

// One history or bookmark record. Two entries with equal keys denote the same page.
struct BrowserEntry {
    BrowserEntry(BrowserPageType type, QString title, std::optional<QString> url = std::nullopt,
                 std::optional<QString> assetPath = std::nullopt,
                 std::optional<QString> phaseCode = std::nullopt,
                 std::optional<QString> phaseTitle = std::nullopt,
                 std::optional<QString> phaseKelas = std::nullopt,
                 std::optional<QString> phaseDescription = std::nullopt,
                 std::optional<qint64> phaseColorValue = std::nullopt);

    BrowserPageType type;
    QString title;
    std::optional<QString> url;
    std::optional<QString> assetPath;
    std::optional<QString> phaseCode;
    std::optional<QString> phaseTitle;
    std::optional<QString> phaseKelas;
    std::optional<QString> phaseDescription;
    // ARGB read as an unsigned 32-bit number, e.g. 4279673674 for 0xFF16A34A.
    std::optional<qint64> phaseColorValue;

    // "home"; "bab:" + phase code (else title); "activity:" + url (else title).
    QString key() const;
    // All nine members, absent values as null. QJsonObject keeps its keys sorted: use toJsonText to store.
    QJsonObject toJson() const;
    // The compact JSON text of toJson with its members in their fixed order, as the bookmarks store it.
    QString toJsonText() const;
    // Reads a decoded object: missing or null "type" or an unknown name gives home, missing or null
    // "title" gives "Home"; a member of another JSON type throws TypeError, nothing is converted.
    static BrowserEntry fromJson(const QJsonObject &object);
    // Reads one stored text as fromJson reads its object; JsonError when it is no JSON object. A colour
    // written as a real number (4279673674.0, 4.2e9) throws TypeError, as 1.5 does.
    static BrowserEntry fromJsonText(const QString &text);

    bool operator==(const BrowserEntry &other) const = default;
};

// The visit history of this process and the persisted bookmarks ("Favorit"). Static operations only,
// called on the UI thread; each bookmark operation reads the whole list, changes it and writes it back.
// A change that could not be saved throws StoreWriteError; the stored list is then unchanged.
class BrowserState {
public:
    BrowserState() = delete;

    // Records a visit: a repeat of the current page is ignored, entries after the current one are dropped.
    static void registerVisit(const BrowserEntry &entry);

    // All bookmarks, oldest first. JsonError or TypeError when a stored element is broken.
    static QList<BrowserEntry> loadBookmarks();
    // Removes the first bookmark with the entry's key and every bookmark of the same page stored under
    // another key (false), or appends the entry when there is none (true).
    static bool toggleBookmark(const BrowserEntry &entry);
    // Removes every bookmark of the page this key denotes.
    static void removeBookmark(const QString &key);

    // The recently opened activities and contents (visits of type activity), newest first, one entry
    // per page (samePage), at most recentLimit; kept under the preference "recently_opened" so that
    // they survive restarts. JsonError or TypeError when a stored element is broken.
    static constexpr qsizetype recentLimit = 30;
    static QList<BrowserEntry> loadRecent();
    // Empties the recently opened list and the visit history.
    static void clearRecent();

    // Whether two keys denote the same page: equal keys, or two activity keys whose file URIs hold the
    // same activity asset path after their bases (runs started from different working directories).
    static bool samePage(const QString &key, const QString &otherKey);
    // The key this run gives the page that key denotes: an activity key rebased onto the current
    // working directory, any other key as it is. A stored key mapped through this compares equal to
    // ActivityLocation::_getActivityKey of its activity.
    static QString keyInThisRun(const QString &key);
    // keyInThisRun of every entry's key, the working directory taken once.
    static QSet<QString> keysInThisRun(const QList<BrowserEntry> &entries);

    // The history and its current index (-1 while empty), for tests.
    static const QList<BrowserEntry> &_history();
    static qsizetype _historyIndex();
    // Empties the history, as at process start.
    static void _resetHistoryForTest();
    // Moves the current index (-1 up to the last index), as going back would; throws InvalidArgumentError
    // for an index outside the history.
    static void _setHistoryIndexForTest(qsizetype index);

private:
    static void _saveBookmarks(const QList<BrowserEntry> &list);
    // Puts an activity visit at the front of the recently opened list; a store that cannot be read
    // or written leaves the list as it is (the visit itself is still recorded in the history).
    static void _recordRecent(const BrowserEntry &entry);
};

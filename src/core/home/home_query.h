#pragma once

#include "catalogue/activity_location.h"
#include "catalogue/ruzar_models.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The home view's selections, as the dashboard holds them.
struct HomeQuery {
    QString selectedPhaseCode = QStringLiteral("A");
    std::optional<QString> selectedElement;
    QString searchQuery;
    bool favoritesOnly = false;
    bool searchAllPhases = true;

    // A search text or the favourites filter is active.
    bool searching() const { return !searchQuery.isEmpty() || favoritesOnly; }
};

// Entries are indices into HomeCatalogue::entries().
struct ChapterGroup {
    QString key;              // chapter name as shown in the UI language
    QList<qsizetype> entries; // sorted by _compareMateri
};

struct ElementGroup {
    QString key;                  // element name as shown in the UI language
    QList<ChapterGroup> chapters; // sorted by key (UTF-16 code units)
};

// What one rebuild of the dashboard derives for the home view.
struct HomeDerivation {
    QList<qsizetype> phaseList; // non-archived entries of the selected phase, catalogue order
    bool searching = false;
    QList<qsizetype> resultList;            // entries passing phase/all-phases, archive, favourites, search
    QList<ElementGroup> elementGroups;      // groups of the result list, sorted by element key
    std::optional<QString> selectedElement; // corrected: a key of elementGroups, or none when empty
    qsizetype selectedGroup = -1;           // index into elementGroups, -1 when there are none
    qsizetype count() const { return phaseList.size(); }
};

// The catalogue prepared for fast derivations: lower-cased search texts and activity keys are made
// once per catalogue, translated texts once per UI language (until invalidateTranslations()).
class HomeCatalogue {
public:
    HomeCatalogue() = default;
    // Reads no UI language or preference, so it may run on a worker thread.
    explicit HomeCatalogue(QList<RuzarMateri> entries);

    const QList<RuzarMateri> &entries() const { return _entries; }
    // "activity:" + the activity URI of entry i against the working directory of the catalogue's making.
    // Made at each call, not kept: a hundred thousand keys would hold 27 MB.
    QString activityKey(qsizetype i) const;
    // The entries whose activityKey is one of keys, found through their ids rather than every key.
    QSet<qsizetype> entriesWithKeys(const QSet<QString> &keys) const;

    // The home view's data for one rebuild; reads the UI language through TranslationHelper.
    HomeDerivation derive(const HomeQuery &query, const QSet<QString> &archivedIds,
                          const QSet<QString> &favoriteKeys) const;

    // Forget the texts of the UI language (call when the UI language is republished).
    void invalidateTranslations();

    // The dashboard's first catalogue, begun at start: RuzarRepository::loadCombinedMateri of the asset
    // set at rootDir (the prefetched read and decode) made into a HomeCatalogue on a worker, nothing
    // when that load failed. The first takePrefetched of that set gets it; a later prefetch replaces
    // one not yet taken.
    static void prefetch(const QString &rootDir);
    static std::optional<QFuture<std::optional<HomeCatalogue>>> takePrefetched(const QString &rootDir);

private:
    // Texts of one UI language, interned: entries that share a name share one key index.
    struct LanguageTexts {
        QStringList elementKeys;
        QStringList chapterKeys;
        QList<qsizetype> elementKeyOf; // per entry, an index into elementKeys
        QList<qsizetype> chapterKeyOf; // per entry, an index into chapterKeys
        // Per entry, translateContent(display title) lower-cased; empty when it equals the lower-cased
        // display title. Made on the first search in the language, since browsing never reads it.
        QStringList translatedTitleLower;
        bool titlesReady = false;
    };

    LanguageTexts &languageTexts(const QString &lang) const;
    void prepareTranslatedTitles(const QString &lang, LanguageTexts &texts) const;
    bool matchesSearch(qsizetype i, const QString &q, const LanguageTexts &texts) const;
    QList<ElementGroup> groupSorted(const QList<qsizetype> &resultList, const LanguageTexts &texts) const;
    // Marks the entries whose activity id is one of ids.
    void markIds(const QSet<QString> &ids, QList<bool> &marks) const;
    // Marks the entries whose activity key is one of keys.
    void markKeys(const QSet<QString> &keys, QList<bool> &marks) const;
    // Calls visit for every entry whose activity id is id.
    template <typename Visit> void forEachWithId(const QString &id, Visit &&visit) const;
    // Calls visit for every entry that may have this activity key; visit compares the key itself.
    template <typename Visit> void forEachCandidateOfKey(const QString &key, Visit &&visit) const;

    QList<RuzarMateri> _entries;
    // Per catalogue, indexed like _entries.
    QStringList _titleLower;
    QStringList _altTitleLower; // empty when there is no alt title
    QStringList _idLower;
    ActivityLocation::UriBase _uriBase = ActivityLocation::UriBase::ofWorkingDirectory();
    QHash<QString, QList<qsizetype>> _byPhase; // upper-cased phase letter -> entries, catalogue order
    // Activity id -> its first entry; an id that several entries share chains them in _nextWithSameId.
    QHash<QString, qsizetype> _byId;
    QHash<qsizetype, qsizetype> _nextWithSameId;
    // Entries whose key does not end in their own id and "index.html" (an id with white space at its
    // ends or in runs, or a dot segment): a key is matched against them one by one. Nearly always empty.
    QList<qsizetype> _irregularKeys;
    // All entries in _compareMateri order (ties in catalogue order): walking it keeps each chapter sorted.
    QList<qsizetype> _materiOrder;

    // UI language -> its texts; mutable because derive() fills it on first use.
    mutable QHash<QString, LanguageTexts> _languageTexts;
};

// The grid column count for a window width in logical pixels: width / 170 rounded down, kept in 2..6.
int columnCountForWidth(double width);

// Sort key of a grade label: the value of its first run of digits, 999 when none or too large.
qint64 _kelasOrder(const QString &gradeLabel);

// Order of entries within a chapter: grade, chapter number, id, title.
int _compareMateri(const RuzarMateri &a, const RuzarMateri &b);

// Material Symbols icon name for an element name (keyword table, first match wins; "calculate" else).
QString _getElementIcon(const QString &name);

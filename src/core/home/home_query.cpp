#include "home_query.h"

#include "catalogue/activity_location.h"
#include "catalogue/ruzar_repository.h"
#include "language/translation_helper.h"
#include "platform/asset_bundle.h"

#include <QMutex>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIndonesian = u"id"_s;

// The order of _compareMateri with the grade keys already computed, so sorting runs no pattern search.
int compareWithGrades(const RuzarMateri &a, qint64 gradeA, const RuzarMateri &b, qint64 gradeB)
{
    if (gradeA != gradeB)
        return gradeA < gradeB ? -1 : 1;
    if (a.chapterNo != b.chapterNo)
        return a.chapterNo < b.chapterNo ? -1 : 1;
    if (const int byId = QString::compare(a.activityId, b.activityId, Qt::CaseSensitive); byId != 0)
        return byId < 0 ? -1 : 1;
    const int byTitle = QString::compare(a.activityTitle, b.activityTitle, Qt::CaseSensitive);
    return byTitle < 0 ? -1 : byTitle > 0 ? 1 : 0;
}

// Index of text in keys, appended when new; lookup maps each key to its index.
qsizetype intern(const QString &text, QStringList &keys, QHash<QString, qsizetype> &lookup)
{
    const auto found = lookup.constFind(text);
    if (found != lookup.cend())
        return *found;
    keys.append(text);
    lookup.insert(text, keys.size() - 1);
    return keys.size() - 1;
}

// text.toLower(), without Qt's full case mapping where no character needs it: catalogue texts are
// lowered once per load, and that mapping took most of a load. ASCII letters and characters that
// lower to themselves are handled here; any other character hands the whole text to toLower.
QString lowered(const QString &text)
{
    const qsizetype size = text.size();
    qsizetype first = 0;
    for (; first < size; ++first) {
        const char16_t c = text.at(first).unicode();
        if (c >= u'A' && c <= u'Z')
            break;
        if (c >= 0x80 && (QChar::isSurrogate(c) || QChar::toLower(c) != c))
            return text.toLower();
    }
    if (first == size)
        return text;
    QString out = text;
    char16_t *data = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = data[i];
        if (c >= u'A' && c <= u'Z')
            data[i] = char16_t(c + (u'a' - u'A'));
        else if (c >= 0x80 && (QChar::isSurrogate(c) || QChar::toLower(c) != c))
            return text.toLower();
    }
    return out;
}

} // namespace

HomeCatalogue::HomeCatalogue(QList<RuzarMateri> entries) : _entries(std::move(entries))
{
    const qsizetype n = _entries.size();
    _titleLower.reserve(n);
    _altTitleLower.reserve(n);
    _idLower.reserve(n);
    _byId.reserve(n);
    QList<qint64> grades;
    grades.reserve(n);
    QList<qsizetype> lastWithId; // for chaining repeated ids in catalogue order
    QHash<QString, QList<qsizetype>>::iterator phase = _byPhase.end();
    QString phaseLetter;

    for (qsizetype i = 0; i < n; ++i) {
        const RuzarMateri &entry = _entries.at(i);
        _titleLower.append(lowered(entry.displayTitle()));
        _altTitleLower.append(entry.altTitle ? lowered(*entry.altTitle) : QString());
        _idLower.append(lowered(entry.activityId));
        // Entries come grouped by phase: look the phase's list up only when the letter changes.
        if (phase == _byPhase.end() || entry.phaseLetter != phaseLetter) {
            phaseLetter = entry.phaseLetter;
            phase = _byPhase.find(phaseLetter.toUpper());
            if (phase == _byPhase.end())
                phase = _byPhase.insert(phaseLetter.toUpper(), {});
        }
        phase->append(i);
        const auto first = _byId.constFind(entry.activityId);
        if (first == _byId.cend()) {
            _byId.insert(entry.activityId, i);
        } else {
            // Rare: walk to the chain's end.
            qsizetype last = *first;
            for (auto next = _nextWithSameId.constFind(last); next != _nextWithSameId.cend();
                 next = _nextWithSameId.constFind(last))
                last = *next;
            _nextWithSameId.insert(last, i);
        }
        const QString keyId = ActivityLocation::_normalizeText(entry.activityId);
        if (keyId != entry.activityId || keyId == u"." || keyId == u"..")
            _irregularKeys.append(i);
        grades.append(_kelasOrder(entry.gradeLabel));
    }
    _byId.squeeze();

    _materiOrder.resize(n);
    for (qsizetype i = 0; i < n; ++i)
        _materiOrder[i] = i;
    std::stable_sort(_materiOrder.begin(), _materiOrder.end(), [&](qsizetype a, qsizetype b) {
        return compareWithGrades(_entries.at(a), grades.at(a), _entries.at(b), grades.at(b)) < 0;
    });
}

QString HomeCatalogue::activityKey(qsizetype i) const
{
    return _uriBase.activityKey(_entries.at(i));
}

template <typename Visit> void HomeCatalogue::forEachWithId(const QString &id, Visit &&visit) const
{
    const auto first = _byId.constFind(id);
    if (first == _byId.cend())
        return;
    for (qsizetype i = *first;;) {
        visit(i);
        const auto next = _nextWithSameId.constFind(i);
        if (next == _nextWithSameId.cend())
            return;
        i = *next;
    }
}

void HomeCatalogue::invalidateTranslations()
{
    _languageTexts.clear();
}

namespace {

struct CataloguePrefetch {
    QMutex mutex;
    QString rootDir;
    std::optional<QFuture<std::optional<HomeCatalogue>>> outcome;
};

CataloguePrefetch &cataloguePrefetch()
{
    static CataloguePrefetch instance;
    return instance;
}

} // namespace

void HomeCatalogue::prefetch(const QString &rootDir)
{
    auto promise = std::make_shared<QPromise<std::optional<HomeCatalogue>>>();
    promise->start();
    {
        CataloguePrefetch &state = cataloguePrefetch();
        const QMutexLocker lock(&state.mutex);
        state.rootDir = AssetBundle(rootDir).rootDir();
        state.outcome = promise->future();
    }
    QThreadPool::globalInstance()->start([promise, rootDir] {
        // An asset set of its own: the caller's may be gone before this runs.
        const AssetBundle assets(rootDir);
        std::optional<HomeCatalogue> catalogue;
        if (std::optional<QList<RuzarMateri>> entries =
                RuzarRepository::loadCombinedMateri(RuzarRepository(assets)))
            catalogue.emplace(std::move(*entries));
        promise->addResult(std::move(catalogue));
        promise->finish();
    });
}

std::optional<QFuture<std::optional<HomeCatalogue>>> HomeCatalogue::takePrefetched(const QString &rootDir)
{
    CataloguePrefetch &state = cataloguePrefetch();
    const QMutexLocker lock(&state.mutex);
    if (!state.outcome || state.rootDir != rootDir)
        return std::nullopt;
    return std::exchange(state.outcome, std::nullopt);
}

HomeCatalogue::LanguageTexts &HomeCatalogue::languageTexts(const QString &lang) const
{
    const auto found = _languageTexts.find(lang);
    if (found != _languageTexts.end())
        return *found;

    LanguageTexts texts;
    const qsizetype n = _entries.size();
    texts.elementKeyOf.reserve(n);
    texts.chapterKeyOf.reserve(n);
    QHash<QString, qsizetype> elementLookup;
    QHash<QString, qsizetype> chapterLookup;
    // Names repeat across many entries: each distinct name is translated once.
    QHash<QString, QString> translated;
    const auto shown = [&](const QString &name) -> QString {
        if (lang == kIndonesian)
            return name;
        auto it = translated.find(name);
        if (it == translated.end())
            it = translated.insert(name, TranslationHelper::translateContent(name));
        return *it;
    };
    for (const RuzarMateri &entry : _entries) {
        texts.elementKeyOf.append(intern(shown(entry.elementName), texts.elementKeys, elementLookup));
        texts.chapterKeyOf.append(intern(shown(entry.chapterName), texts.chapterKeys, chapterLookup));
    }
    return *_languageTexts.insert(lang, std::move(texts));
}

void HomeCatalogue::prepareTranslatedTitles(const QString &lang, LanguageTexts &texts) const
{
    if (texts.titlesReady)
        return;
    const qsizetype n = _entries.size();
    texts.translatedTitleLower.fill(QString(), n);
    // In Indonesian the translated title is the title itself, which the search already looks at.
    if (lang != kIndonesian) {
        QHash<QString, QString> lowered;
        for (qsizetype i = 0; i < n; ++i) {
            const QString title = _entries.at(i).displayTitle();
            auto it = lowered.find(title);
            if (it == lowered.end())
                it = lowered.insert(title, TranslationHelper::translateContent(title).toLower());
            if (*it != _titleLower.at(i))
                texts.translatedTitleLower[i] = *it;
        }
    }
    texts.titlesReady = true;
}

bool HomeCatalogue::matchesSearch(qsizetype i, const QString &q, const LanguageTexts &texts) const
{
    if (_titleLower.at(i).contains(q))
        return true;
    const QString &translated = texts.translatedTitleLower.at(i);
    if (!translated.isEmpty() && translated.contains(q))
        return true;
    const QString &alt = _altTitleLower.at(i);
    if (!alt.isEmpty() && alt.contains(q))
        return true;
    return _idLower.at(i).contains(q);
}

void HomeCatalogue::markIds(const QSet<QString> &ids, QList<bool> &marks) const
{
    // The sets are small next to the catalogue: look each member up instead of hashing every entry.
    for (const QString &id : ids)
        forEachWithId(id, [&marks](qsizetype i) { marks[i] = true; });
}

template <typename Visit> void HomeCatalogue::forEachCandidateOfKey(const QString &key, Visit &&visit) const
{
    // An activity key ends in ".../<id>/index.html", its id percent-encoded: the entries with that id
    // are the only ones whose key can be this one, but for those with irregular keys.
    const qsizetype last = key.lastIndexOf(u'/');
    const qsizetype before = last > 0 ? key.lastIndexOf(u'/', last - 1) : -1;
    if (before < 0)
        return;
    QString id = key.sliced(before + 1, last - before - 1);
    if (id.contains(u'%'))
        id = QString::fromUtf8(QByteArray::fromPercentEncoding(id.toUtf8()));
    forEachWithId(id, visit);
    for (const qsizetype i : _irregularKeys)
        visit(i);
}

void HomeCatalogue::markKeys(const QSet<QString> &keys, QList<bool> &marks) const
{
    for (const QString &key : keys) {
        forEachCandidateOfKey(key, [&](qsizetype i) {
            if (!marks.at(i) && activityKey(i) == key)
                marks[i] = true;
        });
    }
}

QSet<qsizetype> HomeCatalogue::entriesWithKeys(const QSet<QString> &keys) const
{
    QSet<qsizetype> entries;
    for (const QString &key : keys) {
        forEachCandidateOfKey(key, [&](qsizetype i) {
            if (!entries.contains(i) && activityKey(i) == key)
                entries.insert(i);
        });
    }
    return entries;
}

QList<ElementGroup> HomeCatalogue::groupSorted(const QList<qsizetype> &resultList,
                                               const LanguageTexts &texts) const
{
    QList<bool> inResult(_entries.size(), false);
    for (const qsizetype i : resultList)
        inResult[i] = true;

    QList<ElementGroup> groups;
    QList<qsizetype> groupOfElementKey(texts.elementKeys.size(), -1);
    QList<QHash<qsizetype, qsizetype>> chapterOfKey; // per group: chapter key index -> chapter position
    // Walking the entries in _compareMateri order leaves every chapter's list sorted.
    for (const qsizetype i : _materiOrder) {
        if (!inResult.at(i))
            continue;
        const qsizetype elementKey = texts.elementKeyOf.at(i);
        qsizetype g = groupOfElementKey.at(elementKey);
        if (g < 0) {
            g = groups.size();
            groupOfElementKey[elementKey] = g;
            groups.append(ElementGroup{texts.elementKeys.at(elementKey), {}});
            chapterOfKey.append(QHash<qsizetype, qsizetype>());
        }
        const qsizetype chapterKey = texts.chapterKeyOf.at(i);
        QHash<qsizetype, qsizetype> &chapters = chapterOfKey[g];
        auto c = chapters.find(chapterKey);
        if (c == chapters.end()) {
            c = chapters.insert(chapterKey, groups[g].chapters.size());
            groups[g].chapters.append(ChapterGroup{texts.chapterKeys.at(chapterKey), {}});
        }
        groups[g].chapters[*c].entries.append(i);
    }

    // Keys are unique on each level, so the order of first appearance cannot show through.
    std::sort(groups.begin(), groups.end(),
              [](const ElementGroup &a, const ElementGroup &b) { return a.key < b.key; });
    for (ElementGroup &group : groups) {
        std::sort(group.chapters.begin(), group.chapters.end(),
                  [](const ChapterGroup &a, const ChapterGroup &b) { return a.key < b.key; });
    }
    return groups;
}

HomeDerivation HomeCatalogue::derive(const HomeQuery &query, const QSet<QString> &archivedIds,
                                     const QSet<QString> &favoriteKeys) const
{
    const QString lang = TranslationHelper::uiLang();
    LanguageTexts &texts = languageTexts(lang);
    const qsizetype n = _entries.size();

    QList<bool> archived(n, false);
    markIds(archivedIds, archived);

    HomeDerivation result;
    const auto phase = _byPhase.constFind(query.selectedPhaseCode.toUpper());
    if (phase != _byPhase.cend()) {
        result.phaseList.reserve(phase->size());
        for (const qsizetype i : *phase) {
            if (!archived.at(i))
                result.phaseList.append(i);
        }
    }

    result.searching = query.searching();
    if (!result.searching) {
        result.resultList = result.phaseList;
    } else {
        QList<qsizetype> allPhases;
        if (query.searchAllPhases) {
            allPhases.reserve(n);
            for (qsizetype i = 0; i < n; ++i) {
                if (!archived.at(i))
                    allPhases.append(i);
            }
        }
        const QList<qsizetype> &base = query.searchAllPhases ? allPhases : result.phaseList;

        QList<bool> favourite;
        if (query.favoritesOnly) {
            favourite.fill(false, n);
            markKeys(favoriteKeys, favourite);
        }
        // Not trimmed: a trailing blank must match only texts that hold that blank.
        const QString q = query.searchQuery.toLower();
        if (!q.isEmpty())
            prepareTranslatedTitles(lang, texts);

        for (const qsizetype i : base) {
            if (query.favoritesOnly && !favourite.at(i))
                continue;
            if (!q.isEmpty() && !matchesSearch(i, q, texts))
                continue;
            result.resultList.append(i);
        }
    }

    result.elementGroups = groupSorted(result.resultList, texts);

    if (!result.elementGroups.isEmpty()) {
        result.selectedGroup = 0;
        if (query.selectedElement) {
            for (qsizetype g = 0; g < result.elementGroups.size(); ++g) {
                if (result.elementGroups.at(g).key == *query.selectedElement) {
                    result.selectedGroup = g;
                    break;
                }
            }
        }
        result.selectedElement = result.elementGroups.at(result.selectedGroup).key;
    }
    return result;
}

int columnCountForWidth(double width)
{
    const double columns = std::floor(width / 170.0);
    // Written so that a width that is not a number gives the smallest grid.
    if (!(columns >= 2.0))
        return 2;
    if (columns > 6.0)
        return 6;
    return int(columns);
}

qint64 _kelasOrder(const QString &gradeLabel)
{
    constexpr qint64 kNoGrade = 999;
    qsizetype i = 0;
    const qsizetype size = gradeLabel.size();
    // Only ASCII digits: "\d" of an ECMAScript pattern matches no other digit.
    const auto isDigit = [&](qsizetype at) {
        const char16_t c = gradeLabel.at(at).unicode();
        return c >= u'0' && c <= u'9';
    };
    while (i < size && !isDigit(i))
        ++i;
    if (i == size)
        return kNoGrade;

    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (; i < size && isDigit(i); ++i) {
        const int digit = gradeLabel.at(i).unicode() - u'0';
        if (value > (kMax - digit) / 10)
            return kNoGrade;
        value = value * 10 + digit;
    }
    return value;
}

int _compareMateri(const RuzarMateri &a, const RuzarMateri &b)
{
    return compareWithGrades(a, _kelasOrder(a.gradeLabel), b, _kelasOrder(b.gradeLabel));
}

QString _getElementIcon(const QString &name)
{
    struct Row {
        QStringView first;
        QStringView second;
        QStringView icon;
    };
    static constexpr Row rows[] = {
        {u"bilangan", u"number", u"pin"},
        {u"aljabar", u"algebra", u"mediation"},
        {u"pengukuran", u"measurement", u"straighten"},
        {u"geometri", u"geometry", u"layers"},
        {u"analisis data", u"data analysis", u"bar_chart"},
        {u"peluang", u"probability", u"bar_chart"},
    };
    const QString lower = name.toLower();
    for (const Row &row : rows) {
        if (lower.contains(row.first) || lower.contains(row.second))
            return row.icon.toString();
    }
    return u"calculate"_s;
}

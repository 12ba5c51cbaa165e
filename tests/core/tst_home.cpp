#include "catalogue/activity_location.h"
#include "catalogue/ruzar_models.h"
#include "catalogue/ruzar_repository.h"
#include "home/home_query.h"
#include "home/tile_actions.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/asset_bundle.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(RuzarMateri)

namespace {

const QString kBookmarks = u"activity_bookmarks_v2"_s;
const QString kArchive = u"archived_materi_ids"_s;

// The English catalogue table in the shipped form: a script around one JSON array.
const QByteArray kEnglishTable = R"js(const translationItems = [
  {"ID": "Bilangan", "EN": "Numbers"},
  {"ID": "Aljabar", "EN": "Algebra"},
  {"ID": "Pengukuran", "EN": "Measurement"},
  {"ID": "Analisis Data dan Peluang", "EN": "Data Analysis and Probability"},
  {"ID": "Bilangan cacah", "EN": "Whole numbers"},
  {"ID": "Pecahan", "EN": "Fractions"},
  {"ID": "Pecahan senilai", "EN": "Equivalent   fractions"},
  {"ID": "Diagram batang", "EN": "Bar charts"}
];
)js";

RuzarMateri materi(const QString &grade, int chapterNo, const QString &id, const QString &sub,
                   const QString &title, const QString &phase, const QString &element, const QString &chapter,
                   std::optional<QString> alt = std::nullopt)
{
    return RuzarMateri{grade, chapterNo, id, sub, title, phase, element, chapter, std::move(alt), {}, {}};
}

// Phases A, B, C in catalogue order; one entry carries its phase letter in lower case.
QList<RuzarMateri> fixtureCatalogue()
{
    return {
        materi(u"Kelas 1"_s, 1, u"MA101"_s, u"Membilang"_s, u"Membilang sampai 20"_s, u"A"_s, u"Bilangan"_s,
               u"Bilangan cacah"_s),
        materi(u"Kelas 2"_s, 3, u"MA203"_s, u"Mengukur"_s, u"Mengukur panjang"_s, u"A"_s, u"Pengukuran"_s,
               u"Panjang"_s),
        materi(u"Kelas 2"_s, 2, u"MA202"_s, u"Pola gambar"_s, QString(), u"A"_s, u"Aljabar"_s, u"Pola"_s),
        materi(u"Kelas 3"_s, 1, u"MB301"_s, u"Pecahan"_s, u"Pecahan senilai"_s, u"B"_s, u"Bilangan"_s,
               u"Pecahan"_s),
        materi(u"Kelas 3"_s, 2, u"MB302"_s, u"Pecahan"_s, u"Pecahan"_s, u"b"_s, u"Bilangan"_s, u"Pecahan"_s,
               u"Fractions "_s),
        materi(u"Kelas 4"_s, 4, u"MB404"_s, u"Diagram"_s, u"Diagram batang"_s, u"B"_s,
               u"Analisis Data dan Peluang"_s, u"Data"_s, u"Reading charts"_s),
        materi(u"Kelas 5"_s, 1, u"MC501"_s, u"Volume"_s, u"Volume kubus"_s, u"C"_s, u"Geometri"_s,
               u"Bangun ruang"_s, QString()),
        materi(u"Kelas 6"_s, 2, u"MC602"_s, u"Pecahan"_s, u"Pecahan campuran"_s, u"C"_s, u"Bilangan"_s,
               u"Pecahan"_s),
    };
}

QStringList idsOf(const HomeCatalogue &catalogue, const QList<qsizetype> &indices)
{
    QStringList ids;
    for (const qsizetype i : indices)
        ids.append(catalogue.entries().at(i).activityId);
    return ids;
}

QStringList elementKeys(const HomeDerivation &derivation)
{
    QStringList keys;
    for (const ElementGroup &group : derivation.elementGroups)
        keys.append(group.key);
    return keys;
}

QSet<QString> setOf(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// The activity keys of the entries with these ids.
QSet<QString> favouriteKeysOf(const HomeCatalogue &catalogue, const QStringList &ids)
{
    QSet<QString> keys;
    for (const RuzarMateri &entry : catalogue.entries()) {
        if (ids.contains(entry.activityId))
            keys.insert(ActivityLocation::_getActivityKey(entry));
    }
    return keys;
}

HomeQuery queryFor(const QString &phase, const QString &search = QString(), bool allPhases = true)
{
    HomeQuery query;
    query.selectedPhaseCode = phase;
    query.searchQuery = search;
    query.searchAllPhases = allPhases;
    return query;
}

QStringList bookmarkTexts(const QList<BrowserEntry> &entries)
{
    QStringList texts;
    for (const BrowserEntry &entry : entries)
        texts.append(entry.toJsonText());
    return texts;
}

} // namespace

class TstHome : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnCount_data();
    void columnCount();
    void archiveHidden_data();
    void archiveHidden();
    void allPhasesSwitch_data();
    void allPhasesSwitch();
    void search_data();
    void searchLowersEveryTextAsQtDoes_data();
    void searchLowersEveryTextAsQtDoes();
    void prefetchedCatalogue_data();
    void prefetchedCatalogue();
    void search();
    void favouritesFilter_data();
    void favouritesFilter();
    void activityKeysMatchLocation();
    void favouriteKeysOfOddIds_data();
    void favouriteKeysOfOddIds();
    void kelasOrder_data();
    void kelasOrder();
    void compareMateri_data();
    void compareMateri();
    void chapterEntriesInMateriOrder();
    void keyOrdering_data();
    void keyOrdering();
    void selectedElement_data();
    void selectedElement();
    void translationsInvalidated();
    void elementIcon_data();
    void elementIcon();
    void tilePhaseFallback_data();
    void tilePhaseFallback();
    void tileFavoriteEntryFields_data();
    void tileFavoriteEntryFields();
    void favouriteToggledTwice_data();
    void favouriteToggledTwice();
    void homeAndBabEntries_data();
    void homeAndBabEntries();
    void detailRowValues_data();
    void detailRowValues();
    void toggleArchiveStores_data();
    void toggleArchiveStores();
    void toggleArchiveErrorsPropagate();

private:
    // A fresh store read from the file the test's store wrote.
    std::unique_ptr<Preferences> reloadedPreferences() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_prefs;
};

void TstHome::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(u"assets/ruzar"_s));
    QFile table(m_dir->filePath(u"assets/ruzar/translation_item.js"_s));
    QVERIFY(table.open(QIODevice::WriteOnly));
    QCOMPARE(table.write(kEnglishTable), kEnglishTable.size());
    table.close();

    m_prefs = std::make_unique<Preferences>(m_dir->filePath(u"preferences.json"_s));
    Preferences::setShared(m_prefs.get());
    TranslationHelper::resetForTests();
    TranslationHelper::init(m_prefs.get(), AssetBundle(m_dir->path()));
    QCOMPARE(TranslationHelper::uiLang(), u"id"_s);
}

void TstHome::cleanup()
{
    TranslationHelper::resetForTests();
    Preferences::setShared(nullptr);
    m_prefs.reset();
    m_dir.reset();
}

std::unique_ptr<Preferences> TstHome::reloadedPreferences() const
{
    return std::make_unique<Preferences>(m_dir->filePath(u"preferences.json"_s));
}

void TstHome::columnCount_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("339") << 339.0 << 2;
    QTest::newRow("510") << 510.0 << 3;
    QTest::newRow("680") << 680.0 << 4;
    QTest::newRow("1200") << 1200.0 << 6;
    QTest::newRow("justBelowFive") << 849.9 << 4;
    QTest::newRow("1020") << 1020.0 << 6;
    QTest::newRow("belowTwoColumns") << 200.0 << 2;
    QTest::newRow("zero") << 0.0 << 2;
    QTest::newRow("negative") << -500.0 << 2;
    QTest::newRow("aboveSix") << 4000.0 << 6;
    QTest::newRow("notANumber") << std::numeric_limits<double>::quiet_NaN() << 2;
}

void TstHome::columnCount()
{
    QFETCH(double, width);
    QFETCH(int, columns);
    QCOMPARE(columnCountForWidth(width), columns);
}

void TstHome::archiveHidden_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("archived");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<qsizetype>("count");

    QTest::newRow("browsing") << u"A"_s << QString() << QStringList{u"MA203"_s}
                              << QStringList{u"MA101"_s, u"MA202"_s} << qsizetype(2);
    QTest::newRow("searchingAllPhases")
        << u"A"_s << u"pecahan"_s << QStringList{u"MB302"_s, u"MA101"_s, u"NOTINCATALOGUE"_s}
        << QStringList{u"MB301"_s, u"MC602"_s} << qsizetype(2);
    QTest::newRow("idComparedExactly") << u"B"_s << QString() << QStringList{u"mb301"_s, u"MB301 "_s}
                                       << QStringList{u"MB301"_s, u"MB302"_s, u"MB404"_s} << qsizetype(3);
    QTest::newRow("wholePhaseArchived")
        << u"C"_s << QString() << QStringList{u"MC501"_s, u"MC602"_s} << QStringList() << qsizetype(0);
}

void TstHome::archiveHidden()
{
    QFETCH(QString, phase);
    QFETCH(QString, search);
    QFETCH(QStringList, archived);
    QFETCH(QStringList, results);
    QFETCH(qsizetype, count);

    const HomeCatalogue catalogue(fixtureCatalogue());
    const HomeDerivation derivation = catalogue.derive(queryFor(phase, search), setOf(archived), {});
    QCOMPARE(idsOf(catalogue, derivation.resultList), results);
    QCOMPARE(derivation.count(), count);
    for (const qsizetype i : derivation.phaseList)
        QVERIFY(!archived.contains(catalogue.entries().at(i).activityId));
}

void TstHome::allPhasesSwitch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("allPhases");
    QTest::addColumn<bool>("searching");
    QTest::addColumn<QStringList>("results");

    const QStringList phaseB{u"MB301"_s, u"MB302"_s, u"MB404"_s};
    QTest::newRow("searchSwitchOn") << u"pecahan"_s << true << true
                                    << QStringList{u"MB301"_s, u"MB302"_s, u"MC602"_s};
    QTest::newRow("searchSwitchOff") << u"pecahan"_s << false << true << QStringList{u"MB301"_s, u"MB302"_s};
    QTest::newRow("browsingSwitchOn") << QString() << true << false << phaseB;
    QTest::newRow("browsingSwitchOff") << QString() << false << false << phaseB;
}

void TstHome::allPhasesSwitch()
{
    QFETCH(QString, search);
    QFETCH(bool, allPhases);
    QFETCH(bool, searching);
    QFETCH(QStringList, results);

    const HomeCatalogue catalogue(fixtureCatalogue());
    const HomeDerivation derivation = catalogue.derive(queryFor(u"b"_s, search, allPhases), {}, {});
    QCOMPARE(derivation.searching, searching);
    QCOMPARE(idsOf(catalogue, derivation.resultList), results);
    // The count line counts the selected phase, whatever is searched.
    QCOMPARE(idsOf(catalogue, derivation.phaseList), (QStringList{u"MB301"_s, u"MB302"_s, u"MB404"_s}));
}

void TstHome::search_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("titleSubstring") << u"id"_s << u"pecahan"_s
                                    << QStringList{u"MB301"_s, u"MB302"_s, u"MC602"_s};
    QTest::newRow("trailingBlank") << u"id"_s << u"pecahan "_s << QStringList{u"MB301"_s, u"MC602"_s};
    QTest::newRow("leadingBlankKept") << u"id"_s << u" senilai"_s << QStringList{u"MB301"_s};
    QTest::newRow("twoBlanksMatchNothing") << u"id"_s << u"pecahan  "_s << QStringList();
    QTest::newRow("upperCaseQuery") << u"id"_s << u"DIAGRAM"_s << QStringList{u"MB404"_s};
    QTest::newRow("idIgnoringCase") << u"id"_s << u"mB30"_s << QStringList{u"MB301"_s, u"MB302"_s};
    QTest::newRow("subChapterAsDisplayTitle") << u"id"_s << u"pola gambar"_s << QStringList{u"MA202"_s};
    QTest::newRow("altTitle") << u"id"_s << u"reading"_s << QStringList{u"MB404"_s};
    QTest::newRow("altTitleTrailingBlank") << u"id"_s << u"fractions "_s << QStringList{u"MB302"_s};
    QTest::newRow("chapterNotSearched") << u"id"_s << u"bangun"_s << QStringList();
    QTest::newRow("englishTitleNotInIndonesian") << u"id"_s << u"bar chart"_s << QStringList();
    QTest::newRow("translatedTitleInEnglish") << u"en"_s << u"bar chart"_s << QStringList{u"MB404"_s};
    // The English table's text keeps its inner blanks; only its ends are trimmed.
    QTest::newRow("translatedTitleAsTabled") << u"en"_s << u"equivalent   fr"_s << QStringList{u"MB301"_s};
    QTest::newRow("indonesianTitleStillFoundInEnglish")
        << u"en"_s << u"campuran"_s << QStringList{u"MC602"_s};
    // "Pecahan" becomes "Fractions" (trimmed): only the alt title holds the blank.
    QTest::newRow("trailingBlankInEnglish") << u"en"_s << u"fractions "_s << QStringList{u"MB302"_s};
    QTest::newRow("noMatch") << u"en"_s << u"xyz"_s << QStringList();
}

void TstHome::search()
{
    QFETCH(QString, lang);
    QFETCH(QString, search);
    QFETCH(QStringList, results);

    TranslationHelper::setUiLang(lang);
    const HomeCatalogue catalogue(fixtureCatalogue());
    const HomeDerivation derivation = catalogue.derive(queryFor(u"A"_s, search), {}, {});
    QVERIFY(derivation.searching);
    QCOMPARE(idsOf(catalogue, derivation.resultList), results);
}

void TstHome::searchLowersEveryTextAsQtDoes_data()
{
    // A title, alt title or id is found by its whole text in any letter case, whatever its letters.
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << u"Membilang SAMPAI 20"_s;
    QTest::newRow("dash that has no case") << u"Pecahan (1\u201310) \u00B7 \u00BD"_s;
    QTest::newRow("accented capitals") << u"\u00C9T\u00C9 \u00D6L\u00C7\u00DC"_s;
    QTest::newRow("ASCII capital, then accented ones") << u"Kelas \u00C9T\u00C9"_s;
    QTest::newRow("Greek capitals") << u"\u03A3\u039F\u03A6\u0399\u0391"_s;
    QTest::newRow("capital beyond the BMP") << u"x "_s + QString::fromUcs4(U"\U00010400\U00010401") + u" Y"_s;
    QTest::newRow("lone surrogate") << u"A"_s + QChar(0xD801) + u"B"_s;
    QTest::newRow("all lower already") << u"pecahan senilai"_s;
}

void TstHome::searchLowersEveryTextAsQtDoes()
{
    QFETCH(QString, text);
    TranslationHelper::setUiLang(u"id"_s);
    const HomeCatalogue catalogue(
        {materi(u"Kelas 1"_s, 1, u"MA1"_s, u"Sub"_s, text, u"A"_s, u"Bilangan"_s, u"Bab"_s),
         materi(u"Kelas 1"_s, 2, u"MA2"_s, u"Sub"_s, u"Lain"_s, u"A"_s, u"Bilangan"_s, u"Bab"_s, text),
         materi(u"Kelas 1"_s, 3, text, u"Sub"_s, u"Lain"_s, u"A"_s, u"Bilangan"_s, u"Bab"_s)});
    for (const QString &query : {text, text.toUpper(), text.toLower()}) {
        const HomeDerivation derivation = catalogue.derive(queryFor(u"A"_s, query), {}, {});
        QCOMPARE(idsOf(catalogue, derivation.resultList), (QStringList{u"MA1"_s, u"MA2"_s, text}));
    }
}

void TstHome::prefetchedCatalogue_data()
{
    QTest::addColumn<QByteArray>("script"); // items.js when the prefetch reads it; null: none
    QTest::addColumn<QStringList>("ids");   // the prefetched catalogue's; empty: none
    QTest::newRow("a catalogue") << QByteArray(R"([{"ID": "MA1", "Fase": "A"}, {"ID": "MB2", "Fase": "B"}])")
                                 << QStringList{u"MA1"_s, u"MB2"_s};
    QTest::newRow("a broken catalogue")
        << QByteArray(R"([{"ID": "MA1", "Fase": "A", "F Kelas": false}])") << QStringList();
    QTest::newRow("no catalogue") << QByteArray() << QStringList();
}

// The dashboard's first catalogue, made while the window is: the set it was begun for gets it once,
// another set never does.
void TstHome::prefetchedCatalogue()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, ids);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!script.isNull()) {
        QVERIFY(QDir(dir.path()).mkpath(u"assets/ruzar"_s));
        QFile file(dir.filePath(u"assets/ruzar/items.js"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(script), script.size());
    }
    RuzarRepository::prefetchCombinedMateri(dir.path());
    HomeCatalogue::prefetch(dir.path());
    QVERIFY(!HomeCatalogue::takePrefetched(m_dir->path()));
    std::optional<QFuture<std::optional<HomeCatalogue>>> taken =
        HomeCatalogue::takePrefetched(AssetBundle(dir.path()).rootDir());
    QVERIFY(taken);
    QVERIFY(!HomeCatalogue::takePrefetched(AssetBundle(dir.path()).rootDir()));
    taken->waitForFinished();
    const std::optional<HomeCatalogue> catalogue = taken->result();
    QCOMPARE(catalogue.has_value(), !ids.isEmpty());
    if (catalogue) {
        QStringList found;
        for (const RuzarMateri &entry : catalogue->entries())
            found.append(entry.activityId);
        QCOMPARE(found, ids);
        QCOMPARE(catalogue->activityKey(0), ActivityLocation::_getActivityKey(catalogue->entries().at(0)));
    }
}

void TstHome::favouritesFilter_data()
{
    QTest::addColumn<QStringList>("favourites");
    QTest::addColumn<bool>("favoritesOnly");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("allPhases");
    QTest::addColumn<QStringList>("results");

    const QStringList some{u"MC501"_s, u"MA101"_s, u"MB302"_s};
    QTest::newRow("allFavouritesOfAllPhases")
        << some << true << QString() << true << QStringList{u"MA101"_s, u"MB302"_s, u"MC501"_s};
    QTest::newRow("favouritesOfSelectedPhase")
        << some << true << QString() << false << QStringList{u"MB302"_s};
    QTest::newRow("noFavourites") << QStringList() << true << QString() << true << QStringList();
    QTest::newRow("favouritesAndSearch") << some << true << u"pecahan"_s << true << QStringList{u"MB302"_s};
    QTest::newRow("filterOffBrowses")
        << some << false << QString() << true << QStringList{u"MB301"_s, u"MB302"_s, u"MB404"_s};
}

void TstHome::favouritesFilter()
{
    QFETCH(QStringList, favourites);
    QFETCH(bool, favoritesOnly);
    QFETCH(QString, search);
    QFETCH(bool, allPhases);
    QFETCH(QStringList, results);

    const HomeCatalogue catalogue(fixtureCatalogue());
    HomeQuery query = queryFor(u"B"_s, search, allPhases);
    query.favoritesOnly = favoritesOnly;
    // Bookmarks of other kinds share the set and must match no activity.
    QSet<QString> keys = favouriteKeysOf(catalogue, favourites);
    keys.insert(u"home"_s);
    keys.insert(u"bab:B"_s);

    const HomeDerivation derivation = catalogue.derive(query, {}, keys);
    QCOMPARE(derivation.searching, favoritesOnly || !search.isEmpty());
    QCOMPARE(idsOf(catalogue, derivation.resultList), results);
    QCOMPARE(derivation.count(), qsizetype(3));
}

void TstHome::activityKeysMatchLocation()
{
    const HomeCatalogue catalogue(fixtureCatalogue());
    for (qsizetype i = 0; i < catalogue.entries().size(); ++i)
        QCOMPARE(catalogue.activityKey(i), ActivityLocation::_getActivityKey(catalogue.entries().at(i)));
}

// Ids that need escapes, white space, dot segments and ids that several entries share.
QList<RuzarMateri> oddIdCatalogue()
{
    const auto entry = [](const QString &grade, int chapterNo, const QString &id) {
        return materi(grade, chapterNo, id, u"Sub"_s, u"Judul "_s + id, u"A"_s, u"Bilangan"_s, u"Bab"_s);
    };
    return {entry(u"Kelas 1"_s, 1, u"MA 1"_s),    entry(u"Kelas 1"_s, 1, u"M%1/\u00FC"_s),
            entry(u"Kelas 1"_s, 2, u"  MA2  "_s), entry(u"Kelas 1"_s, 3, u"MA2"_s),
            entry(u"Kelas 1"_s, 1, u".."_s),      entry(u"Kelas 2"_s, 1, u"DUP"_s),
            entry(u"Kelas 3"_s, 1, u"DUP"_s),     entry(u"Kelas 1"_s, 1, u"DUP"_s),
            entry(u"Kelas 1"_s, 2, u".."_s)};
}

void TstHome::favouriteKeysOfOddIds_data()
{
    QTest::addColumn<int>("favourite");
    QTest::addColumn<QList<qsizetype>>("results");        // the entries whose key is the favourite's
    QTest::addColumn<QList<qsizetype>>("archivedWithIt"); // hidden when its id is archived

    QTest::newRow("a space in the id") << 0 << QList<qsizetype>{0} << QList<qsizetype>{0};
    QTest::newRow("escapes and a slash in the id") << 1 << QList<qsizetype>{1} << QList<qsizetype>{1};
    QTest::newRow("white space around the id") << 2 << QList<qsizetype>{2} << QList<qsizetype>{2};
    QTest::newRow("the same id without it") << 3 << QList<qsizetype>{3} << QList<qsizetype>{3};
    // Its URI resolves the dot segment: the key names the grade folder, as the second one's does.
    QTest::newRow("a dot segment as the id") << 4 << QList<qsizetype>{4, 8} << QList<qsizetype>{4, 8};
    QTest::newRow("an id of three entries") << 6 << QList<qsizetype>{6} << QList<qsizetype>{5, 6, 7};
}

// A favourite marks exactly the entries of its key, an archived id every entry of that id.
void TstHome::favouriteKeysOfOddIds()
{
    QFETCH(int, favourite);
    QFETCH(QList<qsizetype>, results);
    QFETCH(QList<qsizetype>, archivedWithIt);

    const HomeCatalogue catalogue(oddIdCatalogue());
    HomeQuery query = queryFor(u"A"_s);
    query.favoritesOnly = true;
    const RuzarMateri &entry = catalogue.entries().at(favourite);
    const QSet<QString> keys{ActivityLocation::_getActivityKey(entry), u"activity:file:///index.html"_s};
    QCOMPARE(catalogue.derive(query, {}, keys).resultList, results);

    const HomeDerivation browsing = catalogue.derive(queryFor(u"A"_s), {entry.activityId}, {});
    QList<qsizetype> hidden;
    for (qsizetype i = 0; i < catalogue.entries().size(); ++i) {
        if (!browsing.phaseList.contains(i))
            hidden.append(i);
    }
    QCOMPARE(hidden, archivedWithIt);
}

void TstHome::kelasOrder_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("order");
    QTest::newRow("kelas2") << u"Kelas 2"_s << qint64(2);
    QTest::newRow("kelas10") << u"Kelas 10"_s << qint64(10);
    QTest::newRow("firstRunOnly") << u"Kelas 3 dan 4"_s << qint64(3);
    QTest::newRow("leadingZeros") << u"Kelas 007"_s << qint64(7);
    QTest::newRow("digitsInsideWord") << u"K5a"_s << qint64(5);
    QTest::newRow("noDigits") << u"Kelas Lanjutan"_s << qint64(999);
    QTest::newRow("empty") << QString() << qint64(999);
    QTest::newRow("largest64Bit") << u"Kelas 9223372036854775807"_s << std::numeric_limits<qint64>::max();
    QTest::newRow("tooLarge") << u"Kelas 9223372036854775808"_s << qint64(999);
    QTest::newRow("huge") << u"Kelas 123456789012345678901234567890"_s << qint64(999);
    QTest::newRow("nonAsciiDigitsIgnored") << u"Kelas \u0663 / \uFF14"_s << qint64(999);
    QTest::newRow("nonAsciiBeforeAscii") << u"Kelas \u0663 atau 6"_s << qint64(6);
}

void TstHome::kelasOrder()
{
    QFETCH(QString, label);
    QFETCH(qint64, order);
    QCOMPARE(_kelasOrder(label), order);
}

void TstHome::compareMateri_data()
{
    QTest::addColumn<RuzarMateri>("a");
    QTest::addColumn<RuzarMateri>("b");
    QTest::addColumn<int>("sign");

    const auto entry = [](const QString &grade, int chapterNo, const QString &id, const QString &title) {
        return materi(grade, chapterNo, id, QString(), title, u"A"_s, u"Bilangan"_s, u"Bab"_s);
    };
    QTest::newRow("gradeBeforeChapter")
        << entry(u"Kelas 2"_s, 9, u"Z"_s, u"z"_s) << entry(u"Kelas 10"_s, 1, u"A"_s, u"a"_s) << -1;
    QTest::newRow("noDigitsAfter998")
        << entry(u"Kelas Lanjutan"_s, 1, u"A"_s, u"a"_s) << entry(u"Kelas 998"_s, 1, u"A"_s, u"a"_s) << 1;
    QTest::newRow("noDigitsEqual999")
        << entry(u"Kelas Lanjutan"_s, 1, u"A"_s, u"a"_s) << entry(u"Kelas 999"_s, 2, u"A"_s, u"a"_s) << -1;
    QTest::newRow("chapterNumber") << entry(u"Kelas 1"_s, 10, u"A"_s, u"a"_s)
                                   << entry(u"Kelas 1"_s, 9, u"B"_s, u"a"_s) << 1;
    QTest::newRow("idByCodeUnits") << entry(u"Kelas 1"_s, 1, u"MA10"_s, u"a"_s)
                                   << entry(u"Kelas 1"_s, 1, u"MA9"_s, u"a"_s) << -1;
    QTest::newRow("upperCaseIdFirst")
        << entry(u"Kelas 1"_s, 1, u"Zeta"_s, u"a"_s) << entry(u"Kelas 1"_s, 1, u"alpha"_s, u"a"_s) << -1;
    QTest::newRow("titleLast") << entry(u"Kelas 1"_s, 1, u"A"_s, u"b"_s)
                               << entry(u"Kelas 1"_s, 1, u"A"_s, u"B"_s) << 1;
    QTest::newRow("allEqual") << entry(u"Kelas 1"_s, 1, u"A"_s, u"a"_s) << entry(u"1"_s, 1, u"A"_s, u"a"_s)
                              << 0;
}

void TstHome::compareMateri()
{
    QFETCH(RuzarMateri, a);
    QFETCH(RuzarMateri, b);
    QFETCH(int, sign);
    const int forward = _compareMateri(a, b);
    const int backward = _compareMateri(b, a);
    QCOMPARE((forward > 0) - (forward < 0), sign);
    QCOMPARE((backward > 0) - (backward < 0), -sign);
}

void TstHome::chapterEntriesInMateriOrder()
{
    // One element and one chapter, so the grid shows every entry in _compareMateri order.
    const auto entry = [](const QString &grade, int chapterNo, const QString &id) {
        return materi(grade, chapterNo, id, QString(), u"Judul "_s + id, u"A"_s, u"Bilangan"_s, u"Bab"_s);
    };
    const HomeCatalogue catalogue({
        entry(u"Kelas 10"_s, 1, u"X1"_s),
        entry(u"Tanpa angka"_s, 1, u"X3"_s),
        entry(u"Kelas 99999999999999999999"_s, 0, u"X4"_s),
        entry(u"Kelas 2"_s, 5, u"X2"_s),
        entry(u"Kelas 2"_s, 1, u"X5"_s),
        entry(u"Kelas 2"_s, 1, u"X0"_s),
    });
    const HomeDerivation derivation = catalogue.derive(queryFor(u"A"_s), {}, {});
    QCOMPARE(derivation.elementGroups.size(), qsizetype(1));
    QCOMPARE(derivation.elementGroups.first().chapters.size(), qsizetype(1));
    QCOMPARE(idsOf(catalogue, derivation.elementGroups.first().chapters.first().entries),
             (QStringList{u"X0"_s, u"X5"_s, u"X2"_s, u"X1"_s, u"X4"_s, u"X3"_s}));
    // The result list itself keeps catalogue order.
    QCOMPARE(idsOf(catalogue, derivation.resultList),
             (QStringList{u"X1"_s, u"X3"_s, u"X4"_s, u"X2"_s, u"X5"_s, u"X0"_s}));
}

void TstHome::keyOrdering_data()
{
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<QStringList>("chapters");
    QTest::addColumn<QStringList>("elementOrder");
    QTest::addColumn<QStringList>("chapterOrder"); // of the first element group

    QTest::newRow("elementsByCodeUnits")
        << QStringList{u"Bilangan"_s, u"Aljabar"_s, u"analisis data"_s, u"Bilangan"_s}
        << QStringList{u"Bab"_s, u"Bab"_s, u"Bab"_s, u"Bab"_s}
        << QStringList{u"Aljabar"_s, u"Bilangan"_s, u"analisis data"_s} << QStringList{u"Bab"_s};
    QTest::newRow("chaptersByCodeUnits")
        << QStringList{u"Bilangan"_s, u"Bilangan"_s, u"Bilangan"_s, u"Bilangan"_s, u"Bilangan"_s}
        << QStringList{u"Pecahan"_s, u"\u00C9kstra"_s, u"bab lanjutan"_s, u"Bilangan cacah"_s, u"Pecahan"_s}
        << QStringList{u"Bilangan"_s}
        << QStringList{u"Bilangan cacah"_s, u"Pecahan"_s, u"bab lanjutan"_s, u"\u00C9kstra"_s};
    QTest::newRow("sameChapterUnderTwoElements")
        << QStringList{u"Geometri"_s, u"Aljabar"_s} << QStringList{u"Pola"_s, u"Pola"_s}
        << QStringList{u"Aljabar"_s, u"Geometri"_s} << QStringList{u"Pola"_s};
}

void TstHome::keyOrdering()
{
    QFETCH(QStringList, elements);
    QFETCH(QStringList, chapters);
    QFETCH(QStringList, elementOrder);
    QFETCH(QStringList, chapterOrder);

    QList<RuzarMateri> entries;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        entries.append(materi(u"Kelas 1"_s, 1, u"ID%1"_s.arg(i), QString(), u"Judul"_s, u"A"_s,
                              elements.at(i), chapters.at(i)));
    }
    const HomeCatalogue catalogue(entries);
    const HomeDerivation derivation = catalogue.derive(queryFor(u"A"_s), {}, {});
    QCOMPARE(elementKeys(derivation), elementOrder);
    QStringList chapterKeys;
    qsizetype grouped = 0;
    for (const ChapterGroup &chapter : derivation.elementGroups.first().chapters)
        chapterKeys.append(chapter.key);
    for (const ElementGroup &group : derivation.elementGroups) {
        for (const ChapterGroup &chapter : group.chapters)
            grouped += chapter.entries.size();
    }
    QCOMPARE(chapterKeys, chapterOrder);
    QCOMPARE(grouped, entries.size());
}

void TstHome::selectedElement_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("search");
    QTest::addColumn<std::optional<QString>>("selected");
    QTest::addColumn<std::optional<QString>>("corrected");
    QTest::addColumn<qsizetype>("group");

    // Phase A groups, sorted: Aljabar, Bilangan, Pengukuran.
    const std::optional<QString> none;
    QTest::newRow("noneTakesFirst") << u"A"_s << QString() << none << std::optional(u"Aljabar"_s)
                                    << qsizetype(0);
    QTest::newRow("vanishedKeyTakesFirst")
        << u"A"_s << QString() << std::optional(u"Geometri"_s) << std::optional(u"Aljabar"_s) << qsizetype(0);
    QTest::newRow("keyComparedExactly")
        << u"A"_s << QString() << std::optional(u"bilangan"_s) << std::optional(u"Aljabar"_s) << qsizetype(0);
    QTest::newRow("validKeyKept") << u"A"_s << QString() << std::optional(u"Pengukuran"_s)
                                  << std::optional(u"Pengukuran"_s) << qsizetype(2);
    QTest::newRow("keyOfOtherPhaseKept") << u"B"_s << QString() << std::optional(u"Bilangan"_s)
                                         << std::optional(u"Bilangan"_s) << qsizetype(1);
    QTest::newRow("noGroupsGivesNone")
        << u"X"_s << QString() << std::optional(u"Bilangan"_s) << none << qsizetype(-1);
    QTest::newRow("searchWithoutResults")
        << u"A"_s << u"xyz"_s << std::optional(u"Bilangan"_s) << none << qsizetype(-1);
    QTest::newRow("searchMovesToOtherElement") << u"A"_s << u"ukur"_s << std::optional(u"Bilangan"_s)
                                               << std::optional(u"Pengukuran"_s) << qsizetype(0);
    QTest::newRow("searchKeepsMatchingElement") << u"A"_s << u"pecahan"_s << std::optional(u"Bilangan"_s)
                                                << std::optional(u"Bilangan"_s) << qsizetype(0);
}

void TstHome::selectedElement()
{
    QFETCH(QString, phase);
    QFETCH(QString, search);
    QFETCH(std::optional<QString>, selected);
    QFETCH(std::optional<QString>, corrected);
    QFETCH(qsizetype, group);

    const HomeCatalogue catalogue(fixtureCatalogue());
    HomeQuery query = queryFor(phase, search);
    query.selectedElement = selected;
    const HomeDerivation derivation = catalogue.derive(query, {}, {});
    QCOMPARE(derivation.selectedElement, corrected);
    QCOMPARE(derivation.selectedGroup, group);
    if (group >= 0)
        QCOMPARE(derivation.elementGroups.at(group).key, *corrected);
}

void TstHome::translationsInvalidated()
{
    HomeCatalogue catalogue(fixtureCatalogue());
    HomeQuery query = queryFor(u"A"_s);
    query.selectedElement = u"Bilangan"_s;
    HomeDerivation derivation = catalogue.derive(query, {}, {});
    QCOMPARE(elementKeys(derivation), (QStringList{u"Aljabar"_s, u"Bilangan"_s, u"Pengukuran"_s}));

    TranslationHelper::setUiLang(u"en"_s);
    catalogue.invalidateTranslations();
    derivation = catalogue.derive(query, {}, {});
    // The chapter "Panjang" has no English text yet, so its key stays Indonesian.
    QCOMPARE(elementKeys(derivation), (QStringList{u"Algebra"_s, u"Measurement"_s, u"Numbers"_s}));
    QCOMPARE(derivation.selectedElement, std::optional(u"Algebra"_s));
    QCOMPARE(derivation.elementGroups.at(2).chapters.first().key, u"Whole numbers"_s);
    QCOMPARE(derivation.elementGroups.at(1).chapters.first().key, u"Panjang"_s);

    // A machine translation that arrives later shows after the next invalidation.
    TranslationHelper::saveSettings(u"fr"_s, true, true);
    catalogue.invalidateTranslations();
    query.selectedElement = u"Pengukuran"_s;
    derivation = catalogue.derive(query, {}, {});
    QCOMPARE(elementKeys(derivation), (QStringList{u"Aljabar"_s, u"Bilangan"_s, u"Pengukuran"_s}));
    TranslationHelper::storeContentTranslation(u"fr"_s, u"Pengukuran"_s, u"Mesure"_s);
    catalogue.invalidateTranslations();
    derivation = catalogue.derive(query, {}, {});
    QCOMPARE(elementKeys(derivation), (QStringList{u"Aljabar"_s, u"Bilangan"_s, u"Mesure"_s}));
    QCOMPARE(derivation.selectedElement, std::optional(u"Aljabar"_s));
}

void TstHome::elementIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::newRow("bilanganCacah") << u"Bilangan Cacah"_s << u"pin"_s;
    QTest::newRow("dataAnalysisAndProbability") << u"Data Analysis and Probability"_s << u"bar_chart"_s;
    QTest::newRow("pengukuranBilangan") << u"Pengukuran Bilangan"_s << u"pin"_s;
    QTest::newRow("statistika") << u"Statistika"_s << u"calculate"_s;
    QTest::newRow("geometri") << u"Geometri"_s << u"layers"_s;
    QTest::newRow("numbers") << u"NUMBERS"_s << u"pin"_s;
    QTest::newRow("aljabar") << u"Aljabar"_s << u"mediation"_s;
    QTest::newRow("algebra") << u"Algebra"_s << u"mediation"_s;
    QTest::newRow("measurement") << u"Measurement"_s << u"straighten"_s;
    QTest::newRow("measurementBeforeGeometry") << u"Geometri dan Pengukuran"_s << u"straighten"_s;
    QTest::newRow("geometry") << u"Geometry"_s << u"layers"_s;
    QTest::newRow("analisisData") << u"Analisis Data dan Peluang"_s << u"bar_chart"_s;
    QTest::newRow("peluang") << u"Peluang"_s << u"bar_chart"_s;
    QTest::newRow("probability") << u"Probability"_s << u"bar_chart"_s;
    QTest::newRow("keywordNeedsOneBlank") << u"Analisis  Data"_s << u"calculate"_s;
    QTest::newRow("empty") << QString() << u"calculate"_s;
}

void TstHome::elementIcon()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QCOMPARE(_getElementIcon(name), icon);
}

void TstHome::tilePhaseFallback_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ownPhase") << u"B"_s << u"C"_s << u"B"_s;
    QTest::newRow("lowerCaseLetter") << u"b"_s << u"A"_s << u"B"_s;
    QTest::newRow("unknownLetter") << u"X"_s << u"C"_s << u"C"_s;
    QTest::newRow("emptyLetter") << QString() << u"B"_s << u"B"_s;
}

void TstHome::tilePhaseFallback()
{
    QFETCH(QString, letter);
    QFETCH(QString, active);
    QFETCH(QString, expected);

    RuzarMateri entry = fixtureCatalogue().at(3);
    entry.phaseLetter = letter;
    const RuzarPhase &phase = tilePhase(entry, RuzarPhase::activePhase(active));
    QCOMPARE(phase.code, expected);
    QCOMPARE(phase.color, RuzarPhase::activePhase(expected).color);
}

void TstHome::tileFavoriteEntryFields_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("phaseKelas");

    QTest::newRow("indonesian") << u"id"_s << u"Pecahan senilai"_s << u"B"_s
                                << u"Aktivitas : Pecahan senilai"_s << u"Kelas 3 dan 4"_s;
    QTest::newRow("normalised") << u"id"_s << u" Pecahan \t senilai\n"_s << u"B"_s
                                << u"Aktivitas : Pecahan senilai"_s << u"Kelas 3 dan 4"_s;
    QTest::newRow("englishNormalised") << u"en"_s << u"Pecahan senilai"_s << u"B"_s
                                       << u"Aktivitas : Equivalent fractions"_s << u"Grades 3 and 4"_s;
    QTest::newRow("subChapterWhenNoTitle")
        << u"id"_s << QString() << u"B"_s << u"Aktivitas : Pecahan"_s << u"Kelas 3 dan 4"_s;
    // The tile of an entry without a known phase is drawn in the active phase (B here).
    QTest::newRow("unknownPhase") << u"id"_s << u"Pecahan senilai"_s << u"Q"_s
                                  << u"Aktivitas : Pecahan senilai"_s << u"Kelas 3 dan 4"_s;
}

void TstHome::tileFavoriteEntryFields()
{
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QString, letter);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, phaseKelas);

    TranslationHelper::setUiLang(lang);
    RuzarMateri entry = fixtureCatalogue().at(3);
    entry.activityTitle = title;
    entry.phaseLetter = letter;
    const RuzarPhase &phase = tilePhase(entry, RuzarPhase::activePhase(u"B"_s));
    const BrowserEntry bookmark = tileFavoriteEntry(entry, phase);

    QCOMPARE(bookmark.type, BrowserPageType::activity);
    QCOMPARE(bookmark.title, expectedTitle);
    QCOMPARE(bookmark.url, std::optional(ActivityLocation::_buildActivityUri(entry)));
    QCOMPARE(bookmark.assetPath,
             std::optional(u"assets/ruzar/content/vodra_id/Kelas 3/1/MB301/index.html"_s));
    QCOMPARE(bookmark.key(), ActivityLocation::_getActivityKey(entry));
    QCOMPARE(bookmark.key(), HomeCatalogue({entry}).activityKey(0));
    QCOMPARE(bookmark.phaseCode, std::optional(u"B"_s));
    QCOMPARE(bookmark.phaseTitle, std::optional(u"Fase B"_s));
    QCOMPARE(bookmark.phaseKelas, std::optional(phaseKelas));
    QCOMPARE(bookmark.phaseDescription, std::optional(RuzarPhase::_getTranslatedDescription(phase)));
    QCOMPARE(bookmark.phaseColorValue, std::optional(qint64(4293548044))); // 0xFFEA580C
    QCOMPARE(tilePhaseLine(phase), u"Fase B \u2022 "_s + phaseKelas);
}

void TstHome::favouriteToggledTwice_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("addedFirst");
    QTest::newRow("notBookmarked") << false << true;
    QTest::newRow("bookmarkedFirstInList") << true << false;
}

void TstHome::favouriteToggledTwice()
{
    QFETCH(bool, storedBefore);
    QFETCH(bool, addedFirst);

    const RuzarMateri entry = fixtureCatalogue().at(3);
    const BrowserEntry bookmark = tileFavoriteEntry(entry, tilePhase(entry, RuzarPhase::all().first()));
    const BrowserEntry other(BrowserPageType::bab, u"Bab: Fase A \u2022 Kelas 1 dan 2"_s, std::nullopt,
                             std::nullopt, u"A"_s);
    // The same activity as its page records it: same key, other fields.
    const BrowserEntry pageRecord(BrowserPageType::activity, u"Aktivitas : lama"_s, bookmark.url,
                                  bookmark.assetPath);
    QList<BrowserEntry> before{other};
    if (storedBefore)
        before.prepend(pageRecord);
    QVERIFY(m_prefs->setStringList(kBookmarks, bookmarkTexts(before)));

    QCOMPARE(BrowserState::toggleBookmark(bookmark), addedFirst);
    QCOMPARE(BrowserState::toggleBookmark(bookmark), !addedFirst);

    // An entry removed by the first tap comes back at the end, as the tile builds it.
    const QList<BrowserEntry> expected = storedBefore ? QList<BrowserEntry>{other, bookmark} : before;
    QCOMPARE(reloadedPreferences()->getStringList(kBookmarks), std::optional(bookmarkTexts(expected)));
}

void TstHome::homeAndBabEntries_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kelas");
    QTest::addColumn<qint64>("color");

    QTest::newRow("phaseA") << u"id"_s << u"A"_s << u"Kelas 1 dan 2"_s << qint64(4279673674);
    QTest::newRow("phaseB") << u"id"_s << u"B"_s << u"Kelas 3 dan 4"_s << qint64(4293548044);
    QTest::newRow("phaseCEnglish") << u"en"_s << u"C"_s << u"Grades 5 and 6"_s << qint64(4278355143);
}

void TstHome::homeAndBabEntries()
{
    QFETCH(QString, lang);
    QFETCH(QString, code);
    QFETCH(QString, kelas);
    QFETCH(qint64, color);

    TranslationHelper::setUiLang(lang);
    const RuzarPhase &phase = RuzarPhase::activePhase(code);
    const QString description = RuzarPhase::_getTranslatedDescription(phase);

    const BrowserEntry home = homeEntry(phase);
    QCOMPARE(home.type, BrowserPageType::home);
    QCOMPARE(home.title, u"Home"_s);
    QCOMPARE(home.key(), u"home"_s);

    const BrowserEntry bab = babEntry(phase);
    QCOMPARE(bab.type, BrowserPageType::bab);
    QCOMPARE(bab.title, u"Bab: Fase "_s + code + u" \u2022 "_s + kelas);
    QCOMPARE(bab.key(), u"bab:"_s + code);

    for (const BrowserEntry &entry : {home, bab}) {
        QVERIFY(!entry.url);
        QVERIFY(!entry.assetPath);
        QCOMPARE(entry.phaseCode, std::optional(code));
        QCOMPARE(entry.phaseTitle, std::optional(u"Fase "_s + code));
        QCOMPARE(entry.phaseKelas, std::optional(kelas));
        QCOMPARE(entry.phaseDescription, std::optional(description));
        QCOMPARE(entry.phaseColorValue, std::optional(color));
    }
}

void TstHome::detailRowValues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<RuzarMateri>("entry");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");

    const QStringList indonesian{u"Kelas"_s, u"Elemen"_s, u"Bab"_s, u"Sub-Bab"_s, u"Judul"_s};
    const QStringList english{u"Class"_s, u"Element"_s, u"Chapter"_s, u"Sub Chapter"_s, u"Title"_s};
    const RuzarMateri full = fixtureCatalogue().at(3);
    const RuzarMateri empty =
        materi(QString(), 0, u"MX000"_s, QString(), QString(), u"A"_s, QString(), QString());
    RuzarMateri blanks = full;
    blanks.subChapter = u"  "_s;

    QTest::newRow("indonesian") << u"id"_s << full << indonesian
                                << QStringList{u"Kelas 3"_s, u"Bilangan"_s, u"1. Pecahan"_s, u"Pecahan"_s,
                                               u"Pecahan senilai"_s};
    QTest::newRow("english") << u"en"_s << full << english
                             << QStringList{u"Kelas 3"_s, u"Numbers"_s, u"1. Fractions"_s, u"Fractions"_s,
                                            u"Equivalent   fractions"_s};
    QTest::newRow("emptyValues") << u"id"_s << empty << indonesian
                                 << QStringList{u"-"_s, u"-"_s, u"0. "_s, u"-"_s, u"-"_s};
    QTest::newRow("emptyValuesEnglish")
        << u"en"_s << empty << english << QStringList{u"-"_s, u"-"_s, u"0. "_s, u"-"_s, u"-"_s};
    // English trims the text it looks up, so blanks alone become empty there.
    QTest::newRow("blanksEnglish") << u"en"_s << blanks << english
                                   << QStringList{u"Kelas 3"_s, u"Numbers"_s, u"1. Fractions"_s, u"-"_s,
                                                  u"Equivalent   fractions"_s};
    QTest::newRow("blanksIndonesian")
        << u"id"_s << blanks << indonesian
        << QStringList{u"Kelas 3"_s, u"Bilangan"_s, u"1. Pecahan"_s, u"  "_s, u"Pecahan senilai"_s};
}

void TstHome::detailRowValues()
{
    QFETCH(QString, lang);
    QFETCH(RuzarMateri, entry);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);

    TranslationHelper::setUiLang(lang);
    QStringList gotLabels;
    QStringList gotValues;
    for (const DetailRow &row : detailRows(entry)) {
        gotLabels.append(row.label);
        gotValues.append(row.value);
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotValues, values);
}

void TstHome::toggleArchiveStores_data()
{
    QTest::addColumn<std::optional<QStringList>>("stored");
    QTest::addColumn<QStringList>("archivedIds");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");

    const QString archived = u"Aktivitas diarsipkan (disembunyikan)."_s;
    const QString restored = u"Aktivitas dipulihkan ke Beranda."_s;
    QTest::newRow("archive") << std::optional(QStringList{u"MA101"_s}) << QStringList{u"MA101"_s} << archived
                             << QStringList{u"MA101"_s, u"MB301"_s};
    QTest::newRow("archiveWithoutKey")
        << std::optional<QStringList>() << QStringList() << archived << QStringList{u"MB301"_s};
    QTest::newRow("restore") << std::optional(QStringList{u"MA101"_s, u"MB301"_s, u"MC602"_s})
                             << QStringList{u"MA101"_s, u"MB301"_s, u"MC602"_s} << restored
                             << QStringList{u"MA101"_s, u"MC602"_s};
    QTest::newRow("restoreDropsRepeats")
        << std::optional(QStringList{u"MB301"_s, u"MA101"_s, u"MB301"_s, u"MA101"_s})
        << QStringList{u"MB301"_s, u"MA101"_s} << restored << QStringList{u"MA101"_s};
    // The direction follows the dashboard's loaded set, as the button showed it.
    QTest::newRow("staleSetArchivesAgain")
        << std::optional(QStringList{u"MB301"_s}) << QStringList() << archived << QStringList{u"MB301"_s};
}

void TstHome::toggleArchiveStores()
{
    QFETCH(std::optional<QStringList>, stored);
    QFETCH(QStringList, archivedIds);
    QFETCH(QString, message);
    QFETCH(QStringList, after);

    if (stored)
        QVERIFY(m_prefs->setStringList(kArchive, *stored));
    QCOMPARE(toggleArchive(u"MB301"_s, setOf(archivedIds)), message);
    QCOMPARE(reloadedPreferences()->getStringList(kArchive), std::optional(after));
}

void TstHome::toggleArchiveErrorsPropagate()
{
    QVERIFY(m_prefs->setString(kArchive, u"MB301"_s));
    QVERIFY_THROWS_EXCEPTION(TypeError, toggleArchive(u"MB301"_s, {u"MB301"_s}));
    QCOMPARE(reloadedPreferences()->getString(kArchive), std::optional(u"MB301"_s));

    Preferences::setShared(nullptr);
    QVERIFY_THROWS_EXCEPTION(NumbaraError, toggleArchive(u"MB301"_s, {}));
}

QTEST_GUILESS_MAIN(TstHome)
#include "tst_home.moc"

/*
 * Measures how fast the home screen's lists are rebuilt from 10,000 generated activities: building
 * the catalogue, browsing a phase, searching, and the first rebuild after translations were
 * dropped. The set-up writes an English table to a temporary bundle, initializes the translation
 * helper from it and creates one catalogue that the query benchmarks share. That catalogue and the
 * helper's language carry over from one benchmark to the next, so each query benchmark first
 * selects its language through useLanguage(). Where a warm rebuild is meant, one derive() runs
 * before the timed block; the invalidation benchmark puts the invalidation inside it.
 */
#include "catalogue/ruzar_models.h"
#include "home/home_query.h"
#include "language/translation_helper.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kActivities = 10000;

// The two parts belong together: the table's IDs are exactly the title, element and chapter texts
// used in the entries, so a translation can be found by text.
struct Generated {
    QList<RuzarMateri> entries;
    QJsonArray englishTable; // every title, element and chapter name with an English text
};

// 10,000 activities over phases A, B, C, six elements and eight chapters per element; titles are
// nearly all distinct, as in a real catalogue, and each has an English text.
Generated generate()
{
    struct Element {
        QString id;
        QString en;
    };
    const QList<Element> elements = {{u"Bilangan"_s, u"Numbers"_s},
                                     {u"Aljabar"_s, u"Algebra"_s},
                                     {u"Pengukuran"_s, u"Measurement"_s},
                                     {u"Geometri"_s, u"Geometry"_s},
                                     {u"Analisis Data"_s, u"Data Analysis"_s},
                                     {u"Peluang"_s, u"Probability"_s}};
    const QStringList verbs = {u"Menjumlahkan"_s, u"Mengurangkan"_s, u"Membandingkan"_s,  u"Mengukur"_s,
                               u"Menyusun"_s,     u"Menggambar"_s,   u"Mengelompokkan"_s, u"Menaksir"_s};
    // verbsEn and objectsEn run parallel to verbs and objects; one index picks the Indonesian text
    // and its translation, so the order must be kept in both.
    const QStringList verbsEn = {u"Adding"_s,    u"Subtracting"_s, u"Comparing"_s, u"Measuring"_s,
                                 u"Arranging"_s, u"Drawing"_s,     u"Grouping"_s,  u"Estimating"_s};
    const QStringList objects = {
        u"bilangan cacah"_s, u"pecahan senilai"_s, u"panjang benda"_s, u"bangun datar"_s, u"diagram batang"_s,
        u"pola berulang"_s,  u"waktu pada jam"_s,  u"volume kubus"_s,  u"sudut lancip"_s, u"uang rupiah"_s};
    const QStringList objectsEn = {u"whole numbers"_s, u"equivalent fractions"_s, u"lengths"_s,
                                   u"plane shapes"_s,  u"bar charts"_s,           u"repeating patterns"_s,
                                   u"clock time"_s,    u"cube volume"_s,          u"acute angles"_s,
                                   u"rupiah money"_s};

    // A fixed seed, so that every run measures the same catalogue. Changing the order of the draws
    // below changes the data.
    QRandomGenerator random(20240612);
    Generated out;
    QSet<QString> tabled;
    // Adds a text once only; names recur constantly, with just 6 elements and 48 chapters for
    // 10,000 entries. The first translation stays, which loses nothing because equal texts here
    // have equal translations.
    const auto table = [&](const QString &id, const QString &en) {
        if (tabled.contains(id))
            return;
        tabled.insert(id);
        out.englishTable.append(QJsonObject{{u"ID"_s, id}, {u"EN"_s, en}});
    };
    out.entries.reserve(kActivities);
    for (int i = 0; i < kActivities; ++i) {
        const int grade = 1 + random.bounded(6);
        const int chapter = 1 + random.bounded(8);
        const qsizetype e = random.bounded(elements.size());
        const qsizetype v = random.bounded(verbs.size());
        const qsizetype o = random.bounded(objects.size());
        const QString chapterName = u"%1 bab %2"_s.arg(elements.at(e).id).arg(chapter);
        // Eight verbs, ten objects and parts 1 to 125 allow 10,000 different titles. Verb and
        // object are drawn at random, so a title can still come up twice, and the table then skips
        // it.
        const QString title = u"%1 %2 bagian %3"_s.arg(verbs.at(v), objects.at(o)).arg(i % 125 + 1);
        RuzarMateri entry;
        entry.gradeLabel = u"Kelas %1"_s.arg(grade);
        entry.chapterNo = chapter;
        entry.activityId =
            u"MA%1%2%3"_s.arg(grade).arg(chapter, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'));
        entry.subChapter = objects.at(o);
        entry.activityTitle = title;
        entry.phaseLetter = grade <= 2 ? u"A"_s : grade <= 4 ? u"B"_s : u"C"_s;
        entry.elementName = elements.at(e).id;
        entry.chapterName = chapterName;
        // About a third of the entries keep altTitle unset, so entries with and without it are
        // both present.
        if (random.bounded(3) != 0)
            entry.altTitle = objectsEn.at(o);
        out.entries.append(entry);

        // The ID has to match the title above character for character. "Mengukur panjang benda
        // bagian 7" gets "Measuring lengths part 7".
        table(title, u"%1 %2 part %3"_s.arg(verbsEn.at(v), objectsEn.at(o)).arg(i % 125 + 1));
        table(entry.elementName, elements.at(e).en);
        table(chapterName, u"%1 chapter %2"_s.arg(elements.at(e).en).arg(chapter));
    }
    // The catalogue is kept in phase order A, B, C, as the dashboard loads it.
    std::stable_sort(out.entries.begin(), out.entries.end(), [](const RuzarMateri &a, const RuzarMateri &b) {
        // Phases are single letters, so plain string order is A, B, C. The stable sort keeps the
        // generated order within a phase.
        return a.phaseLetter < b.phaseLetter;
    });
    return out;
}

} // namespace

class BenchHome : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buildCatalogue();
    void browsePhaseB();
    void searchAllPhases_data();
    void searchAllPhases();
    void firstDeriveAfterInvalidation_data();
    void firstDeriveAfterInvalidation();

private:
    void useLanguage(const QString &lang);

    QTemporaryDir _dir;
    // The translation helper and the shared pointer are handed this object's raw address, so it
    // has to live until cleanupTestCase() has reset both.
    std::unique_ptr<Preferences> _prefs;
    QList<RuzarMateri> _entries;
    std::unique_ptr<HomeCatalogue> _catalogue;
    QSet<QString> _archived;
    QSet<QString> _favourites;
};

void BenchHome::initTestCase()
{
    QVERIFY(_dir.isValid());
    Generated generated = generate();
    _entries = generated.entries;
    QVERIFY(QDir(_dir.path()).mkpath(u"assets/ruzar"_s));
    QFile file(_dir.filePath(u"assets/ruzar/translation_item.js"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The table is wrapped as a script assignment, like the catalogue script, and not stored as
    // bare JSON.
    const QByteArray script =
        "const translationItems = " + QJsonDocument(generated.englishTable).toJson(QJsonDocument::Compact) +
        ";\n";
    QCOMPARE(file.write(script), script.size());
    file.close();

    // The order matters: the table file is already written, state left from earlier is cleared,
    // and only then is the helper initialized with these preferences and this bundle.
    _prefs = std::make_unique<Preferences>(_dir.filePath(u"preferences.json"_s));
    Preferences::setShared(_prefs.get());
    TranslationHelper::resetForTests();
    TranslationHelper::init(_prefs.get(), AssetBundle(_dir.path()));

    _catalogue = std::make_unique<HomeCatalogue>(_entries);
    // A few archived activities and favourites, as a user would have.
    for (qsizetype i = 0; i < _entries.size(); i += 97)
        _archived.insert(_entries.at(i).activityId);
    // Needs the catalogue, because favourites are stored under its activity key while archived
    // entries use the plain activity ID. The strides give 104 archived entries and 48 favourites,
    // spread over all phases.
    for (qsizetype i = 5; i < _entries.size(); i += 211)
        _favourites.insert(_catalogue->activityKey(i));
    qInfo("catalogue: %lld activities, English table of %lld texts", qlonglong(_entries.size()),
          qlonglong(generated.englishTable.size()));
}

void BenchHome::cleanupTestCase()
{
    TranslationHelper::resetForTests();
    Preferences::setShared(nullptr);
}

// Sets the language first and then drops the catalogue's translated texts, so that the next
// derive() makes them in the new language.
void BenchHome::useLanguage(const QString &lang)
{
    TranslationHelper::setUiLang(lang);
    _catalogue->invalidateTranslations();
}

// Once per catalogue load: lower-cased texts, activity keys and the order of entries.
void BenchHome::buildCatalogue()
{
    // Each repetition builds the new catalogue before the old one is freed, and both are timed.
    std::unique_ptr<HomeCatalogue> catalogue;
    QBENCHMARK
    {
        catalogue = std::make_unique<HomeCatalogue>(_entries);
    }
    QCOMPARE(catalogue->entries().size(), qsizetype(kActivities));
}

// (a) Browsing phase B in Indonesian: the rebuild after every loader result or view switch.
void BenchHome::browsePhaseB()
{
    useLanguage(u"id"_s);
    HomeQuery query;
    query.selectedPhaseCode = u"B"_s;
    query.selectedElement = u"Geometri"_s;
    // This first call pays for the texts dropped by useLanguage(), so that the timed calls measure
    // a rebuild with everything in place.
    HomeDerivation derivation = _catalogue->derive(query, _archived, _favourites);
    QBENCHMARK
    {
        derivation = _catalogue->derive(query, _archived, _favourites);
    }
    // Phase B is grades 3 and 4, a third of the entries or about 3,333, so the limit leaves room
    // for chance and for archived entries. One element alone would give only some 550: the count
    // covers the whole phase despite the selected element.
    QVERIFY(derivation.count() > 3000);
    QCOMPARE(derivation.elementGroups.size(), qsizetype(6));
}

// (b) and (c): a keystroke of a search over all phases, in Indonesian and in English.
void BenchHome::searchAllPhases_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("anyResult");
    // The single letter matches a great many entries and makes a long result list; "zzzz" is the
    // opposite case, where nothing matches.
    QTest::newRow("id: one letter") << u"id"_s << u"a"_s << true;
    QTest::newRow("id: word") << u"id"_s << u"pecahan"_s << true;
    QTest::newRow("id: no match") << u"id"_s << u"zzzz"_s << false;
    QTest::newRow("en: one letter") << u"en"_s << u"a"_s << true;
    // The Indonesian titles say "Mengurangkan", so this word can be found only through the English
    // table. It is in lower case while the titles start with "Subtracting", so the search must
    // ignore case too.
    QTest::newRow("en: translated word") << u"en"_s << u"subtracting"_s << true;
    QTest::newRow("en: no match") << u"en"_s << u"zzzz"_s << false;
}

void BenchHome::searchAllPhases()
{
    QFETCH(QString, lang);
    QFETCH(QString, search);
    QFETCH(bool, anyResult);
    useLanguage(lang);
    HomeQuery query;
    query.selectedPhaseCode = u"B"_s;
    query.searchQuery = search;
    // Runs once untimed, since useLanguage() has just dropped the translated texts and a keystroke
    // normally finds them already made.
    HomeDerivation derivation = _catalogue->derive(query, _archived, _favourites);
    QBENCHMARK
    {
        derivation = _catalogue->derive(query, _archived, _favourites);
    }
    // Compares only whether there are results, which is enough to catch a search that ignores the
    // language or matches everything.
    QCOMPARE(!derivation.resultList.isEmpty(), anyResult);
}

// (d) The first rebuild after the UI language was republished (a language change or an arrived
// machine translation): the language's texts are made again.
void BenchHome::firstDeriveAfterInvalidation_data()
{
    QTest::addColumn<QString>("search");
    // An empty search stands for browsing.
    QTest::newRow("en: browsing") << QString();
    QTest::newRow("en: searching") << u"a"_s;
}

void BenchHome::firstDeriveAfterInvalidation()
{
    QFETCH(QString, search);
    useLanguage(u"en"_s);
    HomeQuery query;
    query.selectedPhaseCode = u"B"_s;
    query.searchQuery = search;
    HomeDerivation derivation;
    // The invalidation is repeated inside the timed block; done once before it, only the first
    // repetition would have to make the texts again.
    QBENCHMARK
    {
        _catalogue->invalidateTranslations();
        derivation = _catalogue->derive(query, _archived, _favourites);
    }
    QVERIFY(derivation.elementGroups.first().key.front().isUpper());
    // Generated chapter names contain "bab" in Indonesian, as in "Geometri bab 3", and "chapter"
    // in English, so its presence would reveal an untranslated key. The checks read the first
    // group's first character, so they need at least one group with a non-empty key.
    QVERIFY(!derivation.elementGroups.first().key.contains(u"bab"_s));
}

QTEST_GUILESS_MAIN(BenchHome)
#include "bench_home.moc"

/*
 * Measures how long a catalogue of 10,000 generated activities takes to load, in three steps that
 * build on each other: plain JSON parsing, decoding from text, and the full load from a file. The
 * set-up makes one script and keeps it as bytes, as the bare array, as text and as a file in a
 * temporary bundle, so the steps all work on the same data. Differences between the timings
 * therefore show what each layer adds. Each benchmark checks the number of entries after the timed
 * part, so a decoder that drops records fails instead of looking fast.
 */
#include "catalogue/ruzar_repository.h"
#include "platform/asset_bundle.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kActivities = 10000;

// The list must not be empty, since at() needs a valid index.
QString pick(QRandomGenerator &random, const QStringList &words)
{
    return words.at(random.bounded(words.size()));
}

// A catalogue script of the shipped form: an assignment of one indented array of activity records,
// with texts as long as the real ones and a few non-ASCII letters.
QByteArray makeCatalogueScript()
{
    // The fixed seed gives the same script in every run, which keeps timings comparable. Adding,
    // removing or reordering draws changes all the data that follows.
    QRandomGenerator random(20240611);
    const QStringList elements = {u"Bilangan"_s, u"Aljabar"_s, u"Pengukuran"_s, u"Geometri"_s,
                                  u"Analisis Data dan Peluang"_s};
    const QStringList verbs = {u"Menjumlahkan"_s, u"Mengurangkan"_s, u"Membandingkan"_s,  u"Mengukur"_s,
                               u"Menyusun"_s,     u"Menggambar"_s,   u"Mengelompokkan"_s, u"Menaksir"_s};
    const QStringList objects = {u"bilangan cacah sampai 1.000"_s,
                                 u"pecahan senilai"_s,
                                 u"panjang benda dengan satuan baku"_s,
                                 u"bangun datar segi banyak"_s,
                                 u"data dalam diagram batang"_s,
                                 u"pola bilangan berulang"_s,
                                 u"waktu pada jam analog"_s,
                                 u"volume kubus dan balok"_s,
                                 u"sudut lancip dan tumpul"_s,
                                 u"uang dalam rupiah"_s};
    // Runs parallel to objects: one topic index picks from both lists, so they need the same
    // length and order.
    const QStringList english = {u"Adding whole numbers up to 1,000"_s,
                                 u"Equivalent fractions"_s,
                                 u"Measuring length with standard units"_s,
                                 u"Polygons"_s,
                                 u"Reading bar charts"_s,
                                 u"Repeating number patterns"_s,
                                 u"Telling time on an analogue clock"_s,
                                 u"Volume of cubes and cuboids"_s,
                                 u"Acute and obtuse angles"_s,
                                 u"Money in rupiah"_s};
    // The empty string leaves about a quarter of the titles without a suffix; two of the others
    // bring in non-ASCII characters, which take more than one byte in UTF-8.
    const QStringList extras = {QString(), u" \u2013 latihan"_s, u" (lanjutan)"_s, u" \u00E0 la carte"_s};

    QJsonArray array;
    for (int i = 0; i < kActivities; ++i) {
        const int grade = 1 + random.bounded(6);
        const int chapter = 1 + random.bounded(12);
        // Grades 1 and 2 give phase A, 3 and 4 give B, 5 and 6 give C.
        const QString phase = grade <= 2 ? u"A"_s : grade <= 4 ? u"B"_s : u"C"_s;
        const qsizetype topic = random.bounded(objects.size());
        const QString chapterName = objects.at(topic).left(1).toUpper() + objects.at(topic).mid(1);
        // About a quarter of the records hold the chapter as a string instead of a number, so the
        // decoder has to cope with both. The ID pads chapter and index with zeros: grade 4,
        // chapter 7 and index 123 give MA40700123, and the index keeps IDs unique.
        QJsonObject entry{
            {u"F Kelas"_s, u"Kelas %1"_s.arg(grade)},
            {u"F Bab"_s, random.bounded(4) == 0 ? QJsonValue(QString::number(chapter)) : QJsonValue(chapter)},
            {u"ID"_s,
             u"MA%1%2%3"_s.arg(grade).arg(chapter, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'))},
            {u"SubBab"_s, chapterName + u" bagian %1"_s.arg(1 + random.bounded(4))},
            {u"Judul"_s, pick(random, verbs) + u' ' + objects.at(topic) + pick(random, extras)},
            {u"Fase"_s, phase},
            {u"Elemen"_s, pick(random, elements)},
            {u"Bab Besar"_s, chapterName},
            {u"Bab"_s, u"Bab %1"_s.arg(chapter)},
        };
        // Roughly a third of the records have no Title key at all, so the missing field is covered
        // as well.
        if (random.bounded(3) != 0)
            entry.insert(u"Title"_s, english.at(topic));
        array.append(entry);
    }
    return "// Katalog aktivitas Numbara\nconst items = " +
           QJsonDocument(array).toJson(QJsonDocument::Indented) + ";\n";
}

} // namespace

class BenchCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bareQJsonDocument();
    void decodeIntoPhases();
    void loadAllMateriFromFile();

private:
    QTemporaryDir _dir;
    QByteArray _script;
    QByteArray _array;
    QString _text;
    qsizetype _expectedCount = 0;
};

void BenchCatalogue::initTestCase()
{
    QVERIFY(_dir.isValid());
    _script = makeCatalogueScript();
    // Cuts from the first '[' to the last ']' inclusive, hence the + 1: in "x = [1,2];" these are
    // at 4 and 8, giving five characters. The leading comment and assignment must therefore
    // contain no bracket.
    _array = _script.mid(_script.indexOf('['), _script.lastIndexOf(']') - _script.indexOf('[') + 1);
    _text = QString::fromUtf8(_script);
    QVERIFY(QDir(_dir.path()).mkpath(u"assets/ruzar"_s));
    QFile file(_dir.filePath(u"assets/ruzar/items.js"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(_script), _script.size());
    file.close();
    // The count comes from the decoder itself, so it is compared with the number generated before
    // the benchmarks rely on it.
    _expectedCount = RuzarRepository::decodeAllMateri(_text).size();
    QCOMPARE(_expectedCount, qsizetype(kActivities));
    qInfo("catalogue: %d activities, %.2f MB of script", kActivities, double(_script.size()) / 1e6);
}

// (a) Qt's own parser on the array alone, nothing copied out.
void BenchCatalogue::bareQJsonDocument()
{
    // Declared outside the timed block so that the last result can be checked; freeing the
    // previous one on assignment is part of the time.
    QJsonDocument document;
    QBENCHMARK
    {
        document = QJsonDocument::fromJson(_array);
    }
    QCOMPARE(document.array().size(), qsizetype(kActivities));
}

// (b) The catalogue loader on text already read: cut, parse, convert every entry, split by phase.
void BenchCatalogue::decodeIntoPhases()
{
    QList<RuzarMateri> entries;
    QBENCHMARK
    {
        entries = RuzarRepository::decodeAllMateri(_text);
    }
    QCOMPARE(entries.size(), _expectedCount);
}

// (b') The whole load as the dashboard runs it, reading and UTF-8 decoding the file included.
void BenchCatalogue::loadAllMateriFromFile()
{
    // Bundle and repository are built once, outside the timed block, so only the load itself is
    // repeated.
    const AssetBundle assets(_dir.path());
    const RuzarRepository repository(assets);
    QList<RuzarMateri> entries;
    QBENCHMARK
    {
        entries = repository.loadAllMateri();
    }
    QCOMPARE(entries.size(), _expectedCount);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(BenchCatalogue)
#include "bench_catalogue.moc"

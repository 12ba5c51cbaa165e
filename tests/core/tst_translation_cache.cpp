/*
 * Checks the translation cache by its effects on a real folder: what a later instance reads back,
 * which texts a bounded language drops, when its file is written, and what happens to files that
 * cannot be used. Each test works in a temporary folder of its own and often closes one cache in
 * an inner scope, so that its destructor writes the files the next instance or the JSON reader
 * then looks at. Several checks depend on the order of rows in the file, which records the order
 * of use. The tests share nothing but the folder path, so they can run alone or in any order.
 */
#include "language/translation_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "capture_stdout.h"

#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TstTranslationCache : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and once per row where a
    // function has a _data partner, so rows cannot see each other's files.
    void init();
    void cleanup();

    void keptAcrossInstances();
    void leastRecentlyUsedGoFirst();
    void fileHoldsAtMostTheBound();
    void answersAreWrittenInBatches();
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void fileThatCannotBeOpenedIsLeftAlone();
    void clearForgetsTheLanguage();
    void codesOutsideTheListNameNoFile_data();
    void codesOutsideTheListNameNoFile();
    void preloadedLanguageReadsTheSame();
    void staleTemporariesAreRemoved();

private:
    // Only builds the path. The subfolder does not exist until the cache or a test makes it, and
    // codesOutsideTheListNameNoFile() relies on that.
    QString folder() const { return m_dir->filePath(u"translations"_s); }
    QString frFile() const { return folder() + u"/fr.json"_s; }
    // The texts of a written file, least recently used first.
    QStringList textsOnDisk(const QString &path) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstTranslationCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstTranslationCache::cleanup()
{
    // Deleting the QTemporaryDir removes the folder with its contents. Caches local to a test are
    // destroyed before this runs, so their last write still finds the folder.
    m_dir.reset();
}

// A file that cannot be opened gives a one-entry marker list, so it is not mistaken for an empty
// one. Content that does not parse, or has no "texts" array, gives an empty list, because Qt's
// JSON classes return empty values at each step.
QStringList TstTranslationCache::textsOnDisk(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {u"<unreadable>"_s};
    QStringList texts;
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(u"texts"_s).toArray();
    for (const QJsonValue &row : rows)
        texts.append(row.toArray().at(0).toString());
    return texts;
}

void TstTranslationCache::keptAcrossInstances()
{
    {
        TranslationCache cache(folder());
        cache.insert(u"fr"_s, u"Beranda"_s, u"Accueil"_s);
        cache.insert(u"de"_s, u"Beranda"_s, u"Startseite"_s);
        // Texts are kept exactly as sent: white space and case count.
        cache.insert(u"fr"_s, u" Beranda "_s, u" Accueil "_s);
    }
    TranslationCache cache(folder());
    QCOMPARE(cache.lookup(u"fr"_s, u"Beranda"_s), std::optional<QString>(u"Accueil"_s));
    QCOMPARE(cache.lookup(u"fr"_s, u" Beranda "_s), std::optional<QString>(u" Accueil "_s));
    QCOMPARE(cache.lookup(u"de"_s, u"Beranda"_s), std::optional<QString>(u"Startseite"_s));
    QCOMPARE(cache.lookup(u"fr"_s, u"beranda"_s), std::nullopt);
    QCOMPARE(cache.lookup(u"es"_s, u"Beranda"_s), std::nullopt);
    QCOMPARE(cache.count(u"fr"_s), 2);
}

void TstTranslationCache::leastRecentlyUsedGoFirst()
{
    {
        TranslationCache cache(folder(), 3);
        cache.insert(u"fr"_s, u"a"_s, u"A"_s);
        cache.insert(u"fr"_s, u"b"_s, u"B"_s);
        cache.insert(u"fr"_s, u"c"_s, u"C"_s);
        QVERIFY(cache.lookup(u"fr"_s, u"a"_s)); // a is now the most recent
        cache.insert(u"fr"_s, u"d"_s, u"D"_s);  // b goes
        QCOMPARE(cache.lookup(u"fr"_s, u"b"_s), std::nullopt);
        QCOMPARE(cache.count(u"fr"_s), 3);
    }
    // After the lookup of a the order is b, c, a. Inserting d makes four with room for three, so b
    // goes and c, a, d remain.
    QCOMPARE(textsOnDisk(frFile()), (QStringList{u"c"_s, u"a"_s, u"d"_s}));
    // The order of use survives the run: the next insert drops c.
    TranslationCache cache(folder(), 3);
    cache.insert(u"fr"_s, u"e"_s, u"E"_s);
    QCOMPARE(cache.lookup(u"fr"_s, u"c"_s), std::nullopt);
    QVERIFY(cache.lookup(u"fr"_s, u"a"_s));
    QVERIFY(cache.lookup(u"fr"_s, u"d"_s));
}

void TstTranslationCache::fileHoldsAtMostTheBound()
{
    {
        TranslationCache cache(folder(), 50);
        for (int i = 0; i < 120; ++i)
            cache.insert(u"fr"_s, u"teks %1"_s.arg(i), u"texte %1"_s.arg(i));
        QCOMPARE(cache.count(u"fr"_s), 50);
    }
    // With 120 inserts and room for 50, numbers 0 to 69 are dropped and 70 to 119 stay, oldest
    // first.
    const QStringList texts = textsOnDisk(frFile());
    QCOMPARE(texts.size(), 50);
    QCOMPARE(texts.first(), u"teks 70"_s);
    QCOMPARE(texts.last(), u"teks 119"_s);
    // A lower bound in a later run trims what it reads.
    TranslationCache smaller(folder(), 10);
    QCOMPARE(smaller.count(u"fr"_s), 10);
    QVERIFY(smaller.lookup(u"fr"_s, u"teks 119"_s));
    // A bound of 10 keeps 110 to 119, so 109 is the newest text that has to go.
    QCOMPARE(smaller.lookup(u"fr"_s, u"teks 109"_s), std::nullopt);
}

void TstTranslationCache::answersAreWrittenInBatches()
{
    TranslationCache cache(folder());
    cache.setWriteDelay(300);
    for (int i = 0; i < 40; ++i)
        cache.insert(u"fr"_s, u"teks %1"_s.arg(i), u"texte %1"_s.arg(i));
    // Nothing yet: the batch is written once, after the pause.
    QVERIFY(!QFileInfo::exists(frFile()));
    // QTRY_VERIFY processes events while it polls, by default for up to five seconds, which leaves
    // ample room for the 300 ms delay.
    QTRY_VERIFY(QFileInfo::exists(frFile()));
    QCOMPARE(textsOnDisk(frFile()).size(), 40);
    // Lookups alone change only the order: they wait for the next write or the end of the run.
    QVERIFY(cache.lookup(u"fr"_s, u"teks 0"_s));
    // Waiting 400 ms outlasts the 300 ms delay, so a write set off by the lookup would show by
    // now. The text is still first in the file and moves to the end only with flush().
    QTest::qWait(400);
    QCOMPARE(textsOnDisk(frFile()).first(), u"teks 0"_s);
    QVERIFY(cache.flush());
    QCOMPARE(textsOnDisk(frFile()).last(), u"teks 0"_s);
}

void TstTranslationCache::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // The compact text ends in "]]}". The oversized row cuts the last two characters and appends a
    // third pair, so it stays well-formed JSON and only its size can get it refused.
    const QByteArray good = QJsonDocument(QJsonObject{
                                              {u"format"_s, 1},
                                              {u"texts"_s, QJsonArray{QJsonArray{u"Beranda"_s, u"Accueil"_s},
                                                                      QJsonArray{u"Arsip"_s, u"Archives"_s}}}})
                                .toJson(QJsonDocument::Compact);
    QTest::newRow("cut in the middle of a write") << good.left(good.size() / 2);
    static const char garbage[] = "\x00\xff\x13garbage\xc3(";
    // The length is passed because the bytes start with a zero, at which a plain C string would
    // end. The subtraction drops the literal's own terminator.
    QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JSON of another shape") << QByteArray(R"([["Beranda", "Accueil"]])");
    QTest::newRow("unknown format") << QByteArray(R"({"format": 2, "texts": []})");
    QTest::newRow("texts not a list") << QByteArray(R"({"format": 1, "texts": {"Beranda": "Accueil"}})");
    // Set aside unread: parsing it would take seconds and gigabytes at start.
    QTest::newRow("larger than the bound")
        << good.left(good.size() - 2) + ",[\"" + QByteArray(TranslationCache::kMaxFileBytes, 'x') + "\",\"y\"]]}";
}

void TstTranslationCache::unreadableFileIsSetAside()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(folder()));
    QFile file(frFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    TranslationCache cache(folder());
    // The cache is built outside the capture, so the message has to come from the lookup: a
    // language's file is read at its first use. A failing QCOMPARE returns from the lambda only,
    // so standard output is restored either way.
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [&cache] {
        QCOMPARE(cache.lookup(u"fr"_s, u"Beranda"_s), std::nullopt);
    });
    QVERIFY2(output.startsWith(u"Error reading translation cache: "_s), qPrintable(output));
    QVERIFY(!QFileInfo::exists(frFile()));
    const QStringList aside = QDir(folder()).entryList({u"fr.json.damaged-*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(folder() + u'/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, so nothing of the user's file is lost when it is set
    // aside.
    QCOMPARE(kept.readAll(), content);

    // The language works from empty and is written again.
    cache.insert(u"fr"_s, u"Beranda"_s, u"Accueil"_s);
    QVERIFY(cache.flush());
    QCOMPARE(textsOnDisk(frFile()), QStringList{u"Beranda"_s});
}

void TstTranslationCache::fileThatCannotBeOpenedIsLeftAlone()
{
    // A folder where the file should be: it cannot be read, and nothing replaces it.
    QVERIFY(QDir().mkpath(frFile()));
    TranslationCache cache(folder());
    captureStdout(m_dir->filePath(u"stdout.txt"_s), [&cache] {
        cache.insert(u"fr"_s, u"Beranda"_s, u"Accueil"_s);
        // flush() reports success although nothing can be written at this path, and the text stays
        // available from memory.
        QVERIFY(cache.flush());
    });
    QCOMPARE(cache.lookup(u"fr"_s, u"Beranda"_s), std::optional<QString>(u"Accueil"_s));
    QVERIFY(QFileInfo(frFile()).isDir());
}

void TstTranslationCache::clearForgetsTheLanguage()
{
    TranslationCache cache(folder());
    QSignalSpy counts(&cache, &TranslationCache::countChanged);
    cache.insert(u"fr"_s, u"Beranda"_s, u"Accueil"_s);
    cache.insert(u"de"_s, u"Beranda"_s, u"Startseite"_s);
    QVERIFY(cache.flush());
    QVERIFY(cache.clear(u"fr"_s));
    QCOMPARE(cache.count(u"fr"_s), 0);
    QVERIFY(!QFileInfo::exists(frFile()));
    QCOMPARE(cache.lookup(u"de"_s, u"Beranda"_s), std::optional<QString>(u"Startseite"_s));
    // One signal for each of the two inserts and one for clear(); flush() adds none.
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.last().first().toString(), u"fr"_s);
    // Nothing of it comes back from a write at the end.
    QVERIFY(cache.flush());
    TranslationCache next(folder());
    QCOMPARE(next.count(u"fr"_s), 0);
}

void TstTranslationCache::codesOutsideTheListNameNoFile_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("parent folder") << u"../fr"_s;
    QTest::newRow("absolute path") << u"/tmp/fr"_s;
    QTest::newRow("none") << u"none"_s;
    QTest::newRow("unknown code") << u"xx"_s;
    QTest::newRow("empty") << QString();
}

void TstTranslationCache::codesOutsideTheListNameNoFile()
{
    QFETCH(QString, lang);
    TranslationCache cache(folder());
    // A path made from "../fr" or "/tmp/fr" would lie outside folder(), where the folder check at
    // the end cannot see it.
    QVERIFY(cache.fileFor(lang).isEmpty());
    cache.insert(lang, u"Beranda"_s, u"Accueil"_s);
    QCOMPARE(cache.lookup(lang, u"Beranda"_s), std::nullopt);
    QCOMPARE(cache.count(lang), 0);
    QVERIFY(cache.flush());
    QVERIFY(!QFileInfo::exists(folder()));
}

void TstTranslationCache::preloadedLanguageReadsTheSame()
{
    {
        TranslationCache cache(folder());
        for (int i = 0; i < 500; ++i)
            cache.insert(u"fr"_s, u"teks %1"_s.arg(i), u"texte %1"_s.arg(i));
    }
    TranslationCache cache(folder());
    cache.preload(u"fr"_s);
    cache.preload(u"fr"_s);
    // Nothing waits between preload() and these reads, so they must be right straight after the
    // call, and the repeated call must change nothing.
    QCOMPARE(cache.count(u"fr"_s), 500);
    QCOMPARE(cache.lookup(u"fr"_s, u"teks 499"_s), std::optional<QString>(u"texte 499"_s));
}

void TstTranslationCache::staleTemporariesAreRemoved()
{
    QVERIFY(QDir().mkpath(folder()));
    // Both names start with "fr.json.", so the cleaning has to tell a leftover from a copy that
    // was set aside, which must stay.
    for (const QString &name : {u"fr.json.a1B2c3"_s, u"fr.json.damaged-20261215-101010000"_s}) {
        QFile file(folder() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    TranslationCache cache(folder());
    // Using the language comes before the checks on the files. The count of 0 also shows that
    // neither neighbour is read as the language's file.
    QCOMPARE(cache.count(u"fr"_s), 0);
    QVERIFY(!QFileInfo::exists(folder() + u"/fr.json.a1B2c3"_s));
    QVERIFY(QFileInfo::exists(folder() + u"/fr.json.damaged-20261215-101010000"_s));
}

// Runs the tests under a QCoreApplication, which needs no display but provides the event loop for
// delayed writes. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TstTranslationCache)
#include "tst_translation_cache.moc"

/*
 * Tests how the catalogue script items.js becomes activity entries, and how those entries get
 * their file paths, URIs, keys and phase texts. Most tests write a small script into a temporary
 * asset folder, load it through the repository and compare the entries, the error kind or the
 * captured standard output. Single entries are decoded twice, through the decoded map and through
 * the repository's decoder, so that the two ways cannot drift apart. The location tests change the
 * working directory, because the URIs start from it, and a guard puts it back. Working directory,
 * standard output and shared preferences belong to the whole process, so each test that touches
 * one restores it.
 */
#include "catalogue/activity_location.h"
#include "catalogue/ruzar_models.h"
#include "catalogue/ruzar_repository.h"
#include "language/translation_helper.h"
#include "platform/asset_bundle.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using namespace ActivityLocation;

namespace {

#ifdef Q_OS_WIN
// These four wrappers give both platforms the same names, so StdoutCapture needs no conditional
// code. They work on file descriptors rather than on the C stream, which means that anything
// written to descriptor level is caught as well as printf output.
int duplicateFd(int fd)
{
    return _dup(fd);
}
int replaceFd(int from, int to)
{
    return _dup2(from, to);
}
int closeFd(int fd)
{
    return _close(fd);
}
int stdoutFd()
{
    return _fileno(stdout);
}
#else
int duplicateFd(int fd)
{
    return dup(fd);
}
// Afterwards `to` refers to the same open file as `from`; whatever `to` referred to before is
// closed by the call. That is why StdoutCapture has to duplicate standard output before it
// redirects it.
int replaceFd(int from, int to)
{
    return dup2(from, to);
}
int closeFd(int fd)
{
    return close(fd);
}
int stdoutFd()
{
    return fileno(stdout);
}
#endif

// Creates the missing parent folders first, so a test can name assets/ruzar/items.js in an empty
// temporary folder. WriteOnly truncates, which lets a test write a second script over the first.
// The bytes go out unchanged, so scripts that are not valid UTF-8 can be written too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Captures what the code under test writes to standard output (diagnostic lines).
class StdoutCapture {
public:
    // The order matters: text still buffered in stdout is flushed to the real output before the
    // switch, otherwise it would end up in the capture file. The real output is then kept under a
    // second descriptor, and only after that is descriptor stdout pointed at the temporary file.
    StdoutCapture()
    {
        _file.open();
        std::fflush(stdout);
        _saved = duplicateFd(stdoutFd());
        replaceFd(_file.handle(), stdoutFd());
    }
    ~StdoutCapture() { restore(); }
    // Ends the capture before it reads, so the buffered text has reached the file and QTest's own
    // messages go to the real output again. Output printed after the first call is not captured.
    // Further calls read the same file again and give the same text, as prefetchedLoad relies on.
    QString text()
    {
        restore();
        QFile file(_file.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

private:
    // Runs from text() and again from the destructor; `_saved` below zero marks that the work is
    // done, so the second run does nothing. The flush has to come before the switch back, or the
    // buffered lines would go to the real output and be missing from the capture.
    void restore()
    {
        if (_saved < 0)
            return;
        std::fflush(stdout);
        replaceFd(_saved, stdoutFd());
        closeFd(_saved);
        _saved = -1;
    }
    // Removed with the object, after the destructor body has called restore(), so standard output
    // no longer refers to the file when it goes.
    QTemporaryFile _file;
    int _saved = -1;
};

// The file URI of an absolute local path with "/" separators: a drive path ("C:/...") gets its own
// leading slash, as in file:///C:/....
QString fileUriOf(const QString &path)
{
    return u"file://"_s + (path.startsWith(u'/') ? path : u'/' + path);
}

// Restores the working directory when a test leaves, whatever it did. Declared after the test's
// temporary folders, it leaves them before they are removed: Windows keeps a working directory.
class CurrentDirGuard {
public:
    CurrentDirGuard() : _saved(QDir::currentPath()) {}
    ~CurrentDirGuard() { QDir::setCurrent(_saved); }

private:
    QString _saved;
};

// Turns an exception into a short word that data tables can hold and QCOMPARE can print. The casts
// are tried in order and the first match decides. No table expects "other", so an exception of an
// unforeseen type shows up as a failed comparison.
QString errorKind(const std::exception &error)
{
    if (dynamic_cast<const FormatError *>(&error))
        return u"format"_s;
    if (dynamic_cast<const JsonError *>(&error))
        return u"json"_s;
    if (dynamic_cast<const TypeError *>(&error))
        return u"type"_s;
    if (dynamic_cast<const FileSystemError *>(&error))
        return u"filesystem"_s;
    return u"other"_s;
}

// Writes the list as JSON without white space, so a table row can state the expected array as one
// exact text, for example [{"ID":"x"},2].
QString compact(const QVariantList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact));
}

// The entry decoded by both roads: fromMap on the decoded array, and the repository's own decoder.
struct BothRoads {
    std::optional<RuzarMateri> viaMap;
    std::optional<RuzarMateri> viaDecoder;
    QString mapError;
    QString decoderError;
};

// Wraps the object as the single element of a script, so {"ID": "x"} becomes var items = [{"ID":
// "x"}];. The two roads have separate try blocks, so a failure on the first still lets the second
// run and be compared. An object that should come back in viaDecoder needs a "Fase" of A, B or C.
BothRoads decodeOneObject(const QString &objectJson)
{
    const QString script = u"var items = ["_s + objectJson + u"];"_s;
    BothRoads result;
    try {
        const QVariantList list = RuzarRepository::_decodeJsArray(script);
        result.viaMap = RuzarMateri::fromMap(list.at(0).toMap());
    } catch (const std::exception &error) {
        result.mapError = errorKind(error);
    }
    try {
        const QList<RuzarMateri> all = RuzarRepository::decodeAllMateri(script);
        if (!all.isEmpty())
            result.viaDecoder = all.first();
    } catch (const std::exception &error) {
        result.decoderError = errorKind(error);
    }
    return result;
}

// Twelve elements, of which seven are objects and five are other values that loads must skip. By
// phase, ignoring case, A has MA1011 and MA2051, B has MA3021 and MA3041, C has MA5031; NOPHASE
// has no letter and OTHER has D. The phases are deliberately not in file order, so a test can tell
// grouping by phase from plain file order. Several tests depend on these counts and positions, and
// oddValuesAnywhereKeepTheCatalogue searches for pieces of this text.
const char kMixedCatalogue[] = R"js(// Katalog aktivitas
const items = [
  {"F Kelas": "Kelas 3", "F Bab": 2, "ID": "MA3021", "SubBab": "Pecahan", "Judul": "Pecahan senilai",
   "Fase": "B", "Elemen": "Bilangan", "Bab Besar": "Pecahan", "Title": "Equivalent fractions", "Bab": "Bab 2"},
  12, "teks", null, [1, 2], true,
  {"F Kelas": "Kelas 1", "F Bab": "1", "ID": "MA1011", "SubBab": "Membilang", "Judul": "",
   "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bilangan sampai 20"},
  {"F Kelas": "Kelas 5", "F Bab": 3, "ID": "MA5031", "Judul": "Volume kubus", "Fase": "c"},
  {"F Kelas": "Kelas 3", "F Bab": 4, "ID": "MA3041", "Judul": "Keliling", "Fase": "b"},
  {"ID": "NOPHASE", "Judul": "Tanpa fase"},
  {"ID": "OTHER", "Judul": "Fase lain", "Fase": "D"},
  {"F Kelas": "Kelas 2", "F Bab": 5, "ID": "MA2051", "Judul": "Jam", "Fase": "A"}
];
)js";

} // namespace

// QTest runs the private slots in the order of declaration and takes the slot with the same name
// plus "_data" as the source of a test's rows, so the names of a pair must match and a new test
// must be declared here to run. A failed check returns from its function, so cleanup that must
// happen sits in destructors or before the checks.
class TstCatalogue : public QObject {
    Q_OBJECT

private slots:
    void decodeJsArray_data();
    void decodeJsArray();
    void decodeJsArrayKeepsFractionsApartFromIntegers();
    void decodeJsArrayAcceptsEveryValidText_data();
    void decodeJsArrayAcceptsEveryValidText();
    void oddValuesAnywhereKeepTheCatalogue_data();
    void oddValuesAnywhereKeepTheCatalogue();
    void loneSurrogateStaysInItsText();
    void chapterNumber_data();
    void chapterNumber();
    void typeErrors_data();
    void typeErrors();
    void fromMapTakesTextsAsTheyAre();
    void fromMapMatchesKeysExactly();
    void goalAndOutcomes_data();
    void goalAndOutcomes();
    void laterDuplicateKeyWins();
    void displayTitle_data();
    void displayTitle();
    void loadMateriByPhaseSkipsNonObjectsAndIgnoresCase();
    void loadAllMateriEqualsThreePhaseLoads();
    void loadsOnSeveralThreadsAtOnce();
    void malformedEntryFailsEveryLoad();
    void combinedLoadFailurePrintsAndGivesNothing();
    void combinedLoadMissingScript();
    void prefetchedLoad_data();
    void prefetchedLoad();
    void itemsSourcePaths_data();
    void itemsSourcePaths();
    void normalizeText_data();
    void normalizeText();
    void activityLocation_data();
    void activityLocation();
    void activityUriEncodesWorkingDirectory();
    void activityKeyDependsOnWorkingDirectory();
    void uriBaseGivesTheSameUris_data();
    void uriBaseGivesTheSameUris();
    void uriBaseKeepsItsDirectory();
    void keyInThisRun_data();
    void keyInThisRun();
    void phaseTable();
    void phaseLookup_data();
    void phaseLookup();
    void translatedPhaseTexts_data();
    void translatedPhaseTexts();
};

// "error" holds the word from errorKind, empty when the text decodes. "message" is the exact
// message for a format error; for a JSON error it stays empty, because decodeJsArray then only
// asks that there is some message.
void TstCatalogue::decodeJsArray_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");

    QTest::newRow("assignment with semicolon")
        << u"const items = [{\"ID\": \"x\"}, 2];\n"_s << u"[{\"ID\":\"x\"},2]"_s << QString() << QString();
    QTest::newRow("bare array") << u"[1, \"a\", null, true]"_s << u"[1,\"a\",null,true]"_s << QString()
                                << QString();
    QTest::newRow("empty array") << u"x = [];"_s << u"[]"_s << QString() << QString();
    QTest::newRow("nested arrays cut at the outer brackets")
        << u"v = [[1], [2]]; // end"_s << u"[[1],[2]]"_s << QString() << QString();
    QTest::newRow("non-ASCII text") << u"v = [\"Bilangan \u00E9 \u6570\"];"_s
                                    << u"[\"Bilangan \u00E9 \u6570\"]"_s << QString() << QString();
    // The rows expect a cut from the first "[" to the last "]". Here that starts inside the
    // comment and gives "[catatan]\nconst items = [1, 2]", which has both brackets and therefore
    // fails as JSON, not as a missing structure.
    QTest::newRow("bracket in a comment before the array")
        << u"// lihat [catatan]\nconst items = [1, 2];"_s << QString() << u"json"_s << QString();
    QTest::newRow("no brackets") << u"const items = {};"_s << QString() << u"format"_s
                                 << u"Struktur data tidak valid."_s;
    QTest::newRow("only an opening bracket")
        << u"const items = [1, 2"_s << QString() << u"format"_s << u"Struktur data tidak valid."_s;
    QTest::newRow("only a closing bracket")
        << u"1, 2];"_s << QString() << u"format"_s << u"Struktur data tidak valid."_s;
    // Both brackets are present, but the closing one stands at index 0 and the opening one at
    // index 4, so there is nothing to cut. This counts as a format error, the same as a missing
    // bracket.
    QTest::newRow("brackets reversed")
        << u"] x ["_s << QString() << u"format"_s << u"Struktur data tidak valid."_s;
    QTest::newRow("empty text") << QString() << QString() << u"format"_s << u"Struktur data tidak valid."_s;
    QTest::newRow("trailing comma") << u"[1, 2,]"_s << QString() << u"json"_s << QString();
    QTest::newRow("single quotes") << u"['a']"_s << QString() << u"json"_s << QString();
    QTest::newRow("unescaped tab in a string") << u"[\"a\tb\"]"_s << QString() << u"json"_s << QString();
    QTest::newRow("leading zero") << u"[01]"_s << QString() << u"json"_s << QString();
    // The cut reaches from the first opening to the last closing bracket and so keeps "[1] [2]"
    // whole. Taking only the first array would hide a damaged script.
    QTest::newRow("two arrays") << u"[1] [2]"_s << QString() << u"json"_s << QString();
    // Beside a value only the slower strict reader accepts, each of these is still no JSON.
    QTest::newRow("huge number, then a leading zero")
        << u"[1e400, 01]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then a trailing comma")
        << u"[1e400,]"_s << QString() << u"json"_s << QString();
    QTest::newRow("lone surrogate, then an unescaped tab")
        << u"[\"\\ud800\", \"a\tb\"]"_s << QString() << u"json"_s << QString();
    QTest::newRow("lone surrogate, then an unknown escape")
        << u"[\"\\ud800\", \"\\x\"]"_s << QString() << u"json"_s << QString();
    QTest::newRow("short unicode escape") << u"[\"\\ud80\"]"_s << QString() << u"json"_s << QString();
    QTest::newRow("integer beyond 64 bits with a leading zero")
        << u"[0184467440737095516160]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then a point without digits")
        << u"[1e400, 1.]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then an exponent without digits")
        << u"[1e400, 2e+]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then a plus sign") << u"[1e400, +1]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then a misspelt word")
        << u"[1e400, tru]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then an object without colon")
        << u"[1e400, {\"a\" 1}]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then a second array")
        << u"[1e400] [2]"_s << QString() << u"json"_s << QString();
    QTest::newRow("huge number, then an unclosed string")
        << u"[1e400, \"a]"_s << QString() << u"json"_s << QString();
    // The last "]" closes the inner array, so the cut keeps the whole text and the outer array is
    // still open at its end. The brackets needed for the cut exist, which makes this a JSON error.
    QTest::newRow("huge number in an unclosed array")
        << u"[[1e400, 2]"_s << QString() << u"json"_s << QString();
}

// Decodes the text directly, then repeats it through three loaders and expects the same error kind
// and message from each. When decoding throws, `got` stays empty, which is what the failing rows
// expect.
void TstCatalogue::decodeJsArray()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    QFETCH(QString, message);

    QString gotError;
    QString gotMessage;
    QString got;
    try {
        got = compact(RuzarRepository::_decodeJsArray(text));
    } catch (const NumbaraError &e) {
        gotError = errorKind(e);
        gotMessage = e.message();
    }
    QCOMPARE(gotError, error);
    QCOMPARE(got, expected);
    // The wording of a JSON error is not fixed by the table, but it is still pinned down below:
    // each loader must give the same message as the direct call.
    if (error == u"json")
        QVERIFY(!gotMessage.isEmpty());
    else
        QCOMPARE(gotMessage, message);

    // The catalogue loaders cut and decode the same way, from text and from the file's bytes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), text.toUtf8()));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);
    // The first loader takes the text; the other two read the file written above, so they also
    // cover the way from UTF-8 bytes. The results are dropped, since only the errors are compared
    // here.
    const std::function<void()> loaders[] = {[&] { RuzarRepository::decodeAllMateri(text); },
                                             [&] { repository.loadAllMateri(); },
                                             [&] { repository.loadMateriByPhase(u"A"_s); }};
    for (const std::function<void()> &load : loaders) {
        QString loaderError;
        QString loaderMessage;
        try {
            load();
        } catch (const NumbaraError &e) {
            loaderError = errorKind(e);
            loaderMessage = e.message();
        }
        QCOMPARE(loaderError, error);
        QCOMPARE(loaderMessage, gotMessage);
    }
}

// The type of a decoded number follows how it is written, not its value: 3 is an integer, while
// 3.0 and 1e2 are doubles although they are whole. The chapter number depends on this difference,
// because "F Bab": 3.0 gives 0 and not 3.
void TstCatalogue::decodeJsArrayKeepsFractionsApartFromIntegers()
{
    const QVariantList list = RuzarRepository::_decodeJsArray(
        u"[3, 3.0, 3.5, -0, 1e2, 18446744073709551615, null, {\"a\": [true]}]"_s);
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.at(0).typeId(), QMetaType::LongLong);
    QCOMPARE(list.at(1).typeId(), QMetaType::Double);
    QCOMPARE(list.at(2).typeId(), QMetaType::Double);
    QCOMPARE(list.at(3).typeId(), QMetaType::LongLong);
    QCOMPARE(list.at(4).typeId(), QMetaType::Double);
    // 18446744073709551615 is 2^64 - 1. It is above the largest signed value 9223372036854775807
    // but still fits 64 unsigned bits, so it stays an exact integer instead of becoming a double.
    QCOMPARE(list.at(5).typeId(), QMetaType::ULongLong);
    QCOMPARE(list.at(6).typeId(), QMetaType::Nullptr);
    QCOMPARE(list.at(7).typeId(), QMetaType::QVariantMap);
    QCOMPARE(list.at(2).toDouble(), 3.5);
    QCOMPARE(list.at(7).toMap().value(u"a"_s).toList().value(0).typeId(), QMetaType::Bool);
}

// Texts that are valid JSON but hold values an ordinary reader may refuse: numbers beyond the
// range of their type and surrogates without a partner. Since only the last element is compared, a
// row can put such a value first and check that what follows it is still decoded properly.
void TstCatalogue::decodeJsArrayAcceptsEveryValidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected"); // the array's last element

    const double infinity = std::numeric_limits<double>::infinity();
    const QString loneHigh(QChar(0xD800));
    QTest::newRow("integer just beyond 64 bits")
        << u"[18446744073709551616]"_s << QVariant(18446744073709551616.0);
    // One below the smallest signed 64-bit integer, so the value becomes a double. The nearest
    // double is -2^63, which is why the expected number ends in 8 and not in 9.
    QTest::newRow("negative integer beyond 64 bits")
        << u"[-9223372036854775809]"_s << QVariant(-9223372036854775808.0);
    QTest::newRow("integer of forty digits") << u"[1234567890123456789012345678901234567890]"_s
                                             << QVariant(1234567890123456789012345678901234567890.0);
    // Four hundred nines are close to 1e400, while the largest double is about 1.8e308, so the
    // value becomes infinity instead of failing the whole text.
    QTest::newRow("integer beyond the range of double")
        << u"["_s + QString(400, u'9') + u"]"_s << QVariant(infinity);
    QTest::newRow("exponent beyond the range of double") << u"[1e400]"_s << QVariant(infinity);
    QTest::newRow("negative exponent beyond the range of double") << u"[-1E+400]"_s << QVariant(-infinity);
    QTest::newRow("exponent below the range of double") << u"[1e-400]"_s << QVariant(0.0);
    QTest::newRow("lone high surrogate") << u"[\"\\ud800\"]"_s << QVariant(loneHigh);
    QTest::newRow("lone low surrogate between letters")
        << u"[\"a\\uDC00b\"]"_s << QVariant(u"a"_s + QChar(0xDC00) + u"b"_s);
    // A high surrogate pairs only with a low surrogate. The escape after it is the letter A, so
    // the text keeps two separate units, 0xD800 and "A".
    QTest::newRow("high surrogate before a letter escape")
        << u"[\"\\ud800\\u0041\"]"_s << QVariant(loneHigh + u"A"_s);
    QTest::newRow("two high surrogates") << u"[\"\\ud800\\ud800\"]"_s << QVariant(loneHigh + loneHigh);
    QTest::newRow("every escape beside a lone surrogate")
        << uR"(["\ud800", "\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00 ü"])"_s << QVariant(u"\"\\/\b\f\n\r\té😀 ü"_s);
    QTest::newRow("nested values beside a huge number")
        << uR"([1e400, {"a": [true, false, null, -0, 12, 3.5, 18446744073709551615, "x"], "b": {}}])"_s
        << QVariant(
               QVariantMap{{u"a"_s, QVariantList{true, false, QVariant::fromValue(nullptr), qint64(0),
                                                 qint64(12), 3.5, quint64(18446744073709551615ULL), u"x"_s}},
                           {u"b"_s, QVariantMap()}});
    // The odd text is the key rather than the value. The expected number is given as qint64,
    // because the types inside the map should match those of a plain decode.
    QTest::newRow("lone surrogate in a key")
        << u"[{\"\\ud800\": 1}]"_s << QVariant(QVariantMap{{loneHigh, qint64(1)}});
    QTest::newRow("later duplicate key wins beside a huge number")
        << uR"([{"k": 1e400, "k": "akhir"}])"_s << QVariant(QVariantMap{{u"k"_s, u"akhir"_s}});
    // Blanks, tabs and line breaks stand between the tokens, and a blank separates the last
    // bracket from the semicolon. The semicolon lies outside the cut and has no influence.
    QTest::newRow("white space everywhere")
        << u"x = [ \t\r\n1e400 ,\n{ \"a\" : [ ] } ] ;"_s << QVariant(QVariantMap{{u"a"_s, QVariantList()}});
}

void TstCatalogue::decodeJsArrayAcceptsEveryValidText()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    const QVariantList list = RuzarRepository::_decodeJsArray(text);
    QVERIFY(!list.isEmpty());
    // The types are compared first, because QVariant equality converts between number types: an
    // integer 3 equals a double 3.0, so comparing the values alone would miss a wrong type.
    QCOMPARE(list.last().typeId(), expected.typeId());
    QCOMPARE(list.last(), expected);
    // The catalogue loaders accept it as well: nothing in it is an entry of a phase.
    QCOMPARE(RuzarRepository::decodeAllMateri(text), QList<RuzarMateri>());
}

// Each row is one piece of JSON text. The test puts it into the mixed catalogue twice, and it must
// change neither the entries nor their order.
void TstCatalogue::oddValuesAnywhereKeepTheCatalogue_data()
{
    QTest::addColumn<QString>("value"); // JSON text put under an ignored key and as an element of its own

    QTest::newRow("integer beyond 64 bits") << u"18446744073709551616"_s;
    QTest::newRow("negative integer beyond 64 bits") << u"-99999999999999999999999"_s;
    QTest::newRow("exponent beyond double") << u"1e400"_s;
    QTest::newRow("lone surrogate") << u"\"\\ud800\""_s;
    QTest::newRow("lone low surrogate") << u"\"\\udfff\""_s;
    QTest::newRow("nested deep in an ignored object") << u"{\"x\": [[-1e400], {\"\\udc00\": 1}]}"_s;
}

void TstCatalogue::oddValuesAnywhereKeepTheCatalogue()
{
    QFETCH(QString, value);
    const QString plain = QString::fromUtf8(kMixedCatalogue);
    // The first replacement adds a "Catatan" member to MA3021, a key the entry does not know; the
    // second adds the value as an element between 12 and "teks". Both search for exact pieces of
    // kMixedCatalogue, so a change of spacing there has to be repeated here.
    const QString odd =
        QString(plain)
            .replace(u"\"Bab\": \"Bab 2\"}"_s, u"\"Bab\": \"Bab 2\", \"Catatan\": "_s + value + u"}"_s)
            .replace(u"12, \"teks\""_s, u"12, "_s + value + u", \"teks\""_s);
    // If neither search text were found, the rest of the test would compare the catalogue with
    // itself and pass without testing anything.
    QVERIFY(odd != plain);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), plain.toUtf8()));
    const QList<RuzarMateri> expected = RuzarRepository(AssetBundle(dir.path())).loadAllMateri();
    QCOMPARE(expected.size(), 5);

    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), odd.toUtf8()));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);
    StdoutCapture capture;
    const std::optional<QList<RuzarMateri>> combined = RuzarRepository::loadCombinedMateri(repository);
    QCOMPARE(capture.text(), QString());
    QVERIFY(combined.has_value());
    QCOMPARE(*combined, expected);
    QCOMPARE(RuzarRepository::decodeAllMateri(odd), expected);
    // Entries come grouped as A, A, B, B, C, so mid(2, 2) is phase B and mid(0, 2) phase A.
    // Loading B before A also shows that the result of a phase does not depend on an earlier load.
    QCOMPARE(repository.loadMateriByPhase(u"B"_s) + repository.loadMateriByPhase(u"A"_s),
             expected.mid(2, 2) + expected.mid(0, 2));

    const QVariantList list = RuzarRepository::_decodeJsArray(odd);
    // The catalogue's twelve elements plus the inserted one. Its first object is MA3021, the first
    // entry of phase B and therefore number 2 in the grouped list.
    QCOMPARE(list.size(), 13);
    QCOMPARE(RuzarMateri::fromMap(list.at(0).toMap()), expected.at(2));
}

// A surrogate without partner must survive in the id and the title as its single UTF-16 unit,
// neither refused nor replaced. The chapter number is checked too, to show that the members after
// it are still read.
void TstCatalogue::loneSurrogateStaysInItsText()
{
    const BothRoads roads =
        decodeOneObject(uR"({"ID": "MA\ud800", "Judul": "\udc00", "Fase": "A", "F Bab": 2})"_s);
    QCOMPARE(roads.mapError, QString());
    QCOMPARE(roads.decoderError, QString());
    QVERIFY(roads.viaMap && roads.viaDecoder);
    QCOMPARE(roads.viaMap->activityId, u"MA"_s + QChar(0xD800));
    QCOMPARE(roads.viaMap->activityTitle, QString(QChar(0xDC00)));
    QCOMPARE(roads.viaMap->chapterNo, 2);
    QCOMPARE(*roads.viaDecoder, *roads.viaMap);
}

// The rows expect a chapter from an integer, or from a text that is, after trimming, an optional
// sign and ASCII digits within 64 signed bits. Whatever else stands under "F Bab" gives 0 and no
// error, so one odd chapter does not cost the catalogue.
void TstCatalogue::chapterNumber_data()
{
    QTest::addColumn<QString>("value"); // JSON text of the "F Bab" value; empty: key missing
    QTest::addColumn<qint64>("expected");

    QTest::newRow("integer") << u"4"_s << qint64(4);
    QTest::newRow("text") << u"\"4\""_s << qint64(4);
    QTest::newRow("text with blanks") << u"\" 4 \""_s << qint64(4);
    QTest::newRow("text with tab and newline") << u"\"\\t12\\n\""_s << qint64(12);
    QTest::newRow("text with letter") << u"\"4a\""_s << qint64(0);
    QTest::newRow("text with inner blank") << u"\"1 2\""_s << qint64(0);
    QTest::newRow("negative text") << u"\"-2\""_s << qint64(-2);
    QTest::newRow("text with plus sign") << u"\"+7\""_s << qint64(7);
    QTest::newRow("sign alone") << u"\"-\""_s << qint64(0);
    QTest::newRow("empty text") << u"\"\""_s << qint64(0);
    QTest::newRow("fraction text") << u"\"3.0\""_s << qint64(0);
    QTest::newRow("hex text") << u"\"0x10\""_s << qint64(0);
    QTest::newRow("non-ASCII digit") << u"\"\u0664\""_s << qint64(0);
    QTest::newRow("negative integer") << u"-5"_s << qint64(-5);
    QTest::newRow("fraction") << u"3.5"_s << qint64(0);
    // "3.0" arrives as a double because of its point, so it is no integer here, although its value
    // is whole. The same holds for 1e2 in the next row.
    QTest::newRow("integral fraction") << u"3.0"_s << qint64(0);
    QTest::newRow("exponent") << u"1e2"_s << qint64(0);
    QTest::newRow("null") << u"null"_s << qint64(0);
    QTest::newRow("missing") << QString() << qint64(0);
    QTest::newRow("boolean") << u"true"_s << qint64(0);
    QTest::newRow("array") << u"[4]"_s << qint64(0);
    QTest::newRow("object") << u"{\"n\": 4}"_s << qint64(0);
    // A chapter is a 64-bit integer: 32 bits are no limit.
    QTest::newRow("integer beyond 32 bits") << u"5000000000"_s << qint64(5000000000);
    QTest::newRow("largest int") << u"2147483647"_s << qint64(2147483647);
    QTest::newRow("smallest int") << u"-2147483648"_s << qint64(-2147483648);
    QTest::newRow("integer just beyond int") << u"2147483648"_s << qint64(2147483648);
    QTest::newRow("integer just below int") << u"-2147483649"_s << qint64(-2147483649);
    QTest::newRow("text beyond 32 bits") << u"\"99999999999\""_s << qint64(99999999999);
    QTest::newRow("largest int as text") << u"\"2147483647\""_s << qint64(2147483647);
    QTest::newRow("smallest int as text") << u"\"-2147483648\""_s << qint64(-2147483648);
    QTest::newRow("largest 64-bit integer") << u"9223372036854775807"_s << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest 64-bit integer")
        << u"-9223372036854775808"_s << std::numeric_limits<qint64>::min();
    QTest::newRow("largest 64-bit integer as text")
        << u"\" 9223372036854775807 \""_s << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest 64-bit integer as text")
        << u"\"-9223372036854775808\""_s << std::numeric_limits<qint64>::min();
    // Beyond 64 bits a number is no integer of the catalogue.
    QTest::newRow("integer just beyond 64 bits") << u"9223372036854775808"_s << qint64(0);
    QTest::newRow("integer just below 64 bits") << u"-9223372036854775809"_s << qint64(0);
    QTest::newRow("text just beyond 64 bits") << u"\"9223372036854775808\""_s << qint64(0);
    QTest::newRow("text just below 64 bits") << u"\"-9223372036854775809\""_s << qint64(0);
    // This number decodes to an unsigned 64-bit integer, not to a double, so the double case does
    // not cover it. It does not fit qint64, and the result must be 0 and not the -1 that a plain
    // conversion would give.
    QTest::newRow("integer beyond qint64") << u"18446744073709551615"_s << qint64(0);
    QTest::newRow("integer beyond 64 bits") << u"18446744073709551616"_s << qint64(0);
    QTest::newRow("negative integer beyond 64 bits") << u"-18446744073709551616"_s << qint64(0);
    QTest::newRow("integer of forty digits") << u"1234567890123456789012345678901234567890"_s << qint64(0);
    QTest::newRow("text of forty digits") << u"\"1234567890123456789012345678901234567890\""_s << qint64(0);
    QTest::newRow("exponent beyond double") << u"1e400"_s << qint64(0);
    QTest::newRow("negative exponent beyond double") << u"-1e400"_s << qint64(0);
    QTest::newRow("exponent below double") << u"1e-400"_s << qint64(0);
}

void TstCatalogue::chapterNumber()
{
    QFETCH(QString, value);
    QFETCH(qint64, expected);

    // "Fase" A is needed so that the repository's decoder keeps the entry; without it viaDecoder
    // would stay empty. With the value 4 the object becomes {"Fase": "A", "F Bab": 4}, with an
    // empty value just {"Fase": "A"}.
    QString object = u"{\"Fase\": \"A\""_s;
    if (!value.isEmpty())
        object += u", \"F Bab\": "_s + value;
    object += u'}';

    const BothRoads roads = decodeOneObject(object);
    QCOMPARE(roads.mapError, QString());
    QCOMPARE(roads.decoderError, QString());
    QVERIFY(roads.viaMap && roads.viaDecoder);
    QCOMPARE(roads.viaMap->chapterNo, expected);
    QCOMPARE(roads.viaDecoder->chapterNo, expected);
}

// The text keys accept a text, null or no value at all; another type refuses the entry. A false or
// a 0 is not treated like null, and numbers are not turned into texts.
void TstCatalogue::typeErrors_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("fails");

    QTest::newRow("number under Judul") << u"{\"Judul\": 5}"_s << true;
    QTest::newRow("boolean under ID") << u"{\"ID\": false}"_s << true;
    QTest::newRow("array under F Kelas") << u"{\"F Kelas\": [\"Kelas 1\"]}"_s << true;
    QTest::newRow("object under Fase") << u"{\"Fase\": {\"x\": \"A\"}}"_s << true;
    QTest::newRow("fraction under Elemen") << u"{\"Elemen\": 1.5}"_s << true;
    QTest::newRow("number under SubBab") << u"{\"SubBab\": 0}"_s << true;
    QTest::newRow("number under Bab Besar") << u"{\"Bab Besar\": 2}"_s << true;
    // "Bab" has to be a text although its value ends up in no field of the entry, as
    // fromMapTakesTextsAsTheyAre shows. The decoder must check it all the same, or the two roads
    // would disagree.
    QTest::newRow("number under Bab") << u"{\"Bab\": 2}"_s << true;
    QTest::newRow("number under Title") << u"{\"Title\": 2}"_s << true;
    QTest::newRow("boolean under Title") << u"{\"Title\": true}"_s << true;
    QTest::newRow("null under every text key")
        << u"{\"F Kelas\": null, \"ID\": null, \"SubBab\": null, \"Judul\": null, \"Fase\": null, "
           "\"Elemen\": null, \"Bab Besar\": null, \"Bab\": null, \"Title\": null}"_s
        << false;
    QTest::newRow("text under Bab") << u"{\"Bab\": \"Bab 2\"}"_s << false;
    // Keys are compared exactly, so "judul" is as unknown as "Nomor", and the type of an unknown
    // key's value does not matter.
    QTest::newRow("number under an unknown key") << u"{\"Nomor\": 2, \"judul\": 3}"_s << false;
    QTest::newRow("object under F Bab") << u"{\"F Bab\": {}}"_s << false;
}

// Nearly all of the failing objects have no "Fase", so the repository's decoder would leave them
// out. It must still report the type error, which means that the types are checked before the
// phase decides. Only the errors are compared, since a well-formed entry without a phase is
// missing from viaDecoder by right.
void TstCatalogue::typeErrors()
{
    QFETCH(QString, object);
    QFETCH(bool, fails);

    const BothRoads roads = decodeOneObject(object);
    const QString expected = fails ? u"type"_s : QString();
    QCOMPARE(roads.mapError, expected);
    QCOMPARE(roads.decoderError, expected);
}

// Blanks at the ends, a doubled blank inside and the lower-case phase "b" come through unchanged.
// Trimming and joining of blanks happens later, when _normalizeText builds the path of an
// activity.
void TstCatalogue::fromMapTakesTextsAsTheyAre()
{
    const BothRoads roads = decodeOneObject(
        uR"({"F Kelas": " Kelas 4 ", "F Bab": 6, "ID": "ma 4061", "SubBab": "Sudut", "Judul": "Mengukur  sudut",
            "Fase": "b", "Elemen": "Pengukuran", "Bab Besar": "Sudut dan Garis", "Title": "Measuring angles",
            "Bab": "Bab 6"})"_s);
    QVERIFY(roads.viaMap && roads.viaDecoder);
    // The values follow the order in which the struct declares its fields, so a reordering there
    // has to be repeated here. The last two, goal and outcome codes, are empty, and "Bab 6" from
    // the script appears nowhere.
    const RuzarMateri expected{u" Kelas 4 "_s,
                               6,
                               u"ma 4061"_s,
                               u"Sudut"_s,
                               u"Mengukur  sudut"_s,
                               u"b"_s,
                               u"Pengukuran"_s,
                               u"Sudut dan Garis"_s,
                               u"Measuring angles"_s,
                               {},
                               {}};
    QCOMPARE(*roads.viaMap, expected);
    QCOMPARE(*roads.viaDecoder, expected);

    // An empty object has no phase and is left out by the decoder, so only the map road can be
    // checked. A missing "Title" leaves altTitle without a value, which is not the same as an
    // empty text.
    const BothRoads empty = decodeOneObject(u"{}"_s);
    QVERIFY(empty.viaMap);
    QCOMPARE(*empty.viaMap, RuzarMateri());
    QVERIFY(!empty.viaMap->altTitle.has_value());
}

void TstCatalogue::goalAndOutcomes_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("both") << uR"("Tujuan": "Membilang sampai 10", "CP": ["A.BIL.1", "A.BIL.2"])"_s
                          << u"Membilang sampai 10"_s << QStringList{u"A.BIL.1"_s, u"A.BIL.2"_s};
    QTest::newRow("neither (an older catalogue)") << QString() << QString() << QStringList();
    // Trimming comes before the comparison: " B.PNG.1 " becomes "B.PNG.1", the empty code goes,
    // the third is then a repetition, and "B.PNG.2" stays. The first occurrence fixes the order.
    QTest::newRow("trimmed, empty and repeated codes dropped")
        << uR"("Tujuan": "  Mengukur  ", "CP": [" B.PNG.1 ", "", "B.PNG.1", "B.PNG.2"])"_s << u"Mengukur"_s
        << QStringList{u"B.PNG.1"_s, u"B.PNG.2"_s};
    // Values of another type are ignored rather than refusing the whole catalogue, as a reader that
    // does not know the members ignores them.
    QTest::newRow("codes that are no texts") << uR"("CP": [1, null, "C.BIL.1", ["C.BIL.2"], {"c": 1}])"_s
                                             << QString() << QStringList{u"C.BIL.1"_s};
    QTest::newRow("a goal that is no text, codes no array")
        << uR"("Tujuan": 3, "CP": "A.BIL.1")"_s << QString() << QStringList();
    // The later array replaces the earlier one as a whole; the codes of the two are not joined.
    QTest::newRow("the later of duplicate members")
        << uR"("CP": ["A.BIL.1"], "Tujuan": "satu", "CP": ["A.GEO.1"], "Tujuan": "dua")"_s << u"dua"_s
        << QStringList{u"A.GEO.1"_s};
}

// The members are added to an entry of phase A so that both roads return it. If one of them
// throws, QVERIFY2 prints the error kinds, which a bare check of the optionals would hide.
void TstCatalogue::goalAndOutcomes()
{
    QFETCH(QString, members);
    QFETCH(QString, goal);
    QFETCH(QStringList, codes);
    const QString object = u"{\"ID\": \"MA1011\", \"Fase\": \"A\""_s +
                           (members.isEmpty() ? QString() : u", "_s + members) + u'}';
    const BothRoads roads = decodeOneObject(object);
    QVERIFY2(roads.viaMap && roads.viaDecoder, qPrintable(roads.mapError + roads.decoderError));
    QCOMPARE(roads.viaMap->learningGoal, goal);
    QCOMPARE(roads.viaMap->outcomeCodes, codes);
    QCOMPARE(*roads.viaDecoder, *roads.viaMap);
}

// Lower case, a trailing blank, a missing blank and a doubled blank each make a different key, so
// the fields keep their defaults. "Fase" is spelled properly to let the decoder keep the entry.
void TstCatalogue::fromMapMatchesKeysExactly()
{
    const BothRoads roads = decodeOneObject(
        uR"({"judul": "a", "Judul ": "b", "FBab": 3, "F  Bab": 4, "Fase": "A", "id": "x"})"_s);
    QVERIFY(roads.viaMap && roads.viaDecoder);
    QCOMPARE(*roads.viaMap, *roads.viaDecoder);
    QCOMPARE(roads.viaMap->activityTitle, QString());
    QCOMPARE(roads.viaMap->chapterNo, 0);
    QCOMPARE(roads.viaMap->activityId, QString());

    // An escaped key is the same key once decoded.
    const BothRoads escaped = decodeOneObject(uR"({"Jud\u0075l": "c", "Fase": "A"})"_s);
    QVERIFY(escaped.viaMap && escaped.viaDecoder);
    QCOMPARE(escaped.viaMap->activityTitle, u"c"_s);
    QCOMPARE(escaped.viaDecoder->activityTitle, u"c"_s);
}

// The first "Judul" is a number and would be a type error if it stood alone. The later text
// replaces it before the type counts, so a decoder that reads member by member must not refuse the
// entry at the first occurrence.
void TstCatalogue::laterDuplicateKeyWins()
{
    const BothRoads roads = decodeOneObject(uR"({"Judul": 5, "Judul": "Akhir", "Fase": "A"})"_s);
    QCOMPARE(roads.mapError, QString());
    QCOMPARE(roads.decoderError, QString());
    QVERIFY(roads.viaMap && roads.viaDecoder);
    QCOMPARE(roads.viaMap->activityTitle, u"Akhir"_s);
    QCOMPARE(roads.viaDecoder->activityTitle, u"Akhir"_s);
}

// The sub-chapter stands in only for an empty title. A title of one blank is kept as it is, since
// nothing is trimmed here.
void TstCatalogue::displayTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subChapter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("title") << u"Jam analog"_s << u"Waktu"_s << u"Jam analog"_s;
    QTest::newRow("empty title") << QString() << u"Waktu"_s << u"Waktu"_s;
    QTest::newRow("blank title is not empty") << u" "_s << u"Waktu"_s << u" "_s;
    QTest::newRow("both empty") << QString() << QString() << QString();
}

void TstCatalogue::displayTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, subChapter);
    QFETCH(QString, expected);
    RuzarMateri entry;
    entry.activityTitle = title;
    entry.subChapter = subChapter;
    QCOMPARE(entry.displayTitle(), expected);
}

void TstCatalogue::loadMateriByPhaseSkipsNonObjectsAndIgnoresCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), kMixedCatalogue));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    auto ids = [](const QList<RuzarMateri> &list) {
        QStringList out;
        for (const RuzarMateri &entry : list)
            out.append(entry.activityId);
        return out;
    };
    QCOMPARE(ids(repository.loadMateriByPhase(u"A"_s)), (QStringList{u"MA1011"_s, u"MA2051"_s}));
    QCOMPARE(ids(repository.loadMateriByPhase(u"b"_s)), (QStringList{u"MA3021"_s, u"MA3041"_s}));
    QCOMPARE(ids(repository.loadMateriByPhase(u"C"_s)), (QStringList{u"MA5031"_s}));
    // D is not in the table of phases, but a load by letter still finds its entries. loadAllMateri
    // leaves the same entry out, because it covers A, B and C.
    QCOMPARE(ids(repository.loadMateriByPhase(u"d"_s)), (QStringList{u"OTHER"_s}));
    // The empty code is no phase, but the entries without a letter answer to it.
    QCOMPARE(ids(repository.loadMateriByPhase(QString())), (QStringList{u"NOPHASE"_s}));

    // MA1011 has the chapter as the text "1" and an empty "Judul", so this checks that a loaded
    // entry goes through the same rules as a single one: chapter 1, and the sub-chapter as its
    // title.
    const QList<RuzarMateri> phaseA = repository.loadMateriByPhase(u"A"_s);
    QCOMPARE(phaseA.first().chapterNo, 1);
    QCOMPARE(phaseA.first().displayTitle(), u"Membilang"_s);
}

// The full load gives the phases in the order A, B, C and keeps the file's order within each:
// MA1011, MA2051, MA3021, MA3041, MA5031. The script itself starts with MA3021, so plain file
// order would fail. The size check keeps two empty lists from passing as equal.
void TstCatalogue::loadAllMateriEqualsThreePhaseLoads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), kMixedCatalogue));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    const QList<RuzarMateri> expected = repository.loadMateriByPhase(u"A"_s) +
                                        repository.loadMateriByPhase(u"B"_s) +
                                        repository.loadMateriByPhase(u"C"_s);
    QCOMPARE(expected.size(), 5);
    QCOMPARE(repository.loadAllMateri(), expected);

    StdoutCapture capture;
    const std::optional<QList<RuzarMateri>> combined = RuzarRepository::loadCombinedMateri(repository);
    QCOMPARE(capture.text(), QString());
    QVERIFY(combined.has_value());
    QCOMPARE(*combined, expected);
}

void TstCatalogue::loadsOnSeveralThreadsAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), kMixedCatalogue));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);
    const QList<RuzarMateri> expected = repository.loadAllMateri();

    // The dashboard loads on a worker thread; nothing in the load may be shared between calls.
    std::array<QList<RuzarMateri>, 4> results;
    std::vector<std::thread> threads;
    for (QList<RuzarMateri> &result : results)
        threads.emplace_back([&repository, &result] {
            for (int i = 0; i < 20; ++i)
                result = *RuzarRepository::loadCombinedMateri(repository);
        });
    for (std::thread &thread : threads)
        thread.join();
    for (const QList<RuzarMateri> &result : results)
        QCOMPARE(result, expected);
}

// Each load decodes and checks the whole script before a phase is singled out, so the number under
// MA5's "Judul" fails a load of phase A too. Otherwise the error would appear only once somebody
// opened phase C.
void TstCatalogue::malformedEntryFailsEveryLoad()
{
    // Phase A is well formed; one entry of phase C is not.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s),
                      R"([{"ID": "MA1", "Fase": "A"}, {"ID": "MA5", "Fase": "C", "Judul": 7}])"));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    QVERIFY_THROWS_EXCEPTION(TypeError, repository.loadMateriByPhase(u"A"_s));
    QVERIFY_THROWS_EXCEPTION(TypeError, repository.loadMateriByPhase(u"C"_s));
    QVERIFY_THROWS_EXCEPTION(TypeError, repository.loadAllMateri());
}

void TstCatalogue::combinedLoadFailurePrintsAndGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s),
                      R"([{"ID": "MA1", "Fase": "A"}, {"ID": "MA3", "Fase": "B", "F Kelas": false}])"));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    // A direct load supplies the message that the printed line must contain, so the test does not
    // repeat the wording. It runs before the capture starts, which leaves the combined load as the
    // source of the captured text.
    QString typeErrorText;
    try {
        repository.loadMateriByPhase(u"A"_s);
    } catch (const TypeError &error) {
        typeErrorText = error.message();
    }
    QVERIFY(!typeErrorText.isEmpty());

    StdoutCapture capture;
    const std::optional<QList<RuzarMateri>> combined = RuzarRepository::loadCombinedMateri(repository);
    QCOMPARE(capture.text(), u"Error loading combined materi: "_s + typeErrorText + u'\n');
    QVERIFY(!combined.has_value());
}

void TstCatalogue::combinedLoadMissingScript()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    StdoutCapture capture;
    QVERIFY(!RuzarRepository::loadCombinedMateri(repository).has_value());
    // Only the beginning is compared; the rest of the message holds the paths tried and the error
    // of the last one, which itemsSourcePaths checks in full.
    QVERIFY(capture.text().startsWith(u"Error loading combined materi: Gagal memuat file items.js."_s));
}

void TstCatalogue::prefetchedLoad_data()
{
    QTest::addColumn<QByteArray>("prefetched"); // the script when the prefetch reads it
    QTest::addColumn<QStringList>("firstIds");  // what the first load gives; empty: nothing
    QTest::addColumn<QString>("firstOutput");

    QTest::newRow("a catalogue") << QByteArray(R"([{"ID": "MA1", "Fase": "A"}])") << QStringList{u"MA1"_s}
                                 << QString();
    QTest::newRow("a broken catalogue") << QByteArray(R"([{"ID": "MA1", "Fase": "A", "F Kelas": false}])")
                                        << QStringList() << u"Error loading combined materi: "_s;
    QTest::newRow("no catalogue") << QByteArray() << QStringList() << u"Error loading combined materi: "_s;
}

// The first load of an asset set after a prefetch gives its outcome, a failure told as the load's own;
// a load of another asset set is not served by it, and the next load reads again.
void TstCatalogue::prefetchedLoad()
{
    QFETCH(QByteArray, prefetched);
    QFETCH(QStringList, firstIds);
    QFETCH(QString, firstOutput);
    QTemporaryDir dir;
    QTemporaryDir other;
    QVERIFY(dir.isValid());
    QVERIFY(other.isValid());
    const QString script = dir.filePath(u"assets/ruzar/items.js"_s);
    // A null array means that no file is written, unlike an empty one, which would give an empty
    // script. The prefetch then meets a missing file.
    if (!prefetched.isNull())
        QVERIFY(writeFile(script, prefetched));
    QVERIFY(writeFile(other.filePath(u"assets/ruzar/items.js"_s), R"([{"ID": "MO1", "Fase": "B"}])"));
    const auto ids = [](const std::optional<QList<RuzarMateri>> &entries) {
        QStringList list;
        for (const RuzarMateri &entry : entries.value_or(QList<RuzarMateri>()))
            list.append(entry.activityId);
        return list;
    };

    // The prefetch runs while the script has its first content. Loading the other asset set in
    // between shows that the result is kept for its own folder: that load must give MO1 and must
    // leave the prefetched outcome for the load after it.
    RuzarRepository::prefetchCombinedMateri(dir.path());
    const AssetBundle otherAssets(other.path());
    QCOMPARE(ids(RuzarRepository::loadCombinedMateri(RuzarRepository(otherAssets))), QStringList{u"MO1"_s});
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);
    {
        StdoutCapture capture;
        const std::optional<QList<RuzarMateri>> first = RuzarRepository::loadCombinedMateri(repository);
        QCOMPARE(ids(first), firstIds);
        QCOMPARE(first.has_value(), !firstIds.isEmpty());
        QVERIFY2(capture.text().startsWith(firstOutput), qPrintable(capture.text()));
        // startsWith is true for any text when the expected beginning is empty, so this line is
        // what proves that a good catalogue prints nothing.
        QCOMPARE(capture.text().isEmpty(), firstOutput.isEmpty());
    }
    // The prefetch is taken: the next load reads the script as it is now.
    QVERIFY(writeFile(script, R"([{"ID": "MA2", "Fase": "A"}])"));
    // The id has changed from MA1 to MA2, so a prefetched result that was served twice would be
    // noticed, and so would a failure that stuck after the broken or missing script.
    QCOMPARE(ids(RuzarRepository::loadCombinedMateri(repository)), QStringList{u"MA2"_s});
}

// Two places are tried in order, assets/ruzar/items.js and then ruzar/items.js. A first file that
// cannot be read as UTF-8 counts like a missing one, so the second gets its turn. The two ids tell
// which file was used.
void TstCatalogue::itemsSourcePaths_data()
{
    QTest::addColumn<QByteArray>("assetsScript"); // empty: no file
    QTest::addColumn<QByteArray>("secondScript");
    QTest::addColumn<QString>("expectedId"); // the id of the one entry loaded; empty: the load fails

    const QByteArray first = R"(var items = [{"ID": "pertama", "Fase": "A"}];)";
    const QByteArray second = R"(var items = [{"ID": "kedua", "Fase": "B"}];)";
    QTest::newRow("first path") << first << second << u"pertama"_s;
    QTest::newRow("only the first path missing") << QByteArray() << second << u"kedua"_s;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" + first) << second << u"pertama"_s;
    QTest::newRow("non-ASCII id") << QByteArray("[{\"ID\": \"k\xC3\xA9\", \"Fase\": \"A\"}]") << second
                                  << u"k\u00E9"_s;
    // The byte C3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it. The
    // text is refused as a whole instead of getting a replacement character in the id.
    QTest::newRow("first path not UTF-8 inside the array")
        << QByteArray("[{\"ID\": \"\xC3\x28\", \"Fase\": \"A\"}]") << second << u"kedua"_s;
    // The whole file is text, not only the array.
    QTest::newRow("first path not UTF-8 outside the array")
        << QByteArray("// \xFF\n" + first) << second << u"kedua"_s;
    QTest::newRow("first path holds an encoded surrogate")
        << QByteArray("[{\"ID\": \"\xED\xA0\x80\", \"Fase\": \"A\"}]") << second << u"kedua"_s;
    QTest::newRow("both missing") << QByteArray() << QByteArray() << QString();
    QTest::newRow("second path not UTF-8") << QByteArray() << QByteArray("[\"\xFF\"]") << QString();
}

void TstCatalogue::itemsSourcePaths()
{
    QFETCH(QByteArray, assetsScript);
    QFETCH(QByteArray, secondScript);
    QFETCH(QString, expectedId);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!assetsScript.isEmpty())
        QVERIFY(writeFile(dir.filePath(u"assets/ruzar/items.js"_s), assetsScript));
    if (!secondScript.isEmpty())
        QVERIFY(writeFile(dir.filePath(u"ruzar/items.js"_s), secondScript));
    const AssetBundle assets(dir.path());
    const RuzarRepository repository(assets);

    // The succeeding rows end here. Decoding the text from _loadItemsSource must give the same
    // entries as loadAllMateri, which ties the two ways of reading the script together.
    if (!expectedId.isEmpty()) {
        const QList<RuzarMateri> all = repository.loadAllMateri();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().activityId, expectedId);
        QCOMPARE(RuzarRepository::decodeAllMateri(repository._loadItemsSource()), all);
        return;
    }

    // The message ends with the bundle's own error for the last path tried.
    QString lastError;
    // Reads the second path directly to learn the bundle's own error, so the expected message is
    // built without repeating that wording.
    try {
        assets.readText(u"ruzar/items.js"_s);
    } catch (const NumbaraError &error) {
        lastError = error.message();
    }
    QVERIFY(!lastError.isEmpty());
    const QString expected =
        u"Gagal memuat file items.js. Coba path: assets/ruzar/items.js, ruzar/items.js. Error terakhir: "_s +
        lastError;
    // QFAIL is reached only if the call did not throw, and it ends the test there. The same
    // message must come from reading the source and from loading the catalogue.
    try {
        repository._loadItemsSource();
        QFAIL("reading the script should have failed");
    } catch (const NumbaraError &error) {
        QCOMPARE(error.message(), expected);
    }
    try {
        repository.loadAllMateri();
        QFAIL("loading the catalogue should have failed");
    } catch (const NumbaraError &error) {
        QCOMPARE(error.message(), expected);
    }
    QVERIFY_THROWS_EXCEPTION(NumbaraError, repository.loadMateriByPhase(u"A"_s));
}

// Runs of white space become one plain space and the ends are trimmed. No-break space, ideographic
// space and U+FEFF count as white space as well.
void TstCatalogue::normalizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"Kelas 1"_s << u"Kelas 1"_s;
    QTest::newRow("ends trimmed, inner run joined") << u"  Kelas   1  "_s << u"Kelas 1"_s;
    QTest::newRow("tabs and line breaks") << u"\tMA\r\n\n101\n"_s << u"MA 101"_s;
    QTest::newRow("no-break and ideographic spaces") << u"A\u00A0\u00A0B\u3000C"_s << u"A B C"_s;
    QTest::newRow("byte-order mark") << u"\uFEFFA\uFEFFB"_s << u"A B"_s;
    // A single character can need work too: a lone tab or no-break space is no doubled run, yet it
    // must become a plain space. A shortcut that looks only for two blanks in a row would miss
    // these rows.
    QTest::newRow("one tab inside") << u"Kelas\t1"_s << u"Kelas 1"_s;
    QTest::newRow("one no-break space inside") << u"Kelas\u00A01"_s << u"Kelas 1"_s;
    QTest::newRow("one space at the start") << u" Kelas 1"_s << u"Kelas 1"_s;
    QTest::newRow("one space at the end") << u"Kelas 1 "_s << u"Kelas 1"_s;
    QTest::newRow("one space alone") << u" "_s << QString();
    QTest::newRow("only blanks") << u" \t "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstCatalogue::normalizeText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(_normalizeText(text), expected);
}

// "assetPath" is the readable path and "uriPath" the same path escaped segment by segment.
// uriBaseGivesTheSameUris uses these rows as well, so a case added here is also checked there.
void TstCatalogue::activityLocation_data()
{
    QTest::addColumn<QString>("gradeLabel");
    QTest::addColumn<qint64>("chapterNo");
    QTest::addColumn<QString>("activityId");
    QTest::addColumn<QString>("assetPath");
    QTest::addColumn<QString>("uriPath"); // after the working directory's URI

    QTest::newRow("plain") << u"Kelas 1"_s << qint64(2) << u"MA1021"_s
                           << u"assets/ruzar/content/vodra_id/Kelas 1/2/MA1021/index.html"_s
                           << u"assets/ruzar/content/vodra_id/Kelas%201/2/MA1021/index.html"_s;
    // Grade and id are normalised before they are used: "  Kelas 3 " becomes "Kelas 3" and "MA
    // 3041" becomes "MA 3041". The one remaining blank is then %20 in the URI.
    QTest::newRow("blanks around grade, doubled blank in id")
        << u"  Kelas 3 "_s << qint64(4) << u"MA  3041"_s
        << u"assets/ruzar/content/vodra_id/Kelas 3/4/MA 3041/index.html"_s
        << u"assets/ruzar/content/vodra_id/Kelas%203/4/MA%203041/index.html"_s;
    QTest::newRow("percent sign") << u"Kelas 5"_s << qint64(1) << u"50%"_s
                                  << u"assets/ruzar/content/vodra_id/Kelas 5/1/50%/index.html"_s
                                  << u"assets/ruzar/content/vodra_id/Kelas%205/1/50%25/index.html"_s;
    QTest::newRow("non-ASCII") << u"Kelas \u00E9"_s << qint64(1) << u"\u6570"_s
                               << u"assets/ruzar/content/vodra_id/Kelas \u00E9/1/\u6570/index.html"_s
                               << u"assets/ruzar/content/vodra_id/Kelas%20%C3%A9/1/%E6%95%B0/index.html"_s;
    QTest::newRow("sub-delimiters kept")
        << u"K"_s << qint64(1) << u"a(b)+c;d=e@f:g~h,i!j$k&l'm*n"_s
        << u"assets/ruzar/content/vodra_id/K/1/a(b)+c;d=e@f:g~h,i!j$k&l'm*n/index.html"_s
        << u"assets/ruzar/content/vodra_id/K/1/a(b)+c;d=e@f:g~h,i!j$k&l'm*n/index.html"_s;
    QTest::newRow("delimiters escaped")
        << u"K"_s << qint64(1) << u"a#b?c[d]e\"f<g>h\\i^j`k{l}m|n"_s
        << u"assets/ruzar/content/vodra_id/K/1/a#b?c[d]e\"f<g>h\\i^j`k{l}m|n/index.html"_s
        << u"assets/ruzar/content/vodra_id/K/1/"
           "a%23b%3Fc%5Bd%5De%22f%3Cg%3Eh%5Ci%5Ej%60k%7Bl%7Dm%7Cn/index.html"_s;
    // In the asset path the slash cannot be told from a separator. In the URI it is %2F, because
    // each segment is escaped by itself before they are joined; escaping the finished path would
    // lose the difference.
    QTest::newRow("slash inside the id stays in its segment")
        << u"K"_s << qint64(1) << u"x/y"_s << u"assets/ruzar/content/vodra_id/K/1/x/y/index.html"_s
        << u"assets/ruzar/content/vodra_id/K/1/x%2Fy/index.html"_s;
    QTest::newRow("negative chapter")
        << u"K"_s << qint64(-2) << u"A"_s << u"assets/ruzar/content/vodra_id/K/-2/A/index.html"_s
        << u"assets/ruzar/content/vodra_id/K/-2/A/index.html"_s;
    QTest::newRow("64-bit chapter") << u"K"_s << qint64(5000000001) << u"A"_s
                                    << u"assets/ruzar/content/vodra_id/K/5000000001/A/index.html"_s
                                    << u"assets/ruzar/content/vodra_id/K/5000000001/A/index.html"_s;
    // An empty grade leaves an empty segment, seen as two slashes in a row. They must not be
    // folded into one, or the URI and its key would change.
    QTest::newRow("empty grade label")
        << QString() << qint64(0) << u"A"_s << u"assets/ruzar/content/vodra_id//0/A/index.html"_s
        << u"assets/ruzar/content/vodra_id//0/A/index.html"_s;
    // The asset path keeps the dots, while the URI resolves them: "." disappears and ".." takes
    // the chapter 3 with it, so index.html ends up directly under vodra_id.
    QTest::newRow("dot segments resolved")
        << u"."_s << qint64(3) << u".."_s << u"assets/ruzar/content/vodra_id/./3/../index.html"_s
        << u"assets/ruzar/content/vodra_id/index.html"_s;
}

void TstCatalogue::activityLocation()
{
    QFETCH(QString, gradeLabel);
    QFETCH(qint64, chapterNo);
    QFETCH(QString, activityId);
    QFETCH(QString, assetPath);
    QFETCH(QString, uriPath);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CurrentDirGuard guard;
    QVERIFY(QDir::setCurrent(dir.path()));
    // A temporary folder's path holds only characters a URI path keeps as they are.
    const QString base = fileUriOf(QDir::currentPath() + u'/');

    RuzarMateri entry;
    entry.gradeLabel = gradeLabel;
    entry.chapterNo = chapterNo;
    entry.activityId = activityId;
    QCOMPARE(_buildActivityAssetPath(entry), assetPath);
    QCOMPARE(_buildActivityUri(entry), base + uriPath);
    QCOMPARE(_getActivityKey(entry), u"activity:"_s + base + uriPath);
    QVERIFY(_buildActivityUri(entry).startsWith(u"file:///"_s));
}

// The name of the working directory is escaped like the activity's own segments: blanks become
// %20, ü its two UTF-8 bytes %C3%BC, and the percent sign %25. The folder is created inside the
// temporary one, so only this last part has to be written out by hand.
void TstCatalogue::activityUriEncodesWorkingDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CurrentDirGuard guard;
    QVERIFY(QDir(dir.path()).mkdir(u"kelas saya \u00FC 100%"_s));
    QVERIFY(QDir::setCurrent(dir.filePath(u"kelas saya \u00FC 100%"_s)));

    RuzarMateri entry;
    entry.gradeLabel = u"Kelas 1"_s;
    entry.chapterNo = 1;
    entry.activityId = u"MA1011"_s;
    // The canonical path is used because the working directory may be reported with links
    // resolved, while the temporary folder's own path can still contain one.
    const QString parent = QDir(dir.path()).canonicalPath();
    QCOMPARE(
        _buildActivityUri(entry),
        fileUriOf(parent) +
            u"/kelas%20saya%20%C3%BC%20100%25/assets/ruzar/content/vodra_id/Kelas%201/1/MA1011/index.html"_s);
}

// The same entry has another key in another working directory, and the same key when asked twice
// in one. Keys that are stored therefore have to pass through activityKeyInThisRun before they are
// compared in a later run.
void TstCatalogue::activityKeyDependsOnWorkingDirectory()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid());
    QVERIFY(second.isValid());
    CurrentDirGuard guard;

    RuzarMateri entry;
    entry.gradeLabel = u"Kelas 2"_s;
    entry.chapterNo = 3;
    entry.activityId = u"MA2031"_s;

    QVERIFY(QDir::setCurrent(first.path()));
    const QString firstKey = _getActivityKey(entry);
    QCOMPARE(_getActivityKey(entry), firstKey);
    QVERIFY(QDir::setCurrent(second.path()));
    const QString secondKey = _getActivityKey(entry);

    QVERIFY(firstKey != secondKey);
    QVERIFY(firstKey.startsWith(u"activity:file:///"_s));
    QVERIFY(firstKey.contains(QDir(first.path()).canonicalPath()));
    QVERIFY(secondKey.contains(QDir(second.path()).canonicalPath()));
}

void TstCatalogue::uriBaseGivesTheSameUris_data()
{
    // Gives the same columns as well as the same rows; the test simply does not fetch the two path
    // columns.
    activityLocation_data();
}

// The base taken once for a whole catalogue gives every activity the URI and key that the call for the
// one activity gives, in a plain working directory and in one whose name needs escapes.
void TstCatalogue::uriBaseGivesTheSameUris()
{
    QFETCH(QString, gradeLabel);
    QFETCH(qint64, chapterNo);
    QFETCH(QString, activityId);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"kelas saya \u00FC 100%/a#b"_s));
    CurrentDirGuard guard;
    RuzarMateri entry;
    entry.gradeLabel = gradeLabel;
    entry.chapterNo = chapterNo;
    entry.activityId = activityId;
    // The second folder adds a blank, ü, a percent sign and "#" to the base, and the activity's
    // part is escaped at the same time. This would show a base that is escaped twice or not at
    // all. The base is taken after the change of directory, since it does not follow later ones.
    for (const QString &folder : {dir.path(), dir.filePath(u"kelas saya \u00FC 100%/a#b"_s)}) {
        QVERIFY(QDir::setCurrent(folder));
        const UriBase base = UriBase::ofWorkingDirectory();
        QCOMPARE(base.activityUri(entry), _buildActivityUri(entry));
        QCOMPARE(base.activityKey(entry), _getActivityKey(entry));
        QCOMPARE(UriBase(QDir::currentPath()).activityKey(entry), _getActivityKey(entry));
        // Building from the list of segments gives the same URI, so a caller that already has the
        // segments need not go through the entry.
        QCOMPARE(base.uriOfSegments(activityAssetPathSegments(entry)), _buildActivityUri(entry));
    }
}

// A base is a snapshot, whereas _getActivityKey looks up the working directory at each call. Code
// that keeps a base over a change of directory goes on producing keys of the old one; going back
// to the first folder gives the first key again.
void TstCatalogue::uriBaseKeepsItsDirectory()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid());
    QVERIFY(second.isValid());
    CurrentDirGuard guard;
    RuzarMateri entry;
    entry.gradeLabel = u"Kelas 2"_s;
    entry.chapterNo = 3;
    entry.activityId = u"MA2031"_s;

    QVERIFY(QDir::setCurrent(first.path()));
    const UriBase base = UriBase::ofWorkingDirectory();
    const QString firstKey = _getActivityKey(entry);
    QVERIFY(QDir::setCurrent(second.path()));
    // The base stays with the directory it was taken in; the single call follows the new one.
    QCOMPARE(base.activityKey(entry), firstKey);
    QVERIFY(_getActivityKey(entry) != firstKey);
    QCOMPARE(UriBase::ofWorkingDirectory().activityKey(entry), _getActivityKey(entry));
    QVERIFY(QDir::setCurrent(first.path()));
    QCOMPARE(_getActivityKey(entry), firstKey);
}

void TstCatalogue::keyInThisRun_data()
{
    QTest::addColumn<QString>("key"); // "~/" stands for this run's catalogue folder
    QTest::addColumn<QString>("expected");

    const QString own = u"~/Kelas%201/1/MA1011/index.html"_s;
    QTest::newRow("written as this run writes it") << own << own;
    // The part before the catalogue folder is exchanged for this run's own, so a key stored under
    // another directory matches the activity again.
    QTest::newRow("from another working directory")
        << u"activity:file:///elsewhere/x/assets/ruzar/content/vodra_id/Kelas%201/1/MA1011/index.html"_s
        << own;
    // "*" may stand in a path as it is, so its escape is undone, in whatever case the hex digits
    // are written. Without one written form the same activity could have two keys.
    QTest::newRow("lower-case escape of a kept character")
        << u"~/Kelas%2a1/1/MA1011/index.html"_s << u"~/Kelas*1/1/MA1011/index.html"_s;
    QTest::newRow("an escaped letter")
        << u"~/Kelas%201/1/M%41/index.html"_s << u"~/Kelas%201/1/MA/index.html"_s;
    QTest::newRow("a letter beyond ASCII as it is")
        << u"~/K\u00FC/1/A/index.html"_s << u"~/K%C3%BC/1/A/index.html"_s;
    QTest::newRow("a letter beyond ASCII escaped")
        << u"~/K%C3%BC/1/A/index.html"_s << u"~/K%C3%BC/1/A/index.html"_s;
    // The byte FF cannot occur in UTF-8. It decodes to the replacement character U+FFFD, which is
    // then written as its three bytes EF BF BD.
    QTest::newRow("escapes that are no UTF-8")
        << u"~/K%FF/1/A/index.html"_s << u"~/K%EF%BF%BD/1/A/index.html"_s;
    // %2E%2E is ".." once decoded, and it removes the chapter segment before it. The result is the
    // one that building the URI from an entry with such an id would give.
    QTest::newRow("an escaped dot segment")
        << u"~/Kelas%201/1/%2E%2E/index.html"_s << u"~/Kelas%201/index.html"_s;
    QTest::newRow("an empty grade") << u"~//1/A/index.html"_s << u"~//1/A/index.html"_s;
    // Only one hex digit follows the percent sign, so this is no escape. The sign is taken
    // literally and written as %25, and the 2 after it stays.
    QTest::newRow("a cut escape") << u"~/K%2/1/A/index.html"_s << u"~/K%252/1/A/index.html"_s;
    QTest::newRow("no activity key") << u"bab:B"_s << u"bab:B"_s;
    QTest::newRow("another page name")
        << u"~/Kelas%201/1/MA1011/page.html"_s << u"~/Kelas%201/1/MA1011/page.html"_s;
}

// A stored key is given the base of this run's working directory and the written form of its path.
void TstCatalogue::keyInThisRun()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CurrentDirGuard guard;
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString folder =
        u"activity:"_s + fileUriOf(QDir::currentPath()) + u"/assets/ruzar/content/vodra_id/"_s;
    // The placeholder is replaced only now, because the temporary folder is not known when the
    // rows are made. The row without "~/" at its start, the key from elsewhere, keeps its foreign
    // base.
    key.replace(u"~/"_s, folder);
    expected.replace(u"~/"_s, folder);
    QCOMPARE(activityKeyInThisRun(key), expected);
    // The written form is stable: applying the function to its own result changes nothing, so keys
    // can be converted again at each start.
    QCOMPARE(activityKeyInThisRun(expected), expected);
}

// Whole structs are compared, so order, codes, names, descriptions and colours are all fixed. The
// order matters because phaseLookup expects A, the first one, as the fallback.
void TstCatalogue::phaseTable()
{
    const QList<RuzarPhase> &phases = RuzarPhase::all();
    QCOMPARE(phases.size(), 3);
    QCOMPARE(phases[0],
             (RuzarPhase{u"A"_s, u"Fase A"_s, u"Kelas 1 dan 2"_s,
                         u"Fondasi numerasi, pola, dan pemecahan masalah sederhana."_s, 0xFF16A34A}));
    QCOMPARE(phases[1],
             (RuzarPhase{u"B"_s, u"Fase B"_s, u"Kelas 3 dan 4"_s,
                         u"Operasi bilangan, geometri dasar, dan interpretasi data."_s, 0xFFEA580C}));
    QCOMPARE(phases[2],
             (RuzarPhase{u"C"_s, u"Fase C"_s, u"Kelas 5 dan 6"_s,
                         u"Penalaran matematika lanjutan dan aplikasi kontekstual."_s, 0xFF0284C7}));
}

// Letters match in either case, but a blank is not trimmed, so " A" is unknown. The lookup then
// gives no phase, while the active phase falls back to A.
void TstCatalogue::phaseLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found"); // empty: no phase
    QTest::addColumn<QString>("active");

    QTest::newRow("upper case") << u"B"_s << u"B"_s << u"B"_s;
    QTest::newRow("lower case") << u"c"_s << u"C"_s << u"C"_s;
    QTest::newRow("unknown letter") << u"X"_s << QString() << u"A"_s;
    QTest::newRow("empty") << QString() << QString() << u"A"_s;
    QTest::newRow("padded") << u" A"_s << QString() << u"A"_s;
}

void TstCatalogue::phaseLookup()
{
    QFETCH(QString, code);
    QFETCH(QString, found);
    QFETCH(QString, active);

    // findByCode returns a null pointer for an unknown code, here shown as an empty text.
    // activePhase returns a phase for each of these codes, so its result is used directly.
    const RuzarPhase *phase = RuzarPhase::findByCode(code);
    QCOMPARE(phase ? phase->code : QString(), found);
    QCOMPARE(RuzarPhase::activePhase(code).code, active);
}

void TstCatalogue::translatedPhaseTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kelas");
    QTest::addColumn<QString>("description");

    QTest::newRow("A") << u"A"_s << u"Grades 1 and 2"_s
                       << u"Numeracy foundation, patterns, and simple problem solving."_s;
    QTest::newRow("B") << u"B"_s << u"Grades 3 and 4"_s
                       << u"Number operations, basic geometry, and data interpretation."_s;
    QTest::newRow("C") << u"C"_s << u"Grades 5 and 6"_s
                       << u"Advanced mathematical reasoning and contextual applications."_s;
    // Codes are compared exactly: anything else shows the phase's own texts.
    QTest::newRow("lower-case a") << u"a"_s << u"Kelas sendiri"_s << u"Deskripsi sendiri"_s;
    QTest::newRow("other code") << u"D"_s << u"Kelas sendiri"_s << u"Deskripsi sendiri"_s;
}

// Switches the language to English through the preferences, asks for the two texts, and undoes the
// shared state. A phase with made-up texts is used, so a text that was not translated can be
// recognised at once.
void TstCatalogue::translatedPhaseTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, kelas);
    QFETCH(QString, description);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto prefs = std::make_unique<Preferences>(dir.filePath(u"preferences.json"_s));
    // The language has to be stored before init() is given the preferences. The helper is reset
    // first, so nothing from an earlier test remains in it.
    QVERIFY(prefs->setString(u"ui_lang"_s, u"en"_s));
    TranslationHelper::resetForTests();
    Preferences::setShared(prefs.get());
    // The translation file holds an empty list, so the English texts expected for A, B and C do
    // not come from it.
    QVERIFY(writeFile(dir.filePath(u"assets/ruzar/translation_item.js"_s), "[]"));
    const AssetBundle assets(dir.path());
    TranslationHelper::init(prefs.get(), assets);

    const RuzarPhase phase{code, u"Fase "_s + code, u"Kelas sendiri"_s, u"Deskripsi sendiri"_s, 0xFF000000};
    const QString gotKelas = RuzarPhase::_getTranslatedKelas(phase);
    const QString gotDescription = RuzarPhase::_getTranslatedDescription(phase);

    // The shared pointer is taken back before `prefs` is destroyed at the end of the function.
    // This stands before the comparisons because a failing QCOMPARE returns at once and would
    // leave a dangling pointer to the tests that follow.
    TranslationHelper::resetForTests();
    Preferences::setShared(nullptr);
    QCOMPARE(gotKelas, kelas);
    QCOMPARE(gotDescription, description);
}

// Creates a core application without a GUI and runs the slots. The include after it is needed
// because the Q_OBJECT class is defined in a source file, so its generated code has to be compiled
// together with it.
QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"

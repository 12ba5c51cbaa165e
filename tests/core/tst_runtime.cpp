/*
 * Qt Test suite that checks how activity assets are encrypted, packed, decrypted and copied into a
 * data folder, and which file URLs a page may load. The preparation tests share one path: fixture
 * files go into a temporary asset folder, an AssetBundle over it is handed to
 * ActivityAssetPreparer, prepare() returns a future, and the files on disk or the stored error are
 * compared. The preparer is used through static calls and keeps results between requests, so
 * init() and cleanup() give every data row new folders and a reset preparer. Fixtures have to be
 * written before useAssets() and the first prepare() of a test. Errors are folded into a small
 * Failure value, so that a thrown error and a failed future can be compared in the same way.
 */
#include "content_packer.h"
#include "platform/asset_bundle.h"
#include "platform/build_settings.h"
#include "platform/errors.h"
#include "runtime/activity_asset_crypto.h"
#include "runtime/activity_asset_preparer.h"
#include "runtime/crypto_library.h"
#include "runtime/local_file_access.h"
#include "tmpfs_mount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// An asset root has five segments, numbered from 0: segment 3 (vodra_id) and segment 4 (the grade
// label) return as the folder names below prepared_content. Tests that cut the label out with
// section('/', 4, 4) rely on this depth.
const QString kRoot1 = u"assets/ruzar/content/vodra_id/Kelas 1"_s;
const QString kRoot2 = u"assets/ruzar/content/vodra_id/Kelas 2"_s;

// The same decoded key goes into encrypting the fixtures and into pack(), so scripts made here
// open with the key the preparer uses.
QByteArray buildKey()
{
    return ContentPacker::decodeKey(BuildSettings::contentKeyBase64());
}

// A key of the valid length, 32 bytes, so that a failure under it comes from authentication and
// not from the key length check.
QByteArray otherKey()
{
    return QByteArray(32, '\x5a');
}

// Creates missing parent folders first, so a fixture can be named by its full path alone. An
// existing file is truncated, and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unreadable file gives a marker text instead of an empty array; otherwise a missing file would
// compare equal to one that is expected to be empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file below dir with its content, by "/"-separated relative path.
QMap<QString, QByteArray> filesBelow(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden files have to be listed too, or leftovers and dot files in a prepared copy would go
    // unnoticed. FollowSymlinks is not set, so a linked folder is not entered and its content does
    // not count as part of the copy.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), readFile(path));
    }
    // QMap keeps its keys sorted, so two listings compare equal whatever order the directory was
    // read in.
    return files;
}

// Takes the bytes by value, so the caller's file stays intact and can be damaged again at another
// index. One changed bit is enough for GCM to refuse the data. The index must lie inside the
// array.
QByteArray flipped(QByteArray bytes, qsizetype index)
{
    bytes[index] = char(bytes.at(index) ^ 0x01);
    return bytes;
}

// What a future or a call failed with: the error's kind, message and the path or value it names.
struct Failure {
    QString kind;
    QString message;
    QString subject;
};

// Runs the call and turns the four known error types into a comparable value; kind is "none" when
// nothing was thrown. An exception of another type is not caught here and passes on to the caller.
template <typename Call> Failure failureOf(Call &&call)
{
    try {
        call();
    } catch (const InvalidArgumentError &e) {
        // Name and value are joined with an equals sign, so an invalid path shows up as
        // "activityAssetPath=" followed by the path.
        return {u"invalid argument"_s, e.message(), e.name() + u'=' + e.value()};
    } catch (const FileSystemError &e) {
        return {u"file system"_s, e.message(), e.path()};
    } catch (const FormatError &e) {
        return {u"format"_s, e.message(), {}};
    } catch (const CryptoError &e) {
        return {u"crypto"_s, e.message(), {}};
    }
    return {u"none"_s, {}, {}};
}

// waitForFinished() rethrows an exception stored in the future, which lets the template above sort
// it. For a QFuture<QString> argument this overload wins over the template because a non-template
// is preferred on an equal match; the lambda passed on selects the template, so there is no
// recursion.
Failure failureOf(QFuture<QString> future)
{
    return failureOf([&future] { future.waitForFinished(); });
}

// Waits without blocking forever when a request was lost.
bool finishes(QFuture<QString> future)
{
    // 20 seconds in total, polled every millisecond. The final isFinished() decides, so a future
    // that completes just as the deadline expires still counts.
    QDeadlineTimer deadline(20000);
    while (!future.isFinished() && !deadline.hasExpired())
        QThread::msleep(1);
    return future.isFinished();
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table for the slot of
// the same name, and init() and cleanup() run around every row of it. The _data slots run before
// init(), so they cannot use the temporary folders.
class TstRuntime : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decryptKnownAnswer_data();
    void decryptKnownAnswer();
    void decryptRefuses_data();
    void decryptRefuses();
    void decryptEmptyScript();
    void decryptUnderBuildKey();
    void cryptoLibraryOpens_data();
    void cryptoLibraryOpens();

    void packerDecodeKeyRefuses_data();
    void packerDecodeKeyRefuses();
    void packThenPrepare();

    void prepareResultPath_data();
    void prepareResultPath();
    void prepareCopiesTheRootOnly();
    void rootListingEqualsTheWholeSetsKeys_data();
    void rootListingEqualsTheWholeSetsKeys();
    void twinRule_data();
    void twinRule();
    void invalidPathRefused_data();
    void invalidPathRefused();
    void failureKeptForRun_data();
    void failureKeptForRun();
    void secondPrepareTouchesNothing();
    void requestsWhileRunningShareIt();
    void requestsFromSeveralThreads();
    void staleTargetReplaced();
    void linkInPlaceOfTargetNotFollowed();
    void linkOnTheWayNotFollowed_data();
    void linkOnTheWayNotFollowed();
    void fullDiskGivesSystemReason();
    void heldOldCopyIsWaitedFor_data();
    void heldOldCopyIsWaitedFor();

    void otherMachinesNeverLookedUp_data();
    void otherMachinesNeverLookedUp();

private:
    QString dataDir() const { return _data->path(); }
    QString assetPath(const QString &key) const { return _assetRoot->filePath(key); }
    // Mirrors the place where the preparer puts a grade's copy: "Kelas 1" gives <data
    // folder>/prepared_content/vodra_id/Kelas 1.
    QString preparedDir(const QString &grade) const
    {
        return _data->filePath(u"prepared_content/vodra_id/"_s + grade);
    }
    // A failed QVERIFY normally returns from this helper alone; the calling test continues but is
    // still recorded as failed.
    void addAsset(const QString &key, const QByteArray &bytes) { QVERIFY(writeFile(assetPath(key), bytes)); }
    // Takes the key under which the script is requested and stores it with ".enc" added: app.js is
    // written as app.js.enc and has to come out of the preparation as app.js again.
    void addScript(const QString &key, const QByteArray &plain)
    {
        addAsset(key + u".enc"_s, ContentPacker::encryptScript(plain, buildKey()));
    }
    void addStandardRoots();
    void useAssets();

    // These three live for one data row: created in init() or useAssets() and released in
    // cleanup().
    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QTemporaryDir> _assetRoot;
    std::unique_ptr<AssetBundle> _bundle;
};

void TstRuntime::init()
{
    _data = std::make_unique<QTemporaryDir>();
    _assetRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
    QVERIFY(_assetRoot->isValid());
    // Points the data folder at the temporary directory, so prepared copies land where the tests
    // look for them and nowhere in the user's own data. It has to be set before the first
    // prepare().
    qputenv("NUMBARA_DATA_DIR", QFile::encodeName(_data->path()));
}

void TstRuntime::cleanup()
{
    // The preparer was given a plain pointer to _bundle, so it is reset before the bundle is
    // destroyed. The folders go after that, when neither object needs them any more. The reset
    // also drops results and kept failures that would otherwise answer the next test.
    ActivityAssetPreparer::_resetForTests();
    _bundle.reset();
    _assetRoot.reset();
    _data.reset();
    qunsetenv("NUMBARA_DATA_DIR");
}

// Two grade folders, a grade whose name extends the first one's, and a catalogue file outside them.
void TstRuntime::addStandardRoots()
{
    addAsset(u"assets/ruzar/items.js"_s, "var items = [];");
    addAsset(kRoot1 + u"/1/MA1011/index.html"_s, "<html>MA1011</html>");
    addScript(kRoot1 + u"/1/MA1011/app.js"_s, "console.log('MA1011');");
    // The length is given because the bytes contain NULs: built from the literal alone, the array
    // would end after 8 bytes instead of 10, and the copy would no longer be tested for carrying
    // NULs through.
    addAsset(kRoot1 + u"/1/MA1011/img/pic.png"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    // Has the ".enc" ending without being a script. Its content is not encrypted, so an attempt to
    // decrypt it would fail the whole preparation.
    addAsset(kRoot1 + u"/1/MA1011/sound.mp3.enc"_s, "not a script");
    addAsset(kRoot1 + u"/2/MA1021/index.html"_s, "<html>MA1021</html>");
    addAsset(kRoot1 + u"/2/MA1021/lib/util.js"_s, "function util() {}");
    addAsset(kRoot1 + u"/shared/style.css"_s, "body {}");
    addAsset(kRoot1 + u"/readme.txt"_s, "Kelas 1");
    addAsset(kRoot2 + u"/1/MA2011/index.html"_s, "<html>MA2011</html>");
    // "Kelas 10" begins with "Kelas 1": a prefix comparison without the closing slash would pull
    // this file into the first grade and make its 8 files 9.
    addAsset(u"assets/ruzar/content/vodra_id/Kelas 10/1/MA10011/index.html"_s, "<html>MA10011</html>");
}

void TstRuntime::useAssets()
{
    // Assigning the new bundle destroys an earlier one, so the preparer must get the new pointer
    // right away, before another prepare(). A new bundle also starts without a listing remembered
    // from the old one.
    _bundle = std::make_unique<AssetBundle>(_assetRoot->path());
    ActivityAssetPreparer::setAssets(_bundle.get());
}

// --- decryption ---

void TstRuntime::decryptKnownAnswer_data()
{
    // Cipher and tag are separate columns as in the published vectors; the test itself joins them
    // into the file layout.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("nonce");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("tag");

    // AES-256 test cases 13, 14 and 15 (no additional data) of McGrew and Viega, "The Galois/Counter
    // Mode of Operation (GCM)", the revised paper submitted to NIST, appendix B.
    QTest::newRow("gcm test case 13, empty plaintext")
        << QByteArray::fromHex("0000000000000000000000000000000000000000000000000000000000000000")
        << QByteArray::fromHex("000000000000000000000000") << QByteArray() << QByteArray()
        << QByteArray::fromHex("530f8afbc74536b9a963b4f1c4cb738b");
    QTest::newRow("gcm test case 14, one block")
        << QByteArray::fromHex("0000000000000000000000000000000000000000000000000000000000000000")
        << QByteArray::fromHex("000000000000000000000000")
        << QByteArray::fromHex("00000000000000000000000000000000")
        << QByteArray::fromHex("cea7403d4d606b6e074ec5d3baf39d18")
        << QByteArray::fromHex("d0d1c8a799996bf0265b98b5d48ab919");
    QTest::newRow("gcm test case 15, four blocks")
        << QByteArray::fromHex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308")
        << QByteArray::fromHex("cafebabefacedbaddecaf888")
        << QByteArray::fromHex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                               "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255")
        << QByteArray::fromHex("522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
                               "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad")
        << QByteArray::fromHex("b094dac5d93471bdec1a502270e3cc6c");
}

void TstRuntime::decryptKnownAnswer()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, nonce);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, tag);
    // The file layout is magic (5 bytes), nonce (12), tag (16), then the ciphertext. The tag
    // stands before the ciphertext, so the header is 33 bytes long and the shortest valid file has
    // exactly that size.
    QCOMPARE(decryptActivityJavaScript(QByteArray("NBJS1") + nonce + tag + cipher, key), plain);
}

void TstRuntime::decryptRefuses_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QByteArray key = otherKey();
    // The script has 21 bytes, so the file has 33 + 21 = 54. The offsets used in the rows below
    // count on this layout.
    const QByteArray file = ContentPacker::encryptScript("console.log('hello');", key);
    const QString tooShort = u"Encrypted asset terlalu pendek."_s;
    const QString badHeader = u"Header encrypted asset tidak valid."_s;
    const QString badTag = u"Autentikasi AES-GCM gagal."_s;

    QTest::newRow("empty file") << QByteArray() << key << u"format"_s << tooShort;
    // 32 bytes is one less than the 33-byte header, the largest size that still has to be refused
    // as too short.
    QTest::newRow("short file (32 bytes)") << file.left(32) << key << u"format"_s << tooShort;
    // The magic is right, but the length is checked first, so the answer is "too short" and not a
    // header error.
    QTest::newRow("magic alone") << QByteArray("NBJS1") << key << u"format"_s << tooShort;
    // The file is long enough and the key is right, so the magic is the sole reason for the
    // refusal. Together with the next row this shows that both ends of the magic are compared.
    QTest::newRow("wrong magic, first byte") << flipped(file, 0) << key << u"format"_s << badHeader;
    QTest::newRow("wrong magic, last byte")
        << QByteArray("NBJS2" + file.mid(5)) << key << u"format"_s << badHeader;
    // GCM cannot tell a wrong key from damaged data: both show up as a tag that does not match,
    // hence the same message as in the rows below.
    QTest::newRow("wrong key") << file << buildKey() << u"crypto"_s << badTag;
    // Index 5 is the first byte after the magic, the start of the nonce. The nonce is not compared
    // with anything itself, but a changed one leads to a different tag.
    QTest::newRow("flipped nonce byte") << flipped(file, 5) << key << u"crypto"_s << badTag;
    // The tag occupies bytes 17 to 32, so this is its last byte; a comparison that stopped early
    // would let it through.
    QTest::newRow("flipped tag byte") << flipped(file, 32) << key << u"crypto"_s << badTag;
    // The ciphertext starts at byte 33, so index 40 is its eighth byte.
    QTest::newRow("flipped ciphertext byte") << flipped(file, 40) << key << u"crypto"_s << badTag;
    // 53 bytes are left, well above the minimum size, so the length check passes and the missing
    // byte is noticed through the tag alone.
    QTest::newRow("truncated ciphertext") << file.chopped(1) << key << u"crypto"_s << badTag;
    // The file itself is intact here. The key length is an argument error of its own kind,
    // separate from a failed authentication.
    QTest::newRow("key of 31 bytes") << file << key.left(31) << u"invalid argument"_s
                                     << u"Kunci AES-256-GCM harus 32 byte."_s;
}

void TstRuntime::decryptRefuses()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, key);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // The decrypted result is dropped: for these rows only the error counts, and a call that
    // succeeded would show up as kind "none".
    const Failure failure = failureOf([&] { decryptActivityJavaScript(data, key); });
    QCOMPARE(failure.kind, kind);
    QCOMPARE(failure.message, message);
}

void TstRuntime::decryptEmptyScript()
{
    const QByteArray file = ContentPacker::encryptScript(QByteArray(), buildKey());
    // 5 + 12 + 16 bytes of header and no ciphertext. This is the smallest file that must be
    // accepted, next to the 32-byte one refused above.
    QCOMPARE(file.size(), 33);
    // Called without a key, which selects the build's own key; the file was encrypted under that
    // key one step earlier.
    const QByteArray plain = decryptActivityJavaScript(file);
    QVERIFY(plain.isEmpty());
}

void TstRuntime::decryptUnderBuildKey()
{
    // Contains a character outside ASCII and a final line break: the script is handled as bytes,
    // so neither may be converted or trimmed.
    const QByteArray script = "document.title = 'Bilangan ✓';\n";
    // The default key is pinned down from both sides: a file under the build key opens without
    // naming a key, and one under another key is refused.
    QCOMPARE(decryptActivityJavaScript(ContentPacker::encryptScript(script, buildKey())), script);
    const Failure failure =
        failureOf([&] { decryptActivityJavaScript(ContentPacker::encryptScript(script, otherKey())); });
    QCOMPARE(failure.kind, u"crypto"_s);
}

void TstRuntime::cryptoLibraryOpens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failure"); // the start of the error's text; empty: opens
#ifdef Q_OS_WIN
    const QString missing = u"libnumbara-no-such-crypto-3-x64.dll"_s;
    const QString another = u"kernel32.dll"_s;
#else
    const QString missing = u"libnumbara-no-such-crypto.so.3"_s;
    // Has to be a library that can really be loaded, or the row would end in the "cannot be
    // loaded" error and never reach the search for functions.
    const QString another = u"libz.so.1"_s;
#endif
    QTest::newRow("the build's library") << CryptoLibrary::fileName() << QString();
    QTest::newRow("missing file") << missing << u"Pustaka kriptografi tidak dapat dimuat: "_s;
    // A library that loads but is not libcrypto: the first function looked for is named.
    QTest::newRow("another library") << another << u"EVP_CIPHER_fetch tidak ditemukan di "_s;
}

void TstRuntime::cryptoLibraryOpens()
{
#if !defined(Q_OS_LINUX) && !defined(Q_OS_WIN)
    // On other platforms the library names in the rows mean nothing. The skip stands before the
    // first fetch, so no row is judged there.
    QSKIP("The rows name Linux and Windows libraries.");
#endif
    QFETCH(QString, file);
    QFETCH(QString, failure);
    // Assigned only when both open() and version() succeed; after an error it stays empty.
    QByteArray version;
    const Failure got =
        failureOf([&] { version = CryptoLibrary::open(file).version(OPENSSL_VERSION_STRING); });
    if (failure.isEmpty()) {
        QCOMPARE(got.kind, u"none"_s);
        QVERIFY2(version.startsWith("3."), version.constData());
        // The shared instance is the same library; its version is what the About view shows.
        QVERIFY(CryptoLibrary::versionText().startsWith(u"3."_s));
    } else {
        QCOMPARE(got.kind, u"crypto"_s);
        // Only the start of the text is compared, because what follows names the library or the
        // reason and differs between systems.
        QVERIFY2(got.message.startsWith(failure), qPrintable(got.message));
    }
}

// --- the packer's key check and its output ---

void TstRuntime::packerDecodeKeyRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    // 32 bytes encode to 44 characters: ten full groups of three bytes give 40, and the last two
    // bytes give three characters and one "=".
    const QByteArray valid = QByteArray(32, '\x11').toBase64();
    // The rows below derive their lengths from this value, 43 as 42 + 1 and 45 as 44 + 1, so a
    // wrong base would make their names untrue.
    QCOMPARE(valid.size(), 44);
    QTest::newRow("abc") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("43 characters") << valid.left(42) + 'A';
    QTest::newRow("45 characters") << valid + 'A';
    // 31 bytes also encode to 44 characters, with two "=" at the end, and 33 bytes to 44 without
    // padding. The length of the text cannot tell these apart from a valid key; the decoded size
    // has to be checked.
    QTest::newRow("base64 of 31 bytes") << QByteArray(31, '\x11').toBase64();
    QTest::newRow("base64 of 33 bytes") << QByteArray(33, '\x11').toBase64();
    // Right length and right padding, but no character of the base64 alphabet. A lenient decoder
    // skips such characters, so this must be noticed from the decoded result or by strict
    // decoding.
    QTest::newRow("44 characters, not base64") << QByteArray(43, '*') + '=';
}

void TstRuntime::packerDecodeKeyRefuses()
{
    QFETCH(QByteArray, text);
    // Stays empty when the key is accepted, which is what the first check below detects. An
    // exception that is not a runtime_error is not caught and ends the test as an error.
    QByteArray refusal;
    try {
        ContentPacker::decodeKey(text);
    } catch (const std::runtime_error &e) {
        refusal = e.what();
    }
    QVERIFY2(!refusal.isEmpty(), "the key was accepted");
    // The refusal has to name the required size, so that whoever set the key can see what is wrong
    // with it.
    QVERIFY2(refusal.contains("32 bytes"), refusal.constData());
}

void TstRuntime::packThenPrepare()
{
    QTemporaryDir content;
    QVERIFY(content.isValid());
    // Relative to the content folder, without the leading "assets/"; the packer's output has it,
    // which is why the key is put together again as packed below.
    const QString activity = u"ruzar/content/vodra_id/Kelas 2/1/MA2011/"_s;
    const QMap<QString, QByteArray> sources = {
        {u"index.html"_s, "<html><script src=\"app.js\"></script></html>"},
        {u"app.js"_s, "console.log('app');"},
        {u"lib/util.js"_s, "export const x = 1;"},
        {u"style.css"_s, "body { color: teal; }"},
    };
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        QVERIFY(writeFile(content.filePath(activity + it.key()), it.value()));
    // A script its publisher encrypted already is taken over as it is.
    QVERIFY(writeFile(content.filePath(activity + u"vendor.js.enc"_s),
                      ContentPacker::encryptScript("var vendor;", buildKey())));
    // A script outside the activities: it is expected in the bundle under its own name and with
    // plain bytes.
    QVERIFY(writeFile(content.filePath(u"ruzar/items.js"_s), "var items = [];"));

    ContentPacker::pack(content.path(), _assetRoot->path(),
                        ContentPacker::decodeKey(BuildSettings::contentKeyBase64()));
    useAssets();
    const QString packed = u"assets/"_s + activity;
    // Both checks are needed: the encrypted script has to be there, and the plain one must not
    // have been packed beside it.
    QVERIFY(_bundle->keys().contains(packed + u"app.js.enc"_s));
    QVERIFY(!_bundle->keys().contains(packed + u"app.js"_s));
    QCOMPARE(_bundle->readBytes(u"assets/ruzar/items.js"_s), QByteArray("var items = [];"));

    QFuture<QString> future = ActivityAssetPreparer::prepare(packed + u"index.html"_s);
    const QString file = future.result();
    QCOMPARE(readFile(file), sources.value(u"index.html"_s));
    // The prepared copy has the sources' original names and bytes again. The one addition is
    // vendor.js, which was supplied encrypted and therefore loses its ".enc" ending as well.
    QMap<QString, QByteArray> expected = sources;
    expected.insert(u"vendor.js"_s, "var vendor;");
    QCOMPARE(filesBelow(QFileInfo(file).path()), expected);
}

// --- preparation ---

void TstRuntime::prepareResultPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("activity index") << kRoot1 + u"/1/MA1011/index.html"_s << u"1/MA1011/index.html"_s
                                    << QByteArray("<html>MA1011</html>");
    // Empty segments are dropped before the path is split, so doubled slashes still lead to the
    // same root and to a result without them.
    QTest::newRow("doubled slashes") << u"assets//ruzar/content//vodra_id/Kelas 1//2/MA1021//index.html"_s
                                     << u"2/MA1021/index.html"_s << QByteArray("<html>MA1021</html>");
    QTest::newRow("leading and trailing slash")
        << u"/"_s + kRoot1 + u"/1/MA1011/index.html/"_s << u"1/MA1011/index.html"_s
        << QByteArray("<html>MA1011</html>");
    QTest::newRow("decrypted script")
        << kRoot1 + u"/1/MA1011/app.js"_s << u"1/MA1011/app.js"_s << QByteArray("console.log('MA1011');");
    // The shortest valid path: five segments for the root and one for a file directly in it. Five
    // segments alone are refused further below.
    QTest::newRow("six segments") << kRoot1 + u"/readme.txt"_s << u"readme.txt"_s << QByteArray("Kelas 1");
    QTest::newRow("inner spaces kept")
        << kRoot1 + u"/shared/style.css"_s << u"shared/style.css"_s << QByteArray("body {}");
}

void TstRuntime::prepareResultPath()
{
    QFETCH(QString, path);
    QFETCH(QString, relative);
    QFETCH(QByteArray, content);
    addStandardRoots();
    useAssets();
    const QString result = ActivityAssetPreparer::prepare(path).result();
    // The result uses the platform's separators and is built from the cleaned path, so for the
    // doubled and outer slashes it is the same as for the plain spelling.
    QCOMPARE(result,
             QDir::toNativeSeparators(dataDir() + u"/prepared_content/vodra_id/Kelas 1/"_s + relative));
    QCOMPARE(readFile(result), content);
}

void TstRuntime::prepareCopiesTheRootOnly()
{
    addStandardRoots();
    useAssets();
    // One request for a single file prepares the whole root: shared/ and the other activity have
    // to be there too, since pages may refer to files outside their own folder.
    ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).waitForFinished();
    const QMap<QString, QByteArray> expected = {
        {u"1/MA1011/index.html"_s, "<html>MA1011</html>"},
        {u"1/MA1011/app.js"_s, "console.log('MA1011');"},
        {u"1/MA1011/img/pic.png"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)},
        // Only scripts are decrypted; another ".enc" file keeps its name and bytes.
        {u"1/MA1011/sound.mp3.enc"_s, "not a script"},
        {u"2/MA1021/index.html"_s, "<html>MA1021</html>"},
        {u"2/MA1021/lib/util.js"_s, "function util() {}"},
        {u"shared/style.css"_s, "body {}"},
        {u"readme.txt"_s, "Kelas 1"},
    };
    // Compares the complete map, so an extra file, such as an app.js.enc left beside app.js, fails
    // as surely as a missing one.
    QCOMPARE(filesBelow(preparedDir(u"Kelas 1"_s)), expected);
    // Neither the other grades nor anything else lands beside it.
    QCOMPARE(
        QDir(dataDir() + u"/prepared_content/vodra_id"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{u"Kelas 1"_s});
}

void TstRuntime::rootListingEqualsTheWholeSetsKeys_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("prepared"); // files in the prepared copy; -1: nothing below the root

    QTest::newRow("a grade") << QString() << kRoot1 << 8;
    QTest::newRow("another grade") << QString() << kRoot2 << 1;
    // The reverse of the prefix case: "Kelas 10" must yield its own single file and none of the 8
    // from "Kelas 1".
    QTest::newRow("a grade whose name extends another's")
        << QString() << u"assets/ruzar/content/vodra_id/Kelas 10"_s << 1;
    QTest::newRow("a grade without a folder")
        << QString() << u"assets/ruzar/content/vodra_id/Kelas 9"_s << -1;
    QTest::newRow("a root outside the assets") << QString() << u"ruzar/content/vodra_id/x/Kelas 1"_s << -1;
    // The 8 standard files plus two hidden ones, one of them inside a hidden folder.
    QTest::newRow("hidden files") << u"hidden"_s << kRoot1 << 10;
#ifndef Q_OS_WIN
    // A linked folder is not entered, so the count stays at 8; following it would add the file
    // from outside and give 9.
    QTest::newRow("a link to a folder inside the grade") << u"folder link"_s << kRoot1 << 8;
    // A link to a single file does count as an asset, so 8 becomes 9.
    QTest::newRow("a link to a file") << u"file link"_s << kRoot1 << 9;
    QTest::newRow("the grade folder a link")
        << u"grade link"_s << u"assets/ruzar/content/vodra_id/Kelas 3"_s << -1;
    // The link leads to the real vodra_id folder with a full "Kelas 1" in it. The root still
    // counts as empty, because the listing of the whole set does not pass through linked folders
    // either.
    QTest::newRow("a link on the way to the grade")
        << u"vodra link"_s << u"assets/ruzar/content/linked/Kelas 1"_s << -1;
#endif
}

// The preparer lists the grade folder alone, not the whole asset set: what it finds there is what the
// whole set's keys below the root are, with the listing of the whole set made before or not at all.
void TstRuntime::rootListingEqualsTheWholeSetsKeys()
{
    QFETCH(QString, fixture);
    QFETCH(QString, root);
    QFETCH(int, prepared);
    addStandardRoots();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // The link target holds a real file; with an empty folder, a followed link would go unnoticed
    // in the counts.
    QVERIFY(writeFile(elsewhere.filePath(u"1/MA3011/index.html"_s), "<html>elsewhere</html>"));
    const QString vodra = assetPath(u"assets/ruzar/content/vodra_id"_s);
    if (fixture == u"hidden") {
        addAsset(kRoot1 + u"/.keep"_s, "");
        addAsset(kRoot1 + u"/.cache/1/MA1011/index.html"_s, "<html>hidden</html>");
    } else if (fixture == u"folder link") {
        QVERIFY(QFile::link(elsewhere.path(), assetPath(kRoot1 + u"/linked"_s)));
    } else if (fixture == u"file link") {
        QVERIFY(
            QFile::link(elsewhere.filePath(u"1/MA3011/index.html"_s), assetPath(kRoot1 + u"/linked.html"_s)));
    } else if (fixture == u"grade link") {
        QVERIFY(QFile::link(elsewhere.path(), vodra + u"/Kelas 3"_s));
    } else if (fixture == u"vodra link") {
        QVERIFY(QFile::link(vodra, assetPath(u"assets/ruzar/content/linked"_s)));
    }

    QStringList expected;
    // Listed through a temporary bundle, so that no listing is remembered in the objects tested
    // afterwards.
    const QStringList all = AssetBundle(_assetRoot->path()).keys();
    for (const QString &key : all) {
        // The slash belongs to the comparison: without it the keys of "Kelas 10" would be expected
        // under "Kelas 1".
        if (key.startsWith(root + u'/'))
            expected.append(key);
    }
    // Checks the row against the fixture: -1 must go with no key below the root, and a count with
    // at least one.
    QCOMPARE(expected.isEmpty(), prepared < 0);
    // This bundle has never listed the whole set, so the root is read on its own.
    QCOMPARE(AssetBundle(_assetRoot->path()).keysBelow(root), expected);
    useAssets();
    QCOMPARE(_bundle->keys(), all);
    // Here keys() ran first on the same bundle, so the answer may come from the full listing; it
    // has to be identical.
    QCOMPARE(_bundle->keysBelow(root), expected);

    // A fresh set, whose whole listing is never made, prepares the same copy.
    useAssets();
    // None of the fixtures has a file of this name. Preparation works on the root, so the future
    // succeeds even though the requested file does not exist.
    QFuture<QString> future = ActivityAssetPreparer::prepare(root + u"/1/MA0000/index.html"_s);
    if (prepared < 0) {
        const Failure failure = failureOf(future);
        QCOMPARE(failure.message, u"Tidak ada asset untuk root aktivitas"_s);
    } else {
        future.waitForFinished();
        // Segment 4 of the root is the grade label, "Kelas 1" for kRoot1, and names the prepared
        // folder.
        QCOMPARE(filesBelow(preparedDir(root.section(u'/', 4, 4))).size(), prepared);
    }
}

// When a script exists both plain and encrypted, the encrypted one supplies the prepared file. The
// rows vary which keys stand between the two in sorted order.
void TstRuntime::twinRule_data()
{
    QTest::addColumn<QStringList>("plainKeys");
    QTest::addColumn<QStringList>("encryptedKeys");
    QTest::addColumn<QStringList>("expectedFiles");

    QTest::newRow("twins side by side")
        << QStringList{u"a.js"_s} << QStringList{u"a.js"_s} << QStringList{u"a.js"_s, u"index.html"_s};
    // Sorted by name, a.js.b falls between a.js and a.js.enc because "b" comes before "e". A check
    // that only looks at the next key would miss the twin here.
    QTest::newRow("a key sorting between the twins")
        << QStringList{u"a.js"_s, u"a.js.b"_s} << QStringList{u"a.js"_s}
        << QStringList{u"a.js"_s, u"a.js.b"_s, u"index.html"_s};
    // The same gap made by a folder: a.js.d/inner.js also sorts before a.js.enc, and it must be
    // copied in its own right.
    QTest::newRow("a folder sorting between the twins")
        << QStringList{u"a.js"_s, u"a.js.d/inner.js"_s} << QStringList{u"a.js"_s}
        << QStringList{u"a.js"_s, u"a.js.d/inner.js"_s, u"index.html"_s};
    QTest::newRow("twins and a lone script of each kind")
        << QStringList{u"a.js"_s, u"b.js"_s} << QStringList{u"a.js"_s, u"c.js"_s}
        << QStringList{u"a.js"_s, u"b.js"_s, u"c.js"_s, u"index.html"_s};
}

void TstRuntime::twinRule()
{
    QFETCH(QStringList, plainKeys);
    QFETCH(QStringList, encryptedKeys);
    QFETCH(QStringList, expectedFiles);
    const QString dir = kRoot1 + u"/1/MA1011/"_s;
    addAsset(dir + u"index.html"_s, "<html></html>");
    // The two versions get different texts, so the content of the prepared file shows which of
    // them it came from.
    for (const QString &name : plainKeys)
        addAsset(dir + name, "plain " + name.toUtf8());
    for (const QString &name : encryptedKeys)
        addScript(dir + name, "decrypted " + name.toUtf8());
    useAssets();
    // The extra one is index.html: the last row has 2 + 2 + 1 = 5 keys. The call also makes the
    // bundle list its files now, before the plain twins are deleted.
    QCOMPARE(_bundle->keys().size(), plainKeys.size() + encryptedKeys.size() + 1);
    // The listing is taken; a plain twin that is gone from disk now fails the preparation if it is read.
    for (const QString &name : plainKeys) {
        if (encryptedKeys.contains(name))
            QVERIFY(QFile::remove(assetPath(dir + name)));
    }

    const QString index = ActivityAssetPreparer::prepare(dir + u"index.html"_s).result();
    const QMap<QString, QByteArray> files = filesBelow(QFileInfo(index).path());
    // QMap returns its keys sorted, so the expected names in the rows have to be written in sorted
    // order as well.
    QCOMPARE(files.keys(), expectedFiles);
    for (const QString &name : expectedFiles) {
        if (encryptedKeys.contains(name))
            QCOMPARE(files.value(name), "decrypted " + name.toUtf8());
        else if (name != u"index.html"_s)
            QCOMPARE(files.value(name), "plain " + name.toUtf8());
    }
}

// Covers paths that are too short, that climb out of the root, or that have a special meaning on
// Windows. They are refused on every platform, whether or not the local file system would give
// them that meaning.
void TstRuntime::invalidPathRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("only slashes") << u"///"_s;
    // The root alone, without a file behind it: one segment short of the minimum of six.
    QTest::newRow("five segments") << kRoot1;
    // Has nine parts when split at each slash but five once the empty ones are dropped, so
    // segments have to be counted after the cleaning.
    QTest::newRow("five segments with doubled slashes") << u"assets//ruzar/content/vodra_id//Kelas 1//"_s;
    QTest::newRow("dot segment") << kRoot1 + u"/./MA1011/index.html"_s;
    QTest::newRow("dot as the file") << kRoot1 + u"/1/MA1011/."_s;
    QTest::newRow("dot-dot in the activity") << kRoot1 + u"/1/../index.html"_s;
    QTest::newRow("dot-dot out of the support directory") << kRoot1 + u"/1/../../../../../../../etc/passwd"_s;
    // The label becomes a folder name of the target that is deleted and rebuilt, so ".." here
    // would aim the deletion at prepared_content itself.
    QTest::newRow("grade label dot-dot") << u"assets/ruzar/content/vodra_id/../1/MA1011/index.html"_s;
    QTest::newRow("grade label dot") << u"assets/ruzar/content/vodra_id/./1/MA1011/index.html"_s;
    QTest::newRow("fourth segment dot-dot") << u"assets/ruzar/content/../Kelas 1/1/MA1011/index.html"_s;
    // Windows drops dots and spaces at the end of a name, so segments such as "..." or ".. " can
    // end up meaning a different folder than their text says.
    QTest::newRow("three dots") << kRoot1 + u"/.../MA1011/index.html"_s;
    QTest::newRow("dot-dot with a trailing space") << kRoot1 + u"/1/.. /index.html"_s;
    // There is no "/.." in this text, but on Windows the backslash separates folders as well, and
    // the segment would climb upwards.
    QTest::newRow("backslashes") << kRoot1 + u"/1\\..\\..\\..\\x/index.html"_s;
    QTest::newRow("drive letter") << u"assets/ruzar/content/vodra_id/C:/1/index.html"_s;
    // On Windows "C:Kelas 1" is relative to the current folder of drive C and would leave the data
    // folder.
    QTest::newRow("drive-relative grade label") << u"assets/ruzar/content/vodra_id/C:Kelas 1/1/index.html"_s;
    // On NTFS a colon in a file name addresses a separate stream of the file.
    QTest::newRow("stream colon") << kRoot1 + u"/1/MA1011/index.html:stream"_s;
    QTest::newRow("control character") << kRoot1 + u"/1/MA\n1011/index.html"_s;
}

void TstRuntime::invalidPathRefused()
{
    QFETCH(QString, path);
    addStandardRoots();
    useAssets();
    // Stand-ins for what a bad path could reach: the prepared folders, the support directory and beyond.
    const QString outside = _data->filePath(u"keep.txt"_s);
    const QString shared = _data->filePath(u"prepared_content/keep.txt"_s);
    // Lies inside the grade folder: it has to survive the refused request and then disappear with
    // the valid one, which replaces that folder.
    const QString stale = preparedDir(u"Kelas 1"_s) + u"/keep.txt"_s;
    for (const QString &file : {outside, shared, stale})
        QVERIFY(writeFile(file, "keep"));
    const QMap<QString, QByteArray> before = filesBelow(dataDir());

    QFuture<QString> future = ActivityAssetPreparer::prepare(path);
    // The refusal comes from the path alone, so the future is already finished when prepare()
    // returns.
    QVERIFY(future.isFinished());
    const Failure failure = failureOf(future);
    QCOMPARE(failure.kind, u"invalid argument"_s);
    QCOMPARE(failure.message, u"Path aset aktivitas tidak valid."_s);
    // The error names the path exactly as it was passed in, with its doubled slashes or
    // backslashes.
    QCOMPARE(failure.subject, u"activityAssetPath="_s + path);
    QCOMPARE(filesBelow(dataDir()), before);

    // Nothing was cached: the root still prepares, and only its own folder is replaced.
    const QString index = ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).result();
    QCOMPARE(readFile(index), QByteArray("<html>MA1011</html>"));
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(QFileInfo::exists(shared));
}

// Each row breaks the preparation at a different step. The outcome belongs to the root: after a
// failure, later requests below it get the same error without a new attempt.
void TstRuntime::failureKeptForRun_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("subject");

    QTest::newRow("no asset below the root")
        << u"none"_s << u"file system"_s << u"Tidak ada asset untuk root aktivitas"_s
        << u"assets/ruzar/content/vodra_id/Kelas 9"_s;
    QTest::newRow("damaged script") << u"damaged"_s << u"crypto"_s << u"Autentikasi AES-GCM gagal."_s
                                    << QString();
    QTest::newRow("script under another key")
        << u"key"_s << u"crypto"_s << u"Autentikasi AES-GCM gagal."_s << QString();
    QTest::newRow("short script") << u"short"_s << u"format"_s << u"Encrypted asset terlalu pendek."_s
                                  << QString();
    QTest::newRow("wrong magic") << u"magic"_s << u"format"_s << u"Header encrypted asset tidak valid."_s
                                 << QString();
    // The rows are made before init() creates the data folder, so its path is not known yet; the
    // test puts it in place of the "<data>" mark.
    QTest::newRow("target folder blocked by a file")
        << u"blocked"_s << u"file system"_s << u"Folder tidak dapat dibuat"_s
        << QDir::toNativeSeparators(u"<data>/prepared_content"_s);
}

void TstRuntime::failureKeptForRun()
{
    QFETCH(QString, fault);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, subject);
    subject.replace(u"<data>"_s, QDir::toNativeSeparators(dataDir()));

    addStandardRoots();
    // The name sorts after index.html, so with files copied in key order that one is already
    // written when this script fails, which a check below depends on.
    const QString bad = kRoot1 + u"/1/MA1011/zz.js.enc"_s;
    const QByteArray good = ContentPacker::encryptScript("ok();", buildKey());
    if (fault == u"damaged"_s)
        addAsset(bad, flipped(good, good.size() - 1));
    else if (fault == u"key"_s)
        addAsset(bad, ContentPacker::encryptScript("ok();", otherKey()));
    else if (fault == u"short"_s)
        addAsset(bad, good.left(32));
    else if (fault == u"magic"_s)
        addAsset(bad, "NBJS0" + good.mid(5));
    else if (fault == u"blocked"_s)
        QVERIFY(writeFile(_data->filePath(u"prepared_content"_s), "a file, not a folder"));
    useAssets();
    // The standard fixture has no "Kelas 9", so this root has a valid form but not a single asset.
    const QString grade = fault == u"none"_s ? u"Kelas 9"_s : u"Kelas 1"_s;
    const QString root = u"assets/ruzar/content/vodra_id/"_s + grade;

    const Failure first = failureOf(ActivityAssetPreparer::prepare(root + u"/1/MA1011/index.html"_s));
    QCOMPARE(first.kind, kind);
    QCOMPARE(first.message, message);
    // An empty subject in the row means that it is not compared.
    if (!subject.isEmpty())
        QCOMPARE(first.subject, subject);
    // Without assets the failure comes before the target folder is created, so no empty grade
    // folder may be left.
    if (fault == u"none"_s)
        QVERIFY(!QFileInfo::exists(preparedDir(grade)));
    if (kind == u"crypto"_s || kind == u"format"_s) // files before the failing one stay
        QCOMPARE(readFile(preparedDir(grade) + u"/1/MA1011/index.html"_s), QByteArray("<html>MA1011</html>"));

    // With the assets gone and the obstacle removed, only a kept failure gives the same answer.
    QVERIFY(QDir(assetPath(u"assets"_s)).removeRecursively());
    // Removes the file of the "blocked" row. In the other rows the path is a folder or missing, so
    // the call does nothing and its result does not matter.
    QFile::remove(_data->filePath(u"prepared_content"_s));
    const QMap<QString, QByteArray> before = filesBelow(dataDir());
    // Asks for a different file than the first time: the failure is kept for the root, not for the
    // single path.
    QFuture<QString> again = ActivityAssetPreparer::prepare(root + u"/2/MA1021/index.html"_s);
    QVERIFY(again.isFinished());
    const Failure second = failureOf(again);
    QCOMPARE(second.kind, first.kind);
    QCOMPARE(second.message, first.message);
    QCOMPARE(second.subject, first.subject);
    // A new attempt would first delete the old copy, so unchanged files show that none was made.
    QCOMPARE(filesBelow(dataDir()), before);
}

void TstRuntime::secondPrepareTouchesNothing()
{
    addStandardRoots();
    useAssets();
    const QString first = ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).result();
    // Not part of the assets: a second preparation would replace the folder and remove this file.
    const QString marker = preparedDir(u"Kelas 1"_s) + u"/marker.txt"_s;
    QVERIFY(writeFile(marker, "still here"));
    const QDateTime written = QFileInfo(first).lastModified();
    // With the source gone, a second copy could not succeed; the next request has to be answered
    // from the first result.
    QVERIFY(QDir(assetPath(u"assets"_s)).removeRecursively());

    QFuture<QString> second = ActivityAssetPreparer::prepare(kRoot1 + u"/2/MA1021/index.html"_s);
    // Finished at once although this path was not asked for before, because the whole root is
    // already prepared.
    QVERIFY(second.isFinished());
    QCOMPARE(second.result(),
             QDir::toNativeSeparators(preparedDir(u"Kelas 1"_s) + u"/2/MA1021/index.html"_s));
    QCOMPARE(readFile(marker), QByteArray("still here"));
    QCOMPARE(QFileInfo(first).lastModified(), written);
    QCOMPARE(readFile(first), QByteArray("<html>MA1011</html>"));
}

void TstRuntime::requestsWhileRunningShareIt()
{
    // Enough files that the preparation is still running when the second request arrives.
    for (int i = 0; i < 200; ++i)
        addAsset(kRoot2 + u"/1/MA2011/part%1.txt"_s.arg(i, 3, 10, QLatin1Char('0')), QByteArray(1024, 'x'));
    // The two requests name different activities of the same root, so the second must join the
    // running work instead of starting over on the same folder.
    addAsset(kRoot2 + u"/1/MA2011/index.html"_s, "<html>MA2011</html>");
    addAsset(kRoot2 + u"/2/MA2021/index.html"_s, "<html>MA2021</html>");
    useAssets();

    QFuture<QString> first = ActivityAssetPreparer::prepare(kRoot2 + u"/1/MA2011/index.html"_s);
    QFuture<QString> second = ActivityAssetPreparer::prepare(kRoot2 + u"/2/MA2021/index.html"_s);
    // Holds only while the first run is still busy, hence the 200 files above. If it fails on a
    // very fast machine, the fixture is too small.
    QVERIFY(!second.isFinished());
    QVERIFY(finishes(first));
    QVERIFY(finishes(second));
    QCOMPARE(readFile(first.result()), QByteArray("<html>MA2011</html>"));
    QCOMPARE(readFile(second.result()), QByteArray("<html>MA2021</html>"));
    // 200 part files plus the two index pages. A second run started in parallel could have deleted
    // some of them.
    QCOMPARE(filesBelow(preparedDir(u"Kelas 2"_s)).size(), 202);
}

void TstRuntime::requestsFromSeveralThreads()
{
    addStandardRoots();
    useAssets();
    const QStringList paths = {kRoot1 + u"/1/MA1011/index.html"_s, kRoot1 + u"/2/MA1021/index.html"_s,
                               kRoot2 + u"/1/MA2011/index.html"_s};
    // In the same order as paths, since both are read with the same index i % 3.
    const QList<QByteArray> contents = {"<html>MA1011</html>", "<html>MA1021</html>", "<html>MA2011</html>"};
    constexpr int kThreads = 12;
    // Sized in advance, so each thread writes to an element of its own and nothing is reallocated;
    // this needs no lock. The elements are read after the threads are joined.
    std::vector<QFuture<QString>> futures(kThreads);
    QSemaphore gate;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // The threads wait here until all twelve exist, so that the requests arrive as close
            // together as possible instead of one after the other.
            gate.acquire();
            // i % 3 spreads the requests: eight go to two activities of the first grade and four
            // to the second grade, so both sharing a root and running two roots side by side are
            // covered.
            futures[i] = ActivityAssetPreparer::prepare(paths.at(i % paths.size()));
        });
    }
    gate.release(kThreads);
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < kThreads; ++i) {
        QVERIFY(finishes(futures.at(i)));
        QCOMPARE(readFile(futures.at(i).result()), contents.at(i % paths.size()));
    }
}

void TstRuntime::staleTargetReplaced()
{
    addStandardRoots();
    useAssets();
    const QString dir = preparedDir(u"Kelas 1"_s);
    // The three files stand for the cases of an old copy: a file without a source, one with
    // outdated content, and a whole folder whose activity is gone.
    QVERIFY(writeFile(dir + u"/old.txt"_s, "from an earlier run"));
    QVERIFY(writeFile(dir + u"/1/MA1011/index.html"_s, "stale"));
    QVERIFY(writeFile(dir + u"/9/MA1091/index.html"_s, "gone from the assets"));
    // Belongs to a root that is not requested; replacing one grade must leave the others alone.
    QVERIFY(writeFile(preparedDir(u"Kelas 2"_s) + u"/other.txt"_s, "another root"));

    ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).waitForFinished();
    const QMap<QString, QByteArray> files = filesBelow(dir);
    QCOMPARE(files.value(u"1/MA1011/index.html"_s), QByteArray("<html>MA1011</html>"));
    QVERIFY(!files.contains(u"old.txt"_s));
    QVERIFY(!QFileInfo::exists(dir + u"/9"_s));
    QCOMPARE(files.size(), 8);
    QCOMPARE(readFile(preparedDir(u"Kelas 2"_s) + u"/other.txt"_s), QByteArray("another root"));
}

void TstRuntime::linkInPlaceOfTargetNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need extra rights on Windows");
#else
    addStandardRoots();
    useAssets();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(writeFile(elsewhere.filePath(u"precious.txt"_s), "precious"));
    QVERIFY(QDir().mkpath(dataDir() + u"/prepared_content/vodra_id"_s));
    // The old copy is deleted before the new one is written. Here its place is taken by a link, so
    // the link itself has to go and not what lies behind it.
    QVERIFY(QFile::link(elsewhere.path(), preparedDir(u"Kelas 1"_s)));

    ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).waitForFinished();
    QCOMPARE(readFile(elsewhere.filePath(u"precious.txt"_s)), QByteArray("precious"));
    // Checks the other direction too: nothing may have been written through the link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{u"precious.txt"_s});
    const QFileInfo target(preparedDir(u"Kelas 1"_s));
    // isDir() alone would also be true for a link to a folder, hence the second condition.
    QVERIFY(target.isDir() && !target.isSymLink());
    QCOMPARE(filesBelow(target.filePath()).size(), 8);
#endif
}

void TstRuntime::linkOnTheWayNotFollowed_data()
{
    QTest::addColumn<QString>("link");   // below the data folder
    QTest::addColumn<QString>("inside"); // what the link's target holds where the grade folder would be

    // The link replaces a different level in each row, and the second column places the file where
    // the grade folder would be when seen through the link. For prepared_content that is
    // vodra_id/Kelas 1/ inside the target, just where a deletion through the link would strike.
    QTest::newRow("prepared_content") << u"prepared_content"_s << u"vodra_id/Kelas 1/"_s;
    QTest::newRow("vodra_id") << u"prepared_content/vodra_id"_s << u"Kelas 1/"_s;
    QTest::newRow("grade folder") << u"prepared_content/vodra_id/Kelas 1"_s << QString();
}

void TstRuntime::linkOnTheWayNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need extra rights on Windows");
#else
    QFETCH(QString, link);
    QFETCH(QString, inside);
    addStandardRoots();
    useAssets();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(writeFile(elsewhere.filePath(inside + u"precious.txt"_s), "precious"));
    const QMap<QString, QByteArray> outside = filesBelow(elsewhere.path());
    const QString linkPath = _data->filePath(link);
    // Creates the levels above the link as real folders; for the first row that is the data folder
    // itself.
    QVERIFY(QDir().mkpath(QFileInfo(linkPath).absolutePath()));
    QVERIFY(QFile::link(elsewhere.path(), linkPath));

    const QString prepared = ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s).result();
    QCOMPARE(filesBelow(elsewhere.path()), outside);
    // Every level below the data folder is now a folder of its own there.
    for (const QString &level :
         {u"prepared_content"_s, u"prepared_content/vodra_id"_s, u"prepared_content/vodra_id/Kelas 1"_s}) {
        const QFileInfo info(_data->filePath(level));
        QVERIFY2(info.isDir() && !info.isSymLink(), qPrintable(level));
    }
    // canonicalFilePath() resolves links, so equality with the plain absolute path means that no
    // link is left on the way to the prepared file.
    QCOMPARE(QFileInfo(prepared).canonicalFilePath(),
             QFileInfo(preparedDir(u"Kelas 1"_s) + u"/1/MA1011/index.html"_s).absoluteFilePath());
    QCOMPARE(filesBelow(preparedDir(u"Kelas 1"_s)).size(), 8);
#endif
}

void TstRuntime::fullDiskGivesSystemReason()
{
    // 64 KiB in total, while the video below needs 200 KiB. The object is local, so it is gone
    // before cleanup() removes the folder it is mounted in.
    TmpfsMount disk(_data->filePath(u"disk"_s), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(u"no small file system to fill: "_s + disk.reason()));
    // Replaces the value set in init(), so that the copy lands on the small file system; the
    // assets stay on the normal disk.
    qputenv("NUMBARA_DATA_DIR", QFile::encodeName(_data->filePath(u"disk"_s)));
    addAsset(kRoot1 + u"/1/MA1011/index.html"_s, "<html>MA1011</html>");
    addAsset(kRoot1 + u"/1/MA1011/video.mp4"_s, QByteArray(200 * 1024, 'v'));
    useAssets();

    const Failure failure = failureOf(ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s));
    QCOMPARE(failure.kind, u"file system"_s);
    // The system's own text for a full disk has to reach the caller, together with the file that
    // did not fit, rather than a general message about copying.
    QCOMPARE(failure.message, u"No space left on device"_s);
    QCOMPARE(failure.subject, QDir::toNativeSeparators(_data->filePath(
                                  u"disk/prepared_content/vodra_id/Kelas 1/1/MA1011/video.mp4"_s)));
}

void TstRuntime::heldOldCopyIsWaitedFor_data()
{
    // How many passes of deleting the old copy find a file still held. Three is within the
    // preparer's patience; a million is far beyond it and makes it give up.
    QTest::addColumn<int>("heldPasses");
    QTest::addColumn<bool>("prepared");
    QTest::newRow("an antivirus lets go after a few tries") << 3 << true;
    QTest::newRow("held throughout") << 1000000 << false;
}

// The copy of an earlier run is deleted first; a file of it that another program holds for a moment is
// waited for instead of failing the preparation at once.
void TstRuntime::heldOldCopyIsWaitedFor()
{
    QFETCH(int, heldPasses);
    QFETCH(bool, prepared);
    addStandardRoots();
    useAssets();
    const QString dir = preparedDir(u"Kelas 1"_s);
    QVERIFY(writeFile(dir + u"/old.txt"_s, "from an earlier run"));
    QVERIFY(writeFile(dir + u"/1/MA1011/index.html"_s, "stale"));

    // Has to be set before prepare(), because deleting the old copy is the first thing the
    // preparation does to the target.
    ActivityAssetPreparer::_holdOldFilesForTests(heldPasses);
    QFuture<QString> future = ActivityAssetPreparer::prepare(kRoot1 + u"/1/MA1011/index.html"_s);
    if (prepared) {
        QCOMPARE(readFile(future.result()), QByteArray("<html>MA1011</html>"));
        QVERIFY(!QFileInfo::exists(dir + u"/old.txt"_s));
        QCOMPARE(filesBelow(dir).size(), 8);
    } else {
        const Failure failure = failureOf(future);
        QCOMPARE(failure.kind, u"file system"_s);
        QCOMPARE(failure.message, u"Folder lama tidak dapat dihapus"_s);
        // The error names the whole old folder, not the single file that was held.
        QCOMPARE(failure.subject, QDir::toNativeSeparators(dir));
    }
}

namespace {

// Answers as the disk would for the paths below /data, and notes every question it was asked.
class RecordingFileSystem final : public LocalFileAccess::FileSystem {
public:
    // Mutable because the overridden functions are const but still have to note the question.
    mutable QStringList asked;

    bool exists(const QString &path) const override
    {
        asked.append(path);
        // Compares with the slash, so a sibling such as /database does not count as part of /data.
        return path == u"/data"_s || path.startsWith(u"/data/"_s);
    }
    QString canonicalPath(const QString &path) const override
    {
        asked.append(path);
        // This pretended disk has no links, so each path is its own canonical form.
        return path;
    }
};

} // namespace

void TstRuntime::otherMachinesNeverLookedUp_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("page"); // empty: the activity page
    QTest::addColumn<bool>("allowed");

    QTest::newRow("a host") << u"file://server/share/x.png"_s << QString() << false;
    QTest::newRow("a host in capitals") << u"FILE://SERVER/share/x.png"_s << QString() << false;
    // A host part is refused even when it names this computer, although the path behind it lies in
    // the permitted folder.
    QTest::newRow("localhost") << u"file://localhost/data/prepared_content/x.png"_s << QString() << false;
    QTest::newRow("a host given as an address") << u"file://10.0.0.5/c$/x.png"_s << QString() << false;
    // Four slashes mean an empty host and the path //server/share, so looking at the host part
    // alone would miss the other machine.
    QTest::newRow("UNC path") << u"file:////server/share/x.png"_s << QString() << false;
    // %5C is an encoded backslash; the path has to be judged after decoding, where it contains
    // \\server\share.
    QTest::newRow("UNC path in back-slashes")
        << u"file:///%5C%5Cserver%5Cshare%5Cx.png"_s << QString() << false;
    QTest::newRow("UNC path, back-slashes after the slash")
        << u"file:////%5Cserver/share"_s << QString() << false;
    // The question mark is encoded as %3F, because a plain one would start the query part and cut
    // off the path.
    QTest::newRow("long UNC form") << u"file:////%3F/UNC/server/share/x.png"_s << QString() << false;
    QTest::newRow("device path") << u"file:////./pipe/numbara"_s << QString() << false;
    // Without a slash after the colon the path depends on the current folder of the drive, so the
    // text does not settle which file is meant.
    QTest::newRow("drive-relative") << u"file:///C:x.png"_s << QString() << false;
    QTest::newRow("drive alone") << u"file:///c:"_s << QString() << false;
    QTest::newRow("drive-relative in back-slashes") << u"file:///D:..%5Cx.png"_s << QString() << false;
    // The request alone would be acceptable; the page asking for it is what counts here, so both
    // URLs have to be examined.
    QTest::newRow("a page on a share asks for a local file")
        << u"file:///data/prepared_content/vodra_id/Kelas%201/shared/app.js"_s
        << u"file://server/share/page.html"_s << false;
    QTest::newRow("a page in a UNC path asks for a local file")
        << u"file:///data/prepared_content/vodra_id/Kelas%201/shared/app.js"_s
        << u"file:////server/share/p.html"_s << false;
    // The file system is asked as soon as a request is local: the recorder sees it.
    QTest::newRow("local, in the grade folder")
        << u"file:///data/prepared_content/vodra_id/Kelas%201/shared/app.js"_s << QString() << true;
    QTest::newRow("local with a drive") << u"file:///C:/data/x.png"_s << QString() << false;
}

// A file URL that names another machine is refused from its text alone: looking it up would make
// Windows connect to that machine (and offer it the user's credentials).
void TstRuntime::otherMachinesNeverLookedUp()
{
    QFETCH(QString, request);
    QFETCH(QString, page);
    QFETCH(bool, allowed);
    const QUrl pageUrl(
        page.isEmpty() ? u"file:///data/prepared_content/vodra_id/Kelas%201/1/MA1011/index.html"_s : page);
    const QUrl requestUrl(request);
    // Makes sure the row tests the rule: a URL that Qt cannot parse could be refused for that
    // reason alone.
    QVERIFY(requestUrl.isValid());
    // Both URLs must be local before the disk may be consulted. The value decides below whether
    // questions to the file system are expected or forbidden.
    const bool local =
        !LocalFileAccess::namesAnotherMachine(requestUrl) && !LocalFileAccess::namesAnotherMachine(pageUrl);
    RecordingFileSystem fileSystem;
    QCOMPARE(LocalFileAccess::mayLoad(requestUrl, pageUrl, u"/data/prepared_content"_s, false, fileSystem),
             allowed);
    if (local) {
        // Proves that the recorder is really used; otherwise the empty list in the other branch
        // would show nothing.
        QVERIFY(!fileSystem.asked.isEmpty());
    } else {
        QVERIFY2(fileSystem.asked.isEmpty(), qPrintable(fileSystem.asked.join(u", "_s)));
        // Neither does the folder of a page at such an address.
        const QUrl remote = LocalFileAccess::namesAnotherMachine(requestUrl) ? requestUrl : pageUrl;
        QVERIFY(LocalFileAccess::allowedFolder(remote, u"/data/prepared_content"_s, fileSystem).isEmpty());
        // The list is not cleared in between, so it still being empty covers both mayLoad() and
        // allowedFolder().
        QVERIFY2(fileSystem.asked.isEmpty(), qPrintable(fileSystem.asked.join(u", "_s)));
    }
}

// Starts a QCoreApplication without any GUI, so the tests need no display. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstRuntime)
#include "tst_runtime.moc"

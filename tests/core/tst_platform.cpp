#include "platform/asset_bundle.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Child mode: rewrite the preferences as fast as possible until killed; each generation holds one
// large value so that a torn write would be visible.
int writeForever(const QString &path)
{
    Preferences prefs(path);
    const QString filler(20000, u'x');
    for (qint64 generation = 1;; ++generation) {
        prefs.setInt(u"generation"_s, generation);
        prefs.setString(u"payload"_s, filler + QString::number(generation));
    }
}

} // namespace

class TstPlatform : public QObject {
    Q_OBJECT

private slots:
    void preferencesRoundTrip();
    void preferencesAbsentKeys();
    void preferencesWrongType_data();
    void preferencesWrongType();
    void preferencesDamagedFileIsMovedAside_data();
    void preferencesDamagedFileIsMovedAside();
    void preferencesFailedWriteChangesNothing();
    void preferencesSurviveKilledWriter();
    void assetBundleListsAndReads();
    void assetBundleRefuses_data();
    void assetBundleRefuses();
    void assetBundleMalformedUtf8();
    void assetBundleIndependentOfWorkingDirectory();
};

void TstPlatform::preferencesRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"sub/preferences.json"_s);
    {
        Preferences prefs(path);
        QVERIFY(prefs.setString(u"ui_lang"_s, u"en"_s));
        QVERIFY(prefs.setInt(u"count"_s, 4279673674));
        QVERIFY(prefs.setBool(u"translate_ui"_s, true));
        QVERIFY(prefs.setStringList(u"user_collections"_s, {u"{\"id\":\"1\"}"_s, u"é ✓"_s}));
        QVERIFY(prefs.setString(u"gone"_s, u"x"_s));
        QVERIFY(prefs.remove(u"gone"_s));
    }
    Preferences fresh(path);
    QCOMPARE(fresh.getString(u"ui_lang"_s), std::optional<QString>(u"en"_s));
    QCOMPARE(fresh.getInt(u"count"_s), std::optional<qint64>(4279673674));
    QCOMPARE(fresh.getBool(u"translate_ui"_s), std::optional<bool>(true));
    QCOMPARE(fresh.getStringList(u"user_collections"_s),
             std::optional<QStringList>(QStringList{u"{\"id\":\"1\"}"_s, u"é ✓"_s}));
    QVERIFY(!fresh.contains(u"gone"_s));

    // The file is a plain JSON object a person can read.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(object.value(u"ui_lang"_s).toString(), u"en"_s);
    QVERIFY(object.value(u"translate_ui"_s).isBool());
}

void TstPlatform::preferencesAbsentKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Preferences prefs(dir.filePath(u"preferences.json"_s));
    QVERIFY(!prefs.getString(u"ui_lang"_s));
    QVERIFY(!prefs.getInt(u"n"_s));
    QVERIFY(!prefs.getBool(u"b"_s));
    QVERIFY(!prefs.getStringList(u"l"_s));
    QVERIFY(!QFile::exists(dir.filePath(u"preferences.json"_s)));
}

void TstPlatform::preferencesWrongType_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("getter");
    QTest::newRow("number as text") << QByteArray(R"({"k": 3})") << u"string"_s;
    QTest::newRow("text as bool") << QByteArray(R"({"k": "true"})") << u"bool"_s;
    QTest::newRow("fraction as int") << QByteArray(R"({"k": 1.5})") << u"int"_s;
    QTest::newRow("list with a number") << QByteArray(R"({"k": ["a", 2]})") << u"list"_s;
    QTest::newRow("text as list") << QByteArray(R"({"k": "a"})") << u"list"_s;
}

void TstPlatform::preferencesWrongType()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, getter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"preferences.json"_s), json);
    Preferences prefs(dir.filePath(u"preferences.json"_s));
    const QString key = u"k"_s;
    if (getter == u"string"_s)
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getString(key));
    else if (getter == u"bool"_s)
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getBool(key));
    else if (getter == u"int"_s)
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getInt(key));
    else
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getStringList(key));
}

void TstPlatform::preferencesDamagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray(R"({"ui_lang": "e)");
    QTest::newRow("array") << QByteArray(R"(["ui_lang"])");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void TstPlatform::preferencesDamagedFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    writeFile(path, content);

    Preferences prefs(path);
    QVERIFY(!prefs.getString(u"ui_lang"_s));
    const QStringList aside = QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);

    // The next write makes a new file and leaves the damaged one alone.
    QVERIFY(prefs.setString(u"ui_lang"_s, u"id"_s));
    QCOMPARE(Preferences(path).getString(u"ui_lang"_s), std::optional<QString>(u"id"_s));
    QCOMPARE(QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files).size(), 1);
}

void TstPlatform::preferencesFailedWriteChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: the save cannot succeed.
    const QString path = dir.filePath(u"preferences.json"_s);
    QVERIFY(QDir().mkpath(path));
    Preferences prefs(path);
    QVERIFY(!prefs.setString(u"ui_lang"_s, u"en"_s));
    QVERIFY(!prefs.getString(u"ui_lang"_s));
}

void TstPlatform::preferencesSurviveKilledWriter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {u"--write-forever"_s, path});
        QVERIFY(child.waitForStarted());
        // Let it get through a number of writes, then kill it at an arbitrary point.
        QTest::qWait(150 + 37 * round);
        child.kill();
        QVERIFY(child.waitForFinished());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const qint64 generation = object.value(u"generation"_s).toInteger();
        QVERIFY(generation > 0);
        // The payload is of this generation or the one before: a whole version, never a mix.
        const QString payload = object.value(u"payload"_s).toString();
        QVERIFY(payload.endsWith(QString::number(generation)) ||
                payload.endsWith(QString::number(generation - 1)));
        QCOMPARE(QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files).size(), 0);
    }
}

void TstPlatform::assetBundleListsAndReads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"assets/ruzar/items.js"_s), "var x = [];");
    writeFile(dir.filePath(u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s), "<p>é</p>");
    writeFile(dir.filePath(u"outside.txt"_s), "not an asset");

    AssetBundle bundle(dir.path());
    QCOMPARE(bundle.keys(), (QStringList{u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s,
                                         u"assets/ruzar/items.js"_s}));
    QCOMPARE(bundle.readBytes(u"assets/ruzar/items.js"_s), QByteArray("var x = [];"));
    QCOMPARE(bundle.readText(u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s), u"<p>é</p>"_s);
    QVERIFY(bundle.fileUrl(u"assets/ruzar/items.js"_s).isLocalFile());
    QVERIFY(bundle.fileUrl(u"assets/ruzar/missing.png"_s).isEmpty());
}

void TstPlatform::assetBundleRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("missing") << u"assets/ruzar/none.js"_s;
    QTest::newRow("folder") << u"assets/ruzar"_s;
    QTest::newRow("parent segment") << u"assets/../outside.txt"_s;
    QTest::newRow("absolute") << u"/etc/passwd"_s;
    QTest::newRow("empty") << QString();
}

void TstPlatform::assetBundleRefuses()
{
    QFETCH(QString, key);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"assets/ruzar/items.js"_s), "[]");
    writeFile(dir.filePath(u"outside.txt"_s), "secret");
    AssetBundle bundle(dir.path());
    try {
        bundle.readBytes(key);
        QFAIL("read did not fail");
    } catch (const FileSystemError &error) {
        QCOMPARE(error.message(), u"Unable to load asset: \"%1\"."_s.arg(key));
    }
}

void TstPlatform::assetBundleMalformedUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"assets/bad.js"_s), QByteArray("ok \xc3\x28 bad"));
    AssetBundle bundle(dir.path());
    QVERIFY_THROWS_EXCEPTION(FormatError, bundle.readText(u"assets/bad.js"_s));
}

void TstPlatform::assetBundleIndependentOfWorkingDirectory()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    writeFile(dir.filePath(u"assets/a.txt"_s), "a");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    AssetBundle bundle(dir.path());
    const QByteArray bytes = bundle.readBytes(u"assets/a.txt"_s);
    QDir::setCurrent(previous);
    QCOMPARE(bytes, QByteArray("a"));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--write-forever") == 0) {
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"

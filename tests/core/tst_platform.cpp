/*
 * Checks a program's platform layer against real files in temporary folders: the JSON preferences
 * store, atomic writes and tree removal, data folder choice, the bounded diagnostics log, asset
 * lookup and the version text. Started plainly, the executable runs the test slots; started with
 * --write-forever and a path, it becomes an endless writer, which one slot launches as a child
 * process and kills. Failures come from two sources: hooks that make a chosen write step fail or a
 * file seem held, and real obstacles such as folders, pipes, file modes and a small mounted file
 * system. After a failure the slots compare the bytes on disk, the values in memory and any
 * leftover files.
 */
#include "capture_stdout.h"
#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/atomic_file.h"
#include "platform/build_settings.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/preferences.h"
#include "tmpfs_mount.h"
#include "write_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariant>
#include <limits>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <chrono>
#include <thread>
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Child mode: rewrite the preferences as fast as possible until killed; each generation holds one
// large value so that a torn write would be visible.
int writeForever(const QString &path)
{
    // A single store serves the whole loop, so what the file held from an earlier run is loaded
    // once, while the count starts again at 1.
    Preferences prefs(path);
    const QString filler(20000, u'x');
    for (qint64 generation = 1;; ++generation) {
        // These are two separate saves. Between them the file holds generation n with the payload
        // of n - 1, which is why the kill test accepts a payload ending in either number. With the
        // lines swapped the payload would run ahead and that check would fail.
        prefs.setInt(u"generation"_s, generation);
        prefs.setString(u"payload"_s, filler + QString::number(generation));
    }
}

// Gives a marker text instead of empty bytes when the file cannot be opened, so a missing file
// does not compare equal to an empty one and the test output shows the reason.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything beside the preferences file that a write could have left behind.
QStringList leftovers(const QString &dir)
{
    // The dot after the name keeps the preferences file itself out of the list, while a copy set
    // aside as damaged would be in it. Hidden and System widen the search to entries a plain
    // listing leaves out.
    return QDir(dir).entryList({u"preferences.json.*"_s}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

// QTest keeps the values of a data table by metatype, and this lets the enum be a column type for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Preferences::WriteStep)

class TstPlatform : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a slot with its table by name alone: X_data is called first to fill the rows,
    // then X runs once for each row. Renaming one without the other leaves QFETCH with no data to
    // fetch.
    void preferencesRoundTrip();
    void preferencesAbsentKeys();
    void preferencesWrongType_data();
    void preferencesWrongType();
    void preferencesDamagedFileIsMovedAside_data();
    void preferencesDamagedFileIsMovedAside();
    void preferencesFailedWriteChangesNothing();
    void preferencesStampFollowsItsValue_data();
    void preferencesStampFollowsItsValue();
    void preferencesFailedStepKeepsFile_data();
    void preferencesFailedStepKeepsFile();
    void preferencesFullDiskKeepsFile_data();
    void preferencesFullDiskKeepsFile();
    void preferencesUnreadableFileIsKept_data();
    void preferencesUnreadableFileIsKept();
    void preferencesStaleTemporariesRemoved();
    void preferencesGetInt_data();
    void preferencesGetInt();
    void preferencesSurviveKilledWriter();
    void readRegularFiles_data();
    void readRegularFiles();
    void writeWaitsWhileTheFileIsHeld_data();
    void writeWaitsWhileTheFileIsHeld();
    void writeKeepsPermissionsAndLinks();
    void removeAllWaitsWhileAFileIsHeld_data();
    void removeAllWaitsWhileAFileIsHeld();
    void windowsSharingViolationIsWaitedFor_data();
    void windowsSharingViolationIsWaitedFor();
    void dataFoldersByPlatform_data();
    void dataFoldersByPlatform();
    void dataFoldersFollowTheEnvironment();
    void diagnosticsLogStaysBounded();
    void assetBundleListsAndReads();
    void assetBundleRefuses_data();
    void assetBundleRefuses();
    void assetBundleMalformedUtf8();
    void assetBundleIndependentOfWorkingDirectory();
    void assetRootFound_data();
    void assetRootFound();
    void versionText_data();
    void versionText();
};

// Writes through one store and reads through a second one made afterwards, so the values must have
// come from the disk and not from the first store's memory.
void TstPlatform::preferencesRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "sub" does not exist yet, so the first setter has to create it as well.
    const QString path = dir.filePath(u"sub/preferences.json"_s);
    {
        Preferences prefs(path);
        QVERIFY(prefs.setString(u"ui_lang"_s, u"en"_s));
        // 4279673674 is above 2147483647, the largest signed 32-bit value, so a store that
        // narrowed numbers to int would not give it back.
        QVERIFY(prefs.setInt(u"count"_s, 4279673674));
        QVERIFY(prefs.setBool(u"translate_ui"_s, true));
        // The entries carry quotes and non-ASCII text, which must survive JSON escaping and the
        // encoding of the file.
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
    // Checks the JSON type and not just the value: a flag saved as the text "true" would fail
    // here.
    QVERIFY(object.value(u"translate_ui"_s).isBool());
}

// A key that is not stored is no error: the typed getters give an empty optional, and getFlag
// falls back to the default passed in, whichever it is.
void TstPlatform::preferencesAbsentKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Preferences prefs(dir.filePath(u"preferences.json"_s));
    QVERIFY(!prefs.getString(u"ui_lang"_s));
    QVERIFY(!prefs.getInt(u"n"_s));
    QVERIFY(!prefs.getBool(u"b"_s));
    QCOMPARE(prefs.getFlag(u"b"_s, true), true);
    QCOMPARE(prefs.getFlag(u"b"_s, false), false);
    QVERIFY(!prefs.getStringList(u"l"_s));
    // Opening a store and reading from it must not create the file; that is left to the first
    // successful write.
    QVERIFY(!QFile::exists(dir.filePath(u"preferences.json"_s)));
}

void TstPlatform::preferencesWrongType_data()
{
    // The first column is the whole content of the file, the second names the getter that the test
    // calls on the key "k".
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("getter");
    QTest::newRow("number as text") << QByteArray(R"({"k": 3})") << u"string"_s;
    QTest::newRow("text as bool") << QByteArray(R"({"k": "true"})") << u"bool"_s;
    QTest::newRow("fraction as int") << QByteArray(R"({"k": 1.5})") << u"int"_s;
    // One element of the wrong type spoils the whole list; the getter must not drop it and return
    // just "a".
    QTest::newRow("list with a number") << QByteArray(R"({"k": ["a", 2]})") << u"list"_s;
    QTest::newRow("text as list") << QByteArray(R"({"k": "a"})") << u"list"_s;
}

// A stored value of the wrong type raises TypeError, which keeps it apart from an absent key,
// where the same getters return an empty optional.
void TstPlatform::preferencesWrongType()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, getter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"preferences.json"_s), json);
    Preferences prefs(dir.filePath(u"preferences.json"_s));
    const QString key = u"k"_s;
    // The row's text picks the getter, and a name not matched here falls through to the list
    // getter in the last branch.
    if (getter == u"string"_s)
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getString(key));
    else if (getter == u"bool"_s) {
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getBool(key));
        // A switch stored as something else counts as not stored.
        QCOMPARE(prefs.getFlag(key, true), true);
        // Asked with both defaults, because a single call could not tell a fallback from a value
        // that happened to be the same.
        QCOMPARE(prefs.getFlag(key, false), false);
    } else if (getter == u"int"_s)
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getInt(key));
    else
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getStringList(key));
}

// Three ways for a readable file to hold no preferences: JSON cut off inside a string, valid JSON
// whose top level is not an object, and bytes that are not JSON.
void TstPlatform::preferencesDamagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray(R"({"ui_lang": "e)");
    QTest::newRow("array") << QByteArray(R"(["ui_lang"])");
    // The length is given because the data starts with a zero byte; without it the constructor
    // would stop there and the row would hold an empty file.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

// Damage is handled when the store is opened and read, before any write: the content is preserved
// under a new name and the store behaves as if it were empty.
void TstPlatform::preferencesDamagedFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    writeFile(path, content);

    Preferences prefs(path);
    // The store reports no value even for the truncated row, where the start of "ui_lang" is still
    // visible in the file.
    QVERIFY(!prefs.getString(u"ui_lang"_s));
    const QStringList aside = QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy has to match byte for byte, so a person could still recover something from it.
    QCOMPARE(kept.readAll(), content);

    // The next write makes a new file and leaves the damaged one alone.
    QVERIFY(prefs.setString(u"ui_lang"_s, u"id"_s));
    QCOMPARE(Preferences(path).getString(u"ui_lang"_s), std::optional<QString>(u"id"_s));
    // Still one copy: neither the save nor the store opened on the new file has set anything else
    // aside.
    QCOMPARE(QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files).size(), 1);
}

void TstPlatform::preferencesFailedWriteChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be: the save cannot succeed.
    const QString path = dir.filePath(u"preferences.json"_s);
    // Makes a directory that bears the file's name, so a file cannot be put in its place.
    QVERIFY(QDir().mkpath(path));
    Preferences prefs(path);
    // The setter must report the failure and also forget the value. If it stayed in memory, the
    // getter below would answer with something that was never saved.
    QVERIFY(!prefs.setString(u"ui_lang"_s, u"en"_s));
    QVERIFY(!prefs.getString(u"ui_lang"_s));
}

// The first column selects the operation and the second tells whether the watched key's stamp must
// differ afterwards.
void TstPlatform::preferencesStampFollowsItsValue_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changesStamp");
    QTest::newRow("the value set anew") << u"set"_s << true;
    // The stamp follows writes to the key, not a comparison of values, so setting an equal value
    // still gives a new stamp.
    QTest::newRow("the same value set again") << u"set same"_s << true;
    QTest::newRow("removed") << u"remove"_s << true;
    QTest::newRow("among several values") << u"set values"_s << true;
    QTest::newRow("another key set") << u"set other"_s << false;
    QTest::newRow("another key removed") << u"remove other"_s << false;
    QTest::newRow("other values set together") << u"set other values"_s << false;
    // A rolled-back write leaves the old value in force, so whatever was decoded from it is still
    // current and the stamp must stay.
    QTest::newRow("a failed write") << u"failed set"_s << false;
}

void TstPlatform::preferencesStampFollowsItsValue()
{
    // What a reader decoded from a value is current exactly while its stamp stays.
    QFETCH(QString, change);
    // Rows with false matter as much as those with true: a stamp that moved on each save would
    // make readers decode unchanged values again.
    QFETCH(bool, changesStamp);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    const QString key = u"activity_bookmarks_v2"_s;
    {
        // A separate store writes the starting values, so the store under test begins with what it
        // loads from the file.
        Preferences seed(path);
        QVERIFY(seed.setStringList(key, {u"a"_s}));
        QVERIFY(seed.setString(u"ui_lang"_s, u"en"_s));
    }
    Preferences prefs(path);
    const quint64 before = prefs.stamp(key);
    const QString other = u"ui_lang"_s;
    // Records whether the chosen operation ended as planned. In the "failed set" branch the
    // setter's result is inverted, since there the planned outcome is a refusal.
    bool asExpected = true;
    if (change == u"set")
        asExpected = prefs.setStringList(key, {u"b"_s});
    else if (change == u"set same")
        asExpected = prefs.setStringList(key, {u"a"_s});
    else if (change == u"remove")
        asExpected = prefs.remove(key);
    else if (change == u"set values")
        asExpected = prefs.setValues(QJsonObject{{key, QJsonArray{u"c"_s}}, {other, u"id"_s}});
    else if (change == u"set other")
        asExpected = prefs.setString(other, u"id"_s);
    else if (change == u"remove other")
        asExpected = prefs.remove(other);
    else if (change == u"set other values")
        asExpected = prefs.setValues(QJsonObject{{other, u"id"_s}, {u"phase"_s, u"B"_s}});
    else if (change == u"failed set") {
        // Commit is the last step in the table of write steps used below, so the failure comes as
        // late in the save as the hook allows.
        prefs._failWriteStepForTests(Preferences::WriteStep::Commit);
        asExpected = !prefs.setStringList(key, {u"b"_s});
    }
    QVERIFY(asExpected);
    QCOMPARE(prefs.stamp(key) != before, changesStamp);
    // Asking for a stamp must not change it; two calls with no write between them agree.
    QCOMPARE(prefs.stamp(key), prefs.stamp(key));

    // Another store, even of the same file, never shares a stamp with this one.
    const Preferences again(path);
    // The new store has loaded the same content and written nothing, yet its stamp differs. A
    // stamp computed from the value, or counted from the same start in each store, would fail
    // here.
    QVERIFY(again.stamp(key) != prefs.stamp(key));
    // Compared with the earlier stamp too, because a reader may still hold that one while it moves
    // to another store.
    QVERIFY(again.stamp(key) != before);
}

void TstPlatform::preferencesFailedStepKeepsFile_data()
{
    QTest::addColumn<Preferences::WriteStep>("step");
    QTest::addColumn<QString>("setter");

    // Each step is paired with both operations, so five steps give ten rows, with names such as
    // "open, set" and "open, remove".
    const QList<std::pair<const char *, Preferences::WriteStep>> steps{
        {"open", Preferences::WriteStep::Open},
        {"write", Preferences::WriteStep::Write},
        {"flush", Preferences::WriteStep::Flush},
        {"sync", Preferences::WriteStep::Sync},
        {"commit", Preferences::WriteStep::Commit}};
    for (const auto &[name, step] : steps) {
        QTest::addRow("%s, set", name) << step << u"set"_s;
        QTest::addRow("%s, remove", name) << step << u"remove"_s;
    }
}

// Whichever step of a save fails, the file keeps its old bytes, memory goes back to the old value
// and no temporary stays behind.
void TstPlatform::preferencesFailedStepKeepsFile()
{
    QFETCH(Preferences::WriteStep, step);
    QFETCH(QString, setter);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    Preferences prefs(path);
    QVERIFY(prefs.setString(u"ui_lang"_s, u"id"_s));
    // Empty after a save that worked, so the non-empty text checked further down must come from
    // the injected failure.
    QVERIFY(prefs.lastWriteError().isEmpty());
    // Raw bytes are kept rather than parsed values, so even a rewrite with equal content but
    // another layout would be noticed.
    const QByteArray before = readBytes(path);

    // The hook goes in only after the first value is saved; set earlier, it would leave no good
    // file to protect.
    prefs._failWriteStepForTests(step);
    if (setter == u"set"_s) {
        QVERIFY(!prefs.setString(u"ui_lang"_s, u"en"_s));
    } else {
        QVERIFY(!prefs.remove(u"ui_lang"_s));
    }
    QVERIFY(!prefs.lastWriteError().isEmpty());
    QCOMPARE(prefs.getString(u"ui_lang"_s), std::optional<QString>(u"id"_s)); // rolled back in memory
    QCOMPARE(readBytes(path), before);
    // The temporary has to be cleaned up by the failing save itself, since no other store has been
    // opened on this path in the meantime.
    QCOMPARE(leftovers(dir.path()), QStringList());

    // The store still works once the step does.
    prefs._failWriteStepForTests(std::nullopt);
    QVERIFY(prefs.setString(u"ui_lang"_s, u"en"_s));
    // Read through a new store, which proves that the value reached the file and not just the
    // memory of the store that had failed.
    QCOMPARE(Preferences(path).getString(u"ui_lang"_s), std::optional<QString>(u"en"_s));
}

void TstPlatform::preferencesFullDiskKeepsFile_data()
{
    // The room to be left on the small disk before the save is tried, in bytes.
    QTest::addColumn<qint64>("free");
    QTest::newRow("no byte free") << qint64(0);
    // With 4096 bytes free the save has some room to begin, but the new list holds a string of
    // 8000 characters, so it cannot be completed.
    QTest::newRow("4 KiB free") << qint64(4096);
}

void TstPlatform::preferencesFullDiskKeepsFile()
{
    QFETCH(qint64, free);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A file system of 64 KiB of its own, so that running out of space is real and does not touch
    // the machine's disks.
    TmpfsMount disk(dir.filePath(u"disk"_s), 64 * 1024);
    // Mounting may not be possible for the user or the system running the test; the slot is then
    // skipped with the reason and does not count as failed.
    if (!disk.isMounted())
        QSKIP(qPrintable(u"no small file system to fill: "_s + disk.reason()));
    const QString path = dir.filePath(u"disk/preferences.json"_s);
    QStringList bookmarks;
    for (int i = 0; i < 20; ++i)
        bookmarks.append(u"{\"type\":\"activity\",\"title\":\"Aktivitas : %1\"}"_s.arg(i));
    {
        Preferences prefs(path);
        // The good version is saved while there is still room; its bytes are the reference for the
        // checks after the failed save.
        QVERIFY(prefs.setStringList(u"activity_bookmarks_v2"_s, bookmarks));
    }
    const QByteArray before = readBytes(path);
    // Must come after the first save, or there would be no older version for the full disk to
    // endanger.
    QVERIFY(disk.fill(free));

    Preferences prefs(path);
    // The old list plus one string of 8000 characters: the new file needs more room than either
    // row leaves.
    QVERIFY(!prefs.setStringList(u"activity_bookmarks_v2"_s, bookmarks + QStringList{QString(8000, u'x')}));
    // The error has to carry the system's own wording for a full disk, so that a person reading it
    // learns the cause and not just that saving failed.
    QVERIFY2(prefs.lastWriteError().contains(u"No space left on device"_s),
             qPrintable(prefs.lastWriteError()));
    QCOMPARE(prefs.getStringList(u"activity_bookmarks_v2"_s), std::optional<QStringList>(bookmarks));
    QCOMPARE(readBytes(path), before);
    // Memory was checked through the store that failed; this asks a new store, which has to find
    // the old list in the file.
    QCOMPARE(Preferences(path).getStringList(u"activity_bookmarks_v2"_s),
             std::optional<QStringList>(bookmarks));
    QCOMPARE(leftovers(dir.filePath(u"disk"_s)), QStringList());
}

// These obstacles differ from damage: the content may be perfectly good but cannot be read, so the
// store may not move it aside or write over it.
void TstPlatform::preferencesUnreadableFileIsKept_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder in its place") << u"folder"_s;
    QTest::newRow("read error") << u"read error"_s;
    QTest::newRow("no read permission") << u"mode 0200"_s;
    QTest::newRow("larger than the bound") << u"large"_s;
#ifdef Q_OS_UNIX
    // Neither is opened: one never ends, the other waits for a writer.
    QTest::newRow("link to an endless device") << u"zero"_s;
    QTest::newRow("named pipe") << u"fifo"_s;
#endif
}

// Puts the chosen obstacle at the path, checks that the store refuses reads and writes and reports
// the cause once, then checks that what was there is still there.
void TstPlatform::preferencesUnreadableFileIsKept()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(u"preferences.json"_s);
    QByteArray before;
    if (obstacle == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
        // A file inside shows later that the folder was neither emptied nor replaced.
        writeFile(path + u"/inside.txt"_s, "kept");
    } else if (obstacle == u"large"_s) {
        // The padding alone is as long as the bound, so the file with its braces and keys is over
        // it. It is still valid JSON, so its size is the sole reason for refusing it.
        before = R"({"ui_lang": "en", "pad": ")" + QByteArray(Preferences::kMaxFileBytes, ' ') + R"("})";
        writeFile(path, before);
    } else if (obstacle == u"zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (obstacle == u"fifo"_s) {
        // Qt has no call for making a pipe, so the system's mkfifo command does it; an exit code
        // of 0 means that it exists.
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {path}), 0);
    } else if (obstacle == u"read error"_s) {
        // Reading the start of a process's own memory fails with an I/O error, whoever runs the test.
        path = u"/proc/self/mem"_s;
        // This row reads a path outside the temporary folder and exists only where the system
        // offers a /proc file system.
        if (!QFileInfo::exists(path))
            QSKIP("no /proc/self/mem to read from");
    } else {
        before = R"({"ui_lang": "en"})";
        writeFile(path, before);
        // Mode 0200 lets the owner write but not read, so a store that tried saving without having
        // read could destroy the content.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QFile probe(path);
        // The mode is tried out instead of trusted: where it does not stop this user, the store
        // would read the file normally and the row would test nothing.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    }

    // A QVERIFY that fails inside the lambda returns from the lambda only. The failure is
    // recorded, but the checks after the capture still run.
    const QString output = captureStdout(dir.filePath(u"stdout.txt"_s), [&] {
        Preferences prefs(path);
        // The store turns read-only as a whole, so keys the file may never have held are refused
        // as well as "ui_lang".
        QVERIFY(prefs.isReadOnly());
        QVERIFY(!prefs.getString(u"ui_lang"_s));
        QVERIFY(!prefs.setString(u"ui_lang"_s, u"id"_s));
        QVERIFY(!prefs.setStringList(u"archived_materi_ids"_s, {u"MA1"_s}));
        QVERIFY(!prefs.remove(u"ui_lang"_s));
        QVERIFY(!prefs.lastWriteError().isEmpty());
        QVERIFY(!prefs.getString(u"ui_lang"_s));
    });
    // One line in all: the failed read is reported once, and the three refused writes add nothing
    // to standard output.
    QCOMPARE(output.count(u'\n'), 1);
    QVERIFY2(output.startsWith(u"Error reading preferences: "_s), qPrintable(output));

    if (obstacle == u"folder"_s) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(readBytes(path + u"/inside.txt"_s), QByteArray("kept"));
    } else if (obstacle == u"mode 0200"_s) {
        // Read permission is given back first; otherwise readBytes would return its marker and the
        // comparison would fail whatever the file held.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(path), before);
    } else if (obstacle == u"large"_s) {
        QCOMPARE(readBytes(path), before);
    } else if (obstacle == u"zero"_s) {
        // The link must still be a link to the device. A save that had gone through would have
        // changed what stands at this path or behind it.
        QCOMPARE(QFileInfo(path).symLinkTarget(), u"/dev/zero"_s);
    }
    // Moving aside is meant for damaged content only, so no copy with that name may appear.
    QCOMPARE(QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::AllEntries), QStringList());
}

void TstPlatform::preferencesStaleTemporariesRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    writeFile(path, R"({"ui_lang": "en"})");
    // What a killed write leaves, beside files that are not its to remove.
    const QStringList stale{u"preferences.json.aB3xY9"_s, u"preferences.json.000000"_s};
    // Each name misses that form in its own way: the damaged copy has a longer ending, "bak" is
    // too short, "a-b_c." has six characters but some are punctuation, and the last belongs to
    // another file.
    const QStringList kept{u"preferences.json.damaged-20260101-000000000"_s, u"preferences.json.bak"_s,
                           u"preferences.json.a-b_c."_s, u"settings.json.aB3xY9"_s};
    for (const QString &name : stale + kept)
        writeFile(dir.filePath(name), "x");

    Preferences prefs(path);
    // Clearing up must not cost the real file, which is still read as usual.
    QCOMPARE(prefs.getString(u"ui_lang"_s), std::optional<QString>(u"en"_s));
    for (const QString &name : stale)
        QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(readBytes(dir.filePath(name)), QByteArray("x"));
}

void TstPlatform::readRegularFiles_data()
{
    using S = AtomicFile::ReadResult::Status;
    QTest::addColumn<QString>("kind");
    // The status is carried as an int, which QTest can store and print without a registration like
    // the one the write steps have.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("small file") << u"file"_s << int(S::Ok) << QByteArray("{}");
    // The limit is inclusive: the test reads with a bound of 16, so 16 bytes are accepted and 17
    // are not.
    QTest::newRow("exactly the bound") << u"bound"_s << int(S::Ok) << QByteArray(16, 'x');
    // A file over the bound gives no bytes at all, rather than its first 16, so a caller cannot
    // take a cut-off text for a whole one.
    QTest::newRow("one byte more") << u"over"_s << int(S::TooLarge) << QByteArray();
    // An empty file and a missing one both give empty bytes; only the status tells them apart.
    QTest::newRow("empty file") << u"empty"_s << int(S::Ok) << QByteArray();
    QTest::newRow("missing") << u"missing"_s << int(S::Missing) << QByteArray();
    QTest::newRow("folder") << u"folder"_s << int(S::NotRegular) << QByteArray();
#ifdef Q_OS_UNIX
    // On Windows QFile::link makes a shell shortcut, a file of its own that the file system never follows.
    QTest::newRow("link to a file") << u"link"_s << int(S::Ok) << QByteArray("{}");
    // Neither is opened: /dev/zero never ends, and opening a pipe waits for a writer.
    QTest::newRow("link to /dev/zero") << u"zero"_s << int(S::NotRegular) << QByteArray();
    QTest::newRow("named pipe") << u"fifo"_s << int(S::NotRegular) << QByteArray();
#endif
}

// Builds the kind of entry the row names and reads it. "missing" matches no branch, so nothing is
// created for it.
void TstPlatform::readRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"input.json"_s);
    if (kind == u"file"_s) {
        writeFile(path, "{}");
    } else if (kind == u"bound"_s) {
        writeFile(path, QByteArray(16, 'x'));
    } else if (kind == u"over"_s) {
        writeFile(path, QByteArray(17, 'x'));
    } else if (kind == u"empty"_s) {
        writeFile(path, QByteArray());
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"link"_s) {
        writeFile(dir.filePath(u"real.json"_s), "{}");
        QVERIFY(QFile::link(dir.filePath(u"real.json"_s), path));
    } else if (kind == u"zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"fifo"_s) {
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {path}), 0);
    }
    // If either the device or the pipe were opened and read without a check of its kind, this call
    // could hang or read on instead of returning a status.
    const AtomicFile::ReadResult read = AtomicFile::readRegular(path, 16);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.bytes, bytes);
}

void TstPlatform::writeWaitsWhileTheFileIsHeld_data()
{
    // How many renames in a row are to find the file held; the number is handed to the write call,
    // so no second program is needed.
    QTest::addColumn<int>("heldRenames");
    QTest::addColumn<bool>("saved");
    // One refusal and five refusals must both end in success, without the caller seeing that there
    // were any.
    QTest::newRow("held at the first rename") << 1 << true;
    QTest::newRow("held for a few tries") << 5 << true;
    // Never let go: the write gives up once the wait is over, and says why.
    QTest::newRow("held throughout") << 1000000 << false;
}

// A rename that finds the file held by another program (on Windows a sharing violation, or access
// denied while a reader has it open) is tried again before the save counts as failed.
void TstPlatform::writeWaitsWhileTheFileIsHeld()
{
    QFETCH(int, heldRenames);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    writeFile(path, "before");

    QString error;
    // The return value alone says whether the file was replaced; the error text is checked
    // separately for each outcome.
    QCOMPARE(AtomicFile::write(path, "after", &error, std::nullopt, heldRenames), saved);
    if (saved) {
        QCOMPARE(readBytes(path), QByteArray("after"));
        // Refusals that were overcome leave no message behind, so a non-empty text can be taken as
        // a real failure.
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QCOMPARE(readBytes(path), QByteArray("before"));
        QVERIFY2(error.contains(u"held by another program"_s), qPrintable(error));
    }
    // Holds for both outcomes: the temporary has been renamed into place, or is removed when the
    // write gives up.
    QCOMPARE(leftovers(dir.path()), QStringList());
}

// The writer makes its own temporary and renames it: a replaced file keeps its mode, a new one gets the
// mode any new file gets, and a link is followed to the file it names, which is replaced.
void TstPlatform::writeKeepsPermissionsAndLinks()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString kept = dir.filePath(u"kept.json"_s);
    writeFile(kept, "before");
    // Mode 0640, which normally differs from what a new file gets, so a write that merely created
    // a new file would show.
    const QFile::Permissions groupReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(kept, groupReads));
    QVERIFY(AtomicFile::write(kept, "after"));
    QCOMPARE(readBytes(kept), QByteArray("after"));
    // QFile also reports the rights of the current user as separate flags, which setPermissions
    // was not given here; they are masked out before comparing.
    QCOMPARE(QFile::permissions(kept) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), groupReads);

    const QString plain = dir.filePath(u"plain.txt"_s);
    // An ordinary file serves as the measure for a new one, because the usual mode depends on the
    // umask of whoever runs the test.
    writeFile(plain, "x");
    const QString fresh = dir.filePath(u"fresh.json"_s);
    QVERIFY(AtomicFile::write(fresh, "new"));
    QCOMPARE(QFile::permissions(fresh), QFile::permissions(plain));

    const QString target = dir.filePath(u"real/preferences.json"_s);
    // The target lies in another folder than the link, so replacing the link and replacing its
    // target lead to visibly different results.
    writeFile(target, "before");
    const QString link = dir.filePath(u"preferences.json"_s);
    QVERIFY(QFile::link(target, link));
    QVERIFY(AtomicFile::write(link, "through the link"));
    // Renaming a temporary straight onto the link's path would have turned the link into a plain
    // file and left the target with its old text.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("through the link"));
    QCOMPARE(leftovers(dir.path()), QStringList());
    // The temporary may have been made beside the target rather than beside the link, so this
    // folder is checked as well as the upper one.
    QCOMPARE(QDir(dir.filePath(u"real"_s)).entryList(QDir::Files), QStringList{u"preferences.json"_s});
#else
    QSKIP("Windows keeps no mode bits, and QFile::link makes a shortcut, not a link.");
#endif
}

void TstPlatform::removeAllWaitsWhileAFileIsHeld_data()
{
    // How many passes over the tree are to find a file held; 0 is an ordinary removal.
    QTest::addColumn<int>("heldPasses");
    QTest::addColumn<bool>("removed");
    QTest::newRow("nothing held") << 0 << true;
    QTest::newRow("a file held in the first pass") << 1 << true;
    QTest::newRow("held for a few passes") << 4 << true;
    QTest::newRow("held throughout") << 1000000 << false;
}

// Removal goes over the tree again while something is held. If that does not end in time it
// returns false, with everything deleted that could be.
void TstPlatform::removeAllWaitsWhileAFileIsHeld()
{
    QFETCH(int, heldPasses);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tree = dir.filePath(u"prepared"_s);
    // Files at several depths, so that folders have to be emptied before they can go, including
    // "1", which holds just another folder.
    for (const QString &name : {u"a.html"_s, u"shared/app.js"_s, u"shared/img/x.png"_s, u"1/2/index.html"_s})
        writeFile(tree + u'/' + name, "x");
    const QString outside = dir.filePath(u"outside/keep.txt"_s);
    writeFile(outside, "kept");
#ifdef Q_OS_UNIX
    // A link inside goes as a link: what it points to stays.
    QVERIFY(QFile::link(dir.filePath(u"outside"_s), tree + u"/shared/linked"_s));
#endif

    QString error;
    QCOMPARE(AtomicFile::removeAll(tree, &error, heldPasses), removed);
    // Checked for both outcomes: following the link in the tree would have deleted this file,
    // which lies outside it.
    QCOMPARE(readBytes(outside), QByteArray("kept"));
    if (removed) {
        QVERIFY(!QFileInfo::exists(tree));
    } else {
        // Only the held file is left, with the folders on its way.
        QVERIFY2(error.contains(u"held by another program"_s), qPrintable(error));
        // Lists the whole tree with hidden and system entries included, so that nothing that
        // survived is overlooked.
        QDirIterator files(tree, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList left;
        while (files.hasNext())
            left << files.next();
        // One held file must not stop the others from being deleted, so of the four files a single
        // one remains.
        QCOMPARE(left.size(), 1);
    }
    // Nothing there is nothing to do.
    QVERIFY(AtomicFile::removeAll(dir.filePath(u"never-made"_s)));
}

void TstPlatform::windowsSharingViolationIsWaitedFor_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("heldForMs"); // how long another program keeps the file open without sharing
    QTest::addColumn<bool>("done");
    // The two times lie on either side of the wait that is expected: a reader gone after 300 ms is
    // outlasted, one that stays for 3500 ms is not.
    QTest::newRow("save, reader lets go") << u"save"_s << 300 << true;
    QTest::newRow("save, reader keeps it") << u"save"_s << 3500 << false;
    QTest::newRow("delete, reader lets go") << u"delete"_s << 300 << true;
    QTest::newRow("delete, reader keeps it") << u"delete"_s << 3500 << false;
}

// The real thing on Windows: a file opened by another handle that does not share deletion cannot be
// replaced or deleted (access denied, or a sharing violation) until that handle is closed.
void TstPlatform::windowsSharingViolationIsWaitedFor()
{
#ifdef Q_OS_WIN
    QFETCH(QString, operation);
    QFETCH(int, heldForMs);
    QFETCH(bool, done);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"copy/preferences.json"_s);
    writeFile(path, "before");
    writeFile(dir.filePath(u"copy/other.txt"_s), "x");
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // The reader shares reading but not deletion, and that missing share is what makes Windows
    // refuse to replace or delete the file.
    HANDLE reader = CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(reader != INVALID_HANDLE_VALUE);
    // The handle is closed from a second thread, because this one is busy inside the write or
    // removal that waits for it.
    std::thread release([reader, heldForMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(heldForMs));
        CloseHandle(reader);
    });
    QString error;
    const bool result = operation == u"save"_s ? AtomicFile::write(path, "after", &error)
                                               : AtomicFile::removeAll(dir.filePath(u"copy"_s), &error);
    // Joined before any check can return early: destroying a thread that is still joinable ends
    // the program, and the temporary folder cannot be cleaned up while the handle is open.
    release.join();
    QVERIFY2(result == done, qPrintable(error));
    if (operation == u"save"_s) {
        QCOMPARE(readBytes(path), done ? QByteArray("after") : QByteArray("before"));
        QCOMPARE(leftovers(dir.filePath(u"copy"_s)), QStringList());
    } else {
        // When the reader keeps the file, the folder survives with just that file in it;
        // "other.txt" is gone all the same.
        QCOMPARE(QFileInfo::exists(dir.filePath(u"copy"_s)), !done);
        if (!done)
            QCOMPARE(QDir(dir.filePath(u"copy"_s)).entryList(QDir::Files),
                     QStringList{u"preferences.json"_s});
    }
#else
    QSKIP("Only Windows keeps a file that another program holds open from being replaced or deleted.");
#endif
}

// The platform is a column, so the rules for Windows are checked on whatever system the tests run
// on.
void TstPlatform::dataFoldersByPlatform_data()
{
    using P = AppPaths::Platform;
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("dataDirOverride");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QString>("rebuildable");
    const QString roaming = u"/profile/AppData/Roaming/Numbara"_s;
    const QString local = u"/profile/AppData/Local/Numbara"_s;
    QTest::newRow("Windows: rebuildable folders stay on the machine")
        << int(P::Windows) << QString() << roaming << local;
    // The override replaces both folders, so even on Windows nothing goes to the local profile.
    QTest::newRow("Windows with NUMBARA_DATA_DIR: one folder")
        << int(P::Windows) << u"/portable/data"_s << u"/portable/data"_s << u"/portable/data"_s;
    // Away from Windows the second standard folder is not used: rebuildable data sits beside the
    // rest in the first.
    QTest::newRow("elsewhere: one folder") << int(P::Other) << QString() << roaming << roaming;
    // The override is also tidied: "/portable/./data/" loses its "." segment and its final slash.
    QTest::newRow("elsewhere with NUMBARA_DATA_DIR")
        << int(P::Other) << u"/portable/./data/"_s << u"/portable/data"_s << u"/portable/data"_s;
}

void TstPlatform::dataFoldersByPlatform()
{
    QFETCH(int, platform);
    QFETCH(QString, dataDirOverride);
    QFETCH(QString, support);
    QFETCH(QString, rebuildable);
    // The standard folders are passed in as a pair, the first for support and the second for what
    // can be rebuilt, so the result does not depend on the user's real profile.
    const AppPaths::Folders folders =
        AppPaths::folders(AppPaths::Platform(platform), dataDirOverride,
                          {u"/profile/AppData/Roaming/Numbara"_s, u"/profile/AppData/Local/Numbara"_s});
    QCOMPARE(folders.support, support);
    QCOMPARE(folders.rebuildable, rebuildable);
}

void TstPlatform::dataFoldersFollowTheEnvironment()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray saved = qgetenv("NUMBARA_DATA_DIR");
    // Runs on every way out, including a comparison that fails and returns early, so later slots
    // do not inherit the temporary folder.
    const auto restore = qScopeGuard([&] { qputenv("NUMBARA_DATA_DIR", saved); });
    // Encoded as a file name, since the environment holds bytes and the temporary path may contain
    // non-ASCII characters.
    qputenv("NUMBARA_DATA_DIR", QFile::encodeName(dir.filePath(u"data"_s)));
    const QString data = QDir::cleanPath(dir.filePath(u"data"_s));
    // With the variable set, each of these paths follows from that one folder, including the log
    // file named by another module.
    QCOMPARE(AppPaths::supportDir(), data);
    QCOMPARE(AppPaths::preferencesFile(), data + u"/preferences.json"_s);
    QCOMPARE(AppPaths::preparedContentDir(), data + u"/prepared_content"_s);
    QCOMPARE(AppPaths::translationsDir(), data + u"/translations"_s);
    QCOMPARE(Diagnostics::defaultLogFile(), data + u"/numbara.log"_s);
}

// The log that Windows builds keep beside standard output: every line with its time, and never more
// than the bound in the file and in the one before it.
void TstPlatform::diagnosticsLogStaysBounded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(u"numbara.log"_s);
    // Small enough to overflow quickly: a line such as number 199 takes 56 bytes with its time, so
    // 200 lines come to about 11000 bytes, more than two files of 2048 can hold.
    constexpr qint64 bound = 2048;
    // Declared after the temporary folder and so run before that is deleted: logging into it has
    // stopped by then, even if a check returns early.
    const auto stopLog = qScopeGuard([] { Diagnostics::setLogFile(QString()); });
    Diagnostics::setLogFile(log, bound);
    const QString printed = captureStdout(dir.filePath(u"stdout.txt"_s), [] {
        for (int i = 0; i < 200; ++i)
            printDiagnostic(u"Error saving preferences: "_s, u"line %1"_s.arg(i));
    });
    QCOMPARE(printed.count(u'\n'), 200);
    // Standard output gets the bare text; the time is added only in the log.
    QVERIFY(printed.startsWith(u"Error saving preferences: line 0\n"_s));

    const QByteArray current = readBytes(log);
    const QByteArray before = readBytes(log + u".old"_s);
    QVERIFY(current.size() <= bound);
    // More than half full, which shows that the older file was set aside because it was nearly
    // full and not after each few lines.
    QVERIFY(before.size() <= bound && before.size() > bound / 2);
    QVERIFY(current.endsWith("Error saving preferences: line 199\n"));
    // The first line is in neither file: only one older file is kept, and what came before it is
    // dropped.
    QVERIFY(!current.contains("line 0\n") && !before.contains("line 0\n"));
    // "2026-01-31T08:00:00Z Error ...": the time first.
    const QList<QByteArray> lines = current.trimmed().split('\n');
    // The first 20 characters are the time up to and including the "Z", and they must parse as an
    // ISO date.
    QVERIFY(QDateTime::fromString(QString::fromLatin1(lines.last().left(20)), Qt::ISODate).isValid());

    // Started again on a long file, the log goes on within the bound; once stopped it gets nothing.
    Diagnostics::setLogFile(log, bound);
    captureStdout(dir.filePath(u"stdout.txt"_s), [] { printDiagnostic(u"Next run: "_s, u"started"_s); });
    QVERIFY(readBytes(log).endsWith("Next run: started\n"));
    // The existing log may already be close to the bound, so its size has to be counted when
    // logging starts again, not just what this run adds.
    QVERIFY(readBytes(log).size() <= bound);
    Diagnostics::setLogFile(QString());
    captureStdout(dir.filePath(u"stdout.txt"_s), [] { printDiagnostic(u"Unlogged: "_s, u"x"_s); });
    QVERIFY(!readBytes(log).contains("Unlogged"));

    // Where the full log cannot be moved aside (Windows refuses while another start has it open; here a
    // folder is in the way), it starts anew all the same.
    const QString other = dir.filePath(u"other.log"_s);
    // A folder that is not empty takes the name of the older log, so renaming the full log to it
    // fails.
    writeFile(other + u".old/kept.txt"_s, "kept");
    Diagnostics::setLogFile(other, bound);
    captureStdout(dir.filePath(u"stdout.txt"_s), [] {
        for (int i = 0; i < 200; ++i)
            printDiagnostic(u"Error saving preferences: "_s, u"line %1"_s.arg(i));
    });
    // Being unable to keep the old lines must not let the log grow: the bound holds and the newest
    // line is still written.
    QVERIFY(readBytes(other).size() <= bound);
    QVERIFY(readBytes(other).endsWith("line 199\n"));
    QCOMPARE(readBytes(other + u".old/kept.txt"_s), QByteArray("kept"));
}

void TstPlatform::preferencesGetInt_data()
{
    QTest::addColumn<QByteArray>("number");
    // Held as a variant so that one column covers both outcomes: a number to compare, or nothing
    // where TypeError is expected.
    QTest::addColumn<QVariant>("expected"); // invalid: TypeError

    QTest::newRow("zero") << QByteArray("0") << QVariant(qint64(0));
    QTest::newRow("negative zero") << QByteArray("-0.0") << QVariant(qint64(0));
    // What counts is the value, not the spelling: 2.0 and 2e3 are whole numbers and are accepted.
    QTest::newRow("integral real") << QByteArray("2.0") << QVariant(qint64(2));
    QTest::newRow("exponent") << QByteArray("2e3") << QVariant(qint64(2000));
    // A double cannot hold this number and would round it up to 2^63, so the integer has to be
    // kept as one from parsing to the getter.
    QTest::newRow("largest") << QByteArray("9223372036854775807")
                             << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest") << QByteArray("-9223372036854775808")
                              << QVariant(std::numeric_limits<qint64>::min());
    // One more than the largest 64-bit value; it must be refused, not wrapped or clamped.
    QTest::newRow("2^63") << QByteArray("9223372036854775808") << QVariant();
    QTest::newRow("1e300") << QByteArray("1e300") << QVariant();
    QTest::newRow("-1e300") << QByteArray("-1e300") << QVariant();
    QTest::newRow("fraction") << QByteArray("0.5") << QVariant();
    QTest::newRow("negative fraction") << QByteArray("-2.5") << QVariant();
    // The smallest positive double. Rounding or truncating would turn it into 0, but it is a
    // fraction and must be refused.
    QTest::newRow("tiny") << QByteArray("5e-324") << QVariant();
    // An explicit null is not the same as an absent key: contains says yes, and getInt throws
    // instead of returning an empty optional.
    QTest::newRow("null") << QByteArray("null") << QVariant();
}

void TstPlatform::preferencesGetInt()
{
    QFETCH(QByteArray, number);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The number is pasted into the JSON as text, so the parser sees exactly the spelling of the
    // row.
    writeFile(dir.filePath(u"preferences.json"_s), "{\"k\": " + number + '}');
    Preferences prefs(dir.filePath(u"preferences.json"_s));
    QVERIFY(prefs.contains(u"k"_s));
    if (expected.isValid())
        QCOMPARE(prefs.getInt(u"k"_s), std::optional<qint64>(expected.toLongLong()));
    else
        QVERIFY_THROWS_EXCEPTION(TypeError, prefs.getInt(u"k"_s));
}

namespace {

// The generation in the file at path, or 0 while there is none; the file is replaced atomically, so a
// read sees one whole version.
qint64 storedGeneration(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Content that does not parse, or lacks the key, also counts as 0, so polling simply goes on
    // until a real generation shows up.
    return QJsonDocument::fromJson(file.readAll()).object().value(u"generation"_s).toInteger();
}

} // namespace

void TstPlatform::preferencesSurviveKilledWriter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"preferences.json"_s);
    // The rounds share one file, so each new writer has to load what the last kill left before it
    // can continue.
    for (int round = 0; round < 5; ++round) {
        // The new child counts from 1 again and must climb past this value. If round 0 stopped at
        // 9, round 1 waits for 9 + 5 + 3 = 17, so an old generation in the file cannot satisfy the
        // wait.
        const qint64 previous = storedGeneration(path);
        QProcess child;
        // Starts this same executable with the two arguments that make main run the writer instead
        // of the tests.
        child.start(QCoreApplication::applicationFilePath(), {u"--write-forever"_s, path});
        QVERIFY(child.waitForStarted());
        // Kill it once it has got through a number of writes of its own, whatever the machine's load:
        // a few more each round, so the kill lands at different points of a write.
        const qint64 wanted = previous + 5 + 3 * round;
        // Ends early if the child has died by itself, so a crash does not cost the full two
        // minutes.
        QTRY_VERIFY_WITH_TIMEOUT(storedGeneration(path) >= wanted || child.state() == QProcess::NotRunning,
                                 120000);
        // Tells the two ways out of the wait apart: a child that is no longer running failed on
        // its own and was not killed.
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();
        // Waits until the process is really gone, so that the file cannot change while it is
        // examined.
        QVERIFY(child.waitForFinished());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll(), &error).object();
        // A torn file would show up as a parse error here; without this check it would pass on as
        // an empty object.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const qint64 generation = object.value(u"generation"_s).toInteger();
        QVERIFY(generation >= wanted);
        // The payload is of this generation or the one before: a whole version, never a mix.
        const QString payload = object.value(u"payload"_s).toString();
        // For example, a kill between the two saves of generation 17 leaves generation 17 with a
        // payload ending in 16.
        QVERIFY(payload.endsWith(QString::number(generation)) ||
                payload.endsWith(QString::number(generation - 1)));
        // The next writer would have moved a damaged file aside and begun a new one, which would
        // hide the damage from the checks above; the copy would give it away.
        QCOMPARE(QDir(dir.path()).entryList({u"preferences.json.damaged-*"_s}, QDir::Files).size(), 0);
    }
    // A temporary the last kill may have left goes with the next start.
    Preferences next(path);
    QCOMPARE(leftovers(dir.path()), QStringList());
}

void TstPlatform::assetBundleListsAndReads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath(u"assets/ruzar/items.js"_s), "var x = [];");
    writeFile(dir.filePath(u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s), "<p>é</p>");
    writeFile(dir.filePath(u"outside.txt"_s), "not an asset");

    AssetBundle bundle(dir.path());
    // Keys are paths from the root with forward slashes, in sorted order, and "outside.txt" is not
    // among them because it lies beside "assets".
    QCOMPARE(bundle.keys(), (QStringList{u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s,
                                         u"assets/ruzar/items.js"_s}));
    QCOMPARE(bundle.readBytes(u"assets/ruzar/items.js"_s), QByteArray("var x = [];"));
    // The key has a space in it and the content is not ASCII: the path is used as it stands and
    // the text is decoded as UTF-8.
    QCOMPARE(bundle.readText(u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s), u"<p>é</p>"_s);
    QVERIFY(bundle.fileUrl(u"assets/ruzar/items.js"_s).isLocalFile());
    // A missing asset gives an empty URL here, unlike the reads, which throw.
    QVERIFY(bundle.fileUrl(u"assets/ruzar/missing.png"_s).isEmpty());
}

void TstPlatform::assetBundleRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("missing") << u"assets/ruzar/none.js"_s;
    QTest::newRow("folder") << u"assets/ruzar"_s;
    // Once resolved, this path names a file that the test does create, so the refusal must come
    // from the form of the key and not from a missing file.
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
    // Written out instead of using the macro for exceptions, because the message is compared as
    // well as the type.
    try {
        bundle.readBytes(key);
        QFAIL("read did not fail");
    } catch (const FileSystemError &error) {
        // The message repeats the key as it was asked for, not the resolved path; for the empty
        // key that leaves a pair of quotes with nothing between them.
        QCOMPARE(error.message(), u"Unable to load asset: \"%1\"."_s.arg(key));
    }
}

void TstPlatform::assetBundleMalformedUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The byte c3 opens a two-byte sequence, but 28 is a plain "(" and cannot complete it, so the
    // text is not valid UTF-8.
    writeFile(dir.filePath(u"assets/bad.js"_s), QByteArray("ok \xc3\x28 bad"));
    AssetBundle bundle(dir.path());
    // The fault has to surface as FormatError; quietly putting in replacement characters would
    // hand out altered text.
    QVERIFY_THROWS_EXCEPTION(FormatError, bundle.readText(u"assets/bad.js"_s));
}

void TstPlatform::assetBundleIndependentOfWorkingDirectory()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    writeFile(dir.filePath(u"assets/a.txt"_s), "a");
    const QString previous = QDir::currentPath();
    // A lookup relative to the working folder would now search a place that has no "assets" in it.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    AssetBundle bundle(dir.path());
    // Read into a variable first, so the working folder, which the whole process shares, is put
    // back before a comparison can return early.
    const QByteArray bytes = bundle.readBytes(u"assets/a.txt"_s);
    QDir::setCurrent(previous);
    QCOMPARE(bytes, QByteArray("a"));
}

void TstPlatform::assetRootFound_data()
{
    // Which folders of an installed-style tree hold "assets/": the executable's folder "bin", the
    // installed data folder, both, neither; and a plain file named "assets" that is no asset set.
    QTest::addColumn<bool>("besideExecutable");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fileNotFolder");
    QTest::addColumn<QString>("expected"); // relative to the tree; empty: none found
    QTest::newRow("build tree or portable folder") << true << false << false << u"bin"_s;
    QTest::newRow("installed") << false << true << false << u"share/numbara"_s;
    QTest::newRow("both: the executable's own folder wins") << true << true << false << u"bin"_s;
    QTest::newRow("neither") << false << false << false << QString();
    // The name alone is not enough: a candidate counts only if "assets" in it is a folder.
    QTest::newRow("a file called assets is no asset set") << false << false << true << QString();
}

void TstPlatform::assetRootFound()
{
    QFETCH(bool, besideExecutable);
    QFETCH(bool, installed);
    QFETCH(bool, fileNotFolder);
    QFETCH(QString, expected);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    // The executable's folder exists in each row, so "neither" means that there are no assets, not
    // that there is no folder.
    QVERIFY(QDir(tree.path()).mkpath(u"bin"_s));
    if (besideExecutable)
        writeFile(tree.filePath(u"bin/assets/ruzar/items.js"_s), "var items = [];");
    if (installed)
        writeFile(tree.filePath(u"share/numbara/assets/ruzar/items.js"_s), "var items = [];");
    if (fileNotFolder)
        writeFile(tree.filePath(u"share/numbara/assets"_s), "not a folder");

    // Resolves links in the temporary path, so the folder passed in and the paths expected back
    // are spelled alike.
    const QString root = QDir(tree.path()).canonicalPath();
    const QStringList candidates = AssetBundle::candidateRoots(root + u"/bin"_s);
    // The folders said in the diagnostic: the executable's, then the installed data folder.
    QCOMPARE(candidates, (QStringList{root + u"/bin"_s, root + u"/share/numbara"_s}));
    // The first candidate that fits is returned, so the order checked above decides which one wins
    // when both have assets.
    const std::optional<QString> found = AssetBundle::findRoot(candidates);
    if (expected.isEmpty())
        QVERIFY(!found);
    else
        QCOMPARE(found, std::optional<QString>(root + u'/' + expected));
}

void TstPlatform::versionText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no git") << QString() << u"0.1.0"_s;
    // The description is added in brackets after the version, whether it is a bare commit or a tag
    // with further details.
    QTest::newRow("commit only") << u"d28708b"_s << u"0.1.0 (d28708b)"_s;
    QTest::newRow("after a tag, with changes")
        << u"v0.1.0-3-gd28708b-dirty"_s << u"0.1.0 (v0.1.0-3-gd28708b-dirty)"_s;
    // A description equal to the version adds nothing and is left out, so the text does not read
    // "0.1.0 (0.1.0)".
    QTest::newRow("on the release's tag") << u"0.1.0"_s << u"0.1.0"_s;
    // Spaces alone count as no description; otherwise the text would end in empty brackets.
    QTest::newRow("blank") << u"  "_s << u"0.1.0"_s;
}

void TstPlatform::versionText()
{
    QFETCH(QString, description);
    QFETCH(QString, expected);
    // The version is passed in, so the expected texts stay the same when the project's own version
    // changes.
    QCOMPARE(BuildSettings::composeVersion(u"0.1.0"_s, description), expected);
    // This build's own text starts with the project's version.
    QVERIFY2(BuildSettings::versionText().startsWith(QStringLiteral(NUMBARA_PROJECT_VERSION)),
             qPrintable(BuildSettings::versionText()));
}

int main(int argc, char *argv[])
{
    // Looked at before QTest sees the arguments, since it would not know this option. Both the
    // count and the name must match, so ordinary test arguments go on to the normal run.
    if (argc == 3 && qstrcmp(argv[1], "--write-forever") == 0) {
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]));
    }
    // Has to exist before the tests run: the kill test asks it for the path of this executable,
    // and QProcess relies on it.
    QCoreApplication app(argc, argv);
    TstPlatform test;
    // The exit code is 0 only if no test failed, which is what a test runner looks at.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"

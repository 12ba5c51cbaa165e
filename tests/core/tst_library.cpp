/*
 * Exercises the stores that keep a user's library in a preferences file: bookmarks and recently
 * opened pages, collections, the archive, external contents, rounds and levels, and the teacher
 * mode flags. Around each test row, init and cleanup put up and take down a temporary folder, a
 * Preferences object published as the shared store, and the in-memory history and id counter. A
 * test plants stored texts through _prefs or calls a manager, then compares what reached the disk,
 * read through storedList, fileBytes or after reopen. Slots ending in _data fill the table that
 * the slot of the same name fetches row by row. The error tests run the operations listed by
 * operationsOn and name what they throw with errorKind.
 */
#include "capture_stdout.h"
#include "catalogue/activity_location.h"
#include "catalogue/ruzar_models.h"
#include "library/archive_manager.h"
#include "library/browser_state.h"
#include "library/collection_file.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "library/library_store.h"
#include "library/progress_store.h"
#include "library/record_ids.h"
#include "library/teacher_mode_manager.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// Makes the type known to Qt's meta-type system, so that test tables can hold entries in a column
// and QFETCH can take them out again. The macro specialises a Qt template and therefore has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(BrowserEntry)

namespace {

// These are the keys as they stand in the preferences file. The tests plant and read lists under
// them without going through the managers, so a key that differs from the manager's own would
// leave the planted data unread and make many rows compare against an empty store.
const QString kBookmarks = u"activity_bookmarks_v2"_s;
const QString kCollections = u"user_collections"_s;
const QString kArchive = u"archived_materi_ids"_s;
const QString kContents = u"external_contents"_s;

// 2023-11-14T22:13:20.123999Z in microseconds: the id of a record made then is "1700000000123".
constexpr qint64 kNowMicros = 1700000000123999;

// Larger than 2147483647, the greatest signed 32-bit value, so a colour has to travel as a 64-bit
// integer. The stored texts in the tables spell the same number in decimal.
constexpr qint64 kGreen = 4279673674; // 0xFF16A34A

using Operation = std::pair<QString, std::function<void()>>;

// The class of the error an operation throws, or an empty text when it throws none.
QString errorKind(const std::function<void()> &operation)
{
    // Handlers are tried from top to bottom, so the two specific errors stand before NumbaraError.
    // An exception of a type not listed here passes through to the caller, and a row that expects
    // an error compares the returned class name as text.
    try {
        operation();
    } catch (const JsonError &) {
        return u"JsonError"_s;
    } catch (const TypeError &) {
        return u"TypeError"_s;
    } catch (const NumbaraError &) {
        return u"NumbaraError"_s;
    }
    return QString();
}

// The arguments follow the order of the stored members: type, title, url, assetPath, then the five
// phase fields. The two missing optionals become null in the stored text, which the first row of
// entryJson_data spells out.
BrowserEntry homeEntry()
{
    return BrowserEntry(BrowserPageType::home, u"Home"_s, std::nullopt, std::nullopt, u"A"_s, u"Fase A"_s,
                        u"Kelas 1 - 2"_s, u"Bilangan cacah sampai 100"_s, kGreen);
}

// Keeps the space in "Kelas 1" as it is, while otherRunEntry writes it as %20. The tests of
// samePage rest on this difference: both spellings have to lead to the same activity.
QString activityUrl(const QString &id)
{
    return u"file:///opt/numbara/assets/ruzar/content/vodra_id/Kelas 1/2/%1/index.html"_s.arg(id);
}

// An activity as the activity page records it: no phase fields.
BrowserEntry pageEntry(const QString &id)
{
    // The title is built from the id as well, so tests can recognise an entry by "Aktivitas : MA1"
    // and need not look at its address.
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + id, activityUrl(id),
                        u"assets/ruzar/content/vodra_id/Kelas 1/2/%1/index.html"_s.arg(id));
}

// The same activity as its tile's favourite button records it: with the tile's phase.
BrowserEntry tileEntry(const QString &id)
{
    // Shares its address, and so its key, with pageEntry of the same id, but its stored text
    // differs through the phase fields. That lets a test tell which of the two entries survived a
    // change.
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + id, activityUrl(id),
                        u"assets/ruzar/content/vodra_id/Kelas 1/2/%1/index.html"_s.arg(id), u"A"_s,
                        u"Fase A"_s, u"Kelas 1 - 2"_s, u"Bilangan cacah sampai 100"_s, kGreen);
}

// The same activity as a run started from another working directory (base, ending in "/") recorded
// it, in the percent-encoded form the program writes.
BrowserEntry otherRunEntry(const QString &id, const QString &base = u"file:///home/guru/Unduhan/"_s)
{
    // QString::arg fills the place marker with the lowest number. In "Kelas%201/2/%1" the markers
    // are %20 and %1, so the id replaces %1 and the escaped space stays. The base is added after
    // arg has run, so a per cent sign in it is not taken for a marker.
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + id,
                        base + u"assets/ruzar/content/vodra_id/Kelas%201/2/%1/index.html"_s.arg(id),
                        u"assets/ruzar/content/vodra_id/Kelas 1/2/%1/index.html"_s.arg(id));
}

// Gives the list as the store writes it, one JSON text per entry. Comparing it with storedList
// checks the order of the entries and each character of their texts.
QStringList textsOf(const QList<BrowserEntry> &entries)
{
    QStringList texts;
    for (const BrowserEntry &entry : entries)
        texts.append(entry.toJsonText());
    return texts;
}

// The third argument goes between the brackets unchanged, so callers pass ids already quoted and
// separated by commas, such as "MA1","MA2"; without it the list is []. The texts are filled in by
// one arg call, so a marker inside a name is not filled again. Names are not escaped here.
QString collectionText(const QString &id, const QString &name, const QString &materiIds = QString())
{
    return uR"({"id":"%1","name":"%2","materiIds":[%3]})"_s.arg(id, name, materiIds);
}

// Builds the text in the member order in which the store writes a content. Values are pasted
// without escaping, so a path with backslashes has to be spelled out by the row itself, as
// contentFromJson_data does.
QString contentText(const QString &id, const QString &title, const QString &type, const QString &path)
{
    return uR"({"id":"%1","title":"%2","type":"%3","path":"%4"})"_s.arg(id, title, type, path);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, calls init and cleanup around
// each data row, and takes a slot ending in _data as the table of its namesake. Helpers stand
// under private without slots, where the test runner does not call them.
class TstLibrary : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressEntry_data();
    void progressEntry();
    void progressKeepsTheBestRound_data();
    void progressKeepsTheBestRound();
    void progressRefusesWhatIsNoRound_data();
    void progressRefusesWhatIsNoRound();
    void progressClears();
    void levelEntry_data();
    void levelEntry();
    void levelIsKeptAcrossARestart();
    void wrongTypedListIsToldOnceAndReplaced_data();
    void wrongTypedListIsToldOnceAndReplaced();

    void pageTypeNames();
    void entryJson_data();
    void entryJson();
    void entryFromJson_data();
    void entryFromJson();
    void writtenRecordsReadAsTheReaderReadsThem_data();
    void writtenRecordsReadAsTheReaderReadsThem();
    void entryKey_data();
    void entryKey();
    void registerVisit_data();
    void registerVisit();
    void recentListsDistinctEntriesNewestFirst();
    void playlistOrderIsStoredAsAnOptionalMember();
    void collectionFileRead_data();
    void collectionFileRead();
    void collectionFileNames();
    void recentKeepsThirtyAndWhatTheDashboardTold();
    void recentIsClearedWithTheHistory();

    void loadBookmarksWithoutKey();
    void toggleTwiceRestoresList_data();
    void toggleTwiceRestoresList();
    void bookmarksReloadInStoredOrder();
    void pageAndTileBookmarksShareKey();
    void twoBookmarksWithOneKey();
    void bookmarksFollowEveryWriteOfTheirList_data();
    void bookmarksFollowEveryWriteOfTheirList();
    void aFailedToggleLeavesTheBookmarksAsStored();
    void samePageAcrossWorkingDirectories_data();
    void samePageAcrossWorkingDirectories();
    void bookmarksOfOneActivityFromSeveralRuns_data();
    void bookmarksOfOneActivityFromSeveralRuns();
    void keyInThisRun_data();
    void keyInThisRun();
    void jsonStringAsQtWritesIt_data();
    void jsonStringAsQtWritesIt();

    void brokenStoredElement_data();
    void brokenStoredElement();
    void storedColourForms_data();
    void storedColourForms();
    void storedValueOfWrongType_data();
    void storedValueOfWrongType();
    void noPreferencesStore_data();
    void noPreferencesStore();
    void failedWriteReachesCaller_data();
    void failedWriteReachesCaller();

    void collectionFromJson_data();
    void collectionFromJson();
    void createCollection_data();
    void createCollection();
    void collectionOperations_data();
    void collectionOperations();
    void toggleItemTwiceRestoresCollection();
    void collectionsReloadFromDisk();

    void loadArchivedIds_data();
    void loadArchivedIds();
    void archiveOperations_data();
    void archiveOperations();

    void contentFromJson_data();
    void contentFromJson();
    void createContent_data();
    void createContent();
    void contentOperations_data();
    void contentOperations();

    void newId_data();
    void newId();
    void recordsCreatedInOneMillisecond();

    void teacherModeFlags_data();
    void teacherModeFlags();

private:
    // Just a path inside the current folder: the file need not exist yet, and
    // failedWriteReachesCaller puts a directory in its place for a while.
    QString prefsPath() const { return _dir->filePath(u"preferences.json"_s); }
    // The list under key as a fresh store loads it from disk.
    std::optional<QStringList> storedList(const QString &key) const;
    // The raw content of the file, to show that an operation left it untouched to the byte.
    QByteArray fileBytes() const;
    // Replaces the shared store by a fresh load of the file, so loads read what reached the disk.
    void reopen();
    // Sets the time that RecordIds reads, in microseconds since the epoch; cleanup withdraws it.
    void fixClock(qint64 micros);
    // The operations of the store kept under key, each aimed at the stored record with id "1".
    QList<Operation> operationsOn(const QString &key) const;

    // Declared before _prefs, so that the store is destroyed before its folder if the members go
    // together; cleanup resets them in the same order.
    std::unique_ptr<QTemporaryDir> _dir;
    // Owned here, while Preferences::setShared receives a plain pointer. The shared pointer
    // therefore has to be cleared or moved to another store before this one is reset or replaced.
    std::unique_ptr<Preferences> _prefs;
};

// Runs before each row. The folder comes first because the path of the store lies in it, and the
// store is published last of the two, since the managers reach it through the shared pointer.
void TstLibrary::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    // A failure here ends init, and Qt Test then does not run the test function, so no test works
    // in a folder that could not be made.
    QVERIFY(_dir->isValid());
    _prefs = std::make_unique<Preferences>(prefsPath());
    Preferences::setShared(_prefs.get());
    // The visit history and the last issued id live in the process and not in the file, so a fresh
    // folder does not clear them. Without these two calls a row would start with what the row
    // before it left.
    BrowserState::_resetHistoryForTest();
    RecordIds::resetForTest();
}

// Takes things down in the reverse order of init: first the shared pointer, so that it does not
// point at a destroyed store, then the store, then the folder that holds its file.
void TstLibrary::cleanup()
{
    Preferences::setShared(nullptr);
    _prefs.reset();
    _dir.reset();
    BrowserState::_resetHistoryForTest();
    // Withdrawn here and not at the end of the tests that fix the clock: a failed QCOMPARE returns
    // from its test at once, but cleanup still runs, so the fixed time does not reach the next
    // row.
    RecordIds::setClockForTest({});
    RecordIds::resetForTest();
}

std::optional<QStringList> TstLibrary::storedList(const QString &key) const
{
    // Loads the file into a store of its own, which does not touch the shared one. The result has
    // no value when the key is absent, which differs from an empty stored list;
    // loadBookmarksWithoutKey depends on that difference.
    const Preferences fresh(prefsPath());
    return fresh.getStringList(key);
}

QByteArray TstLibrary::fileBytes() const
{
    // A file that cannot be opened, for example because nothing was written yet, gives an empty
    // array. Comparing two such readings then still shows whether an operation created content.
    QFile file(prefsPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The old store is withdrawn from sharing before the assignment destroys it. The new one is built
// first, from the file, so a change that stayed in the old object's memory is gone afterwards.
void TstLibrary::reopen()
{
    Preferences::setShared(nullptr);
    _prefs = std::make_unique<Preferences>(prefsPath());
    Preferences::setShared(_prefs.get());
}

// The lambda holds the time by value, so it stays valid after this call returns. Each reading
// gives the same moment, which means that two ids made under one fixed clock differ through
// RecordIds alone.
void TstLibrary::fixClock(qint64 micros)
{
    RecordIds::setClockForTest([micros] { return micros; });
}

QList<Operation> TstLibrary::operationsOn(const QString &key) const
{
    // The operations have to agree with recordWithIdOne, which supplies the stored record. Here
    // that is page MA1: toggling MA9 takes the adding path, toggling MA1 the removing one. Names
    // of operations that merely read begin with "load", because failedWriteReachesCaller skips
    // them by that prefix.
    if (key == kBookmarks) {
        return {
            {u"loadBookmarks"_s, [] { BrowserState::loadBookmarks(); }},
            {u"toggleBookmark of a new page"_s, [] { BrowserState::toggleBookmark(pageEntry(u"MA9"_s)); }},
            {u"toggleBookmark of the stored page"_s,
             [] { BrowserState::toggleBookmark(pageEntry(u"MA1"_s)); }},
            {u"removeBookmark"_s, [] { BrowserState::removeBookmark(pageEntry(u"MA1"_s).key()); }},
        };
    }
    // The id "1" belongs to the record from recordWithIdOne, which holds MA1, so toggling MA9 is
    // an addition.
    if (key == kCollections) {
        return {
            {u"loadCollections"_s, [] { CollectionManager::loadCollections(); }},
            {u"createCollection"_s, [] { CollectionManager::createCollection(u"Baru"_s); }},
            {u"renameCollection"_s, [] { CollectionManager::renameCollection(u"1"_s, u"Lain"_s); }},
            {u"deleteCollection"_s, [] { CollectionManager::deleteCollection(u"1"_s); }},
            {u"toggleItemInCollection"_s,
             [] { CollectionManager::toggleItemInCollection(u"1"_s, u"MA9"_s); }},
        };
    }
    // The archive stores bare ids and no records, so MA1 itself stands here for the stored
    // element: MA9 is added, MA1 is taken out.
    if (key == kArchive) {
        return {
            {u"loadArchivedIds"_s, [] { ArchiveManager::loadArchivedIds(); }},
            {u"archiveItem"_s, [] { ArchiveManager::archiveItem(u"MA9"_s); }},
            {u"unarchiveItem"_s, [] { ArchiveManager::unarchiveItem(u"MA1"_s); }},
        };
    }
    // The first address belongs to the new content; update and delete aim at the stored content
    // with id "1".
    if (key == kContents) {
        return {
            {u"loadContents"_s, [] { ExternalContentManager::loadContents(); }},
            {u"createContent"_s,
             [] { ExternalContentManager::createContent(u"Situs"_s, u"url"_s, u"https://example.org"_s); }},
            {u"updateContent"_s, [] { ExternalContentManager::updateContent(u"1"_s, u"T"_s, u"P"_s); }},
            {u"deleteContent"_s, [] { ExternalContentManager::deleteContent(u"1"_s); }},
        };
    }
    // Reached with a key that is none of the four lists, as in the teacher mode row of
    // noPreferencesStore_data. Both operations are plain reads.
    return {
        {u"isTeacherModeEnabled"_s, [] { TeacherModeManager::isTeacherModeEnabled(); }},
        {u"isFloatingCameraEnabled"_s, [] { TeacherModeManager::isFloatingCameraEnabled(); }},
    };
}

// These names are part of the stored records and of the keys, so a changed name would make
// existing records read as something else. The lookup minds letter case: "Bab" finds nothing, and
// entryFromJson_data shows that such a record is then read as home.
void TstLibrary::pageTypeNames()
{
    QCOMPARE(browserPageTypeName(BrowserPageType::home), u"home"_s);
    QCOMPARE(browserPageTypeName(BrowserPageType::bab), u"bab"_s);
    QCOMPARE(browserPageTypeName(BrowserPageType::activity), u"activity"_s);
    QCOMPARE(browserPageTypeFromName(u"bab"_s), std::optional(BrowserPageType::bab));
    QCOMPARE(browserPageTypeFromName(u"Bab"_s), std::nullopt);
}

// The second column is the complete stored text, so the rows fix the order of the members and the
// writing of nulls, not just the values.
void TstLibrary::entryJson_data()
{
    QTest::addColumn<BrowserEntry>("entry");
    QTest::addColumn<QString>("text");

    QTest::newRow("home with phase: url and assetPath null")
        << homeEntry()
        << uR"({"type":"home","title":"Home","url":null,"assetPath":null,"phaseCode":"A","phaseTitle":"Fase A",)"
           uR"("phaseKelas":"Kelas 1 - 2","phaseDescription":"Bilangan cacah sampai 100","phaseColorValue":4279673674})"_s;
    // The empty asset path has to come out as "" and not as null: an empty text and a missing
    // value are two different states of an optional field.
    QTest::newRow("activity without phase")
        << BrowserEntry(BrowserPageType::activity, u"Aktivitas : Kubus"_s, u"file:///a/index.html"_s, u""_s)
        << uR"({"type":"activity","title":"Aktivitas : Kubus","url":"file:///a/index.html","assetPath":"",)"
           uR"("phaseCode":null,"phaseTitle":null,"phaseKelas":null,"phaseDescription":null,"phaseColorValue":null})"_s;
    // Inside the raw literal the backslashes are JSON escapes and reach the text unchanged. The
    // accented letter is added from an ordinary literal, because a raw one would keep its escape
    // as six characters, while the stored text carries the letter itself.
    QTest::newRow("texts escaped")
        << BrowserEntry(BrowserPageType::bab, u"Bab: \"Fase\" \\ B\n\u00e9"_s)
        << uR"({"type":"bab","title":"Bab: \"Fase\" \\ B\n)"_s + u"\u00e9"_s +
               uR"(","url":null,"assetPath":null,"phaseCode":null,"phaseTitle":null,"phaseKelas":null,)"
               uR"("phaseDescription":null,"phaseColorValue":null})"_s;
}

void TstLibrary::entryJson()
{
    QFETCH(BrowserEntry, entry);
    QFETCH(QString, text);

    // The exact text comes first, then the same record by three other ways: as an object, as the
    // parsed text and read back into an entry. A field added to the writer but forgotten in the
    // reader shows up in the last comparison.
    QCOMPARE(entry.toJsonText(), text);
    const QJsonObject object = entry.toJson();
    // Nine members in each row, also where most values are null: a missing value is written as
    // null and not left out.
    QCOMPARE(object.size(), 9);
    QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object(), object);
    QCOMPARE(BrowserEntry::fromJson(object), entry);
}

// Two kinds of trouble are kept apart: a member that is missing, null or names an unknown page
// type falls back to a default, while a member of the wrong JSON type is a TypeError.
void TstLibrary::entryFromJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected"); // the entry's stored text; empty when reading fails
    QTest::addColumn<QString>("error");

    // What remains when no member gives a value: page type home, title "Home" and null in the
    // other seven members.
    const QString emptyHome =
        uR"({"type":"home","title":"Home","url":null,"assetPath":null,"phaseCode":null,"phaseTitle":null,)"
        uR"("phaseKelas":null,"phaseDescription":null,"phaseColorValue":null})"_s;
    const QString full =
        uR"({"type":"activity","title":"Aktivitas : X","url":"file:///x","assetPath":"assets/x","phaseCode":"B",)"
        uR"("phaseTitle":"Fase B","phaseKelas":"Kelas 3 - 4","phaseDescription":"D","phaseColorValue":4279673674})"_s;

    QTest::newRow("all members") << full << full << QString();
    QTest::newRow("members in another order, extra member")
        << uR"({"phaseColorValue":4279673674,"phaseDescription":"D","phaseKelas":"Kelas 3 - 4","extra":[1],)"
           uR"("phaseTitle":"Fase B","phaseCode":"B","assetPath":"assets/x","url":"file:///x","title":"Aktivitas : X",)"
           uR"("type":"activity"})"_s
        << full << QString();
    QTest::newRow("empty object") << u"{}"_s << emptyHome << QString();
    QTest::newRow("all null") << uR"({"type":null,"title":null,"url":null,"phaseColorValue":null})"_s
                              << emptyHome << QString();
    // The type name matches no known page type because of its capital letter, so the entry becomes
    // home, yet its url is kept.
    QTest::newRow("type in other letter case")
        << uR"({"type":"Activity","url":"u"})"_s
        << uR"({"type":"home","title":"Home","url":"u","assetPath":null,)"
           uR"("phaseCode":null,"phaseTitle":null,"phaseKelas":null,)"
           uR"("phaseDescription":null,"phaseColorValue":null})"_s
        << QString();
    QTest::newRow("misspelt type")
        << uR"({"type":"bookmark","title":"T"})"_s
        << uR"({"type":"home","title":"T","url":null,"assetPath":null,"phaseCode":null,)"
           uR"("phaseTitle":null,"phaseKelas":null,"phaseDescription":null,)"
           uR"("phaseColorValue":null})"_s
        << QString();
    // The default title is "Home" for this page type too; it does not depend on the type that was
    // read.
    QTest::newRow("bab without title") << uR"({"type":"bab","phaseCode":"C"})"_s
                                       << uR"({"type":"bab","title":"Home","url":null,"assetPath":null,)"
                                          uR"("phaseCode":"C","phaseTitle":null,"phaseKelas":null,)"
                                          uR"("phaseDescription":null,"phaseColorValue":null})"_s
                                       << QString();
    QTest::newRow("type is a number") << uR"({"type":2})"_s << QString() << u"TypeError"_s;
    QTest::newRow("title is a number") << uR"({"title":5})"_s << QString() << u"TypeError"_s;
    QTest::newRow("url is a boolean")
        << uR"({"type":"activity","url":true})"_s << QString() << u"TypeError"_s;
    QTest::newRow("assetPath is an array") << uR"({"assetPath":["a"]})"_s << QString() << u"TypeError"_s;
    QTest::newRow("phaseCode is a number") << uR"({"phaseCode":1})"_s << QString() << u"TypeError"_s;
    QTest::newRow("phaseDescription is an object")
        << uR"({"phaseDescription":{}})"_s << QString() << u"TypeError"_s;
    // A number with a fraction cannot be a colour and is refused, not rounded.
    QTest::newRow("colour is a real number")
        << uR"({"phaseColorValue":1.5})"_s << QString() << u"TypeError"_s;
    QTest::newRow("colour is a text")
        << uR"({"phaseColorValue":"4279673674"})"_s << QString() << u"TypeError"_s;
}

void TstLibrary::entryFromJson()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    QFETCH(QString, error);

    QJsonParseError parseError;
    // The parse error is checked separately because a text that does not parse gives an empty
    // object, which fromJson accepts as a home entry. A typing mistake in a row would otherwise
    // look like a wrong result.
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);

    // Stays empty when fromJson throws, since the assignment is then not reached. That is why rows
    // with an error carry an empty expected text.
    QString text;
    QCOMPARE(errorKind([&] { text = BrowserEntry::fromJson(object).toJsonText(); }), error);
    QCOMPARE(text, expected);
}

void TstLibrary::writtenRecordsReadAsTheReaderReadsThem_data()
{
    // Record texts in the form toJsonText writes, and ones that differ from it by a character: each is
    // read as the JSON reader and fromJson read it, or refused with the same error.
    QTest::addColumn<QString>("text");
    // Title, colour and code are pasted in as raw JSON, so a title brings its own quotes and a
    // broken one can be given as it is. The colour is the last member, directly before the closing
    // brace; the test cuts it out of the text on that assumption.
    const auto record = [](const QString &title, const QString &colour, const QString &code = u"\"A\""_s) {
        return uR"({"type":"activity","title":)"_s + title +
               uR"(,"url":"file:///x/MA1/index.html","assetPath":null,"phaseCode":)"_s + code +
               uR"(,"phaseTitle":"Fase A","phaseKelas":null,"phaseDescription":"D","phaseColorValue":)"_s +
               colour + u'}';
    };
    QTest::newRow("plain") << record(u"\"Aktivitas : MA1\""_s, u"4279673674"_s);
    QTest::newRow("every short escape") << record(uR"("q\" b\\ s\/ \b\f\n\r\t")"_s, u"1"_s);
    QTest::newRow("unicode escapes") << record(uR"("\u00e9\u00C9\u0001\u0000\uFFFF")"_s, u"0"_s);
    QTest::newRow("escaped surrogate pair") << record(uR"("\ud83d\ude00")"_s, u"0"_s);
    // A high surrogate with no low one after it is half a character. The table states no result
    // for this; the test asks that both ways of reading agree on it.
    QTest::newRow("escaped lone surrogate") << record(uR"("\ud83d x")"_s, u"0"_s);
    // The escape has three hexadecimal digits where four are needed, so the fourth place is taken
    // by the closing quote.
    QTest::newRow("short unicode escape") << record(uR"("\u00e")"_s, u"0"_s);
    QTest::newRow("unicode escape, no hex") << record(uR"("\u00g0")"_s, u"0"_s);
    QTest::newRow("unknown escape") << record(uR"("\x41")"_s, u"0"_s);
    // The last character lies beyond the 16-bit range and is made from its code point, which gives
    // the surrogate pair in the string.
    QTest::newRow("non-ASCII text") << record(
        u"\"Pecahan ½ été "_s + QString::fromUcs4(U"\U0001F600") + u"\""_s, u"7"_s);
    QTest::newRow("raw control character") << record(u"\"a\tb\""_s, u"7"_s);
    QTest::newRow("raw lone surrogate") << record(u"\"a"_s + QChar(0xD800) + u"b\""_s, u"7"_s);
    QTest::newRow("negative colour") << record(u"\"T\""_s, u"-16777216"_s);
    QTest::newRow("minus zero") << record(u"\"T\""_s, u"-0"_s);
    QTest::newRow("leading zero") << record(u"\"T\""_s, u"0123"_s);
    // 9223372036854775807 is the greatest qint64. The next row is one higher and no longer fits,
    // so the pair covers both sides of the limit that a digit-by-digit reader has to watch.
    QTest::newRow("largest integer") << record(u"\"T\""_s, u"9223372036854775807"_s);
    QTest::newRow("beyond qint64") << record(u"\"T\""_s, u"9223372036854775808"_s);
    QTest::newRow("real colour") << record(u"\"T\""_s, u"4279673674.0"_s);
    QTest::newRow("colour with an exponent") << record(u"\"T\""_s, u"4e9"_s);
    QTest::newRow("null colour") << record(u"\"T\""_s, u"null"_s);
    QTest::newRow("null title") << record(u"null"_s, u"1"_s);
    QTest::newRow("number as a text member") << record(u"\"T\""_s, u"1"_s, u"5"_s);
    // "activity" occurs once in this text, as the type, because the title is just T; the
    // replacement therefore leaves the other members alone.
    QTest::newRow("unknown type name") << record(u"\"T\""_s, u"1"_s).replace(u"activity"_s, u"page"_s);
    // Without its closing quote the title runs on to the quote that should open "url", so the
    // error shows some characters after the place where it was made.
    QTest::newRow("unterminated title") << record(u"\"T"_s, u"1"_s);
    // A trailing blank is legal JSON but not the form the writer produces, while the second object
    // in the next row is no legal JSON text. A shortcut that stops at the closing brace would
    // treat the two alike.
    QTest::newRow("text after the object") << record(u"\"T\""_s, u"1"_s) + u" "_s;
    QTest::newRow("second object after it") << record(u"\"T\""_s, u"1"_s) + u",{}"_s;
    QTest::newRow("cut short") << record(u"\"T\""_s, u"1"_s).chopped(1);
}

void TstLibrary::writtenRecordsReadAsTheReaderReadsThem()
{
    // Each text is read in two ways, directly by fromJsonText and through decodeObject and
    // fromJson. The second serves as the measure for the first, so the rows need no expected
    // values.
    QFETCH(QString, text);
    std::optional<BrowserEntry> read;
    const QString readError = errorKind([&] { read = BrowserEntry::fromJsonText(text); });
    std::optional<BrowserEntry> decoded;
    const QString decodeError = errorKind([&] {
        const QJsonObject object = LibraryStore::decodeObject(text);
        const BrowserEntry entry = BrowserEntry::fromJson(object);
        // A colour the text writes as a real number is one that the reader turned into an integer.
        const QString colour = text.section(u"\"phaseColorValue\":"_s, 1).chopped(1);
        // For a text ending in "phaseColorValue":4e9} the cut-out part is 4e9. Qt's reader turns
        // that into the integer 4000000000, so the object no longer shows how it was written, and
        // the refusal has to be made from the text. A null colour has no value and skips the
        // check.
        if (entry.phaseColorValue && (colour.contains(u'.') || colour.contains(u'e')))
            throw TypeError(u"real colour"_s);
        decoded = entry;
    });
    // The error classes are compared first. If both ways threw the same error, both optionals are
    // empty and the second comparison holds as well.
    QCOMPARE(readError, decodeError);
    QCOMPARE(read, decoded);
}

// A key is the page type's name, for home with nothing after it, else with a colon and what
// identifies the page: the phase code for a bab, the address for an activity, and the title where
// that field is missing.
void TstLibrary::entryKey_data()
{
    QTest::addColumn<BrowserEntry>("entry");
    QTest::addColumn<QString>("key");

    QTest::newRow("home ignores its phase") << homeEntry() << u"home"_s;
    // An address does not make a second home page: the key stays "home".
    QTest::newRow("home with a url") << BrowserEntry(BrowserPageType::home, u"Home"_s, u"file:///x"_s)
                                     << u"home"_s;
    QTest::newRow("bab by phase code") << BrowserEntry(BrowserPageType::bab, u"Bab: Fase B • Kelas 3 - 4"_s,
                                                       std::nullopt, std::nullopt, u"B"_s)
                                       << u"bab:B"_s;
    QTest::newRow("bab without code falls back to title")
        << BrowserEntry(BrowserPageType::bab, u"Bab: Fase B • Kelas 3 - 4"_s)
        << u"bab:Bab: Fase B • Kelas 3 - 4"_s;
    // Taken from a tile with phase fields, to show that they leave the key of an activity
    // unchanged. This is what lets a page and its tile share one bookmark.
    QTest::newRow("activity by url") << tileEntry(u"MA1021"_s) << u"activity:"_s + activityUrl(u"MA1021"_s);
    QTest::newRow("activity without url falls back to title")
        << BrowserEntry(BrowserPageType::activity, u"Aktivitas : Pecahan"_s)
        << u"activity:Aktivitas : Pecahan"_s;
}

void TstLibrary::entryKey()
{
    QFETCH(BrowserEntry, entry);
    QFETCH(QString, key);
    QCOMPARE(entry.key(), key);
}

void TstLibrary::playlistOrderIsStoredAsAnOptionalMember()
{
    // A record of an earlier version is read and written back as it was.
    const QString old = collectionText(u"1"_s, u"Lama"_s, uR"("MB3021","MA1011")"_s);
    // The record has no "ordered" member. It has to be read as false and written without the
    // member, because the list is compared with the old text character by character.
    _prefs->setStringList(kCollections, {old});
    QList<UserCollection> loaded = CollectionManager::loadCollections();
    QVERIFY(!loaded.first().ordered);
    CollectionManager::saveCollections(loaded);
    QCOMPARE(_prefs->getStringList(kCollections), QStringList{old});

    // Reordering: the given ids first, the others after them in their old order, ids not held ignored.
    _prefs->setStringList(kCollections, {collectionText(u"1"_s, u"Lama"_s, uR"("A","B","C","D")"_s)});
    // From A, B, C, D and the wish C, X, A: C and A come first in the order given, X is not in the
    // collection and adds nothing, then B and D follow as they stood. The result is C, A, B, D,
    // and the stored record gains "ordered":true.
    CollectionManager::reorderCollection(u"1"_s, {u"C"_s, u"X"_s, u"A"_s});
    QCOMPARE(_prefs->getStringList(kCollections),
             QStringList{uR"({"id":"1","name":"Lama","materiIds":["C","A","B","D"],"ordered":true})"_s});
    loaded = CollectionManager::loadCollections();
    QVERIFY(loaded.first().ordered);
    QCOMPARE(loaded.first().materiIds, (QStringList{u"C"_s, u"A"_s, u"B"_s, u"D"_s}));
    // Adding to a playlist puts the activity last; the order stays.
    CollectionManager::toggleItemInCollection(u"1"_s, u"E"_s);
    QCOMPARE(CollectionManager::loadCollections().first().materiIds,
             (QStringList{u"C"_s, u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
    QVERIFY(CollectionManager::loadCollections().first().ordered);

    // A text in place of the boolean is refused as a whole record. Null, two lines on, counts like
    // a missing member and reads as false.
    _prefs->setStringList(kCollections, {uR"({"id":"1","name":"L","materiIds":[],"ordered":"yes"})"_s});
    QCOMPARE(errorKind([] { CollectionManager::loadCollections(); }), u"TypeError"_s);
    _prefs->setStringList(kCollections, {uR"({"id":"1","name":"L","materiIds":[],"ordered":null})"_s});
    QVERIFY(!CollectionManager::loadCollections().first().ordered);
}

// Four outcomes besides success are told apart: Unreadable for bytes that are no JSON, Foreign for
// JSON that is not a valid file of this format, Newer for a higher version and TooMany for too
// many ids. In these rows a failed reading carries neither name nor ids.
void TstLibrary::collectionFileRead_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ids");
    using R = CollectionFile::ReadResult;
    // Made by the program's own writer, so the row checks that write and read fit together,
    // including the order of the ids.
    QTest::newRow("written") << CollectionFile::write(u"Pecahan"_s, {u"MB3021"_s, u"MA1011"_s}) << int(R::Ok)
                             << u"Pecahan"_s << QStringList{u"MB3021"_s, u"MA1011"_s};
    // " A " is trimmed to A, the ids X, Y, X keep their first places and become X, Y, and the
    // unknown member "by" is passed over.
    QTest::newRow("repeats once, name trimmed, other members ignored")
        << QByteArray(
               R"({"format":"numbara-collection","version":1,"name":" A ","materiIds":["X","Y","X"],"by":"Bu Sari"})")
        << int(R::Ok) << u"A"_s << QStringList{u"X"_s, u"Y"_s};
    QTest::newRow("no ids") << QByteArray(
                                   R"({"format":"numbara-collection","version":1,"name":"A","materiIds":[]})")
                            << int(R::Ok) << u"A"_s << QStringList();
    // The last five bytes are missing, and with them the end of the object, so this is not JSON
    // any more. Contrast it with the Foreign rows, which parse without trouble.
    QTest::newRow("truncated") << CollectionFile::write(u"Pecahan"_s, {u"MB3021"_s}).chopped(5)
                               << int(R::Unreadable) << QString() << QStringList();
    QTest::newRow("empty") << QByteArray() << int(R::Unreadable) << QString() << QStringList();
    QTest::newRow("not json") << QByteArray("Pecahan\nMB3021") << int(R::Unreadable) << QString()
                              << QStringList();
    QTest::newRow("a content record") << QByteArray(R"({"id":"1","title":"T","type":"url","path":"p"})")
                                      << int(R::Foreign) << QString() << QStringList();
    // Close to the right shape, with a name and ids, but without the "format" member that marks a
    // collection file.
    QTest::newRow("a stored collection") << QByteArray(R"({"id":"1","name":"A","materiIds":["X"]})")
                                         << int(R::Foreign) << QString() << QStringList();
    QTest::newRow("array") << QByteArray(R"(["X"])") << int(R::Foreign) << QString() << QStringList();
    // The version has to be a number; the text "1" is not converted.
    QTest::newRow("version text")
        << QByteArray(R"({"format":"numbara-collection","version":"1","name":"A","materiIds":[]})")
        << int(R::Foreign) << QString() << QStringList();
    QTest::newRow("blank name")
        << QByteArray(R"({"format":"numbara-collection","version":1,"name":" ","materiIds":[]})")
        << int(R::Foreign) << QString() << QStringList();
    // One id of the wrong type refuses the file. The good id X beside it is not taken over by
    // itself.
    QTest::newRow("ids not texts")
        << QByteArray(R"({"format":"numbara-collection","version":1,"name":"A","materiIds":["X",2]})")
        << int(R::Foreign) << QString() << QStringList();
    // The same content with version 1 is accepted by an earlier row, so the version alone decides
    // here. The result has its own status, separate from a foreign file.
    QTest::newRow("newer") << QByteArray(
                                  R"({"format":"numbara-collection","version":2,"name":"A","materiIds":[]})")
                           << int(R::Newer) << QString() << QStringList();
    // The line breaks and the direction marks are taken out without a blank in their place, so
    // "Kelas", "3" and "A" close up to Kelas3A.
    QTest::newRow("control characters and direction overrides in the name")
        << CollectionFile::write(u"Kelas\n3\u202E\u2066A\u2069\r\u2028"_s, {u"X"_s}) << int(R::Ok)
        << u"Kelas3A"_s << QStringList{u"X"_s};
    // Nothing is left of the name once these characters are gone, and an empty name is treated
    // like the blank one above.
    QTest::newRow("only control characters")
        << CollectionFile::write(u"\n\t\u202E"_s, {u"X"_s}) << int(R::Foreign) << QString() << QStringList();
    // The name has 199 letters, a character of two UTF-16 units and a b, 202 units together. A
    // plain cut at 200 would keep half of the pair, so the cut falls before it and 199 units
    // remain.
    QTest::newRow("long name cut to 200, a pair never split")
        << CollectionFile::write(QString(199, u'a') + u"\U0001F600b"_s, {u"X"_s}) << int(R::Ok)
        << QString(199, u'a') << QStringList{u"X"_s};
    // Makes count ids that start over after distinct of them: many(5, 3) gives M0, M1, M2, M0, M1.
    // With both numbers equal, no id repeats.
    const auto many = [](qsizetype count, qsizetype distinct) {
        QStringList ids;
        for (qsizetype i = 0; i < count; ++i)
            ids.append(u"M%1"_s.arg(i % distinct));
        return ids;
    };
    // The 10,000 entries hold just M0, M1 and M2, so many(3, 3) is the expected list of first
    // occurrences. Together with the next row this puts the limit between 10,000 and 10,001.
    QTest::newRow("10,000 ids, repeats once each")
        << CollectionFile::write(u"A"_s, many(10000, 3)) << int(R::Ok) << u"A"_s << many(3, 3);
    QTest::newRow("10,001 ids") << CollectionFile::write(u"A"_s, many(10001, 10001)) << int(R::TooMany)
                                << QString() << QStringList();
}

void TstLibrary::collectionFileRead()
{
    QFETCH(QByteArray, data);
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(QStringList, ids);
    const CollectionFile::ReadResult result = CollectionFile::read(data);
    // The status is compared before the contents, so a row that fails names the wrong outcome and
    // not merely an empty name.
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.name, name);
    QCOMPARE(result.ids, ids);
}

void TstLibrary::collectionFileNames()
{
    QCOMPARE(CollectionFile::fileName(u"Pecahan"_s), u"Pecahan.numbara.json"_s);
    // Five characters are replaced by "_" one for one: the slash, the colon, both quotes and the
    // question mark. Blanks inside the name stay.
    QCOMPARE(CollectionFile::fileName(u"Kelas 3/4: \"ukur\"?"_s), u"Kelas 3_4_ _ukur__.numbara.json"_s);
    // Leading blanks and the dots go, and since nothing is left the name falls back to "koleksi".
    QCOMPARE(CollectionFile::fileName(u" ..."_s), u"koleksi.numbara.json"_s);
    // Names Windows keeps for devices, also before a dot and in any letter case, get a "_".
    QCOMPARE(CollectionFile::fileName(u"CON"_s), u"CON_.numbara.json"_s);
    QCOMPARE(CollectionFile::fileName(u"nul"_s), u"nul_.numbara.json"_s);
    QCOMPARE(CollectionFile::fileName(u"Com1"_s), u"Com1_.numbara.json"_s);
    // The part before the first dot decides, so the "_" goes behind lpt9 and not at the end of the
    // name.
    QCOMPARE(CollectionFile::fileName(u"lpt9.bab 1"_s), u"lpt9_.bab 1.numbara.json"_s);
    QCOMPARE(CollectionFile::fileName(u"aux "_s), u"aux_.numbara.json"_s);
    // A device name counts as a whole: COM10 and Console merely begin like one and are left as
    // they are.
    QCOMPARE(CollectionFile::fileName(u"COM10"_s), u"COM10.numbara.json"_s);
    QCOMPARE(CollectionFile::fileName(u"Console"_s), u"Console.numbara.json"_s);
    // Cut to 255 bytes of UTF-8 in all, never inside a character.
    const QString longName = CollectionFile::fileName(QString(300, u'\u00E9'));
    // The letter takes two bytes in UTF-8, so 300 of them are 600 bytes, and ".numbara.json" adds
    // 13. Of the 255 bytes 242 remain for the name, room for 121 letters.
    QVERIFY(longName.toUtf8().size() <= 255);
    // The lower limit keeps the cut from being too generous: a name shortened to a few letters
    // would pass the upper limit as well.
    QVERIFY(longName.toUtf8().size() >= 250);
    QVERIFY(longName.endsWith(u"\u00E9.numbara.json"_s));
    QVERIFY(CollectionFile::fileName(QString(300, u'a')).toUtf8().size() <= 255);
    QCOMPARE(CollectionFile::freeName(u"A"_s, {}), u"A"_s);
    // A free name comes back unchanged. Here A and "A (2)" are taken, so the count goes on to 3.
    QCOMPARE(CollectionFile::freeName(u"A"_s, {u"A"_s, u"A (2)"_s}), u"A (3)"_s);
}

void TstLibrary::recentListsDistinctEntriesNewestFirst()
{
    QCOMPARE(BrowserState::loadRecent(), QList<BrowserEntry>());
    // The visits A, B, A, C, B leave B, C, A with the newest first: a page opened again moves to
    // the front and is not listed twice.
    for (const QString &name : {u"A"_s, u"B"_s, u"A"_s, u"C"_s, u"B"_s})
        BrowserState::registerVisit(pageEntry(name));
    // Home and phase pages are no activities or contents.
    BrowserState::registerVisit(homeEntry());
    // A content has no asset path; a run from another folder records the same activity A.
    BrowserState::registerVisit(BrowserEntry(BrowserPageType::activity, u"Aktivitas : Situs"_s,
                                             u"https://example.org/"_s, QString()));
    // The address differs from the earlier visit of A, but it is the same page as samePage sees
    // it. A therefore moves from the end to the front: A, Situs, B, C.
    BrowserState::registerVisit(otherRunEntry(u"A"_s));
    QStringList titles;
    for (const BrowserEntry &entry : BrowserState::loadRecent())
        titles.append(entry.title);
    QCOMPARE(titles, (QStringList{u"Aktivitas : A"_s, u"Aktivitas : Situs"_s, u"Aktivitas : B"_s,
                                  u"Aktivitas : C"_s}));
    // Stored under its own key; the bookmarks are untouched.
    QCOMPARE(_prefs->getStringList(u"recently_opened"_s)->size(), 4);
    // Asks for an absent key, which is more than an empty list: recording visits has not written
    // the bookmarks at all.
    QVERIFY(!_prefs->getStringList(kBookmarks));
    // It survives a restart: a fresh read of the file gives the same list.
    Preferences reread(prefsPath());
    // Counts the entries in a second store loaded from the file, independent of what the shared
    // store holds in memory.
    QCOMPARE(reread.getStringList(u"recently_opened"_s)->size(), 4);
}

void TstLibrary::recentKeepsThirtyAndWhatTheDashboardTold()
{
    // The dashboard records an opening with its phase, then the page records it without.
    BrowserState::registerVisit(tileEntry(u"MA0001"_s));
    BrowserState::registerVisit(pageEntry(u"MA0001"_s));
    // One entry remains and still has the phase fields, although the later visit came without
    // them. Replacing the record by the newest one would lose the phase here.
    QCOMPARE(BrowserState::loadRecent(), QList<BrowserEntry>{tileEntry(u"MA0001"_s)});
    // arg pads the number to four digits, so 2 becomes MA0002. With MA0001 from above there are 40
    // different pages; the newest thirty run from MA0040 down to MA0011.
    for (int i = 2; i <= 40; ++i)
        BrowserState::registerVisit(pageEntry(u"MA%1"_s.arg(i, 4, 10, QLatin1Char('0'))));
    const QList<BrowserEntry> recent = BrowserState::loadRecent();
    QCOMPARE(recent.size(), BrowserState::recentLimit);
    QCOMPARE(recent.first().title, u"Aktivitas : MA0040"_s);
    QCOMPARE(recent.last().title, u"Aktivitas : MA0011"_s);
}

void TstLibrary::recentIsClearedWithTheHistory()
{
    BrowserState::registerVisit(pageEntry(u"A"_s));
    BrowserState::registerVisit(pageEntry(u"B"_s));
    // Empties the stored list and the back and forward history of the session alike, which the
    // checks below look at one after the other. An index of -1 marks a history without a current
    // page.
    BrowserState::clearRecent();
    QCOMPARE(BrowserState::loadRecent(), QList<BrowserEntry>());
    QCOMPARE(BrowserState::_history().size(), 0);
    QCOMPARE(BrowserState::_historyIndex(), -1);
    // A broken entry is told and left out, and the next visit writes the list anew without it.
    _prefs->setStringList(u"recently_opened"_s, {u"{broken"_s});
    // The call returns an empty list where loadBookmarks would throw for the same text: the recent
    // list leaves a broken entry out and does not fail.
    QCOMPARE(BrowserState::loadRecent(), QList<BrowserEntry>());
    BrowserState::registerVisit(pageEntry(u"C"_s));
    reopen();
    // After reloading, one entry is left, so the broken text was dropped from the file too and not
    // just from the result.
    QCOMPARE(BrowserState::loadRecent().size(), 1);
}

// A row describes visits, a step back to some index, further visits, and the history and index
// that have to result.
void TstLibrary::registerVisit_data()
{
    // Visits are named: "home" is the dashboard home, any other name an activity page.
    QTest::addColumn<QStringList>("visits");
    // The value -2 is used for staying because -1 is a real index, that of an empty history.
    QTest::addColumn<int>("moveTo"); // the index to go back to after the visits; -2: stay
    QTest::addColumn<QStringList>("laterVisits");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("nothing visited") << QStringList() << -2 << QStringList() << QStringList() << -1;
    QTest::newRow("home twice is one entry")
        << QStringList{u"home"_s, u"home"_s} << -2 << QStringList() << QStringList{u"home"_s} << 0;
    // A page is compared with the current one alone, so the second A is a new entry although A
    // already stands further back.
    QTest::newRow("A B A is three entries") << QStringList{u"A"_s, u"B"_s, u"A"_s} << -2 << QStringList()
                                            << QStringList{u"A"_s, u"B"_s, u"A"_s} << 2;
    QTest::newRow("A A B is two entries")
        << QStringList{u"A"_s, u"A"_s, u"B"_s} << -2 << QStringList() << QStringList{u"A"_s, u"B"_s} << 1;
    // After A, B, C the index goes back to 0. Visiting D cuts off B and C, which lay ahead, and
    // adds D, so A, D remain with index 1.
    QTest::newRow("visit after going back drops the forward entries")
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << 0 << QStringList{u"D"_s} << QStringList{u"A"_s, u"D"_s}
        << 1;
    // The index stands on B, and B is visited again. Being the current page it changes nothing,
    // and C stays reachable as the next page.
    QTest::newRow("visit of the current page after going back keeps all")
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1 << QStringList{u"B"_s}
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << 1;
}

void TstLibrary::registerVisit()
{
    QFETCH(QStringList, visits);
    QFETCH(int, moveTo);
    QFETCH(QStringList, laterVisits);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedIndex);

    // Turns the short names of the table into entries. An activity page comes from pageEntry, so
    // equal names give equal keys.
    const auto visit = [](const QString &name) {
        BrowserState::registerVisit(name == u"home"_s ? homeEntry() : pageEntry(name));
    };
    for (const QString &name : std::as_const(visits))
        visit(name);
    if (moveTo != -2)
        BrowserState::_setHistoryIndexForTest(moveTo);
    for (const QString &name : std::as_const(laterVisits))
        visit(name);

    // The histories are compared by their keys, which are enough to tell the pages apart and keep
    // the table free of whole entries.
    QStringList keys;
    for (const BrowserEntry &entry : BrowserState::_history())
        keys.append(entry.key());
    QStringList expectedKeys;
    for (const QString &name : std::as_const(expected))
        expectedKeys.append(name == u"home"_s ? u"home"_s : pageEntry(name).key());
    QCOMPARE(keys, expectedKeys);
    // QCOMPARE wants both sides in the same type, hence the cast of the table's int to the type of
    // the index.
    QCOMPARE(BrowserState::_historyIndex(), qsizetype(expectedIndex));
}

void TstLibrary::loadBookmarksWithoutKey()
{
    // Reading an absent list gives no bookmarks and does not create the key: the next line still
    // finds no value in the file.
    QCOMPARE(BrowserState::loadBookmarks(), QList<BrowserEntry>());
    QCOMPARE(storedList(kBookmarks), std::nullopt);

    // Now the key exists with an empty list, which loads the same as an absent one.
    _prefs->setStringList(kBookmarks, {});
    reopen();
    QCOMPARE(BrowserState::loadBookmarks(), QList<BrowserEntry>());
}

void TstLibrary::toggleTwiceRestoresList_data()
{
    QTest::addColumn<QStringList>("before"); // empty: the key is absent

    QTest::newRow("no key") << QStringList();
    QTest::newRow("two bookmarks") << textsOf({homeEntry(), tileEntry(u"MA1"_s)});
}

void TstLibrary::toggleTwiceRestoresList()
{
    QFETCH(QStringList, before);
    if (!before.isEmpty())
        _prefs->setStringList(kBookmarks, before);
    const BrowserEntry entry = tileEntry(u"MA2"_s);

    // A new bookmark goes to the end, and true reports that it was added. The file is compared
    // directly, so the write has to have happened by the time the call returns.
    QCOMPARE(BrowserState::toggleBookmark(entry), true);
    QCOMPARE(storedList(kBookmarks), before + QStringList{entry.toJsonText()});

    // The second toggle works on a freshly loaded store, so the entry has to be recognised from
    // its stored text and not by a list kept in memory.
    reopen();
    QCOMPARE(BrowserState::toggleBookmark(entry), false);
    // In the row without a key this asks for an empty list, so the key itself stays behind after
    // the last bookmark is gone.
    QCOMPARE(storedList(kBookmarks), before);
}

void TstLibrary::bookmarksReloadInStoredOrder()
{
    // The order is mixed on purpose of the check: the list comes back as it was built, neither
    // sorted by title nor grouped by page type. The last entry has no phase code and is keyed by
    // its title.
    const QList<BrowserEntry> entries{tileEntry(u"MA3"_s), homeEntry(), pageEntry(u"MA1"_s),
                                      BrowserEntry(BrowserPageType::bab, u"Bab: Fase C"_s)};
    for (const BrowserEntry &entry : entries)
        QVERIFY(BrowserState::toggleBookmark(entry));

    reopen();
    QCOMPARE(BrowserState::loadBookmarks(), entries);
}

void TstLibrary::pageAndTileBookmarksShareKey()
{
    // Both entries have the same address and so the same key. The tile's button therefore takes
    // away the bookmark set on the page, though their stored texts differ.
    QVERIFY(BrowserState::toggleBookmark(pageEntry(u"MA1021"_s)));
    QCOMPARE(BrowserState::toggleBookmark(tileEntry(u"MA1021"_s)), false);
    QCOMPARE(storedList(kBookmarks), QStringList());
}

void TstLibrary::bookmarksFollowEveryWriteOfTheirList_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("the store itself") << u"store"_s;
    QTest::newRow("the store, with other values") << u"values"_s;
    QTest::newRow("the list removed") << u"remove"_s;
    QTest::newRow("another store of the file") << u"file"_s;
}

void TstLibrary::bookmarksFollowEveryWriteOfTheirList()
{
    // The bookmarks are decoded once per stored list: a list written past BrowserState is read anew,
    // and a toggle then changes that list. A text stored in another form is written as toJsonText
    // writes it at the next change, as every change always did.
    QFETCH(QString, writer);
    // Loading the bookmarks once before the list is written from outside makes sure that a decoded
    // list is already at hand; a stale one would then show in the comparison below.
    QVERIFY(BrowserState::toggleBookmark(tileEntry(u"MA1"_s)));
    QCOMPARE(BrowserState::loadBookmarks(), QList<BrowserEntry>{tileEntry(u"MA1"_s)});

    // A legal record in a form toJsonText would not write: blanks after the braces and colons, the
    // title before the type, and members left out. It decodes to the first entry of the list
    // below.
    const QString spaced = u"{ \"title\": \"Aktivitas : MA5\", \"type\": \"activity\", \"url\": \""_s +
                           activityUrl(u"MA5"_s) + u"\" }"_s;
    const QStringList written{spaced, pageEntry(u"MA3"_s).toJsonText()};
    const QList<BrowserEntry> decoded{
        BrowserEntry(BrowserPageType::activity, u"Aktivitas : MA5"_s, activityUrl(u"MA5"_s)),
        pageEntry(u"MA3"_s)};
    if (writer == u"store") {
        QVERIFY(_prefs->setStringList(kBookmarks, written));
    } else if (writer == u"values") {
        // Writes several values in one call, so the list changes together with an unrelated key.
        QVERIFY(_prefs->setValues(
            QJsonObject{{kBookmarks, QJsonArray::fromStringList(written)}, {u"ui_lang"_s, u"en"_s}}));
    } else if (writer == u"remove") {
        QVERIFY(_prefs->remove(kBookmarks));
    } else {
        // The write goes through a second store, of which _prefs knows nothing. reopen is needed
        // to bring the changed file into the shared store.
        Preferences other(prefsPath());
        QVERIFY(other.setStringList(kBookmarks, written));
        reopen();
    }
    const QList<BrowserEntry> expected = writer == u"remove" ? QList<BrowserEntry>() : decoded;
    QCOMPARE(BrowserState::loadBookmarks(), expected);

    // Adding MA7 rewrites the list, so the record in the spaced form now has to stand in the file
    // as textsOf gives it, with its missing members as null.
    QVERIFY(BrowserState::toggleBookmark(tileEntry(u"MA7"_s)));
    QCOMPARE(storedList(kBookmarks), textsOf(expected + QList<BrowserEntry>{tileEntry(u"MA7"_s)}));
    // Takes out a bookmark that is there in each case: MA5 from the written list or, when the list
    // had been removed, the MA7 just added. One entry was added and one removed, so the count
    // returns to that of expected.
    QCOMPARE(BrowserState::toggleBookmark(pageEntry(expected.isEmpty() ? u"MA7"_s : u"MA5"_s)), false);
    QCOMPARE(BrowserState::loadBookmarks().size(), expected.size());
    reopen();
    QCOMPARE(BrowserState::loadBookmarks().size(), expected.size());
}

void TstLibrary::aFailedToggleLeavesTheBookmarksAsStored()
{
    const QList<BrowserEntry> stored{pageEntry(u"MA1"_s), tileEntry(u"MA2"_s)};
    for (const BrowserEntry &entry : stored)
        QVERIFY(BrowserState::toggleBookmark(entry));
    // From here on writes fail at the commit step. The next three calls cover removing by toggle,
    // adding by toggle and removing by key.
    _prefs->_failWriteStepForTests(Preferences::WriteStep::Commit);
    QVERIFY_THROWS_EXCEPTION(StoreWriteError, BrowserState::toggleBookmark(pageEntry(u"MA1"_s)));
    QVERIFY_THROWS_EXCEPTION(StoreWriteError, BrowserState::toggleBookmark(pageEntry(u"MA3"_s)));
    QVERIFY_THROWS_EXCEPTION(StoreWriteError, BrowserState::removeBookmark(tileEntry(u"MA2"_s).key()));
    // The failed calls must not have changed the bookmarks held in memory either: the list still
    // shows both entries in their old order.
    QCOMPARE(BrowserState::loadBookmarks(), stored);

    // Once writes succeed again, a change starts from the stored list, not from a failed one.
    _prefs->_failWriteStepForTests(std::nullopt);
    // False means removed. Had the failed toggle of MA1 counted, MA1 would be missing here and
    // this call would add it and return true.
    QCOMPARE(BrowserState::toggleBookmark(tileEntry(u"MA1"_s)), false);
    QCOMPARE(BrowserState::loadBookmarks(), QList<BrowserEntry>{tileEntry(u"MA2"_s)});
    QCOMPARE(storedList(kBookmarks), textsOf({tileEntry(u"MA2"_s)}));
}

void TstLibrary::twoBookmarksWithOneKey()
{
    // The first and third text have the same key but differ in their phase fields, so the result
    // shows which of them went.
    const QStringList stored = textsOf({pageEntry(u"MA1"_s), homeEntry(), tileEntry(u"MA1"_s)});

    _prefs->setStringList(kBookmarks, stored);
    // A toggle removes just the first entry with exactly this key, leaving home and the tile's
    // record.
    QCOMPARE(BrowserState::toggleBookmark(tileEntry(u"MA1"_s)), false);
    QCOMPARE(storedList(kBookmarks), (QStringList{stored.at(1), stored.at(2)}));

    _prefs->setStringList(kBookmarks, stored);
    // The list was planted anew because the toggle changed it. Removing by key takes out both
    // records of MA1, and home alone is left.
    BrowserState::removeBookmark(pageEntry(u"MA1"_s).key());
    QCOMPARE(storedList(kBookmarks), QStringList{stored.at(1)});
}

// Two keys name the same page when they are equal, or when both are file addresses that agree from
// the asset folder on after decoding. What stands before the asset folder is the working directory
// and does not count.
void TstLibrary::samePageAcrossWorkingDirectories_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<bool>("same");

    const QString thisRun = pageEntry(u"MA1"_s).key(); // below file:///opt/numbara/, space unencoded
    const QString path = u"assets/ruzar/content/vodra_id/Kelas%201/2/MA1/index.html"_s;
    QTest::newRow("equal keys") << thisRun << thisRun << true;
    QTest::newRow("another working directory") << thisRun << otherRunEntry(u"MA1"_s).key() << true;
    QTest::newRow("root as the working directory") << thisRun << u"activity:file:///"_s + path << true;
    QTest::newRow("windows drive as the base")
        << thisRun << u"activity:file:///C:/Users/guru/Numbara/"_s + path << true;
    QTest::newRow("two other runs") << otherRunEntry(u"MA1"_s, u"file:///a/"_s).key()
                                    << otherRunEntry(u"MA1"_s, u"file:///b/c/"_s).key() << true;
    QTest::newRow("escapes in lower case")
        << u"activity:file:///opt/numbara/assets/ruzar/content/vodra_id/Kelas 1/2/M\u00C41/index.html"_s
        << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%201/2/M%c3%841/index.html"_s << true;
    // %41 is the letter A, so M%411 decodes to MA1, the id of the first key.
    QTest::newRow("an id escaped in one key only")
        << thisRun << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%201/2/M%411/index.html"_s
        << true;
    QTest::newRow("another id") << thisRun << otherRunEntry(u"MA2"_s).key() << false;
    QTest::newRow("id in other letter case") << thisRun << otherRunEntry(u"ma1"_s).key() << false;
    QTest::newRow("another chapter")
        << thisRun << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%201/3/MA1/index.html"_s
        << false;
    QTest::newRow("another grade")
        << thisRun << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%202/2/MA1/index.html"_s
        << false;
    QTest::newRow("another file of the activity")
        << thisRun << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%201/2/MA1/soal.html"_s
        << false;
    // The folder x stands inside the asset path, where the parts have to match one by one, unlike
    // the folders before it.
    QTest::newRow("one folder more inside the asset path")
        << thisRun << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas 1/x/2/MA1/index.html"_s
        << false;
    // %2F stands for a slash within a name. Decoding the address before splitting it into folders
    // would make these two keys equal, though one names a single folder and the other two.
    QTest::newRow("an escaped slash is no folder")
        << u"activity:file:///x/assets/ruzar/content/vodra_id/Kelas%2F1/2/MA1/index.html"_s
        << u"activity:file:///y/assets/ruzar/content/vodra_id/Kelas/1/2/MA1/index.html"_s << false;
    // The path matches, but a web address is no copy of the program's own files.
    QTest::newRow("a web address with the same path")
        << thisRun << u"activity:https://sekolah.example/"_s + path << false;
    QTest::newRow("a query after the path")
        << thisRun << u"activity:file:///x/"_s + path + u"?a=1"_s << false;
    QTest::newRow("an activity keyed by its title")
        << u"activity:Aktivitas : MA1"_s << u"activity:Aktivitas : MA1"_s << true;
    // Both belong to MA1, yet a title does not say which file is meant, so no link is made between
    // the two kinds of key.
    QTest::newRow("a title key and an address key") << thisRun << u"activity:Aktivitas : MA1"_s << false;
    QTest::newRow("a phase and the same phase") << u"bab:A"_s << u"bab:A"_s << true;
    QTest::newRow("two phases") << u"bab:A"_s << u"bab:B"_s << false;
    QTest::newRow("a phase and an activity") << u"bab:A"_s << thisRun << false;
    // The second key is "home" with the asset path glued on. Finding the asset path somewhere in a
    // key is not enough; what comes before it has to be a file address of an activity.
    QTest::newRow("the asset path after another prefix") << u"home"_s << u"home"_s + path << false;
}

void TstLibrary::samePageAcrossWorkingDirectories()
{
    QFETCH(QString, key);
    QFETCH(QString, otherKey);
    QFETCH(bool, same);
    // Asked both ways round, because the answer must not depend on which key is the stored one.
    QCOMPARE(BrowserState::samePage(key, otherKey), same);
    QCOMPARE(BrowserState::samePage(otherKey, key), same);
}

// The rows cover the characters that need an escape, those written as they are, and surrogates
// without a partner.
void TstLibrary::jsonStringAsQtWritesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << u"Aktivitas : Membilang Benda (1\u201310)"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("quote, backslash and slash") << u"a\"b\\c/d"_s;
    QTest::newRow("named control characters") << u"\b\f\n\r\t"_s;
    // The length 4 is given because the text begins with a zero character, at which a search for
    // the end would stop at once.
    QTest::newRow("other control characters") << QString::fromUtf16(u"\u0000\u0001\u001f\u007f", 4);
    QTest::newRow("beyond ASCII and a pair") << u"\u00FC\u2022\U0001F600"_s;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u"x"_s;
    QTest::newRow("lone low surrogate at the end") << u"x"_s + QString(QChar(0xDE00));
    // The first high surrogate has no partner, while the second forms a pair with the low one
    // after it. A writer that looks at two units at a time must not pair the first two.
    QTest::newRow("two high surrogates")
        << QString(QChar(0xD83D)) + QString(QChar(0xD83D)) + QString(QChar(0xDE00));
}

// The records' texts are written by hand: they must stay what Qt's JSON writer wrote.
void TstLibrary::jsonStringAsQtWritesIt()
{
    QFETCH(QString, text);
    // A JSON document has an array or an object at its top, so the text is put into an array. The
    // compact form is then the string between two brackets, and the next line takes off one byte
    // at either end.
    const QByteArray written = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QCOMPARE(LibraryStore::jsonString(text), QString::fromUtf8(written.mid(1, written.size() - 2)));
}

// Rows with a removedKey test removeBookmark and do not use the last column; the others toggle the
// tile of MA1 and compare the answer with added.
void TstLibrary::bookmarksOfOneActivityFromSeveralRuns_data()
{
    QTest::addColumn<QList<BrowserEntry>>("stored");
    QTest::addColumn<QString>("removedKey"); // empty: the tile of MA1 toggles instead
    QTest::addColumn<QList<BrowserEntry>>("expected");
    QTest::addColumn<bool>("added");

    const BrowserEntry other = otherRunEntry(u"MA1"_s);
    const BrowserEntry third = otherRunEntry(u"MA1"_s, u"file:///C:/Numbara/"_s);
    const BrowserEntry tile = tileEntry(u"MA1"_s);
    QTest::newRow("toggle: stored by another run")
        << QList<BrowserEntry>{other, homeEntry()} << QString() << QList<BrowserEntry>{homeEntry()} << false;
    // One toggle clears the activity: the record with this run's key and both from other working
    // directories go, and home stays.
    QTest::newRow("toggle: stored by this run and two others")
        << QList<BrowserEntry>{other, homeEntry(), pageEntry(u"MA1"_s), third} << QString()
        << QList<BrowserEntry>{homeEntry()} << false;
    // MA2 is another activity, so nothing matches, and the tile of MA1 is added behind it.
    QTest::newRow("toggle: another activity of another run stays")
        << QList<BrowserEntry>{otherRunEntry(u"MA2"_s)} << QString()
        << QList<BrowserEntry>{otherRunEntry(u"MA2"_s), tile} << true;
    // Two rules meet here. Of the two records with exactly this key the first goes and the second
    // stays; the record of the other run between them names the same page under another key and
    // goes as well.
    QTest::newRow("toggle: of two with this very key only the first goes")
        << QList<BrowserEntry>{pageEntry(u"MA1"_s), other, tile} << QString() << QList<BrowserEntry>{tile}
        << false;
    QTest::newRow("remove by this run's key") << QList<BrowserEntry>{other, homeEntry(), third} << tile.key()
                                              << QList<BrowserEntry>{homeEntry()} << false;
    // The key of another run also removes the record of this run and that of a third; the activity
    // MA2 stays though it comes from the same folder as the key.
    QTest::newRow("remove by another run's key")
        << QList<BrowserEntry>{tile, otherRunEntry(u"MA2"_s), third} << other.key()
        << QList<BrowserEntry>{otherRunEntry(u"MA2"_s)} << false;
    QTest::newRow("remove a phase leaves activities")
        << QList<BrowserEntry>{BrowserEntry(BrowserPageType::bab, u"Bab"_s, {}, {}, u"A"_s), other}
        << u"bab:A"_s << QList<BrowserEntry>{other} << false;
}

void TstLibrary::bookmarksOfOneActivityFromSeveralRuns()
{
    QFETCH(QList<BrowserEntry>, stored);
    QFETCH(QString, removedKey);
    QFETCH(QList<BrowserEntry>, expected);
    QFETCH(bool, added);

    // The list is planted as text and loaded again, so the bookmarks meet the code as records of
    // earlier runs would.
    _prefs->setStringList(kBookmarks, textsOf(stored));
    reopen();
    if (removedKey.isEmpty())
        QCOMPARE(BrowserState::toggleBookmark(tileEntry(u"MA1"_s)), added);
    else
        BrowserState::removeBookmark(removedKey);
    // Kept bookmarks keep their keys: nothing is rewritten.
    QCOMPARE(storedList(kBookmarks), textsOf(expected));
    reopen();
    // Checks the reloaded list as entries too, after the stored texts were compared.
    QCOMPARE(BrowserState::loadBookmarks(), expected);
}

// Keys that point into the asset folder are turned into the key of this working directory; the
// others have to come back unchanged.
void TstLibrary::keyInThisRun_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("rebased"); // true: the key of Kelas 1, chapter 2, MA1 in this run

    QTest::newRow("this run's page key") << pageEntry(u"MA1"_s).key() << true;
    QTest::newRow("another run's key") << otherRunEntry(u"MA1"_s).key() << true;
    QTest::newRow("root as the working directory")
        << u"activity:file:///assets/ruzar/content/vodra_id/Kelas%201/2/MA1/index.html"_s << true;
    QTest::newRow("home") << u"home"_s << false;
    QTest::newRow("phase") << u"bab:A"_s << false;
    QTest::newRow("title key") << u"activity:Aktivitas : MA1"_s << false;
    QTest::newRow("web address") << u"activity:https://sekolah.example/materi"_s << false;
    // A file address as well, but without the asset path, so it belongs to the user and keeps its
    // own folder.
    QTest::newRow("local file of the user") << u"activity:file:///home/guru/lembar.pdf"_s << false;
}

void TstLibrary::keyInThisRun()
{
    QFETCH(QString, key);
    QFETCH(bool, rebased);

    // Declared before the guard below, so the guard runs first when the function ends, and the
    // working directory is left before this folder is removed, also when a check fails halfway.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Left before the folder is removed: Windows cannot remove a working directory.
    const QString savedDir = QDir::currentPath();
    const auto restoreDir = qScopeGuard([&savedDir] { QDir::setCurrent(savedDir); });
    // The blank in the folder name has to be encoded in a file address, so the expected key has an
    // escape in its base as well as in "Kelas 1".
    QVERIFY(QDir(dir.path()).mkdir(u"folder guru"_s));
    QVERIFY(QDir::setCurrent(dir.filePath(u"folder guru"_s)));
    // Grade, chapter and id are filled in, matching Kelas 1, 2 and MA1 in the rows marked true.
    RuzarMateri entry;
    entry.gradeLabel = u"Kelas 1"_s;
    entry.chapterNo = 2;
    entry.activityId = u"MA1"_s;

    // The expected key comes from the function that makes keys for activities, so the test follows
    // the current folder and needs no address of its own.
    const QString expected = rebased ? ActivityLocation::_getActivityKey(entry) : key;
    QCOMPARE(BrowserState::keyInThisRun(key), expected);
    // Whatever the conversion does, the new key still has to name the same page as the old one.
    QVERIFY(BrowserState::samePage(key, BrowserState::keyInThisRun(key)));
}

// The broken element decides the error: a text that does not parse gives a JsonError, one that
// parses but has the wrong shape a TypeError. The archive has no rows, as its elements are bare
// ids and not JSON texts.
void TstLibrary::brokenStoredElement_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("error");

    QTest::newRow("bookmark not JSON") << kBookmarks << uR"({"type":"home")"_s << u"JsonError"_s;
    QTest::newRow("bookmark empty text") << kBookmarks << QString() << u"JsonError"_s;
    // Two objects separated by a comma are no JSON text, though each would be accepted alone.
    QTest::newRow("bookmark two values") << kBookmarks << u"{},{}"_s << u"JsonError"_s;
    QTest::newRow("bookmark array") << kBookmarks << u"[]"_s << u"TypeError"_s;
    QTest::newRow("bookmark number") << kBookmarks << u"42"_s << u"TypeError"_s;
    QTest::newRow("bookmark text") << kBookmarks << u"\"home\""_s << u"TypeError"_s;
    QTest::newRow("bookmark null") << kBookmarks << u"null"_s << u"TypeError"_s;
    QTest::newRow("bookmark title of wrong type") << kBookmarks << uR"({"title":1})"_s << u"TypeError"_s;
    QTest::newRow("bookmark real colour") << kBookmarks << uR"({"phaseColorValue":0.5})"_s << u"TypeError"_s;
    // The value is a whole number, but it is written as a real one. The same number without ".0"
    // is a valid colour.
    QTest::newRow("bookmark colour with a fraction part")
        << kBookmarks << uR"({"phaseColorValue":4279673674.0})"_s << u"TypeError"_s;
    QTest::newRow("bookmark colour with an exponent")
        << kBookmarks << uR"({"phaseColorValue":4.279673674E9})"_s << u"TypeError"_s;

    QTest::newRow("collection not JSON") << kCollections << u"{id:1}"_s << u"JsonError"_s;
    QTest::newRow("collection not an object") << kCollections << uR"(["2","B"])"_s << u"TypeError"_s;
    QTest::newRow("collection without name") << kCollections << uR"({"id":"2"})"_s << u"TypeError"_s;
    QTest::newRow("collection id is a number")
        << kCollections << uR"({"id":2,"name":"B"})"_s << u"TypeError"_s;
    // One id of the wrong type makes the record unreadable; the number is not skipped.
    QTest::newRow("collection holds a number")
        << kCollections << uR"({"id":"2","name":"B","materiIds":["MA1",7]})"_s << u"TypeError"_s;

    QTest::newRow("content not JSON") << kContents << u"title=x"_s << u"JsonError"_s;
    QTest::newRow("content not an object") << kContents << u"true"_s << u"TypeError"_s;
    QTest::newRow("content without path")
        << kContents << uR"({"id":"2","title":"T","type":"url"})"_s << u"TypeError"_s;
    // The type of a content has no default, so null is an error here, while a bookmark with a null
    // type is read as home.
    QTest::newRow("content type null")
        << kContents << uR"({"id":"2","title":"T","type":null,"path":"p"})"_s << u"TypeError"_s;
}

void TstLibrary::storedColourForms_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<qint64>("colour"); // read, when error is empty
    QTest::addColumn<QString>("error");

    QTest::newRow("integer") << uR"({"phaseColorValue":4279673674})"_s << kGreen << QString();
    QTest::newRow("negative integer") << uR"({"phaseColorValue":-1})"_s << qint64(-1) << QString();
    QTest::newRow("fraction part") << uR"({"phaseColorValue":4279673674.0})"_s << qint64(0) << u"TypeError"_s;
    QTest::newRow("fraction part of zero") << uR"({"phaseColorValue":0.0})"_s << qint64(0) << u"TypeError"_s;
    QTest::newRow("exponent") << uR"({"phaseColorValue":1e2})"_s << qint64(0) << u"TypeError"_s;
    // The number is 2 to the power of 64, too large for a 64-bit integer.
    QTest::newRow("beyond 64 bits") << uR"({"phaseColorValue":18446744073709551616})"_s << qint64(0)
                                    << u"TypeError"_s;
    QTest::newRow("escaped member name")
        << uR"({"phase\u0043olorValue":4279673674.0})"_s << qint64(0) << u"TypeError"_s;
    // The last of two equal members counts, and it is the real one, so the record is refused
    // although the first would do.
    QTest::newRow("later duplicate is real")
        << uR"({"phaseColorValue":5,"phaseColorValue":5.0})"_s << qint64(0) << u"TypeError"_s;
    // The reader keeps the last of duplicate members; real numbers elsewhere are no colour.
    QTest::newRow("earlier duplicate is real")
        << uR"({"phaseColorValue":5.0 , "phaseColorValue" : 5})"_s << qint64(5) << QString();
    // The real numbers sit inside "extra", at a deeper level. A check of the raw text has to
    // follow the nesting to find the member that belongs to the entry itself.
    QTest::newRow("real in a nested member")
        << uR"({"extra":{"phaseColorValue":1.5,"x":[{"phaseColorValue":2.0}]},"phaseColorValue":5})"_s
        << qint64(5) << QString();
    // The title contains what looks like a real colour, along with escaped quotes and opening
    // brackets. These are characters of a text and must count neither as a member nor as nesting.
    QTest::newRow("real inside a text")
        << uR"({"title":"\"phaseColorValue\":1.0, {[","phaseColorValue":5})"_s << qint64(5) << QString();
}

// Qt's reader keeps a number written with a fraction part or an exponent as an integer when its value
// is integral; the stored text still says it is a real number, which no colour is.
void TstLibrary::storedColourForms()
{
    QFETCH(QString, element);
    QFETCH(qint64, colour);
    QFETCH(QString, error);

    // Both lists hold entries in the same form, so each element is tried under both keys, with the
    // store loaded from the file in between.
    for (const QString &key : {kBookmarks, u"recently_opened"_s}) {
        _prefs->setStringList(key, {element});
        reopen();
        QList<BrowserEntry> loaded;
        const QString kind = errorKind(
            [&] { loaded = key == kBookmarks ? BrowserState::loadBookmarks() : BrowserState::loadRecent(); });
        // The recently opened list leaves a broken entry out (and says so once) instead of failing.
        if (key != kBookmarks && !error.isEmpty()) {
            // No error may come out here, and the one element is broken, so the list has to be
            // empty. The rest of the loop is for results that hold an entry or an error.
            QCOMPARE(kind, QString());
            QVERIFY(loaded.isEmpty());
            continue;
        }
        QCOMPARE(kind, error);
        if (error.isEmpty()) {
            QCOMPARE(loaded.size(), 1);
            QCOMPARE(loaded.first().phaseColorValue, std::optional<qint64>(colour));
        }
    }
}

// A well-formed stored text of the store under key, the record that operationsOn aims at.
static QString recordWithIdOne(const QString &key)
{
    // For bookmarks and the archive the record is MA1, for collections and contents it has the id
    // "1". A change here has to be made in operationsOn too, or its operations would miss their
    // target.
    if (key == kBookmarks)
        return pageEntry(u"MA1"_s).toJsonText();
    if (key == kCollections)
        return collectionText(u"1"_s, u"A"_s, u"\"MA1\""_s);
    if (key == kArchive)
        return u"MA1"_s;
    return contentText(u"1"_s, u"T"_s, u"url"_s, u"https://example.org"_s);
}

void TstLibrary::brokenStoredElement()
{
    QFETCH(QString, key);
    QFETCH(QString, element);
    QFETCH(QString, error);

    // The sound record comes first and the broken one after it. An operation aimed at the first
    // would succeed if it stopped reading there, so the rows show that the whole list is decoded
    // before anything is changed.
    const QString good = recordWithIdOne(key);
    const QStringList stored{good, element};
    _prefs->setStringList(key, stored);
    reopen();
    const QByteArray before = fileBytes();

    // The operations run one after the other on the same store. That works because each has to
    // fail without writing, so the next one meets the same state.
    for (const auto &[name, operation] : operationsOn(key)) {
        const QString kind = errorKind(operation);
        QVERIFY2(kind == error, qPrintable(name + u" threw "_s + (kind.isEmpty() ? u"nothing"_s : kind)));
        // Writing the list without the broken element would lose a record of the user, so the file
        // has to be the same to the byte after each attempt.
        QVERIFY2(fileBytes() == before, qPrintable(name + u" wrote"_s));
    }
    QCOMPARE(storedList(key), stored);
}

void TstLibrary::storedValueOfWrongType_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("bookmarks") << kBookmarks;
    QTest::newRow("collections") << kCollections;
    QTest::newRow("archive") << kArchive;
    QTest::newRow("external contents") << kContents;
}

void TstLibrary::storedValueOfWrongType()
{
    QFETCH(QString, key);

    // Puts a text where a list belongs. The writing operations have to refuse as well, because
    // starting from an empty list would replace the stored value.
    _prefs->setString(key, u"MA1"_s);
    reopen();
    const QByteArray before = fileBytes();
    // Goes through reads and changes alike, and looks at the file after each one.
    for (const auto &[name, operation] : operationsOn(key)) {
        QVERIFY2(errorKind(operation) == u"TypeError"_s, qPrintable(name));
        QVERIFY2(fileBytes() == before, qPrintable(name + u" wrote"_s));
    }
}

void TstLibrary::noPreferencesStore_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("bookmarks") << kBookmarks;
    QTest::newRow("collections") << kCollections;
    QTest::newRow("archive") << kArchive;
    QTest::newRow("external contents") << kContents;
    QTest::newRow("teacher mode") << QString();
}

void TstLibrary::noPreferencesStore()
{
    QFETCH(QString, key);

    // Withdraws the store that init had published. Reading operations have to throw too, the
    // teacher mode flags included, so a missing store is not mistaken for empty data or a flag
    // that is off.
    Preferences::setShared(nullptr);
    for (const auto &[name, operation] : operationsOn(key))
        QVERIFY2(errorKind(operation) == u"NumbaraError"_s, qPrintable(name));
}

void TstLibrary::failedWriteReachesCaller_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("readOnly"); // else every write fails at its last step

    // Four keys with two ways of failing give eight rows. addRow builds their names in the manner
    // of printf.
    for (const QString &key : {kBookmarks, kCollections, kArchive, kContents}) {
        QTest::addRow("%s, write fails", qPrintable(key)) << key << false;
        QTest::addRow("%s, unreadable file", qPrintable(key)) << key << true;
    }
}

void TstLibrary::failedWriteReachesCaller()
{
    QFETCH(QString, key);
    QFETCH(bool, readOnly);

    const QString good = recordWithIdOne(key);
    // The good record is written while writing still works and then read back from the file, so
    // before holds the state that has to survive.
    QVERIFY(_prefs->setStringList(key, {good}));
    reopen();
    const QByteArray before = fileBytes();
    if (readOnly) {
        // The file the store could not read is the one it must keep; a seam stands in for a lock or a
        // permission, which root would not feel.
        Preferences::setShared(nullptr);
        // The file is moved aside and an empty directory takes its path. A store that is built on
        // this path can read no file there and has to report itself as read-only, which is checked
        // before the operations run.
        QVERIFY(QFile::rename(prefsPath(), prefsPath() + u".away"_s));
        QVERIFY(QDir().mkdir(prefsPath()));
        _prefs = std::make_unique<Preferences>(prefsPath());
        QVERIFY(_prefs->isReadOnly());
        Preferences::setShared(_prefs.get());
    } else {
        // The other kind of failure: the store is usable, but its writes fail at the commit step.
        _prefs->_failWriteStepForTests(Preferences::WriteStep::Commit);
    }

    // Operations that just load are passed over by their names, since they write nothing and would
    // not throw.
    for (const auto &[name, operation] : operationsOn(key)) {
        if (name.startsWith(u"load"_s))
            continue;
        try {
            operation();
            // Reached when the operation returned without an error, that is, when it claimed
            // success for a write that cannot have happened.
            QFAIL(qPrintable(name + u" reported success"_s));
        } catch (const StoreWriteError &error) {
            QVERIFY2(!error.message().isEmpty(), qPrintable(name));
            // The error has to name the file, so that a caller can say which one could not be
            // written.
            QCOMPARE(error.path(), prefsPath());
        }
    }
    if (readOnly) {
        // The path still has to be a directory, and rmdir succeeds only on an empty one, so
        // nothing was put in its place or inside it. Then the file moves back, and the last two
        // comparisons read the original.
        QVERIFY(QFileInfo(prefsPath()).isDir());
        QVERIFY(QDir().rmdir(prefsPath()));
        QVERIFY(QFile::rename(prefsPath() + u".away"_s, prefsPath()));
    }
    QCOMPARE(fileBytes(), before);
    QCOMPARE(storedList(key), QStringList{good});
}

// The id and the name are required texts, an empty name included. The list of ids may be missing
// or null and is then empty, but what it holds has to be text.
void TstLibrary::collectionFromJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected"); // the collection's stored text; empty when reading fails

    // The members are given in reverse, and the expected text has them in the stored order; the
    // order of the ids stays as it was.
    QTest::newRow("all members") << uR"({"materiIds":["MA2","MA1"],"name":"Kelas \"1\"","id":"17"})"_s
                                 << uR"({"id":"17","name":"Kelas \"1\"","materiIds":["MA2","MA1"]})"_s;
    QTest::newRow("materiIds missing") << uR"({"id":"1","name":"A"})"_s << collectionText(u"1"_s, u"A"_s);
    QTest::newRow("materiIds null") << uR"({"id":"1","name":"A","materiIds":null})"_s
                                    << collectionText(u"1"_s, u"A"_s);
    QTest::newRow("empty name") << uR"({"id":"1","name":""})"_s << collectionText(u"1"_s, QString());
    QTest::newRow("id missing") << uR"({"name":"A"})"_s << QString();
    QTest::newRow("id is a number") << uR"({"id":1,"name":"A"})"_s << QString();
    QTest::newRow("name null") << uR"({"id":"1","name":null})"_s << QString();
    QTest::newRow("materiIds is a text") << uR"({"id":"1","name":"A","materiIds":"MA1"})"_s << QString();
    QTest::newRow("materiIds holds null")
        << uR"({"id":"1","name":"A","materiIds":["MA1",null]})"_s << QString();
}

void TstLibrary::collectionFromJson()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);

    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    QString text;
    const QString kind = errorKind([&] { text = UserCollection::fromJson(object).toJsonText(); });
    // In this table an empty expected text means that reading fails, and the failure has to be a
    // TypeError in each such row.
    QCOMPARE(kind, expected.isEmpty() ? u"TypeError"_s : QString());
    QCOMPARE(text, expected);
    if (!expected.isEmpty())
        QCOMPARE(UserCollection::fromJson(object).toJson(),
                 QJsonDocument::fromJson(expected.toUtf8()).object());
}

void TstLibrary::createCollection_data()
{
    QTest::addColumn<QStringList>("before"); // empty: the key is absent
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first in an empty store")
        << QStringList() << u"Kelas 1A"_s << QStringList{collectionText(u"1700000000123"_s, u"Kelas 1A"_s)};
    // The blanks around the name are stored with it: createCollection does not trim.
    QTest::newRow("appended, name taken as it is")
        << QStringList{collectionText(u"5"_s, u"Lama"_s, u"\"MA1\""_s)} << u" Baru "_s
        << QStringList{collectionText(u"5"_s, u"Lama"_s, u"\"MA1\""_s),
                       collectionText(u"1700000000123"_s, u" Baru "_s)};
    // Names need not be unique; the two collections are told apart by their ids.
    QTest::newRow("same name as another") << QStringList{collectionText(u"5"_s, u"Koleksi"_s)} << u"Koleksi"_s
                                          << QStringList{collectionText(u"5"_s, u"Koleksi"_s),
                                                         collectionText(u"1700000000123"_s, u"Koleksi"_s)};
    // The clock gives 1700000000123, which a stored collection already has, so the new one gets
    // 1700000000124.
    QTest::newRow("stored id of this millisecond moves to the next")
        << QStringList{collectionText(u"1700000000123"_s, u"A"_s)} << u"B"_s
        << QStringList{collectionText(u"1700000000123"_s, u"A"_s),
                       collectionText(u"1700000000124"_s, u"B"_s)};
}

void TstLibrary::createCollection()
{
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    if (!before.isEmpty())
        _prefs->setStringList(kCollections, before);
    // Fixed before the call, because the id is made from the time at that moment: 1700000000123999
    // microseconds give 1700000000123.
    fixClock(kNowMicros);

    const QString id = CollectionManager::createCollection(name);
    QCOMPARE(storedList(kCollections), expected);
    reopen();
    const QList<UserCollection> loaded = CollectionManager::loadCollections();
    // The returned id has to be the stored one, since callers use it to address the new
    // collection. New records stand at the end, hence last.
    QCOMPARE(loaded.last(), (UserCollection{id, name, {}}));
}

void TstLibrary::collectionOperations_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    // a and a2 share the id "1". Such a list shows which operations stop at the first match and
    // which go through the whole list.
    const QString a = collectionText(u"1"_s, u"A"_s, u"\"MA1\""_s);
    const QString b = collectionText(u"2"_s, u"B"_s);
    const QString a2 = collectionText(u"1"_s, u"A2"_s);

    // The first collection with the id is a, which gets the new name and keeps its activities; a2
    // further back stays as it is.
    QTest::newRow("rename first with the id")
        << QStringList{b, a, a2} << u"rename"_s << QStringList{u"1"_s, u"Z"_s}
        << QStringList{b, collectionText(u"1"_s, u"Z"_s, u"\"MA1\""_s), a2};
    QTest::newRow("rename leaves a same-named one alone")
        << QStringList{collectionText(u"1"_s, u"Sama"_s), collectionText(u"2"_s, u"Sama"_s)} << u"rename"_s
        << QStringList{u"2"_s, u"Lain"_s}
        << QStringList{collectionText(u"1"_s, u"Sama"_s), collectionText(u"2"_s, u"Lain"_s)};
    // An unknown id changes no record, but the list is still written, and the loosely spaced text
    // comes out in the stored form with an empty list of ids.
    QTest::newRow("rename unknown id rewrites unchanged")
        << QStringList{uR"({ "name": "A", "id": "1" })"_s} << u"rename"_s << QStringList{u"9"_s, u"Z"_s}
        << QStringList{collectionText(u"1"_s, u"A"_s)};
    // Unlike renaming, deleting takes out both records with the id, so no second one appears in
    // place of the first.
    QTest::newRow("delete removes all with the id")
        << QStringList{a, b, a2} << u"delete"_s << QStringList{u"1"_s} << QStringList{b};
    QTest::newRow("delete unknown id")
        << QStringList{a, b} << u"delete"_s << QStringList{u"9"_s} << QStringList{a, b};
    QTest::newRow("toggle appends") << QStringList{a, b} << u"toggle"_s << QStringList{u"1"_s, u"MA2"_s}
                                    << QStringList{collectionText(u"1"_s, u"A"_s, u"\"MA1\",\"MA2\""_s), b};
    // From MA1, MA2, MA1 the first MA1 is removed and MA2, MA1 remain, so a repeated id takes two
    // toggles to disappear.
    QTest::newRow("toggle removes the first occurrence")
        << QStringList{collectionText(u"1"_s, u"A"_s, u"\"MA1\",\"MA2\",\"MA1\""_s)} << u"toggle"_s
        << QStringList{u"1"_s, u"MA1"_s} << QStringList{collectionText(u"1"_s, u"A"_s, u"\"MA2\",\"MA1\""_s)};
    // The first match a2 is empty and gains MA1. The other record with this id already holds MA1
    // and would lose it if both were toggled.
    QTest::newRow("toggle only in the first with the id")
        << QStringList{a2, a} << u"toggle"_s << QStringList{u"1"_s, u"MA1"_s}
        << QStringList{collectionText(u"1"_s, u"A2"_s, u"\"MA1\""_s), a};
    QTest::newRow("toggle in null materiIds")
        << QStringList{uR"({"id":"2","name":"B","materiIds":null})"_s} << u"toggle"_s
        << QStringList{u"2"_s, u"MA1"_s} << QStringList{collectionText(u"2"_s, u"B"_s, u"\"MA1\""_s)};
    QTest::newRow("toggle unknown id rewrites unchanged")
        << QStringList{uR"({"id":"2","name":"B"})"_s} << u"toggle"_s << QStringList{u"9"_s, u"MA1"_s}
        << QStringList{b};
}

void TstLibrary::collectionOperations()
{
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    _prefs->setStringList(kCollections, before);
    reopen();
    // The table uses three words; whatever is neither rename nor delete counts as a toggle. Rename
    // and toggle take two arguments, delete one.
    if (operation == u"rename"_s)
        CollectionManager::renameCollection(arguments.at(0), arguments.at(1));
    else if (operation == u"delete"_s)
        CollectionManager::deleteCollection(arguments.at(0));
    else
        CollectionManager::toggleItemInCollection(arguments.at(0), arguments.at(1));
    QCOMPARE(storedList(kCollections), expected);
}

void TstLibrary::toggleItemTwiceRestoresCollection()
{
    const QStringList before{collectionText(u"1"_s, u"A"_s, u"\"MA1\",\"MA2\""_s)};
    _prefs->setStringList(kCollections, before);

    // The new id goes to the end, so taking it out again restores the former text to the
    // character.
    CollectionManager::toggleItemInCollection(u"1"_s, u"MA3"_s);
    QCOMPARE(storedList(kCollections),
             QStringList{collectionText(u"1"_s, u"A"_s, u"\"MA1\",\"MA2\",\"MA3\""_s)});
    CollectionManager::toggleItemInCollection(u"1"_s, u"MA3"_s);
    QCOMPARE(storedList(kCollections), before);
}

void TstLibrary::collectionsReloadFromDisk()
{
    QCOMPARE(CollectionManager::loadCollections(), QList<UserCollection>());

    // The ids run 2, 1 and the activities MA2, MA1, so a store that sorted either would be found
    // out. The second collection is empty, which has to survive the reload too.
    const QList<UserCollection> collections{{u"2"_s, u"Dua"_s, {u"MA2"_s, u"MA1"_s}},
                                            {u"1"_s, u"Satu"_s, {}}};
    CollectionManager::saveCollections(collections);
    reopen();
    QCOMPARE(CollectionManager::loadCollections(), collections);
}

void TstLibrary::loadArchivedIds_data()
{
    QTest::addColumn<bool>("hasKey");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no key") << false << QStringList() << QStringList();
    QTest::newRow("in archiving order")
        << true << QStringList{u"MA3"_s, u"MA1"_s} << QStringList{u"MA3"_s, u"MA1"_s};
    // b, a, b, c, a becomes b, a, c: the first appearance of an id fixes its place.
    QTest::newRow("repeats collapse to their first place")
        << true << QStringList{u"b"_s, u"a"_s, u"b"_s, u"c"_s, u"a"_s} << QStringList{u"b"_s, u"a"_s, u"c"_s};
}

void TstLibrary::loadArchivedIds()
{
    QFETCH(bool, hasKey);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);

    if (hasKey)
        _prefs->setStringList(kArchive, stored);
    reopen();
    const QByteArray before = fileBytes();
    QCOMPARE(ArchiveManager::loadArchivedIds(), expected);
    // Loading collapses repeats in the result but leaves the file alone; the cleaned list is not
    // written until an id is archived or taken out.
    QCOMPARE(fileBytes(), before);
}

// Both operations write the list in any case, with repeats collapsed, also when the id in question
// changes nothing.
void TstLibrary::archiveOperations_data()
{
    QTest::addColumn<bool>("hasKey");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("archive"); // false: unarchive
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("archive into an absent key")
        << false << QStringList() << true << u"a"_s << QStringList{u"a"_s};
    QTest::newRow("archive appends") << true << QStringList{u"a"_s, u"b"_s} << true << u"c"_s << abc;
    QTest::newRow("archive existing keeps order") << true << abc << true << u"a"_s << abc;
    QTest::newRow("unarchive removes") << true << abc << false << u"b"_s << QStringList{u"a"_s, u"c"_s};
    QTest::newRow("unarchive absent id rewrites") << true << abc << false << u"z"_s << abc;
    // There is nothing to take out, yet the key exists afterwards with an empty list.
    QTest::newRow("unarchive on an absent key writes an empty list")
        << false << QStringList() << false << u"a"_s << QStringList();
    // a, b, a, c, b collapses to a, b, c, and then d is added at the end.
    QTest::newRow("archive drops stored repeats")
        << true << QStringList{u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"b"_s} << true << u"d"_s
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("unarchive drops stored repeats")
        << true << QStringList{u"a"_s, u"b"_s, u"a"_s} << false << u"z"_s << QStringList{u"a"_s, u"b"_s};
    // Because repeats are collapsed, one call removes the id entirely. A toggle in a collection,
    // by contrast, removes a single occurrence.
    QTest::newRow("unarchive removes a repeated id whole")
        << true << QStringList{u"a"_s, u"b"_s, u"a"_s} << false << u"a"_s << QStringList{u"b"_s};
}

void TstLibrary::archiveOperations()
{
    QFETCH(bool, hasKey);
    QFETCH(QStringList, before);
    QFETCH(bool, archive);
    QFETCH(QString, id);
    QFETCH(QStringList, expected);

    if (hasKey)
        _prefs->setStringList(kArchive, before);
    // Loads the planted list from the file before the operation, so the result does not rest on
    // what the first store still had in memory.
    reopen();
    if (archive)
        ArchiveManager::archiveItem(id);
    else
        ArchiveManager::unarchiveItem(id);
    QCOMPARE(storedList(kArchive), expected);
}

void TstLibrary::contentFromJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected"); // the content's stored text; empty when reading fails

    // In the raw literal the doubled backslash is the JSON escape for a single one, and it is
    // written back in the same form.
    QTest::newRow("all members") << uR"({"path":"C:\\Materi\\a.pdf","type":"file","title":"A","id":"3"})"_s
                                 << uR"({"id":"3","title":"A","type":"file","path":"C:\\Materi\\a.pdf"})"_s;
    // The type is kept as any text; reading does not check it against the known kinds.
    QTest::newRow("unknown type kept") << uR"({"id":"3","title":"A","type":"video","path":"p"})"_s
                                       << contentText(u"3"_s, u"A"_s, u"video"_s, u"p"_s);
    // Here and in the rows below a field is missing, null or of another type. Contents have no
    // default values, so each case is refused.
    QTest::newRow("id missing") << uR"({"title":"A","type":"url","path":"p"})"_s << QString();
    QTest::newRow("title null") << uR"({"id":"3","title":null,"type":"url","path":"p"})"_s << QString();
    QTest::newRow("type is a number") << uR"({"id":"3","title":"A","type":1,"path":"p"})"_s << QString();
    QTest::newRow("path is an array")
        << uR"({"id":"3","title":"A","type":"url","path":["p"]})"_s << QString();
}

void TstLibrary::contentFromJson()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);

    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    QString text;
    const QString kind = errorKind([&] { text = ExternalContent::fromJson(object).toJsonText(); });
    QCOMPARE(kind, expected.isEmpty() ? u"TypeError"_s : QString());
    QCOMPARE(text, expected);
    if (!expected.isEmpty())
        QCOMPARE(ExternalContent::fromJson(object).toJson(),
                 QJsonDocument::fromJson(expected.toUtf8()).object());
}

void TstLibrary::createContent_data()
{
    QTest::addColumn<QStringList>("before"); // empty: the key is absent
    QTest::addColumn<QStringList>("fields"); // title, type, path
    QTest::addColumn<QStringList>("expected");

    const QString site = contentText(u"7"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s);
    QTest::newRow("first in an empty store")
        << QStringList() << QStringList{u"Situs"_s, u"url"_s, u"https://example.org"_s}
        << QStringList{contentText(u"1700000000123"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s)};
    // Title and address are no identity: the same site may be stored twice, under two ids.
    QTest::newRow("same title and path as another")
        << QStringList{site} << QStringList{u"Situs"_s, u"url"_s, u"https://example.org"_s}
        << QStringList{site, contentText(u"1700000000123"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s)};
    // An empty title, an unknown type and a path with blanks around it go into the record
    // unchanged. Whoever calls createContent has to check the input.
    QTest::newRow("nothing validated")
        << QStringList{site} << QStringList{QString(), u"Video"_s, u"  not a path "_s}
        << QStringList{site, contentText(u"1700000000123"_s, QString(), u"Video"_s, u"  not a path "_s)};
}

void TstLibrary::createContent()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);

    if (!before.isEmpty())
        _prefs->setStringList(kContents, before);
    // With the clock fixed, the expected texts can name the id in advance.
    fixClock(kNowMicros);

    const QString id = ExternalContentManager::createContent(fields.at(0), fields.at(1), fields.at(2));
    QCOMPARE(storedList(kContents), expected);
    reopen();
    // The reloaded record has to carry the returned id and the three fields in the order title,
    // type, path.
    QCOMPARE(ExternalContentManager::loadContents().last(),
             (ExternalContent{id, fields.at(0), fields.at(1), fields.at(2)}));
}

void TstLibrary::contentOperations_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    // site and twin have the same id but different types, so a wrongly chosen record is visible in
    // the result.
    const QString site = contentText(u"1"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s);
    const QString file = contentText(u"2"_s, u"Lembar"_s, u"file"_s, u"/home/guru/lembar.pdf"_s);
    const QString twin = contentText(u"1"_s, u"Kembar"_s, u"file"_s, u"/tmp/k.txt"_s);

    // Title and path are replaced, while the type remains url even though the new path is a local
    // file.
    QTest::newRow("update keeps the type")
        << QStringList{site, file} << u"update"_s << QStringList{u"1"_s, u"Berkas"_s, u"/home/guru/a.html"_s}
        << QStringList{contentText(u"1"_s, u"Berkas"_s, u"url"_s, u"/home/guru/a.html"_s), file};
    QTest::newRow("update only the first with the id")
        << QStringList{site, twin} << u"update"_s << QStringList{u"1"_s, u"T"_s, u"P"_s}
        << QStringList{contentText(u"1"_s, u"T"_s, u"url"_s, u"P"_s), twin};
    QTest::newRow("update unknown id rewrites unchanged")
        << QStringList{uR"({ "path": "https://example.org", "type": "url", "title": "Situs", "id": "1" })"_s}
        << u"update"_s << QStringList{u"9"_s, u"T"_s, u"P"_s} << QStringList{site};
    // Deleting removes both records with id "1", while updating in the row before last but one
    // changes just the first.
    QTest::newRow("delete removes all with the id")
        << QStringList{site, file, twin} << u"delete"_s << QStringList{u"1"_s} << QStringList{file};
    QTest::newRow("delete unknown id")
        << QStringList{site, file} << u"delete"_s << QStringList{u"9"_s} << QStringList{site, file};
}

void TstLibrary::contentOperations()
{
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    _prefs->setStringList(kContents, before);
    reopen();
    if (operation == u"update"_s)
        ExternalContentManager::updateContent(arguments.at(0), arguments.at(1), arguments.at(2));
    else
        ExternalContentManager::deleteContent(arguments.at(0));
    QCOMPARE(storedList(kContents), expected);
}

void TstLibrary::newId_data()
{
    QTest::addColumn<QList<qint64>>("clock"); // microseconds at each call
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QStringList>("expected");

    // 1700000000123999 divided by 1000 is 1700000000123 with 999 left over; the rest is dropped
    // and not rounded up.
    QTest::newRow("milliseconds rounded down")
        << QList<qint64>{kNowMicros} << QStringList() << QStringList{u"1700000000123"_s};
    // Taking off 999 microseconds gives 1700000000123000, which is still the same millisecond, so
    // the second id is one higher than the first.
    QTest::newRow("same millisecond twice") << QList<qint64>{kNowMicros, kNowMicros - 999} << QStringList()
                                            << QStringList{u"1700000000123"_s, u"1700000000124"_s};
    // 5000 microseconds later the clock says 1700000000128. That is above the last id and is used
    // directly, so the ids in between stay unused.
    QTest::newRow("later millisecond taken as it is")
        << QList<qint64>{kNowMicros, kNowMicros + 5000} << QStringList()
        << QStringList{u"1700000000123"_s, u"1700000000128"_s};
    // The first id is 2000. The clock then gives 1000, which is not above it, so the next id is
    // 2001: ids grow even when the time goes backwards.
    QTest::newRow("clock set back") << QList<qint64>{2000000, 1000000} << QStringList()
                                    << QStringList{u"2000"_s, u"2001"_s};
    // 123 and 124 at the end of the number are taken, so the search stops at 125. It goes up one
    // by one and does not jump past the greatest taken id.
    QTest::newRow("taken ids skipped")
        << QList<qint64>{kNowMicros}
        << QStringList{u"1700000000123"_s, u"1700000000124"_s, u"1700000000126"_s}
        << QStringList{u"1700000000125"_s};
}

void TstLibrary::newId()
{
    QFETCH(QList<qint64>, clock);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, expected);

    const QSet<QString> takenSet(taken.cbegin(), taken.cend());
    QStringList ids;
    // The clock is set anew before each call, while the last issued id carries over within the
    // row. init has reset it, so a row does not depend on the one before.
    for (const qint64 micros : std::as_const(clock)) {
        fixClock(micros);
        ids.append(RecordIds::newId(takenSet));
    }
    QCOMPARE(ids, expected);
}

void TstLibrary::recordsCreatedInOneMillisecond()
{
    fixClock(kNowMicros);
    const QString first = CollectionManager::createCollection(u"A"_s);
    const QString second = CollectionManager::createCollection(u"B"_s);
    // The list of contents is empty, yet the id continues after those of the collections: within
    // one process the last issued id is shared by both kinds of record.
    const QString content = ExternalContentManager::createContent(u"T"_s, u"url"_s, u"u"_s);
    QCOMPARE(first, u"1700000000123"_s);
    QCOMPARE(second, u"1700000000124"_s);
    QCOMPARE(content, u"1700000000125"_s);

    // A new process forgets what it issued, but not what is stored.
    RecordIds::resetForTest();
    reopen();
    // With the counter reset, the stored ids ending in 123 and 124 alone are avoided, so 125 comes
    // next. The content created above has that number too; ids have to differ within one list, not
    // across lists.
    QCOMPARE(CollectionManager::createCollection(u"C"_s), u"1700000000125"_s);
    QCOMPARE(storedList(kCollections),
             (QStringList{collectionText(first, u"A"_s), collectionText(second, u"B"_s),
                          collectionText(u"1700000000125"_s, u"C"_s)}));
}

// A flag is true only when a boolean true is stored. An absent key and values of another type read
// as false, without an error, unlike the lists.
void TstLibrary::teacherModeFlags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: absent
    QTest::addColumn<bool>("expected");

    // Two keys with five stored forms each give ten rows, named after the key and the form.
    for (const QString &key : {u"is_teacher_mode_enabled"_s, u"is_floating_camera_enabled"_s}) {
        const QByteArray prefix = key.toUtf8() + ' ';
        QTest::newRow((prefix + "absent").constData()) << key << QVariant() << false;
        QTest::newRow((prefix + "true").constData()) << key << QVariant(true) << true;
        QTest::newRow((prefix + "false").constData()) << key << QVariant(false) << false;
        QTest::newRow((prefix + "text").constData()) << key << QVariant(u"true"_s) << false;
        QTest::newRow((prefix + "integer").constData()) << key << QVariant(qint64(1)) << false;
    }
}

void TstLibrary::teacherModeFlags()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);

    // The type held in the variant picks the setter, so the file gets a real boolean, text or
    // integer. An invalid variant matches no branch and leaves the key absent.
    if (stored.typeId() == QMetaType::Bool)
        _prefs->setBool(key, stored.toBool());
    else if (stored.typeId() == QMetaType::QString)
        _prefs->setString(key, stored.toString());
    else if (stored.isValid())
        _prefs->setInt(key, stored.toLongLong());
    reopen();

    const bool teacher = key == u"is_teacher_mode_enabled"_s;
    // Both flags are read for each key: the one that was not stored has to be false, which shows
    // that the two do not share a value.
    QCOMPARE(TeacherModeManager::isTeacherModeEnabled(), teacher && expected);
    QCOMPARE(TeacherModeManager::isFloatingCameraEnabled(), !teacher && expected);
}

// An entry has the form id=score/questions@date. The score may lie between 0 and the number of
// questions, which has to be at least 1, and the date has to exist.
void TstLibrary::progressEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("id"); // empty: refused
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("questions");
    QTest::newRow("round") << u"MA1011=8/10@2026-12-15"_s << u"MA1011"_s << 8 << 10;
    QTest::newRow("full marks") << u"MA1011=10/10@2026-12-15"_s << u"MA1011"_s << 10 << 10;
    QTest::newRow("nothing right") << u"MA1011=0/10@2026-12-15"_s << u"MA1011"_s << 0 << 10;
    QTest::newRow("score above the questions") << u"MA1011=11/10@2026-12-15"_s << QString() << 0 << 0;
    QTest::newRow("no questions") << u"MA1011=0/0@2026-12-15"_s << QString() << 0 << 0;
    QTest::newRow("negative") << u"MA1011=-1/10@2026-12-15"_s << QString() << 0 << 0;
    QTest::newRow("no date") << u"MA1011=8/10"_s << QString() << 0 << 0;
    // The form is right but month 13 and day 45 do not exist, so a check of digits and dashes
    // alone would let it through.
    QTest::newRow("not a date") << u"MA1011=8/10@2026-13-45"_s << QString() << 0 << 0;
    QTest::newRow("no id") << u"=8/10@2026-12-15"_s << QString() << 0 << 0;
    QTest::newRow("words") << u"MA1011=eight/ten@2026-12-15"_s << QString() << 0 << 0;
    // An id is written as it is, even one that looks like a place holder of a format.
    QTest::newRow("id with a per cent sign") << u"%1=7/10@2026-12-15"_s << u"%1"_s << 7 << 10;
}

void TstLibrary::progressEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, id);
    QFETCH(int, score);
    QFETCH(int, questions);
    const auto parsed = ProgressStore::parse(entry);
    // An empty id in the table means that the entry has to be refused; the remaining columns are
    // then not looked at.
    QCOMPARE(parsed.has_value(), !id.isEmpty());
    if (!parsed)
        return;
    QCOMPARE(parsed->first, id);
    QCOMPARE(parsed->second.score, score);
    QCOMPARE(parsed->second.questions, questions);
    QCOMPARE(parsed->second.lastPlayed, QDate(2026, 12, 15));
    // Writing the parsed round has to give the entry back. For the id "%1" this fails if the id is
    // filled in first and the later values are then put into its marker.
    QCOMPARE(ProgressStore::format(parsed->first, parsed->second), entry);
}

void TstLibrary::progressKeepsTheBestRound_data()
{
    QTest::addColumn<int>("firstScore");
    QTest::addColumn<int>("firstQuestions");
    QTest::addColumn<int>("laterScore");
    QTest::addColumn<int>("laterQuestions");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("stars");
    // The better share of right answers is kept, 9 of 10 over 4 of 10, and the stars follow from
    // the kept round: 3 here, 2 for 7 of 10, 1 for half and 0 for none.
    QTest::newRow("better later") << 4 << 10 << 9 << 10 << u"9/10"_s << 3;
    QTest::newRow("worse later") << 7 << 10 << 2 << 10 << u"7/10"_s << 2;
    // 5 of 10 and 10 of 20 are the same share, so the longer round wins. The next row gives them
    // in the other order and keeps the same one.
    QTest::newRow("same share, longer round") << 5 << 10 << 10 << 20 << u"10/20"_s << 1;
    QTest::newRow("same share, shorter round") << 10 << 20 << 5 << 10 << u"10/20"_s << 1;
    QTest::newRow("nothing right twice") << 0 << 10 << 0 << 10 << u"0/10"_s << 0;
}

void TstLibrary::progressKeepsTheBestRound()
{
    QFETCH(int, firstScore);
    QFETCH(int, firstQuestions);
    QFETCH(int, laterScore);
    QFETCH(int, laterQuestions);
    QFETCH(QString, kept);
    QFETCH(int, stars);
    // A second activity is recorded first, so the size and the order of the stored list can be
    // checked along with the kept round.
    QVERIFY(ProgressStore::recordRound(u"MA2011"_s, 3, 10, QDate(2026, 12, 1)));
    QVERIFY(ProgressStore::recordRound(u"MA1011"_s, firstScore, firstQuestions, QDate(2026, 12, 10)));
    QVERIFY(ProgressStore::recordRound(u"MA1011"_s, laterScore, laterQuestions, QDate(2026, 12, 15)));
    reopen();
    const QHash<QString, ActivityProgress> all = ProgressStore::load();
    QCOMPARE(all.size(), 2);
    const ActivityProgress progress = all.value(u"MA1011"_s);
    QCOMPARE(u"%1/%2"_s.arg(progress.score).arg(progress.questions), kept);
    // The date is that of the latest round, even where the earlier and better result is kept: the
    // two parts of a record may come from different rounds.
    QCOMPARE(progress.lastPlayed, QDate(2026, 12, 15));
    QCOMPARE(progress.stars(), stars);
    // One entry per activity, the most recently played last.
    const QStringList stored = _prefs->getStringList(u"activity_progress"_s).value_or(QStringList());
    QCOMPARE(stored.size(), 2);
    // MA1011 was played after MA2011 and stands behind it. Its two rounds share one entry, so the
    // list has two elements and not three.
    QVERIFY(stored.last().startsWith(u"MA1011="_s));
}

void TstLibrary::progressRefusesWhatIsNoRound_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("questions");
    QTest::newRow("no questions") << u"MA1011"_s << 0 << 0;
    QTest::newRow("score above the questions") << u"MA1011"_s << 11 << 10;
    QTest::newRow("negative score") << u"MA1011"_s << -1 << 10;
    // One above the limit that ProgressStore states itself, so the row follows if the limit is
    // changed.
    QTest::newRow("too many questions") << u"MA1011"_s << 5 << ProgressStore::kMaxQuestions + 1;
    QTest::newRow("empty id") << QString() << 5 << 10;
    // The id contains "=", "/" and "@", which separate the parts of an entry. Stored in front of
    // "=5/10" it would leave open where the id ends.
    QTest::newRow("id with the separator") << u"MA1011=9/10@2030-01-01"_s << 5 << 10;
}

void TstLibrary::progressRefusesWhatIsNoRound()
{
    QFETCH(QString, id);
    QFETCH(int, score);
    QFETCH(int, questions);
    QVERIFY(!ProgressStore::recordRound(id, score, questions, QDate(2026, 12, 15)));
    // The key must not even exist: a refused round writes nothing, not an empty list either.
    QVERIFY(!_prefs->contains(u"activity_progress"_s));
}

void TstLibrary::progressClears()
{
    QVERIFY(ProgressStore::recordRound(u"MA1011"_s, 8, 10, QDate(2026, 12, 15)));
    ProgressStore::clear();
    reopen();
    QVERIFY(ProgressStore::load().isEmpty());
    // A failed write says so and keeps what was stored.
    QVERIFY(ProgressStore::recordRound(u"MA1011"_s, 8, 10, QDate(2026, 12, 15)));
    // Fails at the writing step, an earlier test uses the commit step. The round was stored just
    // before, so there is something to lose.
    _prefs->_failWriteStepForTests(Preferences::WriteStep::Write);
    QVERIFY_THROWS_EXCEPTION(StoreWriteError, ProgressStore::clear());
    // Writing is allowed again before the reload, and the round is still in the file, as the count
    // of 1 shows.
    _prefs->_failWriteStepForTests(std::nullopt);
    reopen();
    QCOMPARE(ProgressStore::load().size(), 1);
}

// An entry is id=level, with a level from 0 to 2 as a single digit and an exclamation mark behind
// it when the level is fixed.
void TstLibrary::levelEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("id"); // empty: refused
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("easy") << u"MA1011=0"_s << u"MA1011"_s << 0 << false;
    QTest::newRow("hard, fixed") << u"MA1011=2!"_s << u"MA1011"_s << 2 << true;
    QTest::newRow("above hard") << u"MA1011=3"_s << QString() << 0 << false;
    QTest::newRow("negative") << u"MA1011=-1"_s << QString() << 0 << false;
    // 01 has the value 1 but two digits, so it is refused; accepting it would also break the
    // comparison with the text written back.
    QTest::newRow("two digits") << u"MA1011=01"_s << QString() << 0 << false;
    QTest::newRow("a word") << u"MA1011=hard"_s << QString() << 0 << false;
    QTest::newRow("no id") << u"=1"_s << QString() << 0 << false;
    // An entry of the progress list is no level, although it begins with an id and a digit after
    // the equals sign.
    QTest::newRow("a round") << u"MA1011=8/10@2026-12-15"_s << QString() << 0 << false;
}

void TstLibrary::levelEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, id);
    QFETCH(int, level);
    QFETCH(bool, fixed);
    const auto parsed = ProgressStore::parseLevel(entry);
    QCOMPARE(parsed.has_value(), !id.isEmpty());
    if (!parsed)
        return;
    QCOMPARE(parsed->first, id);
    QCOMPARE(parsed->second, (ActivityLevel{level, fixed}));
    // The entry has to come back in the same form, the mark of a fixed level included.
    QCOMPARE(ProgressStore::formatLevel(parsed->first, parsed->second), entry);
}

// The level is kept beside the rounds, under a key of its own that leaves the progress as older readers
// know it; it is there again after a restart, the latest one per activity, and a reset forgets it.
void TstLibrary::levelIsKeptAcrossARestart()
{
    QVERIFY(ProgressStore::recordRound(u"MA1011"_s, 8, 10, QDate(2026, 12, 15)));
    // Recording a round sets no level; the result is empty, which differs from level 0.
    QVERIFY(!ProgressStore::level(u"MA1011"_s));
    QVERIFY(ProgressStore::recordLevel(u"MA1011"_s, {2, false}));
    QVERIFY(ProgressStore::recordLevel(u"MB3022"_s, {0, true}));
    // Replaces the level 2 from above and moves the activity to the end, which is why MB3022
    // stands first in the stored list below.
    QVERIFY(ProgressStore::recordLevel(u"MA1011"_s, {1, false}));
    // A level above 2 and an empty id are refused by the return value, and the comparison of the
    // stored list shows that neither left a trace.
    QVERIFY(!ProgressStore::recordLevel(u"MA1011"_s, {3, false}));
    QVERIFY(!ProgressStore::recordLevel(QString(), {1, false}));
    reopen();
    QCOMPARE(ProgressStore::level(u"MA1011"_s), std::optional<ActivityLevel>({1, false}));
    QCOMPARE(ProgressStore::level(u"MB3022"_s), std::optional<ActivityLevel>({0, true}));
    QCOMPARE(_prefs->getStringList(u"activity_level"_s).value_or(QStringList()),
             (QStringList{u"MB3022=0!"_s, u"MA1011=1"_s}));
    // The round still stands in its own list, in the form it had before levels were recorded.
    QCOMPARE(_prefs->getStringList(u"activity_progress"_s).value_or(QStringList()),
             QStringList{u"MA1011=8/10@2026-12-15"_s});
    ProgressStore::clear();
    reopen();
    QVERIFY(!ProgressStore::level(u"MA1011"_s));
}

// The last column is pasted into the file as raw JSON. The first three rows have no list at all
// under the key; the fourth has a list whose single element cannot be read.
void TstLibrary::wrongTypedListIsToldOnceAndReplaced_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored"); // the member's JSON value in the file
    QTest::newRow("progress as a text")
        << u"activity_progress"_s << QByteArray(R"("MA1011=8/10@2026-12-15")");
    QTest::newRow("progress as a number") << u"activity_progress"_s << QByteArray("7");
    QTest::newRow("recent as an object") << u"recently_opened"_s << QByteArray(R"({"a": 1})");
    QTest::newRow("recent with an entry that is no page")
        << u"recently_opened"_s << QByteArray(R"(["{not json"])");
}

// A hand-edited value of another type under a key the app alone keeps: told once, read as empty, and
// replaced by the next change, so that rounds and openings are kept again instead of vanishing each time.
void TstLibrary::wrongTypedListIsToldOnceAndReplaced()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    // The store is withdrawn and destroyed before the file is written by hand, so no open store
    // holds an older state of it.
    Preferences::setShared(nullptr);
    _prefs.reset();
    {
        // The block ends the life of the file object, which closes it and writes out what it
        // buffered. Without that, reopen might load an incomplete file.
        QFile file(prefsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"" + key.toUtf8() + "\": " + stored + "}");
    }
    reopen();
    const bool progress = key == u"activity_progress"_s;
    const BrowserEntry page(BrowserPageType::activity, u"Aktivitas : Membilang"_s,
                            u"file:///a/MA1011/index.html"_s,
                            u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s);
    // Collects what is printed while the lambda runs, through a file in the temporary folder. A
    // failed QVERIFY in there leaves the lambda and not the test, so the checks after it still
    // run.
    const QString output = captureStdout(_dir->filePath(u"stdout.txt"_s), [&] {
        // Three readings in a row, so that a message repeated at each of them would show in the
        // count of lines. That the result is empty is asked in the first round alone.
        for (int round = 0; round < 3; ++round) {
            if (progress) {
                QVERIFY(ProgressStore::load().isEmpty() || round > 0);
            } else {
                QVERIFY(BrowserState::loadRecent().isEmpty() || round > 0);
            }
        }
        // Still in the file until the next change replaces it.
        QVERIFY(fileBytes().contains(stored));
        // This is the change that replaces the unusable value. It runs inside the captured part as
        // well, so a second message at this point would be counted.
        if (progress) {
            QVERIFY(ProgressStore::recordRound(u"MA1011"_s, 9, 10, QDate(2026, 12, 16)));
        } else {
            BrowserState::registerVisit(page);
        }
    });
    // One line in total for three readings and a change. The next two checks ask that it is the
    // message about reading preferences and that it names the key.
    QVERIFY2(output.count(u'\n') == 1, qPrintable(output));
    QVERIFY2(output.startsWith(u"Error reading preferences: "_s), qPrintable(output));
    QVERIFY2(output.contains(key), qPrintable(output));
    reopen();
    if (progress) {
        // Read from the file after a reload, so the new round has really taken the place of the
        // old value.
        QCOMPARE(ProgressStore::load().value(u"MA1011"_s).score, 9);
    } else {
        QCOMPARE(BrowserState::loadRecent().size(), 1);
        QCOMPARE(BrowserState::loadRecent().first().key(), page.key());
    }
}

// Generates a main function with a QCoreApplication and no window system, so the tests run without
// a display. The moc file is included after it because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TstLibrary)
#include "tst_library.moc"

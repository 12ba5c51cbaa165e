// The library views' models: each operation of the dashboard changes only the rows it concerns, with
// row signals and never a reset, so that the views keep their delegates and scroll positions.

#include "activity_tiles_model.h"
#include "app_services.h"
#include "home_rows_model.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "platform/preferences.h"
#include "ruzar_dashboard_page_state.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every structural or data signal of a model, as text: "changed 2-2 [favorite]", "inserted 0-0",
// "removed 1-3", "moved 2-2 to 0", "reset", "layout".
class RowSignals : public QObject {
public:
    // Each connection uses the watcher as its context object, so the lambdas stop being called
    // once the watcher is destroyed. The model is borrowed, not owned.
    explicit RowSignals(QAbstractItemModel *model) : _model(model)
    {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                    // An empty role list means in Qt that any role may have changed. The brackets
                    // are then left out, so "changed 0-0" stands for a refresh of the whole row
                    // and "changed 2-2 [favorite]" for one role.
                    QStringList names;
                    for (int role : roles)
                        names.append(QString::fromLatin1(_model->roleNames().value(role)));
                    events.append(
                        u"changed %1-%2%3"_s.arg(first.row())
                            .arg(last.row())
                            .arg(names.isEmpty() ? QString() : u" ["_s + names.join(u","_s) + u"]"_s));
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    events.append(u"inserted %1-%2"_s.arg(first).arg(last));
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    events.append(u"removed %1-%2"_s.arg(first).arg(last));
                });
        // Qt gives the destination in the numbering from before the move. The moves expected below
        // all go upwards, where that number is also the row the item ends in.
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int last, const QModelIndex &, int row) {
                    events.append(u"moved %1-%2 to %3"_s.arg(first).arg(last).arg(row));
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { events.append(u"reset"_s); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { events.append(u"layout"_s); });
    }

    // Hands over the events so far and leaves the list empty, so that the next check sees only the
    // signals of the operation after it.
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;

private:
    QAbstractItemModel *_model;
};

// Stored text of a bookmark for a bundled activity. The id is the folder that holds index.html in
// both the address and the relative path, for example ".../Kelas 1/1/MA1011/index.html".
QString bookmark(const QString &id, const QString &title)
{
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + title,
                        u"file:///elsewhere/assets/ruzar/content/vodra_id/Kelas 1/1/"_s + id +
                            u"/index.html"_s,
                        u"assets/ruzar/content/vodra_id/Kelas 1/1/"_s + id + u"/index.html"_s)
        .toJsonText();
}

// Stored text of a bookmark for a web page: it has no relative asset path, so it names no activity
// of the catalogue.
QString webBookmark(const QString &title, const QString &url)
{
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + title, url, QString()).toJsonText();
}

// Reads one role down all rows as text, so that a whole column can be compared in one step.
// Booleans come out as "true" and "false" and counts as digits.
QStringList column(const QAbstractItemModel *model, const QByteArray &role)
{
    QStringList values;
    // Role numbers are looked up backwards from the name, so the tests use the names the views
    // bind to. A name the model does not have gives -1.
    const int key = model->roleNames().key(role, -1);
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->data(model->index(row, 0), key).toString());
    return values;
}

// A tile model over entries whose data is the entry's number, for the row rules alone.
class NumberedTiles : public ActivityTilesModel {
public:
    // The callback ignores the role and answers with the entry number, so these rows need no
    // catalogue, preferences or page state.
    NumberedTiles() : ActivityTilesModel([](qsizetype entry, int) { return QVariant(int(entry)); }) {}
};

// A braced list cannot stand on the right of the << operator, so the data rows need a call that
// builds the typed list. Its type must match the column type exactly.
QList<qsizetype> entries(std::initializer_list<qsizetype> list)
{
    return QList<qsizetype>(list);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, if there is one. The usual course is to seed the preferences file, start the state, watch
// the models, then operate and compare.
class TstLibraryModels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsFollowANewList_data();
    void rowsFollowANewList();
    void aHeartTapChangesOneRowOfEachView();
    void removingAFavoriteRemovesItsRows_data();
    void removingAFavoriteRemovesItsRows();
    void collectionOperationsChangeTheirRows();
    void archivingInsertsAndRestoringRemovesOneTile();
    void externalContentOperationsChangeTheirRows();
    void clearingTheRecentlyOpenedRemovesTheRowsAtOnce();
    void aNewLanguageRefreshesEveryRowWithoutAReset();

private:
    void seed(const QString &key, const QStringList &texts);
    void start();
    int entryOf(const QString &activityId) const;
    // The models of the state, each watched for row signals and checked by Qt's model tester.
    RowSignals &watch(QAbstractItemModel *model);

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<RuzarDashboardPageState> _state;
    // Shared pointers because QList needs elements it can copy and a QObject cannot be copied.
    // They also keep each watcher at a fixed address, so references from watch() stay valid while
    // the list grows.
    QList<std::shared_ptr<RowSignals>> _watchers;
    QList<std::shared_ptr<QAbstractItemModelTester>> _testers;
};

// Runs before every test function and every data row, so each begins with an empty folder and no
// stored library.
void TstLibraryModels::init()
{
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
}

void TstLibraryModels::cleanup()
{
    // Testers and watchers hold pointers to models reached through the state, so they go before
    // it. The shared preferences pointer is cleared next, and the folder with the file goes last.
    _testers.clear();
    _watchers.clear();
    _state.reset();
    Preferences::setShared(nullptr);
    _data.reset();
}

// Must run before start(), which hands the same file to the services. Calls for different keys add
// up, as each one opens the file again.
void TstLibraryModels::seed(const QString &key, const QStringList &texts)
{
    Preferences prefs(_data->filePath(u"preferences.json"_s));
    QVERIFY(prefs.setStringList(key, texts));
}

// Brings up the page state on the seeded file. A failed check here returns only from this
// function, which is why callers test currentTestFailed() before they use the state.
void TstLibraryModels::start()
{
    // Language and browsing history are reset first because they outlive a single test in this
    // process.
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    AppServices::initialize(QStringLiteral(NUMBARA_FIXTURES_DIR "/app"),
                            _data->filePath(u"preferences.json"_s));
    _state = std::make_unique<RuzarDashboardPageState>();
    // The QML engine normally makes these two calls around the setting of properties. Without an
    // engine the test makes them itself, in the same order.
    _state->classBegin();
    _state->componentComplete();
    // Loading finishes through the event loop, so this keeps processing events until it is done or
    // the time limit passes.
    QTRY_VERIFY(!_state->isLoading());
    // An empty catalogue would make entryOf() return -1 for every id, so it is ruled out here.
    QVERIFY(_state->catalogueCount() > 0);
}

// Turns an activity id into its position in allMateri(), the number by which the state's
// operations name an activity. Returns -1 for an unknown id.
int TstLibraryModels::entryOf(const QString &activityId) const
{
    for (qsizetype i = 0; i < _state->allMateri().size(); ++i) {
        if (_state->allMateri().at(i).activityId == activityId)
            return int(i);
    }
    return -1;
}

// Call it after the setup steps, since only signals from then on are recorded. The tester checks
// the model's consistency on each change and reports a breach as a failure of the running test.
// The reference is valid until cleanup().
RowSignals &TstLibraryModels::watch(QAbstractItemModel *model)
{
    _testers.append(std::make_shared<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    _watchers.append(std::make_shared<RowSignals>(model));
    return *_watchers.last();
}

// The events are listed in the order of emission, and each row number counts in the list as it
// stands at that moment.
void TstLibraryModels::rowsFollowANewList_data()
{
    QTest::addColumn<QList<qsizetype>>("before");
    QTest::addColumn<QList<qsizetype>>("after");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("unchanged") << entries({1, 2, 3}) << entries({1, 2, 3}) << QStringList();
    QTest::newRow("from empty") << entries({}) << entries({1, 2, 3}) << QStringList{u"inserted 0-2"_s};
    QTest::newRow("to empty") << entries({1, 2, 3}) << entries({}) << QStringList{u"removed 0-2"_s};
    QTest::newRow("one at the front")
        << entries({2, 3}) << entries({1, 2, 3}) << QStringList{u"inserted 0-0"_s};
    // Neighbouring new entries arrive as one run: 2, 3 and 4 take rows 1 to 3 with a single
    // signal.
    QTest::newRow("a run in the middle")
        << entries({1, 5}) << entries({1, 2, 3, 4, 5}) << QStringList{u"inserted 1-3"_s};
    QTest::newRow("one from the middle")
        << entries({1, 2, 3}) << entries({1, 3}) << QStringList{u"removed 1-1"_s};
    // Removal works from the end: entry 3 leaves row 2, then entry 1 leaves row 0. In this order a
    // removal does not shift the rows still to be removed.
    QTest::newRow("two apart") << entries({1, 2, 3, 4}) << entries({2, 4})
                               << QStringList{u"removed 2-2"_s, u"removed 0-0"_s};
    QTest::newRow("neighbours swapped")
        << entries({1, 2, 3}) << entries({2, 1, 3}) << QStringList{u"moved 1-1 to 0"_s};
    // The rows are put right from the top by upward moves: 1,2,3 becomes 2,1,3 and then 2,3,1.
    // That makes two signals, though one downward move would give the same list.
    QTest::newRow("first to last") << entries({1, 2, 3}) << entries({2, 3, 1})
                                   << QStringList{u"moved 1-1 to 0"_s, u"moved 2-2 to 1"_s};
    // Removals come before insertions: 1,2,3 shrinks to 1,3 and then grows to 1,4,3, so both
    // signals name row 1.
    QTest::newRow("one out, one in") << entries({1, 2, 3}) << entries({1, 4, 3})
                                     << QStringList{u"removed 1-1"_s, u"inserted 1-1"_s};
}

void TstLibraryModels::rowsFollowANewList()
{
    QFETCH(QList<qsizetype>, before);
    QFETCH(QList<qsizetype>, after);
    QFETCH(QStringList, events);
    NumberedTiles model;
    // The first list is set before anything listens, so its insertions are not among the recorded
    // events.
    model.setEntries(before);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The trailing underscore avoids "signals", which Qt defines as a keyword macro.
    RowSignals signals_(&model);
    QSignalSpy counts(&model, &LibraryListModel::countChanged);
    model.setEntries(after);
    QCOMPARE(signals_.events, events);
    QCOMPARE(model.rows(), after);
    // countChanged is expected once for each insertion or removal and not for moves. "one out, one
    // in" therefore expects two, although the count is 3 both before and after.
    const auto countChanges = std::count_if(events.cbegin(), events.cend(), [](const QString &event) {
        return event.startsWith(u"inserted"_s) || event.startsWith(u"removed"_s);
    });
    QCOMPARE(counts.size(), int(countChanges));
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row), ActivityTilesModel::EntryRole).toLongLong(), after.at(row));
}

void TstLibraryModels::aHeartTapChangesOneRowOfEachView()
{
    seed(u"archived_materi_ids"_s, {u"MA1011"_s, u"MA1012"_s, u"MB3021"_s});
    seed(u"user_collections"_s,
         {UserCollection{u"1"_s, u"Pecahan"_s, {u"MA1012"_s, u"MB3021"_s}}.toJsonText()});
    start();
    if (QTest::currentTestFailed())
        return;
    // Selecting fills the collection's tiles, so it must come before watch() or those insertions
    // would be recorded too.
    _state->selectCollection(u"1"_s);
    QCOMPARE(_state->collectionTiles()->rowCount(), 2);
    QCOMPARE(_state->archiveTiles()->rowCount(), 3);
    RowSignals &archive = watch(_state->archiveTiles());
    RowSignals &collection = watch(_state->collectionTiles());
    RowSignals &favorites = watch(_state->favoriteCards());
    RowSignals &home = watch(_state->homeRows());

    // MB3021 is the last of three archived activities and the last of two in the collection, hence
    // row 2 in one view and row 1 in the other.
    const int entry = entryOf(u"MB3021"_s);
    _state->toggleFavorite(entry);
    QCOMPARE(archive.take(), QStringList{u"changed 2-2 [favorite]"_s});
    QCOMPARE(collection.take(), QStringList{u"changed 1-1 [favorite]"_s});
    QCOMPARE(favorites.take(), QStringList{u"inserted 0-0"_s});
    // The home rows are held to a looser rule: at most one signal of whatever kind, as long as it
    // is not a reset.
    QVERIFY2(home.events.size() <= 1 && !home.events.contains(u"reset"_s),
             qPrintable(home.events.join(u"; "_s)));
    QCOMPARE(_state->archiveTiles()->data(_state->archiveTiles()->index(2), ActivityTilesModel::FavoriteRole),
             QVariant(true));
    // The tile read straight from the state must agree with the row of the model.
    QCOMPARE(_state->tile(entry).value(u"favorite"_s), QVariant(true));

    // Tapped again: the same row changes back, the card goes.
    _state->toggleFavorite(entry);
    QCOMPARE(archive.take(), QStringList{u"changed 2-2 [favorite]"_s});
    QCOMPARE(collection.take(), QStringList{u"changed 1-1 [favorite]"_s});
    QCOMPARE(favorites.take(), QStringList{u"removed 0-0"_s});
    QCOMPARE(_state->archiveTiles()->data(_state->archiveTiles()->index(2), ActivityTilesModel::FavoriteRole),
             QVariant(false));
}

void TstLibraryModels::removingAFavoriteRemovesItsRows_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("removedTitle");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("titlesAfter");
    const QString a = bookmark(u"MA1011"_s, u"Membilang"_s);
    const QString b = webBookmark(u"Situs"_s, u"https://example.org/"_s);
    const QString c = bookmark(u"MA1012"_s, u"Lebih Banyak"_s);
    // Rows are newest first: c, b, a.
    QTest::newRow("the newest") << QStringList{a, b, c} << u"Lebih Banyak"_s << QStringList{u"removed 0-0"_s}
                                << QStringList{u"Situs"_s, u"Membilang"_s};
    QTest::newRow("one in the middle") << QStringList{a, b, c} << u"Situs"_s << QStringList{u"removed 1-1"_s}
                                       << QStringList{u"Lebih Banyak"_s, u"Membilang"_s};
    // The stored list a, b, a shows as rows 0 to 2. Removing the key takes both copies, the lower
    // row first, so the row number of the upper one still holds.
    QTest::newRow("a key stored twice")
        << QStringList{a, b, a} << u"Membilang"_s << QStringList{u"removed 2-2"_s, u"removed 0-0"_s}
        << QStringList{u"Situs"_s};
}

// After the removal each row must still map to its place in the stored list, which runs the other
// way: with two rows left, row 0 is stored at 1 and row 1 at 0.
void TstLibraryModels::removingAFavoriteRemovesItsRows()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, removedTitle);
    QFETCH(QStringList, events);
    QFETCH(QStringList, titlesAfter);
    seed(u"activity_bookmarks_v2"_s, stored);
    start();
    if (QTest::currentTestFailed())
        return;
    EntryCardsModel *cards = _state->favoriteCards();
    // Titles are shown without the "Aktivitas : " prefix they are stored with, so the bare title
    // finds the row.
    const int row = int(column(cards, "title").indexOf(removedTitle));
    QVERIFY(row >= 0);
    RowSignals &watched = watch(cards);
    _state->removeFavorite(column(cards, "key").at(row));
    QCOMPARE(watched.events, events);
    QCOMPARE(column(cards, "title"), titlesAfter);
    // The rows still open the bookmarks they show.
    for (int i = 0; i < cards->rowCount(); ++i)
        QCOMPARE(cards->storedIndex(i), cards->rowCount() - 1 - i);
}

void TstLibraryModels::collectionOperationsChangeTheirRows()
{
    seed(u"user_collections"_s,
         {UserCollection{u"1"_s, u"Bilangan"_s, {u"MA1011"_s}}.toJsonText(),
          UserCollection{u"2"_s, u"Pecahan"_s, {u"MA1012"_s, u"MB3021"_s}}.toJsonText()});
    start();
    if (QTest::currentTestFailed())
        return;
    CollectionsModel *collections = _state->collections();
    _state->selectCollection(u"2"_s);
    RowSignals &list = watch(collections);
    RowSignals &tiles = watch(_state->collectionTiles());

    // The name is trimmed before it is stored, and a new collection joins at the end.
    QVERIFY(_state->createCollection(u"  Baru  "_s));
    QCOMPARE(list.take(), QStringList{u"inserted 2-2"_s});
    QCOMPARE(column(collections, "name"), (QStringList{u"Bilangan"_s, u"Pecahan"_s, u"Baru"_s}));
    // The open collection is still "2", so creating another one leaves its tiles alone.
    QVERIFY(tiles.take().isEmpty());

    QVERIFY(_state->renameCollection(u"1"_s, u"Bilangan Cacah"_s));
    QCOMPARE(list.take(), QStringList{u"changed 0-0"_s});

    // The sheet for MA1011: the first collection holds it; ticking the open one adds one tile.
    _state->checkCollectionsFor(entryOf(u"MA1011"_s));
    // Only the first row goes from unticked to ticked. The other two keep their state and send
    // nothing.
    QCOMPARE(list.take(), QStringList{u"changed 0-0"_s});
    QCOMPARE(column(collections, "checked"), (QStringList{u"true"_s, u"false"_s, u"false"_s}));
    QVERIFY(_state->toggleInCollection(u"2"_s, entryOf(u"MA1011"_s)));
    // The count and the tick of the row change together and are announced by one signal.
    QCOMPARE(list.take(), QStringList{u"changed 1-1"_s});
    QCOMPARE(column(collections, "count"), (QStringList{u"1"_s, u"3"_s, u"0"_s}));
    QCOMPARE(column(collections, "checked"), (QStringList{u"true"_s, u"true"_s, u"false"_s}));
    QCOMPARE(tiles.take(), QStringList{u"inserted 0-0"_s}); // catalogue order: MA1011 first
    QCOMPARE(column(_state->collectionTiles(), "badge"),
             (QStringList{u"MA1011"_s, u"MA1012"_s, u"MB3021"_s}));

    // Reordering the open collection moves one tile.
    QVERIFY(_state->moveInCollection(0, 1));
    // Moving position 0 to 1 is reported the other way round, as the tile in row 1 moving up to 0.
    // For neighbours the result is the same.
    QCOMPARE(tiles.take(), QStringList{u"moved 1-1 to 0"_s});
    // The collection's row is announced even though its count stays at 3.
    QCOMPARE(list.take(), QStringList{u"changed 1-1"_s});
    QCOMPARE(column(_state->collectionTiles(), "badge"),
             (QStringList{u"MA1012"_s, u"MA1011"_s, u"MB3021"_s}));

    // Taking one out removes its tile.
    QVERIFY(_state->toggleInCollection(u"2"_s, entryOf(u"MB3021"_s)));
    QCOMPARE(tiles.take(), QStringList{u"removed 2-2"_s});
    QCOMPARE(list.take(), QStringList{u"changed 1-1"_s});

    // Deleting the open collection removes its row, and its tiles with the selection.
    QVERIFY(_state->deleteCollection(u"2"_s));
    QCOMPARE(list.take(), QStringList{u"removed 1-1"_s});
    // Two tiles were left after MB3021 was taken out, and they go as one run.
    QCOMPARE(tiles.take(), QStringList{u"removed 0-1"_s});
    QVERIFY(!_state->hasSelectedCollection());
    QCOMPARE(column(collections, "name"), (QStringList{u"Bilangan Cacah"_s, u"Baru"_s}));
}

void TstLibraryModels::archivingInsertsAndRestoringRemovesOneTile()
{
    seed(u"archived_materi_ids"_s, {u"MA1011"_s, u"MB3021"_s});
    start();
    if (QTest::currentTestFailed())
        return;
    RowSignals &archive = watch(_state->archiveTiles());
    QCOMPARE(column(_state->archiveTiles(), "badge"), (QStringList{u"MA1011"_s, u"MB3021"_s}));
    // MA1012 lands between the two archived ones because the tiles follow the catalogue order, not
    // the order of archiving.
    _state->toggleArchive(entryOf(u"MA1012"_s));
    QCOMPARE(archive.take(), QStringList{u"inserted 1-1"_s});
    QCOMPARE(column(_state->archiveTiles(), "badge"), (QStringList{u"MA1011"_s, u"MA1012"_s, u"MB3021"_s}));
    _state->restoreArchived(entryOf(u"MA1011"_s));
    QCOMPARE(archive.take(), QStringList{u"removed 0-0"_s});
    // Restoring what is not archived changes nothing.
    _state->restoreArchived(entryOf(u"MA1011"_s));
    QVERIFY(archive.take().isEmpty());
}

void TstLibraryModels::externalContentOperationsChangeTheirRows()
{
    seed(u"external_contents"_s,
         {ExternalContent{u"1"_s, u"Situs"_s, u"url"_s, u"https://example.org/"_s}.toJsonText(),
          ExternalContent{u"2"_s, u"Soal"_s, u"file"_s, u"/home/guru/soal.pdf"_s}.toJsonText()});
    start();
    if (QTest::currentTestFailed())
        return;
    ExternalContentsModel *tiles = _state->externalTiles();
    RowSignals &watched = watch(tiles);
    // The badge comes from the type for a web address and from the file extension for a file.
    QCOMPARE(column(tiles, "badge"), (QStringList{u"LINK"_s, u"PDF"_s}));

    QVERIFY(_state->addExternalContent(u"Video"_s, u"file"_s, u"/home/guru/video.mp4"_s));
    QCOMPARE(watched.take(), QStringList{u"inserted 2-2"_s});
    // Title and address change in one operation, which gives one signal for the row.
    QVERIFY(_state->updateExternalContent(u"1"_s, u"Situs Belajar"_s, u"https://example.org/belajar"_s));
    QCOMPARE(watched.take(), QStringList{u"changed 0-0"_s});
    QCOMPARE(column(tiles, "title").first(), u"Situs Belajar"_s);
    QVERIFY(_state->deleteExternalContent(u"2"_s));
    QCOMPARE(watched.take(), QStringList{u"removed 1-1"_s});
    // A refused value changes no row.
    QVERIFY(!_state->addExternalContent(u"  "_s, u"url"_s, u"https://example.org/"_s));
    QVERIFY(watched.take().isEmpty());
}

void TstLibraryModels::clearingTheRecentlyOpenedRemovesTheRowsAtOnce()
{
    seed(u"recently_opened"_s,
         {webBookmark(u"Situs"_s, u"https://example.org/"_s), bookmark(u"MA1011"_s, u"Membilang"_s)});
    seed(u"activity_bookmarks_v2"_s, {bookmark(u"MA1011"_s, u"Membilang"_s)});
    start();
    if (QTest::currentTestFailed())
        return;
    EntryCardsModel *recent = _state->recentCards();
    // These rows keep the stored order, unlike the favourite cards. The second is marked because
    // the same activity is also among the bookmarks.
    QCOMPARE(column(recent, "favorite"), (QStringList{u"false"_s, u"true"_s}));
    RowSignals &watched = watch(recent);
    // A favourite removed elsewhere changes the mark of its one row.
    _state->removeFavorite(column(recent, "key").at(1));
    QCOMPARE(watched.take(), QStringList{u"changed 1-1"_s});
    QCOMPARE(column(recent, "favorite"), (QStringList{u"false"_s, u"false"_s}));
    QVERIFY(_state->clearRecent());
    // Read without returning to the event loop, so the rows must be gone by the time clearRecent()
    // returns.
    QCOMPARE(watched.take(), QStringList{u"removed 0-1"_s});
}

void TstLibraryModels::aNewLanguageRefreshesEveryRowWithoutAReset()
{
    seed(u"archived_materi_ids"_s, {u"MA1011"_s, u"MB3021"_s});
    seed(u"activity_bookmarks_v2"_s, {webBookmark(u"Situs"_s, u"https://example.org/"_s)});
    start();
    if (QTest::currentTestFailed())
        return;
    RowSignals &archive = watch(_state->archiveTiles());
    RowSignals &favorites = watch(_state->favoriteCards());
    QCOMPARE(column(_state->favoriteCards(), "phaseLine"), QStringList{u"Tautan Web / URL"_s});
    QVERIFY(TranslationHelper::setUiLang(u"en"_s));
    // Waits through the event loop, as the refresh need not have happened when setUiLang()
    // returns.
    QTRY_COMPARE(column(_state->favoriteCards(), "phaseLine"), QStringList{u"Web Link / URL"_s});
    // One signal spans both rows and names no role, since translated text can be behind any of
    // them.
    QCOMPARE(archive.take(), QStringList{u"changed 0-1"_s});
    QCOMPARE(favorites.take(), QStringList{u"changed 0-0"_s});
}

// Starts a GUI application, as QtGui is included. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstLibraryModels)
#include "tst_library_models.moc"

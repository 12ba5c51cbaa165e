// The user-library views as the user meets them: favourites, collections with their dialogs and the
// add-to-collection sheet, the archive and the external contents, on the real QML offscreen.

#include "../core/tmpfs_mount.h"
#include "app_services.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "library/collection_file.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "platform/preferences.h"
#include "store_notice.h"
#include "ui_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

// Each test runs the whole program against a temporary data folder of its own: it seeds JSON
// records into the preferences file, calls start() to build the services and load the main window,
// then finds items by object name, clicks and types. Results are checked twice, in what the window
// shows and in what a newly made Preferences object reads back from disk. Seeding has to come
// before start(), and a restart within a test drops the engine, then the window pointer, then the
// shared preferences. Local servers, hand-built PDFs, a small mounted disk and forced write
// failures stand in for the world outside.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

namespace {

// The PDF part's time-out for opening a file (PdfFile::loadTimeoutMs).
constexpr int PdfTimeoutMs = 10000;

// Builds a favourite of a catalogue activity as the text the preferences keep. The id becomes the
// folder in both the URL and the asset path, so "MA1011" gives ".../Kelas 1/1/MA1011/index.html".
// An empty phase leaves code and colour unset, which a card later shows as "Materi • " with
// nothing after the dot.
QString activityBookmark(const QString &id, const QString &title, const QString &phase)
{
    BrowserEntry entry(BrowserPageType::activity, u"Aktivitas : "_s + title,
                       u"file:///app/assets/ruzar/content/vodra_id/Kelas 1/1/"_s + id + u"/index.html"_s,
                       u"assets/ruzar/content/vodra_id/Kelas 1/1/"_s + id + u"/index.html"_s);
    if (!phase.isEmpty()) {
        entry.phaseCode = phase;
        entry.phaseColorValue = 0xFF16A34A;
    }
    return entry.toJsonText();
}

// A favourite of an external content uses the same page type as an activity; what sets it apart is
// the empty asset path. The URL goes in exactly as given, so tests can store addresses with
// capitals, spaces or no scheme.
QString contentBookmark(const QString &title, const QString &url)
{
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + title, url, QString()).toJsonText();
}

// Fills the first three members and leaves "ordered" at its default, which makes a collection that
// shows in catalogue order. A test that needs a playlist writes the UserCollection with a fourth
// value of true instead.
QString collection(const QString &id, const QString &name, const QStringList &ids)
{
    return UserCollection{id, name, ids}.toJsonText();
}

// The type is "url" or "file"; the path is then a web address or a path in the system's own
// notation. Nothing is checked here, so a test can store a record that the add dialog would
// refuse, such as a javascript address.
QString content(const QString &id, const QString &title, const QString &type, const QString &path)
{
    return ExternalContent{id, title, type, path}.toJsonText();
}

// The records under key as a fresh load of the preferences file reads them.
template <typename Record> QList<Record> readStoredRecords(const QTemporaryDir &dir, const QString &key)
{
    QList<Record> records;
    // A new Preferences object reads the file itself, so the answer does not come from the copy
    // the running program holds. A missing key counts as an empty list here; a test that must tell
    // the two apart asks storedPreferences() directly.
    const QStringList stored =
        Preferences(dir.filePath(u"preferences.json"_s)).getStringList(key).value_or(QStringList());
    // One record is appended per stored text, even for a text that is no JSON: it parses to an
    // empty object. The size of the result therefore equals the number of stored entries, which
    // the tests compare.
    for (const QString &text : stored)
        records.append(Record::fromJson(QJsonDocument::fromJson(text.toUtf8()).object()));
    return records;
}

// The values of one role of a list model, row by row.
QStringList modelColumn(QObject *object, const QByteArray &role)
{
    // Takes a plain QObject because the tests reach the models through QML properties. Null, or an
    // object that is no item model, gives an empty list, so a wrong property name shows up as a
    // failed comparison and not as a crash.
    QStringList values;
    const auto *model = qobject_cast<QAbstractItemModel *>(object);
    if (!model)
        return values;
    // Looks the role up backwards, from its QML name to its number. A name the model lacks gives
    // -1.
    const int key = model->roleNames().key(role, -1);
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->data(model->index(row, 0), key).toString());
    return values;
}

// Collects the text of one named child from each item. The result keeps the order of the items
// passed in, so the same cards can be compared column by column: titles first, then phase lines.
QStringList texts(const QList<QQuickItem *> &items, const QString &child)
{
    QStringList list;
    for (QQuickItem *found : items)
        list.append(text(findItem(found, child)));
    return list;
}

} // namespace

// Holds one running copy of the program per test: its data folder, its QML engine and a pointer to
// its window. Qt Test finds the tests through the private slots; a slot ending in "_data" supplies
// the rows for the slot of the same name without the ending.
class TstLibraryViews : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function and, for a test with data, around each
    // row. No row sees the preferences, window or picked file of the row before it.
    void init();
    void cleanup();

    void favoritesEmptyState();
    void favoritesNewestFirstWithTheirLook();
    void longFavoriteTitlesShowTwoLines();
    void removingAFavoriteWhoseKeyOccursTwice();
    void longFavoriteBadgesStayInsideTheirCards();
    void removingAFavoriteKeepsTheScrollPosition();
    void collectionsEmptyStates();
    void collectionContentsInCatalogueOrder();
    void playlistOrderIsKeptAcrossARestart();
    void exportThenImportRoundTrips();
    void importRefusals_data();
    void importRefusals();
    void importRefusesWhatIsNoCollectionFile_data();
    void importRefusesWhatIsNoCollectionFile();
    void importedNamesLoseControlCharacters();
    void exportOnAFullDiskKeepsTheEarlierFile();
    void importLeavesOutUnknownIds();
    void blankCollectionNameKeepsTheDialogOpen();
    void renamingTheOpenCollectionChangesTheTitle();
    void deletingTheOpenCollectionReturnsToTheList();
    void deleteQuestionAnswersToKeys_data();
    void deleteQuestionAnswersToKeys();
    void creatingACollectionFromTheSheetLeavesTheActivityOut();
    void archiveViewListsArchivedActivities();
    void archivedTilesHaveARestoreButton();
    void recentlyOpenedNewestFirstAndCleared();
    void undoRestoresTheArchivedActivity();
    void addDialogEmptyFields_data();
    void addDialogEmptyFields();
    void addDialogSavesTrimmedValues();
    void addDialogStoresTheAddressAsTyped_data();
    void addDialogStoresTheAddressAsTyped();
    void switchingFromFileToUrlEmptiesTheAddress();
    void pickedFileFillsOnlyAnEmptyTitle_data();
    void pickedFileFillsOnlyAnEmptyTitle();
    void pickerListsExtensionsInAnyLetterCase_data();
    void pickerListsExtensionsInAnyLetterCase();
    void editDialogPicksAnotherFile();
    void withoutAFileDialogAPathIsTyped();
    void editDialogEmptyFields();
    void contentsWithAnyAddressAreRenamed_data();
    void contentsWithAnyAddressAreRenamed();
    void deletingAContent();
    void openingAContent_data();
    void openingAContent();
    void aPdfOpensPageByPage();
    void leavingAPdfWhileItsPagesAreDrawn();
    void aPdfThatNeverLoadsIsRefusedAndNothingHangs_data();
    void aPdfThatNeverLoadsIsRefusedAndNothingHangs();
    void unloadablePagesShowTheAppsOwnPage_data();
    void unloadablePagesShowTheAppsOwnPage();
    void dataIsShownAsText_data();
    void dataIsShownAsText();
    void failedSavesShowNothingThatWasNotStored_data();
    void failedSavesShowNothingThatWasNotStored();
    void unreadableSettingsAreSaidAtStart();

private:
    // Belongs before start(), which hands the same file to the services. Different keys add up in
    // one file: dataIsShownAsText() seeds three of them one after another.
    void seed(const QString &key, const QStringList &texts);
    // The asset root decides which catalogue the program reads. The default is the fixture
    // catalogue, which knows ids such as MA1011, MA1012 and MB3021 but none of the MX ids;
    // dataIsShownAsText() passes a root with a catalogue of its own.
    void start(const QString &assetRoot = QStringLiteral(NUMBARA_FIXTURES_DIR "/app"));
    // Returns null when nothing of that name exists, and the tests use this both ways:
    // QTRY_VERIFY(item(...)) waits for something to appear, !item(...) shows that it is gone.
    // Items come and go with their views, so look a name up again after a step that may rebuild
    // them.
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    QQuickItem *page() { return item(u"dashboardPage"_s); }
    // Goes through page() without a null check, so it may be called only once the dashboard page
    // exists. start() waits for the page first for this reason.
    QObject *dashboard() { return page()->property("dashboard").value<QObject *>(); }
    // A QML dialog is a QObject but not an item in the window's visual tree, so item() cannot find
    // the dialog itself, only the controls it shows. This searches the object tree below the page
    // instead.
    QObject *popup(const QString &name) { return page()->findChild<QObject *>(name); }
    void openDrawerEntry(const QString &key);
    void clickWhenShown(const QString &name);
    void typeInto(const QString &field, const QString &text);
    void openAddDialog();
    void openEditDialog();
    // An empty file of this name, alone in a folder of the test's own.
    QString fileToPick(const QString &name);
    void pickWithTheFileDialog(const QString &file);
    template <typename Record> QList<Record> storedRecords(const QString &key)
    {
        return readStoredRecords<Record>(*_data, key);
    }
    // Makes a new object on each call, so every use reads the file as it is at that moment. It is
    // separate from the shared instance that the program writes through.
    Preferences storedPreferences() { return Preferences(_data->filePath(u"preferences.json"_s)); }

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // Not owned: the window goes away with the engine. Each place that resets _engine has to clear
    // this pointer as well, since item() goes through it.
    QQuickWindow *_window = nullptr;
    // Set by fileToPick() alone. It is kept as a member because the file must outlive that call,
    // until the dialog has listed it and the program has stored its path.
    std::unique_ptr<QTemporaryDir> _pickFolder;
};

void TstLibraryViews::init()
{
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
}

// Writes a list to the preferences file before the program starts.
void TstLibraryViews::seed(const QString &key, const QStringList &texts)
{
    // The object lives for this call only. The program later opens the same path through its own
    // instance, so the two do not hold the file's contents side by side.
    Preferences prefs(_data->filePath(u"preferences.json"_s));
    prefs.setStringList(key, texts);
}

void TstLibraryViews::start(const QString &assetRoot)
{
    // Translations and browser history are kept in static state that outlives a window. Without
    // these two resets a test would start with the language or the history that an earlier test
    // left in the same process.
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    // The services have to exist before the QML is loaded, because the pages get their data from
    // them. The path is the file seed() wrote to.
    AppServices::initialize(assetRoot, _data->filePath(u"preferences.json"_s));

    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    // A failed check returns from this helper only, since QVERIFY leaves the function it stands
    // in. The tests therefore call helpers like this one through UI_STEP.
    QVERIFY(_window);
    QTRY_VERIFY(page());
    // The page exists before its catalogue has been read. Waiting for the loading to end keeps the
    // tests from looking for tiles and counts too early.
    QTRY_VERIFY(!dashboard()->property("isLoading").toBool());
}

void TstLibraryViews::cleanup()
{
    // The file dialog tests open the dialog in a folder of their own.
    QDir::setCurrent(QStringLiteral(NUMBARA_FIXTURES_DIR));
    // The line above comes first because the working folder may be this very folder, and some
    // platforms do not remove a folder that is a process's working folder.
    _pickFolder.reset();
    // The engine goes first: the QML objects it owns may still reach for the preferences while
    // they are being destroyed. The data folder is removed last, when nothing holds its file any
    // more. Tests that restart the program repeat this order but keep the folder.
    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    _data.reset();
}

void TstLibraryViews::openDrawerEntry(const QString &key)
{
    click(item(u"appBarMenu"_s));
    QQuickItem *entry = nullptr;
    // The assignment sits inside the retried condition, so each attempt looks the item up afresh
    // and the pointer is set once the wait succeeds. The double parentheses mark the assignment as
    // meant. The same form is used throughout.
    QTRY_VERIFY((entry = item(u"drawerEntry_"_s + key)));
    QTest::qWait(400); // the drawer slides in
    click(entry);
    // The chosen entry makes the drawer slide out again. A click made while it still covers the
    // page would land on the drawer instead of the view.
    QTest::qWait(400);
}

// Popups fade and slide in: wait until the control is shown and settled, then click it.
void TstLibraryViews::clickWhenShown(const QString &name)
{
    // The item is found first and clicked only after a pause, because an item can exist while its
    // popup is still moving. A click aimed at its position at that moment could miss it.
    QQuickItem *control = nullptr;
    QTRY_VERIFY((control = item(name)));
    QTest::qWait(350);
    click(control);
}

void TstLibraryViews::typeInto(const QString &field, const QString &text)
{
    // Typed keys go to the window and from there to whatever has the focus, hence the wait for
    // focus before typing. The field is not emptied: text already in it stays, and a test that
    // wants to replace it presses Ctrl+A first.
    UI_STEP(clickWhenShown(field));
    QTRY_VERIFY(item(field)->hasActiveFocus());
    typeText(_window, text);
}

// Leaves the dialog open with the focus in the title field. Tests rely on that and type the title
// at once with typeText(), without clicking the field.
void TstLibraryViews::openAddDialog()
{
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    click(item(u"floatingAddButton"_s));
    QTRY_VERIFY(item(u"contentTitleField"_s));
    QTest::qWait(350);
}

void TstLibraryViews::favoritesEmptyState()
{
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QVERIFY(item(u"favoritesEmpty"_s));
    // With no favourites the count line is absent altogether; it does not read "0 Item Favorit
    // Saya".
    QVERIFY(!item(u"favoritesCountLine"_s));
    QVERIFY(!item(u"favoriteCard"_s));
}

void TstLibraryViews::favoritesNewestFirstWithTheirLook()
{
    // The list is stored oldest first, and the view shows it in reverse: MA1012, seeded last, has
    // to be the first card. The four entries are an activity with a phase, a local file, a web
    // address and an activity without a phase.
    seed(u"activity_bookmarks_v2"_s, {activityBookmark(u"MA1011"_s, u"Membilang Benda"_s, u"A"_s),
                                      contentBookmark(u"Lembar Soal"_s, u"file:///C:/Materi/Soal.PDF"_s),
                                      contentBookmark(u"Situs Belajar"_s, u"https://example.org/belajar"_s),
                                      activityBookmark(u"MA1012"_s, u"Lebih Banyak"_s, QString())});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QTRY_COMPARE(text(item(u"favoritesCountLine"_s)), u"4 Item Favorit Saya"_s);
    QList<QQuickItem *> cards;
    QTRY_COMPARE((cards = findAll(_window->contentItem(), u"favoriteCard"_s)).size(), 4);
    QCOMPARE(texts(cards, u"favoriteTitle"_s),
             (QStringList{u"Lebih Banyak"_s, u"Situs Belajar"_s, u"Lembar Soal"_s, u"Membilang Benda"_s}));
    // In card order: no phase gives "Materi • " with an empty end, a web URL and a file URL get
    // their own wording, and phase A is spelled out with its classes 1 and 2.
    QCOMPARE(
        texts(cards, u"favoritePhaseLine"_s),
        (QStringList{u"Materi • "_s, u"Tautan Web / URL"_s, u"File Lokal"_s, u"Fase A • Kelas 1 dan 2"_s}));
    QCOMPARE(text(findItem(cards.at(1), u"favoriteBadge"_s)), u"LINK"_s);
    // The stored URL ends in ".PDF" and the badge is the ending in capitals. A web address gets
    // LINK instead.
    QCOMPARE(text(findItem(cards.at(2), u"favoriteBadge"_s)), u"PDF"_s);

    // A tap reopens the stored entry: the content's URL with an empty asset path.
    QSignalSpy opened(dashboard(), SIGNAL(activityPageRequested(QString, QString, QString, bool, bool)));
    // Card 1 is the web address. The spy must exist before the tap, and it names the signal by its
    // text because the dashboard is known here only as a QObject.
    click(findItem(cards.at(1), u"favoriteCardBody"_s));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toString(), u"Situs Belajar"_s);
    QCOMPARE(opened.first().at(1).toString(), u"https://example.org/belajar"_s);
    QCOMPARE(opened.first().at(2).toString(), QString());
}

void TstLibraryViews::longFavoriteTitlesShowTwoLines()
{
    seed(u"activity_bookmarks_v2"_s,
         {activityBookmark(
             u"MA1011"_s,
             u"Membilang Benda Sampai Dua Puluh dengan Gambar Buah, Hewan dan Mainan di Kebun Sekolah"_s,
             u"A"_s)});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QQuickItem *title = nullptr;
    QTRY_VERIFY((title = item(u"favoriteTitle"_s)));
    // The title needs more than two lines at the card's width, so it must be laid out as exactly
    // two and cut at the end. The layout settles after the item exists, hence the retried
    // comparison.
    QTRY_COMPARE(title->property("lineCount").toInt(), 2);
    QVERIFY(title->property("truncated").toBool());
    // Both lines fit in the box: the second one is not cut.
    QVERIFY2(title->property("contentHeight").toReal() <= title->height(),
             qPrintable(u"%1 > %2"_s.arg(title->property("contentHeight").toReal()).arg(title->height())));
}

void TstLibraryViews::removingAFavoriteWhoseKeyOccursTwice()
{
    // The first and the last record are the same activity. Removal works by key, so one click on a
    // heart takes both away and the three cards become one, not two.
    seed(u"activity_bookmarks_v2"_s, {activityBookmark(u"MA1011"_s, u"Membilang Benda"_s, u"A"_s),
                                      contentBookmark(u"Situs Belajar"_s, u"https://example.org/belajar"_s),
                                      activityBookmark(u"MA1011"_s, u"Membilang Benda"_s, u"A"_s)});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QList<QQuickItem *> cards;
    QTRY_COMPARE((cards = findAll(_window->contentItem(), u"favoriteCard"_s)).size(), 3);
    click(findItem(cards.first(), u"favoriteRemoveButton"_s));
    // The cards are looked up again after the removal; the pointers from before may belong to
    // cards that no longer exist.
    QTRY_COMPARE((cards = findAll(_window->contentItem(), u"favoriteCard"_s)).size(), 1);
    QCOMPARE(text(findItem(cards.first(), u"favoriteTitle"_s)), u"Situs Belajar"_s);
    QCOMPARE(text(item(u"favoritesCountLine"_s)), u"1 Item Favorit Saya"_s);
    const std::optional<QStringList> stored = storedPreferences().getStringList(u"activity_bookmarks_v2"_s);
    QVERIFY(stored);
    // The file must agree with the view: had only one of the two records been removed, the
    // favourite would come back at the next start.
    QCOMPARE(stored->size(), 1);
    QVERIFY(stored->first().contains(u"Situs Belajar"_s));
}

void TstLibraryViews::longFavoriteBadgesStayInsideTheirCards()
{
    // A local file URL without a dot is its own badge, the whole URL in capitals.
    seed(u"activity_bookmarks_v2"_s,
         {contentBookmark(u"Catatan"_s,
                          u"file:///home/guru/dokumen/catatan_pelajaran_matematika_kelas_tiga"_s),
          contentBookmark(u"Lembar"_s,
                          u"file:///home/guru/dokumen/lembar_kerja_pecahan_dan_desimal_kelas_empat"_s),
          contentBookmark(u"Situs"_s, u"https://example.org/belajar"_s)});
    UI_STEP(start());
    _window->setWidth(1200); // several columns, so that a neighbour is there to cover
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QList<QQuickItem *> cards;
    QTRY_COMPARE((cards = findAll(_window->contentItem(), u"favoriteCard"_s)).size(), 3);
    // The new width reaches the grid with a delay. The check waits until the second card stands to
    // the right of the first, since in a single column a badge that is too long would have no
    // neighbour to run into.
    QTRY_VERIFY(cards.at(1)->mapToScene(QPointF()).x() > cards.at(0)->mapToScene(QPointF()).x());
    for (QQuickItem *card : std::as_const(cards)) {
        QQuickItem *badge = findItem(card, u"favoriteBadge"_s);
        QVERIFY(badge);
        // The badge text sits inside a coloured box, its parent. Both rectangles are mapped to the
        // card's coordinates so that they can be compared with the card's edge and with the heart.
        const QRectF pill = badge->parentItem()->mapRectToItem(card, badge->parentItem()->boundingRect());
        const QRectF label = badge->mapRectToItem(card, badge->boundingRect());
        // The heart is taken as a 48 by 48 box from the button's own corner, whatever size its
        // icon has. The pill has to end at or before the left side of that box.
        const QRectF heart =
            findItem(card, u"favoriteRemoveButton"_s)->mapRectToItem(card, QRectF(0, 0, 48, 48));
        const QString where = text(badge) + u": pill "_s + QString::number(pill.left()) + u" to "_s +
                              QString::number(pill.right()) + u" in a card of "_s +
                              QString::number(card->width());
        QVERIFY2(pill.left() >= 0 && pill.right() <= heart.left(), qPrintable(where));
        QVERIFY2(label.left() >= pill.left() && label.right() <= pill.right(), qPrintable(where));
        for (QQuickItem *other : std::as_const(cards)) {
            if (other == card)
                continue;
            // Two cards share no local coordinates, so this comparison is made in the scene's. No
            // pill may touch the rectangle of any card but its own.
            const QRectF otherRect = other->mapRectToScene(other->boundingRect());
            QVERIFY2(!badge->parentItem()
                          ->mapRectToScene(badge->parentItem()->boundingRect())
                          .intersects(otherRect),
                     qPrintable(where));
        }
    }
    // The long ones are cut, the short one is whole.
    QVERIFY(findItem(cards.at(1), u"favoriteBadge"_s)->property("truncated").toBool());
    // The newest entry comes first, so card 0 is the web address and cards 1 and 2 are the two
    // long file URLs.
    QVERIFY(findItem(cards.at(2), u"favoriteBadge"_s)->property("truncated").toBool());
    QCOMPARE(text(findItem(cards.at(0), u"favoriteBadge"_s)), u"LINK"_s);
    QVERIFY(!findItem(cards.at(0), u"favoriteBadge"_s)->property("truncated").toBool());
}

void TstLibraryViews::removingAFavoriteKeepsTheScrollPosition()
{
    // Enough favourites for a grid several windows long.
    QStringList stored;
    // Each entry has a URL of its own. Removal goes by key, so one click on a heart takes away
    // exactly one of the sixty.
    for (int i = 0; i < 60; ++i)
        stored.append(contentBookmark(u"Situs %1"_s.arg(i), u"https://example.org/%1"_s.arg(i)));
    seed(u"activity_bookmarks_v2"_s, stored);
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QQuickItem *grid = nullptr;
    QTRY_VERIFY((grid = item(u"favoritesGrid"_s)));
    QTRY_COMPARE(grid->property("count").toInt(), 60);

    // The mouse wheel takes the grid well down.
    const QPoint middle = centreOf(grid);
    // Each event turns the wheel two notches down, a notch being 120 units. The loop stops once
    // the grid has moved 900 pixels, or after 60 turns, so that a grid that does not scroll fails
    // the check below instead of looping without end.
    for (int turn = 0; turn < 60 && grid->property("contentY").toReal() < 900; ++turn) {
        QWheelEvent wheel(middle, _window->mapToGlobal(middle), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A mouse's turns come with their times; a view takes turns at one and the same time as one.
        wheel.setTimestamp(ulong(1000 + 300 * turn));
        QGuiApplication::sendEvent(_window, &wheel);
        QTest::qWait(50);
    }
    // The grid may glide on after the last turn. The position is noted only when it has come to
    // rest, or the later comparison would measure the gliding.
    QTRY_VERIFY(!grid->property("moving").toBool());
    const qreal scrolled = grid->property("contentY").toReal();
    QVERIFY2(scrolled >= 900, qPrintable(QString::number(scrolled)));

    // The heart of a card in full sight removes it; the grid stays where it was.
    QQuickItem *card = findFirst(grid, [grid](QQuickItem *found) {
        if (found->objectName() != u"favoriteCard"_s)
            return false;
        // Looks for a card that lies wholly within the visible part of the grid. Cards kept just
        // outside it also exist as items, and a click on one of those would not reach its heart.
        const QRectF place = found->mapRectToItem(grid, found->boundingRect());
        return place.top() >= 0 && place.bottom() <= grid->height();
    });
    QVERIFY(card);
    const QString title = text(findItem(card, u"favoriteTitle"_s));
    click(findItem(card, u"favoriteRemoveButton"_s));
    QTRY_COMPARE(grid->property("count").toInt(), 59);
    // Gives the grid time to jump, if it is going to, before the position is compared. The
    // comparison allows no drift: the position must be the one noted before the removal.
    QTest::qWait(100);
    QCOMPARE(grid->property("contentY").toReal(), scrolled);
    const QStringList shown = texts(findAll(grid, u"favoriteCard"_s), u"favoriteTitle"_s);
    QVERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains(title));
    QCOMPARE(storedPreferences().getStringList(u"activity_bookmarks_v2"_s).value_or(QStringList()).size(),
             59);
}

void TstLibraryViews::collectionsEmptyStates()
{
    // Neither id is in the catalogue. The card counts what is stored, two, while the opened
    // collection shows what the catalogue knows, nothing; the test looks at both.
    seed(u"user_collections"_s, {collection(u"1"_s, u"Hilang"_s, {u"MX0001"_s, u"MX0002"_s})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = item(u"collectionCard"_s)));
    // Ids the catalogue lacks still count on the card.
    QCOMPARE(text(findItem(card, u"collectionCount"_s)), u"2 Aktivitas"_s);
    click(findItem(card, u"collectionCardBody"_s));
    QTRY_VERIFY(item(u"collectionEmpty"_s));
    QCOMPARE(text(findItem(item(u"collectionEmpty"_s), u"emptyStateTitle"_s)), u"Koleksi Kosong"_s);
    QCOMPARE(
        text(findItem(item(u"collectionEmpty"_s), u"emptyStateHint"_s)),
        u"Tambahkan aktivitas ke koleksi \"Hilang\" melalui tombol \"Koleksi\" pada detail aktivitas di Beranda."_s);
    // The add button makes a new collection, so it belongs to the list and is absent while a
    // collection is open.
    QVERIFY(!item(u"floatingAddButton"_s));

    // The back arrow returns to the list; deleting the last collection shows the list's empty state.
    QTest::qWait(500); // two quick clicks would make a double click, which buttons do not take as a click
    click(item(u"appBarBack"_s));
    QTRY_VERIFY(!dashboard()->property("hasSelectedCollection").toBool());
    QTRY_VERIFY(item(u"collectionsList"_s));
    QTRY_VERIFY(item(u"collectionCard"_s));
    click(item(u"collectionMenuButton"_s));
    UI_STEP(clickWhenShown(u"collectionMenuDelete"_s));
    // The question names the collection and says that the activities themselves are kept, so the
    // text is compared in full, with the name filled in.
    QTRY_COMPARE(
        text(item(u"confirmMessage"_s)),
        u"Apakah Anda yakin ingin menghapus koleksi \"Hilang\"? Aktivitas di dalamnya tidak akan terhapus."_s);
    UI_STEP(clickWhenShown(u"confirmDelete"_s));
    QTRY_VERIFY(item(u"collectionsEmpty"_s));
    QCOMPARE(text(findItem(item(u"collectionsEmpty"_s), u"emptyStateTitle"_s)), u"Belum ada Koleksi"_s);
}

void TstLibraryViews::collectionContentsInCatalogueOrder()
{
    // Stored as MB3021, MX0001, MA1012, MA1011. Without an "ordered" mark the view takes the
    // catalogue's order and leaves out MX0001, so the header counts 3 and the tiles read MA1011,
    // MA1012, MB3021.
    seed(u"user_collections"_s,
         {collection(u"1"_s, u"Campuran"_s, {u"MB3021"_s, u"MX0001"_s, u"MA1012"_s, u"MA1011"_s})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_VERIFY(item(u"collectionCard"_s));
    click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
    QTRY_COMPARE(text(item(u"gridHeader"_s)), u"3 Aktivitas dalam Koleksi"_s);
    QStringList badges;
    QTRY_VERIFY(item(u"activityTile_MB3021"_s));
    const QList<QQuickItem *> tiles = findAll(item(u"collectionGrid"_s), u"tileBody"_s);
    // The clickable body has the same object name in every tile. Its parent, the tile itself,
    // carries the activity's id in its name.
    for (QQuickItem *tile : tiles)
        badges.append(tile->parentItem()->objectName());
    QCOMPARE(badges,
             (QStringList{u"activityTile_MA1011"_s, u"activityTile_MA1012"_s, u"activityTile_MB3021"_s}));
}

static QStringList tileBadges(QObject *dashboard)
{
    // Reads the order from the model behind the grid. Unlike the tiles, the rows do not depend on
    // which part of the grid is in sight or already built.
    return modelColumn(dashboard->property("collectionTiles").value<QObject *>(), "badge");
}

void TstLibraryViews::playlistOrderIsKeptAcrossARestart()
{
    // Made before playlists: no "ordered" member, so it shows in catalogue order.
    seed(u"user_collections"_s,
         {collection(u"1"_s, u"Pelajaran"_s, {u"MB3021"_s, u"MX0001"_s, u"MA1012"_s, u"MA1011"_s})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_VERIFY(item(u"collectionCard"_s));
    click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
    QTRY_COMPARE(tileBadges(dashboard()), (QStringList{u"MA1011"_s, u"MA1012"_s, u"MB3021"_s}));
    QQuickItem *up = nullptr;
    QTRY_VERIFY((up = item(u"moveUp_MA1011"_s)));
    // The first tile cannot go up and the last cannot go down. MB3021 counts as the last although
    // MX0001 is stored too, since the unknown id has no tile.
    QVERIFY(!up->isEnabled());
    QVERIFY(!item(u"moveDown_MB3021"_s)->isEnabled());
    QVERIFY(item(u"moveDown_MA1011"_s)->activeFocusOnTab());

    // Each press moves a tile by one place. From MA1011, MA1012, MB3021 the first press gives
    // MA1012, MA1011, MB3021, and the Space key then carries MA1011 to the end.
    click(item(u"moveDown_MA1011"_s));
    QTRY_COMPARE(tileBadges(dashboard()), (QStringList{u"MA1012"_s, u"MA1011"_s, u"MB3021"_s}));
    // The keyboard stays on the moved tile's button: Space carries it one more place.
    QTRY_VERIFY(item(u"moveDown_MA1011"_s) && item(u"moveDown_MA1011"_s)->hasActiveFocus());
    QTest::keyClick(_window, Qt::Key_Space);
    QTRY_COMPARE(tileBadges(dashboard()), (QStringList{u"MA1012"_s, u"MB3021"_s, u"MA1011"_s}));
    QTest::qWait(300);
    // Starting from MA1012, MB3021, MA1011, one step up puts MB3021 first. The final order differs
    // from the catalogue's, so the checks after the restart cannot pass by falling back to it.
    click(item(u"moveUp_MB3021"_s));
    QTRY_COMPARE(tileBadges(dashboard()), (QStringList{u"MB3021"_s, u"MA1012"_s, u"MA1011"_s}));
    // The grid shows the same order.
    QStringList shown;
    QTRY_VERIFY(item(u"activityTile_MB3021"_s));
    for (QQuickItem *tile : findAll(item(u"collectionGrid"_s), u"tileBody"_s))
        shown.append(tile->parentItem()->objectName());
    QCOMPARE(shown,
             (QStringList{u"activityTile_MB3021"_s, u"activityTile_MA1012"_s, u"activityTile_MA1011"_s}));

    const QList<UserCollection> stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.size(), 1);
    // The collection was seeded without this mark. Moving a tile turns it into a playlist, and
    // without the stored mark the next start would show catalogue order again.
    QVERIFY(stored.first().ordered);
    // The id the catalogue lacks stays, after the known ones.
    QCOMPARE(stored.first().materiIds, (QStringList{u"MB3021"_s, u"MA1012"_s, u"MA1011"_s, u"MX0001"_s}));

    // A new run shows the playlist in the order set.
    _engine.reset();
    // The same steps as in cleanup(), except that the data folder stays: the second start() has to
    // find what the first run wrote.
    _window = nullptr;
    Preferences::setShared(nullptr);
    UI_STEP(start());
    QMetaObject::invokeMethod(dashboard(), "selectCollection", Q_ARG(QString, u"1"_s));
    QTRY_COMPARE(tileBadges(dashboard()), (QStringList{u"MB3021"_s, u"MA1012"_s, u"MA1011"_s}));
}

void TstLibraryViews::exportThenImportRoundTrips()
{
    // The first collection is a playlist with ":" and "/" in its name, both unwelcome in file
    // names. The second already holds the name with "(2)", so the import further down has to move
    // on to "(3)".
    seed(u"user_collections"_s,
         {UserCollection{u"1"_s, u"Pecahan: kelas 3/4"_s, {u"MB3021"_s, u"MA1011"_s}, true}.toJsonText(),
          collection(u"2"_s, u"Pecahan: kelas 3/4 (2)"_s, {})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_VERIFY(item(u"appBarImport"_s));
    QCOMPARE(text(item(u"appBarImport"_s)), u"Impor"_s);
    click(item(u"collectionMenuButton"_s));
    QTRY_COMPARE(text(item(u"collectionMenuExport"_s)), u"Ekspor"_s);
    QTest::keyClick(_window, Qt::Key_Escape);

    QString suggested;
    // The dashboard's methods are called by name because the test knows it only as a QObject. The
    // result comes back through the variable given to Q_RETURN_ARG.
    QMetaObject::invokeMethod(dashboard(), "exportFileName", Q_RETURN_ARG(QString, suggested),
                              Q_ARG(QString, u"1"_s));
    // The colon and the slash each become an underscore: "Pecahan: kelas 3/4" gives "Pecahan_
    // kelas 3_4". The name inside the file, checked below, keeps both characters.
    QCOMPARE(suggested, u"Pecahan_ kelas 3_4.numbara.json"_s);
    QTemporaryDir folder;
    const QString path = folder.filePath(suggested);
    bool ok = false;
    QMetaObject::invokeMethod(dashboard(), "exportCollection", Q_RETURN_ARG(bool, ok), Q_ARG(QString, u"1"_s),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(ok);
    QTRY_VERIFY(text(item(u"snackBarText"_s)).startsWith(u"Koleksi diekspor ke "_s));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(written.readAll()).object();
    QCOMPARE(object.value(u"format"_s).toString(), u"numbara-collection"_s);
    QCOMPARE(object.value(u"version"_s).toInt(), 1);
    QCOMPARE(object.value(u"name"_s).toString(), u"Pecahan: kelas 3/4"_s);
    // The order of the ids is part of what is exported. MB3021 before MA1011 is not catalogue
    // order, so a sorted export would fail here.
    QCOMPARE(object.value(u"materiIds"_s).toArray(), (QJsonArray{u"MB3021"_s, u"MA1011"_s}));

    // Reads back the file just exported while the original collection still exists. That is what
    // forces the new name; the original is not replaced, and three collections remain.
    QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(ok);
    QTRY_COMPARE(text(item(u"snackBarText"_s)),
                 u"Koleksi \"Pecahan: kelas 3/4 (3)\" diimpor dengan 2 aktivitas."_s);
    const QList<UserCollection> stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.last().name, u"Pecahan: kelas 3/4 (3)"_s);
    QCOMPARE(stored.last().materiIds, (QStringList{u"MB3021"_s, u"MA1011"_s}));
    // An imported collection keeps the order of its file, so it is stored as a playlist.
    QVERIFY(stored.last().ordered);
    QTRY_COMPARE(findAll(item(u"collectionsList"_s), u"collectionCard"_s).size(), 3);

    // The buttons open the file dialog: saving under the suggested name, or choosing a file to read.
    click(item(u"appBarImport"_s));
    QObject *dialog = nullptr;
    QTRY_VERIFY((dialog = popup(u"collectionFileDialog"_s)));
    // Calling the dashboard directly, as above, bypasses the file dialog. This part checks only
    // that each button opens the dialog in the right mode; it is closed again without a choice.
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("fileMode").toInt(), 0); // FileDialog.OpenFile
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QMetaObject::invokeMethod(dashboard(), "selectCollection", Q_ARG(QString, u"1"_s));
    QTRY_VERIFY(item(u"appBarExport"_s));
    QTest::qWait(400);
    click(item(u"appBarExport"_s));
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("fileMode").toInt(), 2); // FileDialog.SaveFile
    // The suggested name holds spaces, and a URL may give them back as "%20" or as plain spaces.
    // Either spelling is accepted.
    QVERIFY(
        dialog->property("selectedFile")
            .toUrl()
            .toString()
            .endsWith(u"/Pecahan_%20kelas%203_4.numbara.json"_s) ||
        dialog->property("selectedFile").toUrl().toString().endsWith(u"/Pecahan_ kelas 3_4.numbara.json"_s));
    QMetaObject::invokeMethod(dialog, "close");
}

void TstLibraryViews::importRefusals_data()
{
    // Each row holds the bytes of a file and the full message expected for it. An empty byte array
    // means that no file is made at all, which gives the same message as a damaged one.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // The format is right and only the ids are unknown. Nothing would be left to import, so the
    // file is refused, and the message counts the two ids.
    QTest::newRow("only unknown ids")
        << QByteArray(
               R"({"format":"numbara-collection","version":1,"name":"Asing","materiIds":["MX0001","MX0002"]})")
        << u"Tidak ada aktivitas dalam file ini yang dikenal oleh katalog (2 tidak dikenal). Tidak ada yang diimpor."_s;
    QTest::newRow("truncated")
        << QByteArray(R"({"format":"numbara-collection","version":1,"name":"Pot)")
        << u"File ini tidak dapat dibaca sebagai koleksi Numbara (rusak atau terpotong)."_s;
    QTest::newRow("another shape") << QByteArray(R"({"id":"1","title":"Situs","type":"url","path":"x"})")
                                   << u"File ini bukan koleksi Numbara."_s;
    QTest::newRow("a list") << QByteArray(R"(["MA1011"])") << u"File ini bukan koleksi Numbara."_s;
    QTest::newRow("ids not texts")
        << QByteArray(R"({"format":"numbara-collection","version":1,"name":"A","materiIds":[1]})")
        << u"File ini bukan koleksi Numbara."_s;
    // The content would be acceptable in version 1. The version number alone leads to the refusal,
    // with a message of its own so that the user knows the file is not damaged.
    QTest::newRow("newer version")
        << QByteArray(R"({"format":"numbara-collection","version":2,"name":"A","materiIds":["MA1011"]})")
        << u"File ini dibuat oleh versi Numbara yang lebih baru."_s;
    QTest::newRow("missing file")
        << QByteArray() << u"File ini tidak dapat dibaca sebagai koleksi Numbara (rusak atau terpotong)."_s;
}

void TstLibraryViews::importRefusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // One collection exists already, so that a refused import has something it could harm. At the
    // end the file must hold the same bytes and the model the same single row.
    seed(u"user_collections"_s, {collection(u"1"_s, u"Asing"_s, {u"MA1011"_s})});
    UI_STEP(start());
    // Read after start(), so that anything the start itself writes is already included and only
    // the import can make a difference.
    QFile before(_data->filePath(u"preferences.json"_s));
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"kiriman.numbara.json"_s);
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Starts as true on purpose. If the method could not be called at all, the value would stay
    // true and the check for a refusal would fail.
    bool ok = true;
    QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(!ok);
    QTRY_COMPARE(text(item(u"snackBarText"_s)), message);
    QFile after(_data->filePath(u"preferences.json"_s));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), stored);
    QCOMPARE(modelColumn(dashboard()->property("collections").value<QObject *>(), "id").size(), 1);
}

void TstLibraryViews::importRefusesWhatIsNoCollectionFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1: the file's path
    // The first three rows are things that are no regular file, and their message names the path.
    // The last two are regular files over a limit of size or of number, and their messages name
    // the limit.
    QTest::newRow("a link to an endless device")
        << u"zero"_s << u"\"%1\" bukan file biasa dan tidak dapat diimpor."_s;
    QTest::newRow("a named pipe") << u"fifo"_s << u"\"%1\" bukan file biasa dan tidak dapat diimpor."_s;
    QTest::newRow("a folder") << u"folder"_s << u"\"%1\" bukan file biasa dan tidak dapat diimpor."_s;
    QTest::newRow("over 4 MiB") << u"large"_s
                                << u"File ini terlalu besar untuk sebuah koleksi (lebih dari 4 MiB)."_s;
    QTest::newRow("more than 10,000 ids")
        << u"many"_s
        << u"File ini berisi lebih dari 10.000 aktivitas; koleksi sebesar itu tidak dapat diimpor."_s;
}

// None of these is read whole or waited for: each is refused at once with its reason, and nothing is
// stored.
void TstLibraryViews::importRefusesWhatIsNoCollectionFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Nothing is seeded, so the key for collections does not exist. The check after the refusal
    // asks for exactly that: a missing key, not merely an empty list.
    UI_STEP(start());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"kiriman.numbara.json"_s);
    // Makes a list of the wanted length in which only the first id is known to the catalogue. For
    // 3 it gives MA1011, MX1, MX2.
    const auto ids = [](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(i == 0 ? u"MA1011"_s : u"MX%1"_s.arg(i));
        return list;
    };
    if (kind == u"zero"_s) {
        // A link to a device that supplies bytes without end: reading the file to its end would
        // not finish.
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"fifo"_s) {
#ifdef Q_OS_UNIX
        // Opening a named pipe for reading waits until someone writes to it, and here nobody does.
        // An import that opened it in the ordinary way would block the test.
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {path}), 0);
#else
        QSKIP("named pipes of this kind are Unix's");
#endif
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // The file object ends with this block, which closes it and writes out what is still
        // buffered before the import reads it.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // "many" gets 10,001 ids, one above the limit. "large" gets a single id and is brought
        // over its limit by the next line.
        const QByteArray text = CollectionFile::write(u"Besar"_s, ids(kind == u"many"_s ? 10001 : 1));
        // Spaces after a JSON document are allowed, so the file is still a correct collection. Its
        // size alone, 4 MiB plus the text, is the ground for the refusal.
        out.write(kind == u"large"_s ? text + QByteArray(4 * 1024 * 1024, ' ') : text);
    }
    bool ok = true;
    QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(!ok);
    // The size and count messages contain no "%1"; arg() then returns them unchanged, apart from a
    // warning in the log.
    QTRY_COMPARE(text(item(u"snackBarText"_s)), message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(!storedPreferences().getStringList(u"user_collections"_s));

    // Exactly as many ids as allowed are taken (the unknown ones left out).
    if (kind == u"many"_s) {
        // The same path is written again with 10,000 ids, which is within the limit. It has to be
        // closed before the import, or the end of the text could still be in the buffer.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(CollectionFile::write(u"Besar"_s, ids(10000)));
        out.close();
        QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                                  Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        QVERIFY(ok);
        QCOMPARE(storedRecords<UserCollection>(u"user_collections"_s).first().materiIds,
                 QStringList{u"MA1011"_s});
    }
}

// A name from another machine is shown on a card and written into every later save: no line breaks,
// no direction overrides, no megabyte of text.
void TstLibraryViews::importedNamesLoseControlCharacters()
{
    UI_STEP(start());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"kiriman.numbara.json"_s);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The name holds a line break, a right-to-left override, a tab and 100,000 further letters.
    // The collection is otherwise sound, so the import succeeds and only the name is changed.
    out.write(CollectionFile::write(u"Pecahan\nKelas 3\u202E\t"_s + QString(100000, u'x'), {u"MA1011"_s}));
    out.close();
    bool ok = false;
    QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(ok);
    const QString name = storedRecords<UserCollection>(u"user_collections"_s).first().name;
    // The three control characters are dropped and the rest is cut to 200 characters.
    // "PecahanKelas 3" has 14 of them, which leaves room for 186 times "x".
    QCOMPARE(name, (u"PecahanKelas 3"_s + QString(200 - 14, u'x')));
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = item(u"collectionCard"_s)));
}

// The export writes through the checked writer: on a full disk the earlier export stays byte for byte,
// and the snack bar tells the failure, not a success. A temporary that a killed export left is removed
// by the next export to that folder.
void TstLibraryViews::exportOnAFullDiskKeepsTheEarlierFile()
{
    QTemporaryDir root;
    // A file system of 64 KiB that the test can fill without touching the machine's own disk.
    // Where it cannot be mounted the test is skipped with the reason. It is declared after the
    // folder it sits in, so it is destroyed first.
    TmpfsMount disk(root.filePath(u"disk"_s), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    seed(u"user_collections"_s, {collection(u"1"_s, u"Pecahan"_s, {u"MA1011"_s, u"MA1012"_s})});
    UI_STEP(start());
    const QString path = root.filePath(u"disk/Pecahan.numbara.json"_s);
    // The target's name with a dot and six characters more, the form of a temporary file left
    // behind by an export that was cut off.
    const QString stale = path + u".Ab12Cd"_s;
    {
        QFile leftOver(stale);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.write("{");
    }
    // Starts from false, so a call that could not be made counts as a failed export. The first and
    // the second export go through the same steps and differ only in the state of the disk.
    const auto exportTo = [this](const QString &file) {
        bool ok = false;
        QMetaObject::invokeMethod(dashboard(), "exportCollection", Q_RETURN_ARG(bool, ok),
                                  Q_ARG(QString, u"1"_s), Q_ARG(QUrl, QUrl::fromLocalFile(file)));
        return ok;
    };
    QVERIFY(exportTo(path));
    // The export that succeeds also clears the leftover. This is checked before the disk is
    // filled, since the later listing must hold nothing but the export and the filler.
    QVERIFY(!QFile::exists(stale));
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray earlier = first.readAll();
    first.close();
    QVERIFY(!earlier.isEmpty());

    // Fill the disk, leaving less room than the export needs.
    {
        QFile filler(root.filePath(u"disk/filler"_s));
        // Unbuffered, so that each write reaches the file system at once and its result tells
        // whether there was room. The loop ends at the first block that is not written whole.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    QVERIFY(!exportTo(path));
    QTRY_VERIFY(text(item(u"snackBarText"_s)).startsWith(u"Koleksi tidak dapat diekspor: "_s));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // An export that wrote straight into the target would have emptied the file before running out
    // of room. The bytes of the first export must still be there.
    QCOMPARE(after.readAll(), earlier);
    const QStringList left = QDir(root.filePath(u"disk"_s)).entryList(QDir::Files, QDir::Name);
    // The failed attempt must not leave a temporary file either, so the folder is compared as a
    // whole and not just searched for one name.
    QCOMPARE(QSet<QString>(left.cbegin(), left.cend()),
             (QSet<QString>{u"Pecahan.numbara.json"_s, u"filler"_s}));
}

void TstLibraryViews::importLeavesOutUnknownIds()
{
    UI_STEP(start());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"kiriman.numbara.json"_s);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The name has spaces around it, MB3051 occurs twice, MX0001 is unknown and there is a member
    // the format does not have. What is stored is "Geometri" with MB3051 and MA1031: the repeat is
    // dropped, the order kept and the extra member ignored.
    out.write(
        R"({"format":"numbara-collection","version":1,"name":" Geometri ","materiIds":["MB3051","MX0001","MA1031","MB3051"],"extra":true})");
    out.close();
    bool ok = false;
    QMetaObject::invokeMethod(dashboard(), "importCollection", Q_RETURN_ARG(bool, ok),
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    QVERIFY(ok);
    // Two activities were taken and one skipped. The repeated MB3051 is not counted among the
    // skipped ones, which are the unknown ids only.
    QTRY_COMPARE(
        text(item(u"snackBarText"_s)),
        u"Koleksi \"Geometri\" diimpor dengan 2 aktivitas; 1 aktivitas tidak dikenal dan dilewati."_s);
    const QList<UserCollection> stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().materiIds, (QStringList{u"MB3051"_s, u"MA1031"_s}));
}

void TstLibraryViews::blankCollectionNameKeepsTheDialogOpen()
{
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    click(item(u"floatingAddButton"_s));
    UI_STEP(typeInto(u"collectionNameField"_s, u"   "_s));
    click(item(u"collectionNameConfirm"_s));
    // Nothing is expected to happen, so there is no event to wait for. The pause gives the dialog
    // the time it would need to close before the test looks whether it is still there.
    QTest::qWait(400);
    QVERIFY(item(u"collectionNameField"_s));
    QVERIFY(!storedPreferences().getStringList(u"user_collections"_s));

    // The three spaces from before are still in the field, so the text now has blanks on both
    // sides. The stored name has none of them.
    UI_STEP(typeInto(u"collectionNameField"_s, u" Bangun Datar "_s));
    click(item(u"collectionNameConfirm"_s));
    QTRY_VERIFY(!item(u"collectionNameField"_s));
    QTRY_COMPARE(text(item(u"collectionName"_s)), u"Bangun Datar"_s);
    const QList<UserCollection> stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().name, u"Bangun Datar"_s);
}

void TstLibraryViews::renamingTheOpenCollectionChangesTheTitle()
{
    seed(u"user_collections"_s, {collection(u"1"_s, u"Bilangan"_s, {u"MA1011"_s})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_VERIFY(item(u"collectionCard"_s));
    click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"Bilangan"_s);
    QTest::qWait(500); // no double click
    click(item(u"appBarEdit"_s));
    QTRY_COMPARE(text(item(u"collectionNameField"_s)), u"Bilangan"_s);
    QTest::qWait(350);
    QTRY_VERIFY(item(u"collectionNameField"_s)->hasActiveFocus());
    // Selects the old name so that the typed one replaces it. Without this the new text would be
    // added to "Bilangan".
    QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
    typeText(_window, u"  Bilangan Cacah "_s);
    click(item(u"collectionNameConfirm"_s));
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"Bilangan Cacah"_s);
    QTRY_VERIFY(!item(u"collectionNameField"_s));
    QVERIFY(item(u"activityTile_MA1011"_s));
    // Looks for the name with its quotation marks in the stored JSON text. The two leading spaces
    // or the trailing one would stand between the quotes and make the search fail.
    QVERIFY(
        storedPreferences().getStringList(u"user_collections"_s)->first().contains(u"\"Bilangan Cacah\""_s));
}

void TstLibraryViews::deletingTheOpenCollectionReturnsToTheList()
{
    seed(u"user_collections"_s,
         {collection(u"1"_s, u"Bilangan"_s, {u"MA1011"_s}), collection(u"2"_s, u"Geometri"_s, {})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_COMPARE(findAll(_window->contentItem(), u"collectionCard"_s).size(), 2);
    // The first card found is "Bilangan", the collection with an activity in it. After the
    // deletion "Geometri" must be the one that is left.
    click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
    QTRY_VERIFY(dashboard()->property("hasSelectedCollection").toBool());
    QTest::qWait(500); // no double click
    click(item(u"appBarDelete"_s));
    // The buttons keep their own letter case; the red one has a white label.
    QQuickItem *confirm = nullptr;
    QTRY_VERIFY((confirm = item(u"confirmDelete"_s)));
    QCOMPARE(text(confirm), u"Hapus"_s);
    QCOMPARE(confirm->property("font").value<QFont>().capitalization(), QFont::MixedCase);
    QCOMPARE(item(u"confirmCancel"_s)->property("font").value<QFont>().capitalization(), QFont::MixedCase);
    // The label's colour belongs to the button's content item. QQmlProperty follows the dotted
    // path to it, which property() on the button would not do.
    QCOMPARE(QQmlProperty::read(confirm, u"contentItem.color"_s).value<QColor>(), QColor(Qt::white));
    UI_STEP(clickWhenShown(u"confirmDelete"_s));
    QTRY_VERIFY(!dashboard()->property("hasSelectedCollection").toBool());
    // The title goes back to that of the list. A title still showing the deleted name would mean
    // that the view kept its selection.
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Koleksi Saya"_s);
    QTRY_COMPARE(findAll(_window->contentItem(), u"collectionCard"_s).size(), 1);
    QCOMPARE(text(item(u"collectionName"_s)), u"Geometri"_s);
    QVERIFY(item(u"floatingAddButton"_s));
}

void TstLibraryViews::deleteQuestionAnswersToKeys_data()
{
    // The key travels as an int and is turned back into a Qt::Key in the test. Return and the
    // keypad's Enter are two different keys to Qt, so each has a row.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Enter confirms") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter confirms") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
}

void TstLibraryViews::deleteQuestionAnswersToKeys()
{
    QFETCH(int, key);
    QFETCH(bool, deleted);
    seed(u"user_collections"_s,
         {collection(u"1"_s, u"Bilangan"_s, {u"MA1011"_s}), collection(u"2"_s, u"Geometri"_s, {})});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QTRY_COMPARE(findAll(_window->contentItem(), u"collectionCard"_s).size(), 2);
    click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
    QTRY_VERIFY(dashboard()->property("hasSelectedCollection").toBool());
    QTest::qWait(500); // no double click
    click(item(u"appBarDelete"_s));
    QTRY_VERIFY(item(u"confirmDelete"_s));
    QTest::qWait(300); // the dialog fades in
    QTest::keyClick(_window, Qt::Key(key));
    QTRY_VERIFY(!item(u"confirmDelete"_s));
    // Cancelling leaves both collections in the file and the opened one still open; confirming
    // leaves one and returns to the list. Both outcomes follow from the single "deleted" column.
    QTRY_COMPARE(storedRecords<UserCollection>(u"user_collections"_s).size(), deleted ? 1 : 2);
    QCOMPARE(dashboard()->property("hasSelectedCollection").toBool(), !deleted);
}

void TstLibraryViews::creatingACollectionFromTheSheetLeavesTheActivityOut()
{
    UI_STEP(start());
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    // A right click on a tile opens its details, which hold the button for the collection sheet.
    click(tile, Qt::RightButton);
    UI_STEP(clickWhenShown(u"collectionButton"_s));
    QTRY_VERIFY(item(u"sheetNoCollections"_s));
    UI_STEP(clickWhenShown(u"sheetCreateCollection"_s));
    UI_STEP(typeInto(u"collectionNameField"_s, u"Kelas Pagi"_s));
    click(item(u"collectionNameConfirm"_s));
    QTRY_VERIFY(!item(u"collectionNameField"_s));

    // The sheet stays open and lists the new collection unticked; the store agrees.
    QQuickItem *check = nullptr;
    // The tick box carries the collection's name in its object name. Finding it shows that the
    // sheet took up the new collection without being opened again.
    QTRY_VERIFY((check = item(u"collectionCheck_Kelas Pagi"_s)));
    QVERIFY(!check->property("checked").toBool());
    QVERIFY(!item(u"sheetNoCollections"_s));
    QList<UserCollection> stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.size(), 1);
    // Creating a collection from an activity's sheet does not put that activity into it; the user
    // has to tick it. The next part does so and checks the store again.
    QVERIFY(stored.first().materiIds.isEmpty());

    // Ticking stores the membership.
    QTest::qWait(300);
    click(check);
    // The box is looked up again, because ticking may rebuild the sheet's list and leave the
    // earlier pointer behind.
    QTRY_VERIFY(item(u"collectionCheck_Kelas Pagi"_s)->property("checked").toBool());
    stored = storedRecords<UserCollection>(u"user_collections"_s);
    QCOMPARE(stored.first().materiIds, QStringList{u"MA1011"_s});
}

void TstLibraryViews::archiveViewListsArchivedActivities()
{
    // MX0001 is not in the catalogue, so it has no tile and the header counts two of the three
    // stored ids.
    seed(u"archived_materi_ids"_s, {u"MB3021"_s, u"MX0001"_s, u"MA1012"_s});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_archive"_s));
    QTRY_COMPARE(text(item(u"gridHeader"_s)), u"2 Aktivitas Diarsipkan"_s);
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1012"_s)));
    click(tile, Qt::RightButton);
    // The same button archives and restores; its label depends on the state of the activity. For
    // an archived one it reads "Pulihkan", and undoRestoresTheArchivedActivity() sees the other
    // label.
    QTRY_COMPARE(text(item(u"archiveButton"_s)), u"Pulihkan"_s);
    UI_STEP(clickWhenShown(u"archiveButton"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas dipulihkan ke Beranda."_s);
    QTRY_COMPARE(text(item(u"gridHeader"_s)), u"1 Aktivitas Diarsipkan"_s);

    QTest::qWait(500); // the snack bar and the sheet settle
    QQuickItem *last = nullptr;
    // The tile must belong to the window as well as exist, since the click is sent to the window
    // at the tile's position. While the view is being rebuilt an item may be found that is not in
    // a window yet.
    QTRY_VERIFY((last = item(u"activityTile_MB3021"_s)) && last->window());
    click(last, Qt::RightButton);
    UI_STEP(clickWhenShown(u"archiveButton"_s));
    // The view counts as empty although MX0001 was not restored: what matters is what it can show,
    // not what is stored.
    QTRY_VERIFY(item(u"archiveEmpty"_s));
}

void TstLibraryViews::archivedTilesHaveARestoreButton()
{
    seed(u"archived_materi_ids"_s, {u"MB3021"_s, u"MA1012"_s});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_archive"_s));
    QTRY_COMPARE(text(item(u"gridHeader"_s)), u"2 Aktivitas Diarsipkan"_s);
    QQuickItem *restore = nullptr;
    QTRY_VERIFY((restore = item(u"restoreButton_MA1012"_s)));
    QCOMPARE(text(restore), u"Pulihkan"_s);
    // Restoring must also be possible from the keyboard, so the button has to be a stop for the
    // Tab key.
    QVERIFY(restore->activeFocusOnTab());
    click(restore);
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas dipulihkan ke Beranda."_s);
    QTRY_COMPARE(text(item(u"gridHeader"_s)), u"1 Aktivitas Diarsipkan"_s);
    QCOMPARE(storedPreferences().getStringList(u"archived_materi_ids"_s).value_or(QStringList()),
             QStringList{u"MB3021"_s});
    // A restore offers no undo.
    QVERIFY(!item(u"snackBarAction"_s));
}

void TstLibraryViews::recentlyOpenedNewestFirstAndCleared()
{
    // This list is stored newest first, unlike the favourites, so the cards come in the order of
    // the file.
    seed(u"recently_opened"_s, {contentBookmark(u"Situs Pecahan"_s, u"https://example.org/pecahan"_s),
                                activityBookmark(u"MA1012"_s, u"Lebih Banyak"_s, u"A"_s),
                                activityBookmark(u"MB3021"_s, u"Mengenal Pecahan"_s, QString())});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_recent"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Terakhir dibuka"_s);
    QTRY_COMPARE(text(item(u"recentCountLine"_s)), u"3 Terakhir dibuka"_s);
    QTRY_COMPARE(texts(findAll(item(u"recentGrid"_s), u"recentCard"_s), u"favoriteTitle"_s),
                 (QStringList{u"Situs Pecahan"_s, u"Lebih Banyak"_s, u"Mengenal Pecahan"_s}));
    // Recent cards carry no heart: they are no favourites.
    QVERIFY(!item(u"favoriteRemoveButton"_s));

    // A tap opens the page as a favourite opens it.
    QSignalSpy opened(dashboard(), SIGNAL(activityPageRequested(QString, QString, QString, bool, bool)));
    // Card 1 is MA1012. It is opened from the middle of the list so that its later move to the
    // front can be seen.
    click(findItem(findAll(item(u"recentGrid"_s), u"recentCard"_s).at(1), u"favoriteCardBody"_s));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toString(), u"Lebih Banyak"_s);
    QVERIFY(opened.first().at(1).toString().endsWith(u"/MA1012/index.html"_s));
    QQuickItem *activityPage = nullptr;
    QTRY_VERIFY((activityPage = item(u"aktivitasPage"_s)));
    UI_STEP(clickWhenShown(u"aktivitasBack"_s));
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    // The page recorded its visit: the activity is now first.
    QTRY_COMPARE(texts(findAll(item(u"recentGrid"_s), u"recentCard"_s), u"favoriteTitle"_s).value(0),
                 u"Lebih Banyak"_s);

    // Clearing asks first; cancelling keeps the list.
    UI_STEP(clickWhenShown(u"clearHistoryButton"_s));
    QTRY_COMPARE(text(item(u"confirmMessage"_s)),
                 u"Hapus daftar yang terakhir dibuka? Favorit dan koleksi tidak berubah."_s);
    UI_STEP(clickWhenShown(u"confirmCancel"_s));
    QTRY_VERIFY(!item(u"confirmMessage"_s));
    // Still three entries after one of them was opened again: the visit moved the activity to the
    // front and did not add it a second time. Cancelling changed nothing either.
    QCOMPARE(storedPreferences().getStringList(u"recently_opened"_s).value_or(QStringList()).size(), 3);
    UI_STEP(clickWhenShown(u"clearHistoryButton"_s));
    QTRY_COMPARE(text(item(u"confirmDelete"_s)), u"Hapus riwayat"_s);
    UI_STEP(clickWhenShown(u"confirmDelete"_s));
    QTRY_VERIFY(item(u"recentEmpty"_s));
    // Compares the optional itself with an empty list. The key must still exist and hold no
    // entries; a missing key would not be equal to it.
    QCOMPARE(storedPreferences().getStringList(u"recently_opened"_s), QStringList());
}

void TstLibraryViews::undoRestoresTheArchivedActivity()
{
    UI_STEP(start());
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1012"_s)));
    click(tile, Qt::RightButton);
    QTRY_COMPARE(text(item(u"archiveButton"_s)), u"Arsipkan"_s);
    UI_STEP(clickWhenShown(u"archiveButton"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas diarsipkan (disembunyikan)."_s);
    QTRY_VERIFY(!item(u"activityTile_MA1012"_s));
    // The archiving is already on disk while the undo button is on offer. Undo is therefore a
    // second change that takes the id out again, not a delayed write that gets cancelled.
    QCOMPARE(storedPreferences().getStringList(u"archived_materi_ids"_s).value_or(QStringList()),
             QStringList{u"MA1012"_s});
    QCOMPARE(text(item(u"snackBarAction"_s)), u"Urungkan"_s);
    UI_STEP(clickWhenShown(u"snackBarAction"_s));
    QTRY_VERIFY(item(u"activityTile_MA1012"_s));
    // After the undo the key may be missing or hold an empty list; value_or() lets both pass,
    // since they mean the same to the archive.
    QCOMPARE(storedPreferences().getStringList(u"archived_materi_ids"_s).value_or(QStringList()),
             QStringList());
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas dipulihkan ke Beranda."_s);
}

void TstLibraryViews::addDialogEmptyFields_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // A field left empty and a field with only spaces must be refused alike. One row runs in
    // English to show that the message follows the chosen language.
    QTest::newRow("no title") << u"id"_s << QString() << u"https://example.org"_s
                              << u"Harap lengkapi semua kolom."_s;
    QTest::newRow("title of only spaces")
        << u"id"_s << u"   "_s << u"https://example.org"_s << u"Harap lengkapi semua kolom."_s;
    QTest::newRow("address of only spaces")
        << u"en"_s << u"Belajar"_s << u"  "_s << u"Please fill in all fields."_s;
}

void TstLibraryViews::addDialogEmptyFields()
{
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QString, address);
    QFETCH(QString, message);
    // The language is a setting like any other and has to be in the file before start() reads it.
    Preferences(_data->filePath(u"preferences.json"_s)).setString(u"ui_lang"_s, lang);
    UI_STEP(start());
    UI_STEP(openAddDialog());
    if (!title.isEmpty())
        typeInto(u"contentTitleField"_s, title);
    if (!address.isEmpty())
        typeInto(u"contentAddressField"_s, address);
    click(item(u"externalSave"_s));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), message);
    QVERIFY(item(u"contentTitleField"_s));
    // The refusal leaves the typed text as it was, spaces included. Trimming belongs to saving and
    // must not show in a dialog that stays open.
    QCOMPARE(text(item(u"contentTitleField"_s)), title);
    QVERIFY(storedRecords<ExternalContent>(u"external_contents"_s).isEmpty());
}

void TstLibraryViews::addDialogSavesTrimmedValues()
{
    UI_STEP(start());
    UI_STEP(openAddDialog());
    // The address type is the one chosen at the start and the title has the focus, so a user can
    // type at once. The next line depends on it, as it types without clicking.
    QVERIFY(item(u"contentTitleField"_s)->hasActiveFocus());
    QVERIFY(item(u"typeUrlRadio"_s)->property("checked").toBool());
    typeText(_window, u" Kalkulator "_s);
    UI_STEP(typeInto(u"contentAddressField"_s, u" example.org/kalkulator "_s));
    click(item(u"externalSave"_s));
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    const QList<ExternalContent> stored = storedRecords<ExternalContent>(u"external_contents"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().title, u"Kalkulator"_s);
    QCOMPARE(stored.first().type, u"url"_s);
    // The spaces around the address are gone, but no scheme has been put in front: the address is
    // stored as the user wrote it, and a scheme is added only when the page is opened.
    QCOMPARE(stored.first().path, u"example.org/kalkulator"_s);
    QTRY_COMPARE(text(item(u"externalCountLine"_s)), u"1 Konten Eksternal"_s);
    QCOMPARE(text(item(u"externalBadge"_s)), u"LINK"_s);
    QCOMPARE(text(item(u"externalType"_s)), u"Tautan Web / URL"_s);
}

void TstLibraryViews::addDialogStoresTheAddressAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withEnter");  // Enter in the address field, else the save button
    QTest::addColumn<QString>("refusal"); // the snack bar; empty: stored as typed
    // The accepted rows are addresses a strict check might turn away: no scheme, a host without a
    // dot, a port, a single word, ftp, a space in the path. Only the javascript scheme is refused,
    // whatever its letter case and whether Enter or the button saves.
    QTest::newRow("no scheme") << u"www.example.org/pecahan"_s << true << QString();
    QTest::newRow("intranet host") << u"http://sekolah/materi"_s << false << QString();
    QTest::newRow("intranet address and port") << u"http://192.168.1.10:8080/"_s << true << QString();
    QTest::newRow("localhost") << u"http://localhost/kuis"_s << false << QString();
    QTest::newRow("one word") << u"pecahan"_s << false << QString();
    QTest::newRow("another scheme") << u"ftp://guru.example.org/soal.pdf"_s << false << QString();
    QTest::newRow("spaces in the path") << u"https://example.org/bahan ajar"_s << true << QString();
    QTest::newRow("javascript")
        << u"javascript:alert(1)"_s << false
        << u"\"javascript:alert(1)\" bukan alamat web. Masukkan alamat seperti https://contoh.sch.id/materi."_s;
    QTest::newRow("javascript in capitals, by Enter")
        << u"JavaScript:alert(1)"_s << true
        << u"\"JavaScript:alert(1)\" bukan alamat web. Masukkan alamat seperti https://contoh.sch.id/materi."_s;
}

void TstLibraryViews::addDialogStoresTheAddressAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, withEnter);
    QFETCH(QString, refusal);
    UI_STEP(start());
    UI_STEP(openAddDialog());
    typeText(_window, u"Materi"_s);
    UI_STEP(typeInto(u"contentAddressField"_s, typed));
    // The focus is in the address field after typeInto(), so Enter goes there. It has to save just
    // as the button does.
    if (withEnter)
        QTest::keyClick(_window, Qt::Key_Return);
    else
        click(item(u"externalSave"_s));
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(text(item(u"snackBarText"_s)), refusal);
        // The dialog stays open with what was typed; nothing is stored.
        QCOMPARE(text(item(u"contentAddressField"_s)), typed);
        QCOMPARE(text(item(u"contentTitleField"_s)), u"Materi"_s);
        QVERIFY(storedRecords<ExternalContent>(u"external_contents"_s).isEmpty());
        return;
    }
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    const QList<ExternalContent> stored = storedRecords<ExternalContent>(u"external_contents"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().type, u"url"_s);
    // Compared with the typed text character by character: a space in the path is not turned into
    // "%20", and no slash or scheme is added.
    QCOMPARE(stored.first().path, typed);
    QTRY_COMPARE(text(item(u"externalTitle"_s)), u"Materi"_s);
}

// Opens the edit dialog of the first external content through its tile menu.
void TstLibraryViews::openEditDialog()
{
    // Needs at least one stored content, seeded before start(); with several, the menu button
    // found first is the one that is used.
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QTRY_VERIFY(item(u"externalMenuButton"_s));
    click(item(u"externalMenuButton"_s));
    UI_STEP(clickWhenShown(u"externalMenuEdit"_s));
}

QString TstLibraryViews::fileToPick(const QString &name)
{
    // A new folder each time, holding nothing but this file, so that the dialog's list has one
    // entry to find. An earlier folder is removed by the assignment.
    _pickFolder = std::make_unique<QTemporaryDir>();
    const QString file = _pickFolder->filePath(name);
    QFile empty(file);
    // Opening for writing creates the empty file. The function returns a value, so QVERIFY, which
    // returns nothing, cannot be used in it; qFatal ends the run instead.
    if (!_pickFolder->isValid() || !empty.open(QIODevice::WriteOnly))
        qFatal("cannot make the file to pick");
    return file;
}

// Picks file with the real file dialog: "Pilih", then the file in the dialog's list, then "Open".
void TstLibraryViews::pickWithTheFileDialog(const QString &file)
{
    // The dialog opens in the working folder, which holds only this file.
    QVERIFY(QDir::setCurrent(QFileInfo(file).absolutePath()));
    UI_STEP(clickWhenShown(u"chooseFileButton"_s));
    QObject *picker = nullptr;
    QTRY_VERIFY((picker = popup(u"filePicker"_s)));
    QTRY_VERIFY(picker->property("visible").toBool());
    QQuickItem *entry = nullptr;
    // The dialog's list has no object names of the tests' own, so the entry is found by the file
    // name it shows.
    QTRY_VERIFY((entry = findByText(_window->contentItem(), QFileInfo(file).fileName())));
    QTest::qWait(350);
    click(entry);
    QQuickItem *open = findByText(_window->contentItem(), u"Open"_s);
    // The click on the entry may already have closed the dialog. "Open" is pressed only when the
    // button exists and the dialog is still visible; either way the wait below needs it closed.
    if (open && picker->property("visible").toBool())
        click(open);
    QTRY_VERIFY(!picker->property("visible").toBool());
}

void TstLibraryViews::switchingFromFileToUrlEmptiesTheAddress()
{
    const QString file = fileToPick(u"Pecahan.kelas3.pdf"_s);
    UI_STEP(start());
    UI_STEP(openAddDialog());
    typeText(_window, u"Lembar"_s);
    click(item(u"typeFileRadio"_s));
    QTRY_VERIFY(item(u"chooseFileButton"_s));
    // With a file chosen as the type, the address is filled by the dialog and cannot be typed.
    // Switching back to a web address makes the field editable again, as the end of the test
    // checks.
    QVERIFY(item(u"contentAddressField"_s)->property("readOnly").toBool());
    UI_STEP(pickWithTheFileDialog(file));
    QTRY_COMPARE(text(item(u"contentAddressField"_s)), file);
    // The title was typed before the file was picked, so the file's name does not replace it.
    QCOMPARE(text(item(u"contentTitleField"_s)), u"Lembar"_s);

    click(item(u"typeUrlRadio"_s));
    QTRY_VERIFY(!item(u"chooseFileButton"_s));
    // A file path makes no sense as a web address, so it goes when the type changes. The title
    // does not depend on the type and stays.
    QCOMPARE(text(item(u"contentAddressField"_s)), QString());
    QCOMPARE(text(item(u"contentTitleField"_s)), u"Lembar"_s);
    QVERIFY(!item(u"contentAddressField"_s)->property("readOnly").toBool());
}

void TstLibraryViews::pickedFileFillsOnlyAnEmptyTitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message"); // after save, or empty when it was stored
    // The title taken from "Pecahan.kelas3.pdf" ends at the first dot, which gives "Pecahan" and
    // not "Pecahan.kelas3".
    QTest::newRow("empty title") << QString() << u"Pecahan"_s << QString();
    // Two spaces are not an empty title, so picking a file leaves them alone. Saving trims them,
    // finds nothing and refuses.
    QTest::newRow("title of only spaces") << u"  "_s << u"  "_s << u"Harap lengkapi semua kolom."_s;
}

void TstLibraryViews::pickedFileFillsOnlyAnEmptyTitle()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    const QString file = fileToPick(u"Pecahan.kelas3.pdf"_s);
    UI_STEP(start());
    UI_STEP(openAddDialog());
    // For the first row this types nothing, and the title is still empty when the file is picked.
    typeText(_window, typed);
    click(item(u"typeFileRadio"_s));
    QTRY_VERIFY(item(u"chooseFileButton"_s));
    UI_STEP(pickWithTheFileDialog(file));
    QTRY_COMPARE(text(item(u"contentTitleField"_s)), title);
    click(item(u"externalSave"_s));
    if (!message.isEmpty()) {
        QTRY_COMPARE(text(item(u"snackBarText"_s)), message);
        QVERIFY(item(u"contentTitleField"_s));
        return;
    }
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    const QList<ExternalContent> stored = storedRecords<ExternalContent>(u"external_contents"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().type, u"file"_s);
    QCOMPARE(stored.first().path, file);
    QTRY_COMPARE(text(item(u"externalBadge"_s)), u"PDF"_s);
    QCOMPARE(text(item(u"externalType"_s)), u"File Lokal"_s);
}

void TstLibraryViews::pickerListsExtensionsInAnyLetterCase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("badge");
    // Three spellings of an ending: all capitals for a picture and a document, mixed for a sound.
    // If the dialog's filter compared the case, the file would not be listed and the picking step
    // would fail.
    QTest::newRow("picture") << u"Foto.JPG"_s << u"JPG"_s;
    QTest::newRow("document") << u"Buku.PDF"_s << u"PDF"_s;
    QTest::newRow("mixed case") << u"Lagu.Mp3"_s << u"MP3"_s;
}

void TstLibraryViews::pickerListsExtensionsInAnyLetterCase()
{
    QFETCH(QString, file);
    QFETCH(QString, badge);
    const QString path = fileToPick(file);
    UI_STEP(start());
    UI_STEP(openAddDialog());
    click(item(u"typeFileRadio"_s));
    QTRY_VERIFY(item(u"chooseFileButton"_s));
    UI_STEP(pickWithTheFileDialog(path));
    QTRY_COMPARE(text(item(u"contentAddressField"_s)), path);
    // A title is made from the file name without its ending, with its letters unchanged:
    // "Foto.JPG" gives "Foto". The badge is the part that is turned into capitals, so "Mp3" shows
    // as "MP3".
    QCOMPARE(text(item(u"contentTitleField"_s)), QFileInfo(file).baseName());
    click(item(u"externalSave"_s));
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    QCOMPARE(storedRecords<ExternalContent>(u"external_contents"_s).first().path, path);
    QTRY_COMPARE(text(item(u"externalBadge"_s)), badge);
}

void TstLibraryViews::editDialogPicksAnotherFile()
{
    const QString file = fileToPick(u"Baru.pdf"_s);
    // The old path need not exist. The dialog shows it as stored and replaces it only when another
    // file is picked.
    seed(u"external_contents"_s, {content(u"5"_s, u"Lembar"_s, u"file"_s, u"/tmp/lama.pdf"_s)});
    UI_STEP(start());
    UI_STEP(openEditDialog());
    QTRY_COMPARE(text(item(u"contentAddressField"_s)), u"/tmp/lama.pdf"_s);
    UI_STEP(pickWithTheFileDialog(file));
    QTRY_COMPARE(text(item(u"contentAddressField"_s)), file);
    QCOMPARE(text(item(u"contentTitleField"_s)), u"Lembar"_s); // an edit keeps its title
    click(item(u"externalSave"_s));
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    QCOMPARE(storedRecords<ExternalContent>(u"external_contents"_s).first().path, file);
}

void TstLibraryViews::withoutAFileDialogAPathIsTyped()
{
    // A build whose file dialog cannot be loaded: "Pilih" says so and the path is typed instead.
    UI_STEP(start());
    UI_STEP(openAddDialog());
    typeText(_window, u"Lembar"_s);
    click(item(u"typeFileRadio"_s));
    QTRY_VERIFY(item(u"chooseFileButton"_s));
    // setProperty() returns true only for a property the dialog really declares, so a renamed
    // property fails here and not later on. It has to be set before "Pilih" is pressed, which is
    // when the hint appears.
    QVERIFY(popup(u"externalContentDialog"_s)
                ->setProperty("pickerSource", QUrl::fromLocalFile(QStringLiteral(NUMBARA_FIXTURES_DIR
                                                                                 "/app/BrokenPicker.qml"))));
    QVERIFY(!item(u"filePickerUnavailable"_s));
    UI_STEP(clickWhenShown(u"chooseFileButton"_s));
    QTRY_COMPARE(text(item(u"filePickerUnavailable"_s)),
                 u"Pemilih file tidak tersedia. Ketik jalur lengkap file di kolom ini."_s);
    QQuickItem *address = item(u"contentAddressField"_s);
    // The field was closed to typing as long as a picker was expected. Now it is open and has the
    // focus, so the path can be typed without a click.
    QVERIFY(!address->property("readOnly").toBool());
    QTRY_VERIFY(address->hasActiveFocus());
    typeText(_window, u"/data/Pecahan.pdf"_s);
    click(item(u"externalSave"_s));
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    const QList<ExternalContent> stored = storedRecords<ExternalContent>(u"external_contents"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().type, u"file"_s);
    QCOMPARE(stored.first().path, u"/data/Pecahan.pdf"_s);
}

void TstLibraryViews::editDialogEmptyFields()
{
    seed(u"external_contents"_s, {content(u"5"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s)});
    UI_STEP(start());
    UI_STEP(openEditDialog());
    QTRY_COMPARE(text(item(u"contentTitleField"_s)), u"Situs"_s);
    QCOMPARE(text(item(u"contentAddressField"_s)), u"https://example.org"_s);
    // The type is fixed once a content exists: the edit dialog offers no choice between address
    // and file, and the type stored at the end is still "url".
    QVERIFY(!item(u"typeUrlRadio"_s));
    QTest::qWait(350);
    QTRY_VERIFY(item(u"contentTitleField"_s)->hasActiveFocus());
    QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
    typeText(_window, u"  "_s);
    click(item(u"externalSave"_s));
    // Editing has a message of its own for empty fields, different from the one in the add dialog.
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Nama dan Alamat tidak boleh kosong."_s);
    QVERIFY(item(u"contentTitleField"_s));
    QCOMPARE(storedRecords<ExternalContent>(u"external_contents"_s).first().title, u"Situs"_s);

    // The two spaces are still in the field and this text joins them. The tile shows "Situs Baru"
    // without them, so an edit is trimmed too.
    UI_STEP(typeInto(u"contentTitleField"_s, u"Situs Baru"_s));
    click(item(u"externalSave"_s));
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    QTRY_COMPARE(text(item(u"externalTitle"_s)), u"Situs Baru"_s);
    QCOMPARE(storedRecords<ExternalContent>(u"external_contents"_s).first().type, u"url"_s);
}

void TstLibraryViews::contentsWithAnyAddressAreRenamed_data()
{
    QTest::addColumn<QString>("address");
    // Addresses that are already stored must not stand in the way of a new title. Each of these
    // has something unusual: a host without a dot, a number with a port, a port without a scheme,
    // no scheme at all.
    QTest::newRow("intranet host") << u"http://sekolah/materi"_s;
    QTest::newRow("intranet address and port") << u"http://192.168.1.10:8080/"_s;
    QTest::newRow("localhost and port") << u"localhost:8080/kuis"_s;
    QTest::newRow("no scheme") << u"www.example.org/pecahan"_s;
}

void TstLibraryViews::contentsWithAnyAddressAreRenamed()
{
    QFETCH(QString, address);
    seed(u"external_contents"_s, {content(u"5"_s, u"Situs"_s, u"url"_s, address)});
    UI_STEP(start());
    UI_STEP(openEditDialog());
    QTRY_COMPARE(text(item(u"contentAddressField"_s)), address);
    QTest::qWait(350);
    QTRY_VERIFY(item(u"contentTitleField"_s)->hasActiveFocus());
    QTest::keyClick(_window, Qt::Key_A, Qt::ControlModifier);
    typeText(_window, u"Materi Sekolah"_s);
    // Enter in the title field saves the edit, so the address is submitted without having been
    // touched. It must come out of the save exactly as it went in.
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(!item(u"contentTitleField"_s));
    const QList<ExternalContent> stored = storedRecords<ExternalContent>(u"external_contents"_s);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().title, u"Materi Sekolah"_s);
    QCOMPARE(stored.first().path, address);
    QTRY_COMPARE(text(item(u"externalTitle"_s)), u"Materi Sekolah"_s);
}

void TstLibraryViews::deletingAContent()
{
    seed(u"external_contents"_s, {content(u"5"_s, u"Situs"_s, u"url"_s, u"https://example.org"_s)});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QTRY_VERIFY(item(u"externalMenuButton"_s));
    click(item(u"externalMenuButton"_s));
    UI_STEP(clickWhenShown(u"externalMenuDelete"_s));
    QTRY_COMPARE(text(item(u"confirmMessage"_s)), u"Apakah Anda yakin ingin menghapus \"Situs\"?"_s);
    UI_STEP(clickWhenShown(u"confirmDelete"_s));
    QTRY_VERIFY(item(u"externalEmpty"_s));
    // The list in the file is empty or gone; storedRecords() does not tell the two apart.
    QVERIFY(storedRecords<ExternalContent>(u"external_contents"_s).isEmpty());
}

void TstLibraryViews::openingAContent_data()
{
    QTest::addColumn<QString>("from"); // "content" or "favorite"
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");    // what the page is given
    QTest::addColumn<QString>("loaded"); // what its web view loads; empty: refused
    // Port 1 of this machine: nothing listens, so no page leaves it.
    QTest::newRow("address without scheme") << u"content"_s << u"url"_s << u"127.0.0.1:1/a b"_s
                                            << u"127.0.0.1:1/a b"_s << u"https://127.0.0.1:1/a%20b"_s;
    // Read as a URL on its own, "localhost:1/kuis" has the scheme "localhost". It must be
    // understood as a host with a port instead and get https in front.
    QTest::newRow("address without scheme, from favourites")
        << u"favorite"_s << u"url"_s << u"localhost:1/kuis"_s << u"localhost:1/kuis"_s
        << u"https://localhost:1/kuis"_s;
    QTest::newRow("web address") << u"content"_s << u"url"_s << u"http://127.0.0.1:1/a"_s
                                 << u"http://127.0.0.1:1/a"_s << u"http://127.0.0.1:1/a"_s;
    // The stored Windows path becomes a file URL: the backslashes turn into slashes, the space
    // into "%20" and "½" into its two UTF-8 bytes, "%C2%BD". The page is given the finished URL,
    // so both columns are equal.
    QTest::newRow("windows file") << u"content"_s << u"file"_s
                                  << u"C:\\Users\\Guru\\Materi Ajar\\Pecahan ½.pdf"_s
                                  << u"file:///C:/Users/Guru/Materi%20Ajar/Pecahan%20%C2%BD.pdf"_s
                                  << u"file:///C:/Users/Guru/Materi%20Ajar/Pecahan%20%C2%BD.pdf"_s;
    QTest::newRow("javascript stored earlier")
        << u"content"_s << u"url"_s << u"javascript:alert(1)"_s << u"javascript:alert(1)"_s << QString();
    // A favourite is opened without passing the add dialog, so the refusal has to happen at
    // opening as well. The leading space and the capitals must not hide the scheme.
    QTest::newRow("javascript from favourites")
        << u"favorite"_s << u"url"_s << u" JavaScript:alert(1)"_s << u" JavaScript:alert(1)"_s << QString();
}

void TstLibraryViews::openingAContent()
{
    QFETCH(QString, from);
    QFETCH(QString, type);
    QFETCH(QString, path);
    QFETCH(QString, url);
    QFETCH(QString, loaded);
    // Kept as text so that the end of the test can compare the file with exactly what was seeded.
    // A favourite holds the address itself in its URL, so no such record is stored for it.
    const QString record = content(u"5"_s, u"Materi"_s, type, path);
    if (from == u"favorite"_s)
        seed(u"activity_bookmarks_v2"_s, {contentBookmark(u"Materi"_s, path)});
    else
        seed(u"external_contents"_s, {record});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(from == u"favorite"_s ? u"menu_favorites"_s : u"menu_external"_s));
    QSignalSpy opened(dashboard(), SIGNAL(activityPageRequested(QString, QString, QString, bool, bool)));
    const QString body = from == u"favorite"_s ? u"favoriteCardBody"_s : u"externalTileBody"_s;
    QTRY_VERIFY(item(body));
    click(item(body));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toString(), u"Materi"_s);
    QCOMPARE(opened.first().at(1).toString(), url);
    QCOMPARE(opened.first().at(2).toString(), QString());

    QQuickItem *view = nullptr;
    // The web view needs far longer to come up than an ordinary item, hence a time-out of its own.
    QTRY_VERIFY_WITH_TIMEOUT((view = item(u"mobileWebView"_s)), 20000);
    QObject *activity = view->property("activity").value<QObject *>();
    QVERIFY(activity);
    if (loaded.isEmpty()) {
        QTRY_VERIFY(item(u"activityError"_s));
        QVERIFY2(text(item(u"activityError"_s)).contains(u"bukan alamat web"_s),
                 qPrintable(text(item(u"activityError"_s))));
        // A refused address must not reach the web view at all: beside the message, the URL to
        // load has to stay empty.
        QCOMPARE(activity->property("loadUrl").toUrl(), QUrl());
    } else {
        // Fully encoded, so that a space shows as "%20" and the text can be compared with the
        // expected column. The default form would show it as a space.
        QTRY_COMPARE(activity->property("loadUrl").toUrl().toString(QUrl::FullyEncoded), loaded);
    }
    // Opening never rewrites what is stored.
    if (from == u"content"_s)
        QCOMPARE(storedPreferences().getStringList(u"external_contents"_s), QStringList{record});
}

void TstLibraryViews::aPdfOpensPageByPage()
{
    const QString pdf = QStringLiteral(NUMBARA_FIXTURES_DIR "/pdf/two_pages.pdf");
    seed(u"external_contents"_s,
         {content(u"5"_s, u"Dua Halaman"_s, u"file"_s, QDir::toNativeSeparators(pdf))});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QTRY_VERIFY(item(u"externalTileBody"_s));
    click(item(u"externalTileBody"_s));
    QQuickItem *viewer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((viewer = item(u"pdfViewer"_s)), 20000);
    QTRY_VERIFY(viewer->property("ready").toBool());
    QCOMPARE(viewer->property("pageCount").toInt(), 2);
    // The property counts from 0 and the label from 1, so page 0 of 2 reads "Halaman 1 / 2".
    QCOMPARE(viewer->property("currentPage").toInt(), 0);
    QCOMPARE(text(item(u"pdfPageLabel"_s)), u"Halaman 1 / 2"_s);
    QVERIFY(!item(u"pdfPreviousPage"_s)->isEnabled());
    // The web view shows nothing of it, and no loading indicator turns behind the viewer.
    QVERIFY(!item(u"activityWebView"_s));
    QTRY_VERIFY(!item(u"activityProgress"_s));
    // A PDF is not shown by the web view, yet the toolbar has to work on it as on a web page: each
    // of these buttons must exist and be enabled.
    for (const QString &button :
         {u"reloadButton"_s, u"zoomInButton"_s, u"zoomOutButton"_s, u"zoomResetButton"_s})
        QTRY_VERIFY2(item(button) && item(button)->isEnabled(), qPrintable(button));

    QTest::qWait(300);
    click(item(u"pdfNextPage"_s));
    QTRY_COMPARE(viewer->property("currentPage").toInt(), 1);
    QTRY_COMPARE(text(item(u"pdfPageLabel"_s)), u"Halaman 2 / 2"_s);
    QVERIFY(!item(u"pdfNextPage"_s)->isEnabled());
    // The toolbar's zoom zooms the PDF, by button and by key, and keeps the page in view.
    click(item(u"zoomInButton"_s));
    // One press is a step of ten points, from 100 to 110 %. Ctrl and "=" then do the same and lead
    // to 120 %, while the second page stays in view.
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"110 %"_s);
    QCOMPARE(viewer->property("zoom").toDouble(), 1.1);
    QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"120 %"_s);
    QCOMPARE(viewer->property("zoom").toDouble(), 1.2);
    QCOMPARE(viewer->property("currentPage").toInt(), 1);
    QCOMPARE(text(item(u"pdfPageLabel"_s)), u"Halaman 2 / 2"_s);
    // Reload opens the file again, shown at its own size; the next step goes on from 120 %.
    QSignalSpy reopened(viewer, SIGNAL(loadFinished(bool)));
    click(item(u"reloadButton"_s));
    QTRY_COMPARE(reopened.size(), 1);
    QCOMPARE(reopened.first().first().toBool(), true);
    QVERIFY(viewer->property("ready").toBool());
    QCOMPARE(viewer->property("pageCount").toInt(), 2);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"100 %"_s);
    QCOMPARE(viewer->property("zoom").toDouble(), 1.0);
    QVERIFY(!item(u"activityProgress"_s));
    // The reload put the PDF back to 100 %, but the level chosen before is remembered. The next
    // step therefore goes from 120 to 130 % and not from 100 to 110 %.
    QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"zoomLevelLabel"_s)), u"130 %"_s);
    QCOMPARE(viewer->property("zoom").toDouble(), 1.3);

    // The favourite button works on it as on any content.
    click(item(u"favoriteToggle"_s));
    QTRY_COMPARE(storedPreferences().getStringList(u"activity_bookmarks_v2"_s).value_or(QStringList()).size(),
                 1);
    // The favourite is read back as a record to look at its URL: a local PDF is stored as a file
    // URL, not as the path it came from.
    const BrowserEntry stored = BrowserEntry::fromJson(
        QJsonDocument::fromJson(
            storedPreferences().getStringList(u"activity_bookmarks_v2"_s)->first().toUtf8())
            .object());
    QVERIFY(stored.url && stored.url->startsWith(u"file:///"_s) &&
            stored.url->endsWith(u"/pdf/two_pages.pdf"_s));
}

// Pages are drawn off the GUI thread; leaving the viewer, or closing the window, while pages are still
// being drawn must not free the document under a drawing. Many quick pages make it likely that a
// drawing is just starting when the viewer goes away.
void TstLibraryViews::leavingAPdfWhileItsPagesAreDrawn()
{
    const QString pdf = _data->filePath(u"many_pages.pdf"_s);
    {
        // The painter is destroyed before the writer, as it is declared after it, and the end of
        // the block completes the file. The program must not open it before that.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A6));
        QPainter painter(&writer);
        // A fixed seed gives the same strokes in each run of the test, so the amount of drawing
        // does not change from one run to the next.
        QRandomGenerator random(7);
        for (int page = 0; page < 40; ++page) {
            if (page > 0)
                writer.newPage();
            for (int stroke = 0; stroke < 50; ++stroke) {
                painter.setPen(QColor::fromRgb(random.generate()));
                painter.drawLine(random.bounded(4000), random.bounded(5000), random.bounded(4000),
                                 random.bounded(5000));
            }
        }
    }
    seed(u"external_contents"_s, {content(u"5"_s, u"Coretan"_s, u"file"_s, QDir::toNativeSeparators(pdf))});
    // A lambda because it is used for both ways of leaving. It comes back while pages may still be
    // in the making, and it does not wait for them, since that is the moment the test is after.
    const auto openAndZoom = [this] {
        QTRY_VERIFY(item(u"externalTileBody"_s));
        click(item(u"externalTileBody"_s));
        QQuickItem *viewer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((viewer = item(u"pdfViewer"_s)) && viewer->property("ready").toBool(),
                                 20000);
        // Each step asks for the pages in view again, larger.
        for (int step = 0; step < 4; ++step) {
            click(item(u"zoomOutButton"_s));
            QTest::qWait(15);
        }
    };
    // Each run starts the program once, leaves the viewer three times with Escape and then closes
    // the window with the viewer open. That makes nine returns to the list and three closings.
    for (int run = 0; run < 3; ++run) {
        UI_STEP(start());
        UI_STEP(openDrawerEntry(u"menu_external"_s));
        for (int round = 0; round < 3; ++round) {
            UI_STEP(openAndZoom());
            QTest::keyClick(_window, Qt::Key_Escape);
            QTRY_VERIFY(!item(u"pdfViewer"_s));
            // The page change must be finished before the next tile is clicked; during the change
            // the click could be lost.
            QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
        }
        // The window goes away with its engine.
        UI_STEP(openAndZoom());
        _engine.reset();
        _window = nullptr;
        Preferences::setShared(nullptr);
    }
    // A drawing that outlived its window ends within this time, so that a crash would fall into
    // this test and not into the next one.
    QTest::qWait(500);
}

void TstLibraryViews::aPdfThatNeverLoadsIsRefusedAndNothingHangs_data()
{
    QTest::addColumn<QByteArray>("pages"); // the catalogue's page tree
    QTest::addColumn<bool>("hangs");       // whether the renderer never returns from it
    // The page tree is object 2, and its only child is "2 0 R", which is object 2 again. Following
    // the children does not come to an end.
    QTest::newRow("page tree that contains itself")
        << QByteArray("<< /Type /Pages /Kids [2 0 R] /Count 1 >>") << true;
    // A page tree that is sound but empty. It gets the same message without the wait, so the
    // checks of time and ticks are skipped for it.
    QTest::newRow("no pages at all") << QByteArray("<< /Type /Pages /Kids [] /Count 0 >>") << false;
}

// The renderer never returns from a page tree that contains itself: the file is refused after the
// time-out, the window goes on answering meanwhile, and the process that was stuck on it is gone.
void TstLibraryViews::aPdfThatNeverLoadsIsRefusedAndNothingHangs()
{
    QFETCH(QByteArray, pages);
    QFETCH(bool, hangs);
    const QString pdf = _data->filePath(u"damaged.pdf"_s);
    {
        const QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", pages};
        QByteArray text = "%PDF-1.4\n";
        QList<qsizetype> offsets;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            // The table at the end of a PDF lists where each object begins, so the position is
            // noted before the object is added. The header takes 9 bytes, which puts object 1 at
            // 9; object 1 is 49 bytes long, which puts object 2 at 58.
            offsets.append(text.size());
            text += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
        }
        const qsizetype xref = text.size();
        // "0 3" announces three entries: the free entry 0, written here, and the two objects. The
        // count and the "/Size 3" below have to change together with the list of objects.
        text += "xref\n0 3\n0000000000 65535 f \n";
        // Each entry is exactly 20 bytes long: the position in ten digits, then " 00000 n " and
        // the line end. Position 58 becomes "0000000058".
        for (const qsizetype offset : offsets)
            text += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        text += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    seed(u"external_contents"_s, {content(u"5"_s, u"Rusak"_s, u"file"_s, QDir::toNativeSeparators(pdf))});
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QTRY_VERIFY(item(u"externalTileBody"_s));
    QElapsedTimer clock;
    // Started before the click, so the measured time covers the whole opening and cannot come out
    // shorter than the time-out it is compared with.
    clock.start();
    click(item(u"externalTileBody"_s));
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QVERIFY(item(u"activityProgress"_s));

    // The window keeps answering while the file is being opened: its timers run on time.
    int ticks = 0;
    // The timer runs in the window's own thread. Whenever that thread is blocked, ticks are
    // missing from the count.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(100);
    QQuickItem *message = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((message = item(u"pdfError"_s)), PdfTimeoutMs + 5000);
    const qint64 waited = clock.elapsed();
    ticker.stop();
    QCOMPARE(text(message), u"File PDF ini tidak dapat dibuka."_s);
    QTRY_VERIFY(!item(u"activityProgress"_s));
    if (hangs) {
        // A refusal that came much earlier would mean that the file failed for another reason than
        // the time-out. Half a second is allowed for inexact timing.
        QVERIFY2(waited >= PdfTimeoutMs - 500, qPrintable(QString::number(waited)));
        // Half of the possible ticks are enough: for a wait of 10,000 ms, 100 are possible and 50
        // are asked for. A loaded machine may pass, a window frozen for the whole time does not.
        QVERIFY2(ticks >= waited / 100 / 2, qPrintable(u"%1 ticks in %2 ms"_s.arg(ticks).arg(waited)));
    }
#ifdef Q_OS_LINUX
    // No probe is left running.
    bool probeLeft = false;
    // Goes through the running processes by their short names. Linux cuts such a name to 15
    // characters, so only its beginning is compared. Folders that are no process have no readable
    // "comm" and are passed over.
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile comm(u"/proc/"_s + pid + u"/comm"_s);
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("numbara-pdfpro"))
            probeLeft = true;
    }
    QVERIFY(!probeLeft);
#endif
    // The page still works: back to the dashboard by the keyboard.
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
}

void TstLibraryViews::unloadablePagesShowTheAppsOwnPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lang");
    QTest::newRow("connection refused") << u"refused"_s << u"id"_s;
    QTest::newRow("error status, then try again") << u"status"_s << u"id"_s;
    QTest::newRow("unknown host, English") << u"host"_s << u"en"_s;
}

void TstLibraryViews::unloadablePagesShowTheAppsOwnPage()
{
    QFETCH(QString, kind);
    QFETCH(QString, lang);
    // A local server answers 404 until told otherwise; a closed port refuses.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The handler below holds a reference to this flag and reads it for each request, so that the
    // test can change the server's answer while it runs.
    bool serve = false;
    connect(&server, &QTcpServer::newConnection, &server, [&server, &serve] {
        // One signal may stand for several waiting connections, so all of them are taken. The
        // server lives in the test's own thread and answers while the QTRY checks let events run.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &serve] {
                socket->readAll();
                const QByteArray body = serve ? "<title>Pecahan</title><p>Pecahan</p>" : "<p>not here</p>";
                // The answer is the same for every path, and the length is counted from the body
                // actually sent. Closing after each answer means that a second attempt comes in as
                // a new connection.
                socket->write((serve ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                              QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ") +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
    QString address;
    if (kind == u"status"_s) {
        address = u"http://127.0.0.1:%1/pecahan"_s.arg(server.serverPort());
    } else if (kind == u"refused"_s) {
        // This server is there only to obtain a free port. It is destroyed at the end of the
        // block, and from then on a connection to that port is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = u"http://127.0.0.1:%1/pecahan"_s.arg(closed.serverPort());
    } else {
        // The ending ".invalid" is reserved and resolves to no host, so this fails in the same way
        // on any network.
        address = u"http://pecahan.numbara.invalid/"_s;
    }
    seed(u"external_contents"_s, {content(u"5"_s, u"Materi"_s, u"url"_s, address)});
    if (lang == u"en"_s)
        Preferences(_data->filePath(u"preferences.json"_s)).setString(u"ui_lang"_s, u"en"_s);
    UI_STEP(start());
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QTRY_VERIFY(item(u"externalTileBody"_s));
    click(item(u"externalTileBody"_s));
    QQuickItem *errorPage = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((errorPage = item(u"loadErrorPage"_s)), 20000);
    // A server that answered with an error has its status number in the title. With no connection
    // at all there is no number to show, and the title ends without one.
    QCOMPARE(text(findItem(errorPage, u"loadErrorTitle"_s)),
             lang == u"en"_s ? u"The page cannot be opened"_s
                             : (kind == u"status"_s ? u"Halaman tidak dapat dibuka (HTTP 404)"_s
                                                    : u"Halaman tidak dapat dibuka"_s));
    QCOMPARE(text(findItem(errorPage, u"loadErrorAddress"_s)), address);
    QCOMPARE(text(findItem(errorPage, u"loadErrorRetry"_s)),
             lang == u"en"_s ? u"Try again"_s : u"Coba lagi"_s);
    // The browser engine has an error page of its own. Its view must be hidden, so that the user
    // sees the app's page alone.
    QVERIFY(!item(u"activityWebView"_s));
    if (kind != u"status"_s)
        return;
    // Changed before the click, so the new attempt already gets the good answer. The error page
    // then has to give way to the web view.
    serve = true;
    click(findItem(errorPage, u"loadErrorRetry"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!item(u"loadErrorPage"_s), 20000);
    QTRY_VERIFY(item(u"activityWebView"_s));
}

namespace {

// The texts below root that show marker, and of those the ones that would render it as markup.
void textsShowing(QQuickItem *root, const QString &marker, int &found, QStringList &asMarkup)
{
    // A hidden item hides all that is below it, so the search stops there. The result covers only
    // what the user can see at the moment.
    if (!root || !root->isVisible())
        return;
    // The class is asked for by name, since the header of the QML text item is not public. This
    // also takes in types derived from it.
    if (root->inherits("QQuickText") && root->property("text").toString().contains(marker)) {
        // Counted whatever the format is. The caller needs at least one hit, or a view that shows
        // no data would pass without having been tested.
        ++found;
        // Anything but plain text is reported, including the automatic format that a QML Text has
        // by default: it recognises markup by itself and would render it.
        if (root->property("textFormat").toInt() != Qt::PlainText)
            asMarkup.append(root->objectName() + u": "_s + root->property("text").toString());
    }
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        textsShowing(child, marker, found, asMarkup);
}

} // namespace

void TstLibraryViews::dataIsShownAsText_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("home: tiles, chapter, element") << u"home"_s;
    QTest::newRow("detail sheet") << u"detail"_s;
    QTest::newRow("add-to-collection sheet") << u"sheet"_s;
    QTest::newRow("collections") << u"collections"_s;
    QTest::newRow("open collection") << u"collection"_s;
    QTest::newRow("delete confirmation") << u"confirm"_s;
    QTest::newRow("favourites") << u"favorites"_s;
    QTest::newRow("external contents") << u"external"_s;
    QTest::newRow("link to an unknown activity") << u"link"_s;
}

void TstLibraryViews::dataIsShownAsText()
{
    // Every data field holds markup with a picture from a local server: shown as markup, the picture
    // would be fetched.
    QFETCH(QString, where);
    // The server accepts nothing by itself. A connection made to fetch the picture would stay
    // waiting, which the last check of the test asks about.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString markup = u"<img src=\"http://127.0.0.1:%1/x.png\"><b>B</b>"_s.arg(server.serverPort());
    const QString marker = u"<img src="_s;
    // A small asset root with a catalogue of one activity. The fixture catalogue has ordinary
    // titles; here the title, chapter, sub-chapter and element all carry the markup.
    const QString root = _data->filePath(u"bundle"_s);
    QVERIFY(QDir().mkpath(root + u"/assets/ruzar"_s));
    QFile items(root + u"/assets/ruzar/items.js"_s);
    QVERIFY(items.open(QIODevice::WriteOnly));
    const QJsonObject record{{u"F Kelas"_s, u"Kelas 1"_s}, {u"F Bab"_s, 1},         {u"ID"_s, u"MA1011"_s},
                             {u"SubBab"_s, markup},        {u"Judul"_s, markup},    {u"Fase"_s, u"A"_s},
                             {u"Elemen"_s, markup},        {u"Bab Besar"_s, markup}};
    // The catalogue is a script that assigns a list to a variable, so the JSON is wrapped in the
    // same way. The file is closed below, before start() reads it.
    items.write("var items = " + QJsonDocument(QJsonArray{record}).toJson() + ";");
    items.close();
    seed(u"user_collections"_s, {collection(u"1"_s, markup, {u"MA1011"_s})});
    seed(u"external_contents"_s, {content(u"5"_s, markup, u"url"_s, u"https://example.org/"_s + markup)});
    seed(u"activity_bookmarks_v2"_s, {activityBookmark(u"MA1011"_s, markup, u"A"_s)});
    UI_STEP(start(root));

    // Each branch leads to one view and waits until something of it exists. The detail view is a
    // step on the way to the sheet, so the branches share their first steps; the collection views
    // below do the same.
    if (where == u"home"_s || where == u"detail"_s || where == u"sheet"_s) {
        QTRY_VERIFY(item(u"activityTile_MA1011"_s));
        if (where != u"home"_s) {
            click(item(u"activityTile_MA1011"_s), Qt::RightButton);
            QTRY_VERIFY(item(u"detailRow4"_s));
        }
        if (where == u"sheet"_s)
            clickWhenShown(u"collectionButton"_s);
    } else if (where == u"collections"_s || where == u"collection"_s || where == u"confirm"_s) {
        openDrawerEntry(u"menu_collections"_s);
        QTRY_VERIFY(item(u"collectionCard"_s));
        if (where != u"collections"_s) {
            click(findItem(item(u"collectionCard"_s), u"collectionCardBody"_s));
            QTRY_VERIFY(dashboard()->property("hasSelectedCollection").toBool());
        }
        if (where == u"confirm"_s) {
            QTest::qWait(500); // no double click
            click(item(u"appBarDelete"_s));
            QTRY_VERIFY(item(u"confirmDelete"_s));
        }
    } else if (where == u"favorites"_s) {
        openDrawerEntry(u"menu_favorites"_s);
        QTRY_VERIFY(item(u"favoriteCard"_s));
    } else if (where == u"external"_s) {
        openDrawerEntry(u"menu_external"_s);
        QTRY_VERIFY(item(u"externalTile"_s));
    } else {
        // The id in the link is not in the catalogue, so the message that appears is the place
        // where the foreign text would be shown.
        QVERIFY(QMetaObject::invokeMethod(dashboard(), "handleDeepLink",
                                          Q_ARG(QUrl, QUrl(u"numbara://open/activity?id="_s + markup))));
        QTRY_VERIFY(item(u"snackBarText"_s));
    }
    // Time for popups to fade in and for a picture, if one were to be rendered, to be asked for.
    // Without it the check for connections could come too early.
    QTest::qWait(400);
    int found = 0;
    QStringList asMarkup;
    textsShowing(_window->contentItem(), marker, found, asMarkup);
    QVERIFY(found > 0);
    QVERIFY2(asMarkup.isEmpty(), qPrintable(asMarkup.join(u'\n')));
    QVERIFY(!server.hasPendingConnections());
}

void TstLibraryViews::failedSavesShowNothingThatWasNotStored_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("heart on a tile") << u"heart"_s;
    QTest::newRow("archive from the details") << u"archive"_s;
    QTest::newRow("create a collection") << u"collection"_s;
    QTest::newRow("add a web address") << u"content"_s;
}

void TstLibraryViews::failedSavesShowNothingThatWasNotStored()
{
    QFETCH(QString, action);
    UI_STEP(start());
    // The notice is held back once it has been shown, and that memory outlives a window. Without
    // the reset only the first row run in this process would see it.
    AppServices::storeNotice().resetForTests();
    // Read after the start and before the writes begin to fail. A file that does not exist yet
    // counts as empty, and the comparison at the end treats it in the same way.
    const QByteArray before = [this] {
        QFile file(_data->filePath(u"preferences.json"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // From here on every write fails, as on a full disk or a folder that became read-only.
    Preferences::shared()->_failWriteStepForTests(Preferences::WriteStep::Open);
    const QString notice =
        u"Perubahan tidak dapat disimpan: folder data tidak dapat ditulis atau dibaca (%1)."_s.arg(
            QDir::toNativeSeparators(_data->path()));
    // Each action is tried twice. The second attempt must meet the same state as the first, with
    // nothing half done, and must leave the notice as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (action == u"heart"_s) {
            QTRY_VERIFY(item(u"activityTile_MA1011"_s));
            click(findItem(item(u"activityTile_MA1011"_s), u"favoriteButton"_s));
            QTest::qWait(200);
            QCOMPARE(
                findItem(item(u"activityTile_MA1011"_s), u"favoriteIcon"_s)->property("symbol").toString(),
                u"favorite"_s);
        } else if (action == u"archive"_s) {
            QTRY_VERIFY(item(u"activityTile_MA1012"_s));
            click(item(u"activityTile_MA1012"_s), Qt::RightButton);
            UI_STEP(clickWhenShown(u"archiveButton"_s));
            QTest::qWait(300);
            QVERIFY(item(u"activityTile_MA1012"_s));
            // The tile is still there, so the message that it was archived would be untrue. The
            // notice about the failed save has to stand in its place.
            QVERIFY(text(item(u"snackBarText"_s)) != u"Aktivitas diarsipkan (disembunyikan)."_s);
        } else if (action == u"collection"_s) {
            // The dialog is opened and filled in the first round only. In the second it is still
            // open with the name in it, and the button is simply pressed again.
            if (attempt == 0) {
                UI_STEP(openDrawerEntry(u"menu_collections"_s));
                click(item(u"floatingAddButton"_s));
                UI_STEP(typeInto(u"collectionNameField"_s, u"Pecahan"_s));
            }
            UI_STEP(clickWhenShown(u"collectionNameConfirm"_s));
            QTest::qWait(300);
            // The dialog stays open with the name typed.
            QCOMPARE(text(item(u"collectionNameField"_s)), u"Pecahan"_s);
            QVERIFY(item(u"collectionsEmpty"_s) || !item(u"collectionCard"_s));
        } else {
            if (attempt == 0) {
                UI_STEP(openAddDialog());
                typeText(_window, u"Kalkulator"_s);
                UI_STEP(typeInto(u"contentAddressField"_s, u"https://example.org"_s));
            }
            click(item(u"externalSave"_s));
            QTest::qWait(300);
            // What was typed survives the failure, so the user can try again or copy it. No tile
            // may appear, as it would be gone after the next start.
            QCOMPARE(text(item(u"contentTitleField"_s)), u"Kalkulator"_s);
            QVERIFY(!item(u"externalTile"_s));
        }
        // One notice, which names the folder, however often it fails.
        QTRY_COMPARE(text(item(u"snackBarText"_s)), notice);
    }
    QFile file(_data->filePath(u"preferences.json"_s));
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
}

void TstLibraryViews::unreadableSettingsAreSaidAtStart()
{
    // A folder where the settings file should be: it cannot be read, so nothing may be written either.
    _data = std::make_unique<QTemporaryDir>();
    // A folder with the name of the file is unreadable as a file for any user, even for one who
    // may read everything, which changed permissions would not ensure.
    QVERIFY(QDir().mkpath(_data->filePath(u"preferences.json"_s)));
    AppServices::storeNotice().resetForTests();
    UI_STEP(start());
    QTRY_VERIFY(item(u"snackBarText"_s));
    QVERIFY(text(item(u"snackBarText"_s)).startsWith(u"Perubahan tidak dapat disimpan"_s));
    // The folder must still be a folder: the program may not remove it in order to put a new
    // settings file in its place.
    QVERIFY(QFileInfo(_data->filePath(u"preferences.json"_s)).isDir());
}

int main(int argc, char *argv[])
{
    // Qt WebEngine has to be initialised before the application object is made. That is why the
    // file has a main() of its own instead of one of Qt Test's macros, which would make the
    // application first.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    // The style has to be chosen before the first QML with controls is loaded, which happens in
    // start(). Colours, fonts and the timing of popups depend on it, and some tests look at them.
    QQuickStyle::setStyle(u"Material"_s);
    TstLibraryViews test;
    // Returns the number of failed checks as the exit code, so 0 means that all went well.
    // Arguments such as the name of a single test are passed on to Qt Test.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library_views.moc"

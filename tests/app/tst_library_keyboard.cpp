// The library by keyboard alone: its cards and their buttons as controls, the add-to-collection sheet,
// and where the keyboard is after a change, a page left or a page opened.

#include "../../tools/numbara-pack/content_packer.h"
#include "app_services.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "runtime/activity_asset_preparer.h"
#include "ui_test_support.h"
#include "write_file.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

// Drives the real main window with synthesized key presses and checks which control holds the
// keyboard afterwards. Before a test, a small bundle of three activities and a preferences file
// are written to a temporary folder; start() then points the program's services at that folder and
// loads the window, so a test that wants other stored data must write it before start(). From
// there openView() and tabTo() walk to a control, and the checks read its object name, its
// focusKey or the stored preferences. Cleanup takes the engine down before the folder it was
// reading from.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

namespace {

// Both lists share one index, which is also the number bookmarkOf() takes: 1 is MA1012,
// "Membandingkan Bilangan".
const QStringList kIds{u"MA1011"_s, u"MA1012"_s, u"MA1013"_s};
const QStringList kTitles{u"Membilang Benda"_s, u"Membandingkan Bilangan"_s, u"Menjumlah Sampai 10"_s};

// Relative to the bundle root. It has to name the same folder that init() writes the pages into,
// otherwise a bookmark would point at a page that is not there.
QString assetPathOf(const QString &id)
{
    return u"assets/ruzar/content/vodra_id/Kelas 1/1/"_s + id + u"/index.html"_s;
}

// Takes an index into kIds, not an id, and returns the JSON text in the form the bookmark and
// recent lists are stored in. The title carries the "Aktivitas : " prefix, which the expected card
// names and page titles in the tests below do not have.
QString bookmarkOf(int activity)
{
    BrowserEntry entry(BrowserPageType::activity, u"Aktivitas : "_s + kTitles.at(activity),
                       u"file:///app/"_s + assetPathOf(kIds.at(activity)), assetPathOf(kIds.at(activity)));
    entry.phaseCode = u"A"_s;
    entry.phaseColorValue = 0xFF16A34A;
    return entry.toJsonText();
}

// A bookmark with an empty asset path. The number goes into both title and address, so the entries
// made in a loop stay distinct.
QString contentBookmark(int number)
{
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : Lembar %1"_s.arg(number),
                        u"https://example.org/lembar/%1"_s.arg(number), QString())
        .toJsonText();
}

// A page with one answer field that the page focuses when the host asks it to, as the activity engine
// does; what is typed into it shows in the title.
const QByteArray kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ready</title></head>
<body><div id="divQ">Berapa 2 + 3?</div>
<input id="jawaban" oninput="document.title = 'typed ' + this.value">
<script>window.Numbara = { focusAnswer: function () {
  document.getElementById('jawaban').focus(); document.title = 'ready, answer focused'; } };</script>
</body></html>)";

} // namespace

// The tests share these three members and nothing else: the folder comes from init(), the engine
// and window from start(), and cleanup() clears all of them.
class TstLibraryKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too, so a row that removes favourites or edits a
    // collection leaves nothing behind for the next.
    void init();
    void cleanup();

    void cardsOpenWithTheKeyboard_data();
    void cardsOpenWithTheKeyboard();
    void cardControlsAreNamed_data();
    void cardControlsAreNamed();
    void removingAFavoriteMovesToItsNeighbour_data();
    void removingAFavoriteMovesToItsNeighbour();
    void ctrlDKeepsTheFocusOnTheTile();
    void leavingAPageGivesTheFocusBack_data();
    void leavingAPageGivesTheFocusBack();
    void favouriteChangedInThePageKeepsTheTile();
    void addToCollectionSheetByKeys();
    void focusedCardsAreScrolledIntoView();
    void anOpenedPageHasTheKeyboard();
    void enterAndSpaceToggleTheFavouritesFilter();
    void aChipReachedByTabIsScrolledIntoView();
    void aClosedMenuGivesTheFocusBack_data();
    void aClosedMenuGivesTheFocusBack();

private:
    // Kept apart from init() so that a test can choose the language or rewrite the preferences
    // before the program reads them.
    void start(const QString &uiLang = u"id"_s);
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    // Follows the page item without a null check, so it may be called only once dashboardPage
    // exists; start() waits for that.
    QObject *dashboard()
    {
        return findItem(_window->contentItem(), u"dashboardPage"_s, false)
            ->property("dashboard")
            .value<QObject *>();
    }
    QQuickItem *focused() { return _window->activeFocusItem(); }
    // Empty when nothing has the keyboard, so polling checks can call it while focus is between
    // two items.
    QString focusedName()
    {
        QQuickItem *now = focused();
        return now ? now->objectName() : QString();
    }
    // Tells apart controls that share an object name, such as the cards of a grid. It is empty
    // when nothing has focus or the focused item has no such property.
    QString focusedKey()
    {
        QQuickItem *now = focused();
        return now ? now->property("focusKey").toString() : QString();
    }
    // The number is 1 to 5, the digit pressed together with Ctrl.
    void openView(int number);
    // Presses Tab until a control of this object name has the focus.
    void tabTo(const QString &name, int most = 40);
    void openAndLeave(int key);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // Not owned here: it is dropped together with the engine, and cleanup() clears it right after.
    QQuickWindow *_window = nullptr;
};

void TstLibraryKeyboard::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    const QString root = _dir->filePath(u"bundle"_s);
    const QString grade = root + u"/assets/ruzar/content/vodra_id/Kelas 1"_s;
    QStringList items;
    for (int i = 0; i < kIds.size(); ++i) {
        // %1 is used twice, so for i = 0 both "ID" and "SubBab" ("Sub MA1011") come from the id,
        // and %2 gives "Membilang Benda". "F Kelas" and "F Bab" repeat the folder names "Kelas 1"
        // and "1" that the page is written below.
        items += uR"({"F Kelas": "Kelas 1", "F Bab": 1, "ID": "%1", "SubBab": "Sub %1", "Judul": "%2",
                     "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Bab 1"})"_s.arg(kIds.at(i),
                                                                                      kTitles.at(i));
        writeFile(grade + u"/1/"_s + kIds.at(i) + u"/index.html"_s, kPage);
    }
    // The catalogue is a script that assigns an array, not bare JSON, hence the "var items ="
    // around the joined objects.
    writeFile(root + u"/assets/ruzar/items.js"_s, (u"var items = ["_s + items.join(u',') + u"];"_s).toUtf8());
    // The shared script is encrypted with the key taken from the build settings, so the fixture
    // follows whatever key this build was configured with.
    const QByteArray key = ContentPacker::decodeKey(BuildSettings::contentKeyBase64());
    writeFile(grade + u"/shared/app.js.enc"_s, ContentPacker::encryptScript("var shared = 1;", key));

    Preferences prefs(_dir->filePath(u"data/preferences.json"_s));
    // Stored order matters to the expected results. Favourites are shown from the end, so the
    // cards run MA1013, MA1012, MA1011; the recent list is shown as stored, so MA1012 comes first.
    prefs.setStringList(u"activity_bookmarks_v2"_s, {bookmarkOf(0), bookmarkOf(1), bookmarkOf(2)});
    prefs.setStringList(u"recently_opened"_s, {bookmarkOf(1), bookmarkOf(0)});
    // MA1011 is left out of "Pecahan" on purpose for the sheet test, which adds it and takes it
    // out again. The two members that are there give the "2 Aktivitas" in the card's name.
    prefs.setStringList(u"user_collections"_s,
                        {UserCollection{u"c1"_s, u"Pecahan"_s, {u"MA1012"_s, u"MA1013"_s}}.toJsonText(),
                         UserCollection{u"c2"_s, u"Latihan"_s, {}}.toJsonText()});
    // A loopback address, so opening this content does not depend on a network; the tests look at
    // the page title in the tool bar, not at loaded content.
    prefs.setStringList(u"external_contents"_s, {ExternalContent{u"e1"_s, u"Situs Belajar"_s, u"url"_s,
                                                                 u"http://127.0.0.1:9/belajar"_s}
                                                     .toJsonText()});
}

// The order is fixed: language and data folder first, then the resets, then the services, and the
// window last, since its QML works on the services set up before it.
void TstLibraryKeyboard::start(const QString &uiLang)
{
    // A temporary object, gone at the end of the statement, before the services open the same
    // file.
    Preferences(_dir->filePath(u"data/preferences.json"_s)).setString(u"ui_lang"_s, uiLang);
    qputenv("NUMBARA_DATA_DIR", _dir->filePath(u"data"_s).toUtf8());
    // All tests run in one process, so state kept outside the engine has to be reset by hand or it
    // would carry over from the test before.
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    ActivityAssetPreparer::_resetForTests();
    AppServices::initialize(_dir->filePath(u"bundle"_s), _dir->filePath(u"data/preferences.json"_s));

    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    // This wait has to come first, because dashboard() in the next one dereferences the page.
    // Waiting for the search field as well means that tests can click it straight away.
    QTRY_VERIFY(item(u"dashboardPage"_s));
    QTRY_VERIFY(!dashboard()->property("isLoading").toBool());
    QTRY_VERIFY(item(u"search_text_field"_s));
}

// Goes from user to used: the QML objects first, then the shared preferences, and the folder last.
// It also runs after a test that failed before start(), where the engine is still null and
// resetting it does nothing.
void TstLibraryKeyboard::cleanup()
{
    _engine.reset();
    _window = nullptr;
    ActivityAssetPreparer::_resetForTests();
    Preferences::setShared(nullptr);
    _dir.reset();
}

// Presses Ctrl and the digit, then waits for the title of that view: 4 becomes Ctrl+4 and looks at
// index 3, "Favorit Saya" or "My Favorites". A number outside 1 to 5 would index past the lists.
void TstLibraryKeyboard::openView(int number)
{
    static const QStringList titles{u"NUMBARA Matematika"_s, u"Koleksi Saya"_s, u"Konten Saya"_s,
                                    u"Favorit Saya"_s, u"Terakhir dibuka"_s};
    static const QStringList english{u"NUMBARA Matematika"_s, u"My Collections"_s, u"My Content"_s,
                                     u"My Favorites"_s, u"Recently opened"_s};
    QTest::keyClick(_window, Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
    // Either language is accepted, so the helper need not know which one start() was given.
    QTRY_VERIFY(text(item(u"appBarTitle"_s)) == titles.at(number - 1) ||
                text(item(u"appBarTitle"_s)) == english.at(number - 1));
}

// Presses nothing if the focus is already on a control of that name, so it cannot step from one
// card to the next card of the same kind; tests that need this press Tab themselves. A low limit
// also checks that the control is near. The failing comparison returns from this helper alone,
// which is why callers go through UI_STEP.
void TstLibraryKeyboard::tabTo(const QString &name, int most)
{
    for (int i = 0; i < most && focusedName() != name; ++i)
        QTest::keyClick(_window, Qt::Key_Tab);
    QCOMPARE(focusedName(), name);
}

void TstLibraryKeyboard::cardsOpenWithTheKeyboard_data()
{
    QTest::addColumn<int>("view"); // as Ctrl+<view> opens it
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens"); // an activity page's title, or "collection"
    // Favourites show the newest first: the last one stored.
    QTest::newRow("favourite, Enter") << 4 << u"favoriteCard"_s << int(Qt::Key_Return) << kTitles.at(2);
    QTest::newRow("favourite, Space") << 4 << u"favoriteCard"_s << int(Qt::Key_Space) << kTitles.at(2);
    QTest::newRow("recent, Enter") << 5 << u"recentCard"_s << int(Qt::Key_Return) << kTitles.at(1);
    QTest::newRow("collection, Enter") << 2 << u"collectionCard"_s << int(Qt::Key_Return) << u"collection"_s;
    QTest::newRow("collection, Space") << 2 << u"collectionCard"_s << int(Qt::Key_Space) << u"collection"_s;
    QTest::newRow("content, Enter") << 3 << u"externalTile"_s << int(Qt::Key_Return) << u"Situs Belajar"_s;
    QTest::newRow("content, Space") << 3 << u"externalTile"_s << int(Qt::Key_Space) << u"Situs Belajar"_s;
}

void TstLibraryKeyboard::cardsOpenWithTheKeyboard()
{
    QFETCH(int, view);
    QFETCH(QString, card);
    QFETCH(int, key);
    QFETCH(QString, opens);
    UI_STEP(start());
    UI_STEP(openView(view));
    UI_STEP(tabTo(card));
    // A ring while the keyboard is on it.
    QCOMPARE(focused()->property("border").value<QObject *>()->property("width").toInt(), 3);
    QTest::keyClick(_window, Qt::Key(key));
    // A collection opens inside the dashboard instead of on a page of its own. The tile of MA1012,
    // a member of "Pecahan", shows that its contents arrived as well.
    if (opens == u"collection"_s) {
        QTRY_VERIFY(dashboard()->property("hasSelectedCollection").toBool());
        QCOMPARE(dashboard()->property("selectedCollectionName").toString(), u"Pecahan"_s);
        QTRY_VERIFY(item(u"activityTile_MA1012"_s));
        return;
    }
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_COMPARE(text(item(u"aktivitasTitle"_s)), opens);
}

void TstLibraryKeyboard::cardControlsAreNamed_data()
{
    QTest::addColumn<QString>("uiLang");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // One value serves two checks, checkable and checked. That works because the one toggle among
    // the rows is the heart, which is on for a stored favourite.
    QTest::addColumn<bool>("checked"); // for a toggle: its state; false for plain buttons
    // Doubles the rows, one set for each UI language.
    for (const QString &lang : {u"id"_s, u"en"_s}) {
        const bool en = lang == u"en"_s;
        const QByteArray tag = lang.toLatin1();
        const QString phaseLine =
            en ? u", Phase A \u2022 Grades 1 and 2"_s : u", Fase A \u2022 Kelas 1 dan 2"_s;
        QTest::addRow("%s favourite card", tag.data())
            << lang << 4 << u"favoriteCard"_s << (kTitles.at(2) + phaseLine) << false;
        QTest::addRow("%s favourite heart", tag.data())
            << lang << 4 << u"favoriteRemoveButton"_s
            << ((en ? u"Remove from Favorites "_s : u"Hapus dari Favorit "_s) + kTitles.at(2)) << true;
        QTest::addRow("%s recent card", tag.data())
            << lang << 5 << u"recentCard"_s << (kTitles.at(1) + phaseLine) << false;
        QTest::addRow("%s collection card", tag.data())
            << lang << 2 << u"collectionCard"_s
            << (en ? u"Pecahan, Collection, 2 Aktivitas"_s : u"Pecahan, Koleksi, 2 Aktivitas"_s) << false;
        QTest::addRow("%s collection menu", tag.data())
            << lang << 2 << u"collectionMenuButton"_s
            << (en ? u"More options Pecahan"_s : u"Pilihan lainnya Pecahan"_s) << false;
        QTest::addRow("%s content card", tag.data())
            << lang << 3 << u"externalTile"_s
            << (en ? u"Situs Belajar, Web Link / URL, LINK"_s : u"Situs Belajar, Tautan Web / URL, LINK"_s)
            << false;
        QTest::addRow("%s content menu", tag.data())
            << lang << 3 << u"externalMenuButton"_s
            << (en ? u"More options Situs Belajar"_s : u"Pilihan lainnya Situs Belajar"_s) << false;
    }
}

// Every card and button of the library is reached with Tab and has a name in the UI language.
void TstLibraryKeyboard::cardControlsAreNamed()
{
    QFETCH(QString, uiLang);
    QFETCH(int, view);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    UI_STEP(start(uiLang));
    UI_STEP(openView(view));
    UI_STEP(tabTo(control));
    // Accessible is an attached type, which QObject::property() cannot read. QQmlProperty resolves
    // it through the item's own QML context, where the import is known.
    const auto accessible = [this](const QString &what) {
        return QQmlProperty(focused(), u"Accessible."_s + what, qmlContext(focused())).read();
    };
    // Compares the beginning, so a name may go on after the expected words.
    QVERIFY2(accessible(u"name"_s).toString().startsWith(name), qPrintable(accessible(u"name"_s).toString()));
    QCOMPARE(accessible(u"checkable"_s).toBool(), checked);
    QCOMPARE(accessible(u"checked"_s).toBool(), checked);
}

void TstLibraryKeyboard::removingAFavoriteMovesToItsNeighbour_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter on the heart")
        << u"favoriteRemoveButton"_s << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space on the heart")
        << u"favoriteRemoveButton"_s << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Delete on the card") << u"favoriteCard"_s << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+D on the card") << u"favoriteCard"_s << int(Qt::Key_D) << int(Qt::ControlModifier);
}

// The keyboard stays where it was: on the same control of the card that took the removed one's place,
// and on the card before it when the last one goes.
void TstLibraryKeyboard::removingAFavoriteMovesToItsNeighbour()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    UI_STEP(start());
    UI_STEP(openView(4));
    // The model behind the grid. Its count tells when a removal has gone through, independently of
    // what the delegates are doing.
    QObject *cards = dashboard()->property("favoriteCards").value<QObject *>();
    QTRY_COMPARE(cards->property("count").toInt(), 3);
    // The focusKey starts with the part of the card it belongs to. Checking it catches a focus
    // that stays on the right card but slips from the heart to the card itself.
    const QString kind = control == u"favoriteCard"_s ? u"card:"_s : u"heart:"_s;
    // Newest first: MA1011's card comes first; removing it puts MA1012's card in its place.
    UI_STEP(tabTo(control));
    // The name is the same on all cards, so a changed key is the proof that the focus is now on
    // another one.
    const QString firstKey = focusedKey();
    QVERIFY(firstKey.startsWith(kind));
    QTest::keyClick(_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(cards->property("count").toInt(), 2);
    // Polled, because the focus may settle a moment after the count has dropped.
    QTRY_VERIFY2(focusedName() == control && focusedKey() != firstKey, qPrintable(focusedKey()));
    QVERIFY(focusedKey().startsWith(kind));
    // The last card: the one before it takes the keyboard.
    const QString firstLeft = focusedKey();
    // Steps over the card's other control to the same control of the next card. With MA1013
    // removed, this goes from MA1012 to MA1011, the last card; removing that one has to bring the
    // keyboard back to MA1012.
    for (int i = 0; i < 4 && (focusedName() != control || focusedKey() == firstLeft); ++i)
        QTest::keyClick(_window, Qt::Key_Tab);
    QTRY_COMPARE(focusedName(), control);
    const QString lastKey = focusedKey();
    QTest::keyClick(_window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(cards->property("count").toInt(), 1);
    QTRY_VERIFY2(focusedName() == control && focusedKey() != lastKey, qPrintable(focusedKey()));
}

// A heart pressed with Ctrl+D rebuilds the tile's row: the keyboard stays on the same tile.
void TstLibraryKeyboard::ctrlDKeepsTheFocusOnTheTile()
{
    UI_STEP(start());
    // Gives the keyboard a known starting place, from which Tab leads on to the tiles.
    click(item(u"search_text_field"_s));
    UI_STEP(tabTo(u"activityTile_MA1012"_s));
    // The values are the states expected after each press: MA1012 is stored as a favourite, so the
    // first Ctrl+D takes it out and the second puts it back.
    for (const bool favourite : {false, true}) {
        QTest::keyClick(_window, Qt::Key_D, Qt::ControlModifier);
        // The icon is looked up again at each poll, since a pointer kept from before the key press
        // could belong to a row that has been replaced.
        QTRY_COMPARE(
            findItem(item(u"activityTile_MA1012"_s), u"favoriteIcon"_s)->property("symbol").toString(),
            favourite ? u"favorite-fill"_s : u"favorite"_s);
        QTRY_COMPARE(focusedName(), u"activityTile_MA1012"_s);
        // The right name alone is not enough: an item that is no longer shown could still hold the
        // focus.
        QVERIFY(focused()->isVisible());
    }
    // And the next Tab goes on from there, not from the top of the page.
    QTest::keyClick(_window, Qt::Key_Right);
    // Compared without waiting, so the arrow key must have moved the focus by the time its event
    // is handled.
    QCOMPARE(focusedName(), u"activityTile_MA1013"_s);
}

void TstLibraryKeyboard::leavingAPageGivesTheFocusBack_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("control");
    QTest::newRow("home tile") << 1 << u"activityTile_MA1013"_s;
    QTest::newRow("favourite card") << 4 << u"favoriteCard"_s;
    QTest::newRow("recent card") << 5 << u"recentCard"_s;
    QTest::newRow("collection tile") << 2 << u"activityTile_MA1013"_s;
}

void TstLibraryKeyboard::leavingAPageGivesTheFocusBack()
{
    QFETCH(int, view);
    QFETCH(QString, control);
    UI_STEP(start());
    // View 1 is already open after start() and needs just a starting place for Tab.
    if (view != 1) {
        UI_STEP(openView(view));
    } else {
        click(item(u"search_text_field"_s));
    }
    // The tile sits one level deeper here: the collection has to be opened before its tiles exist.
    if (view == 2) {
        UI_STEP(tabTo(u"collectionCard"_s));
        QTest::keyClick(_window, Qt::Key_Return);
        QTRY_VERIFY(item(u"activityTile_MA1013"_s));
    }
    UI_STEP(tabTo(control));
    // The second card, so that the first would be a wrong answer.
    if (control.endsWith(u"Card"_s)) {
        QTest::keyClick(_window, Qt::Key_Tab);
        // One Tab may land on a button of the first card, in which case a second one reaches the
        // next card. Where cards have no such button, the first Tab is enough.
        if (focusedName() != control)
            QTest::keyClick(_window, Qt::Key_Tab);
        QCOMPARE(focusedName(), control);
    }
    // For cards this is what tells the second from the first after the return; a tile already has
    // its id in its name.
    const QString key = focusedKey();
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    // Escape is sent after the page change has finished, so that it acts on the opened page and
    // not in the middle of the transition.
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    QTest::qWait(200);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    QTRY_COMPARE(focusedName(), control);
    QCOMPARE(focusedKey(), key);
}

// A favourite changed on its page: the tiles show it when the pupil comes back, and the tile the page
// was opened from has the keyboard again.
void TstLibraryKeyboard::favouriteChangedInThePageKeepsTheTile()
{
    UI_STEP(start());
    click(item(u"search_text_field"_s));
    UI_STEP(tabTo(u"activityTile_MA1012"_s));
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    QQuickItem *web = nullptr;
    // The assignment is part of the polled condition, so the view is searched for until it exists.
    // "ready" also matches "ready, answer focused", whichever title the page has reached, and the
    // long limit leaves room for the web engine to start.
    QTRY_VERIFY_WITH_TIMEOUT((web = findItem(_window->contentItem(), u"activityWebView"_s, false)) &&
                                 web->property("title").toString().startsWith(u"ready"_s),
                             20000);
    QTRY_VERIFY(web->hasActiveFocus());
    QObject *activity = item(u"mobileWebView"_s)->property("activity").value<QObject *>();
    // Read instead of assumed, so the checks ask for a change of state and not for a particular
    // one.
    const bool wasFavourite = activity->property("isBookmarked").toBool();
    // With the keyboard in the page, Ctrl+D still reaches the program.
    QTest::keyClick(_window, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(activity->property("isBookmarked").toBool(), !wasFavourite);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));
    QTRY_COMPARE(findItem(item(u"activityTile_MA1012"_s), u"favoriteIcon"_s)->property("symbol").toString(),
                 wasFavourite ? u"favorite"_s : u"favorite-fill"_s);
    QTRY_COMPARE(focusedName(), u"activityTile_MA1012"_s);
    // Looks a second time after a pause, to catch a focus that is first given back and then lost
    // to a late update of the tiles.
    QTest::qWait(100);
    QCOMPARE(focusedName(), u"activityTile_MA1012"_s);
}

// The sheet takes the keyboard: Space and Enter tick a row (stored at once), Enter on its last row asks
// for a new collection, Escape closes it.
void TstLibraryKeyboard::addToCollectionSheetByKeys()
{
    UI_STEP(start());
    click(item(u"search_text_field"_s));
    UI_STEP(tabTo(u"activityTile_MA1011"_s));
    QTest::keyClick(_window, Qt::Key_Menu);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QTest::qWait(350);
    // The limit of 12 keeps the search close to where the keyboard already is.
    UI_STEP(tabTo(u"collectionButton"_s, 12));
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(item(u"addToCollectionSheet"_s) || item(u"collectionCheck_Pecahan"_s));
    QTRY_VERIFY(focusedName().startsWith(u"collectionCheck_"_s));
    // Opens the preferences file anew on each call, so it sees what has been written to disk and
    // not what the program holds in memory. An unknown id gives an empty list.
    const auto members = [this](const QString &id) {
        const QStringList stored = Preferences(_dir->filePath(u"data/preferences.json"_s))
                                       .getStringList(u"user_collections"_s)
                                       .value_or(QStringList());
        for (const QString &text : stored) {
            const UserCollection collection =
                UserCollection::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
            if (collection.id == id)
                return collection.materiIds;
        }
        return QStringList();
    };
    UI_STEP(tabTo(u"collectionCheck_Pecahan"_s, 3));
    // Space adds MA1011 to the stored MA1012 and MA1013, and Enter on the same row takes it out
    // again. No Tab in between: the row has to keep the keyboard while its state changes.
    QTest::keyClick(_window, Qt::Key_Space);
    QTRY_VERIFY(members(u"c1"_s).contains(u"MA1011"_s));
    QVERIFY(focused()->property("checked").toBool());
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(!members(u"c1"_s).contains(u"MA1011"_s));
    QVERIFY(!focused()->property("checked").toBool());
    for (int i = 0; i < 4 && focusedName() != u"sheetCreateCollection"_s; ++i) {
        QTest::keyClick(_window, Qt::Key_Tab);
    }
    QCOMPARE(focusedName(), u"sheetCreateCollection"_s);
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(item(u"collectionNameField"_s));
    QTest::qWait(350);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"collectionNameField"_s));
    // The first Escape closes the name dialog alone. The keyboard must be back on one of the
    // sheet's rows, or the second Escape would not reach the sheet.
    QTRY_VERIFY(focusedName().startsWith(u"collectionCheck_"_s) ||
                focusedName() == u"sheetCreateCollection"_s);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"collectionCheck_Pecahan"_s));
}

// In a window too low for them, the cards the keyboard reaches scroll into view one after another.
void TstLibraryKeyboard::focusedCardsAreScrolledIntoView()
{
    QStringList many;
    for (int number = 1; number <= 14; ++number)
        many.append(contentBookmark(number));
    // Replaces the three bookmarks from init(), and has to happen before start(), which loads
    // them.
    Preferences(_dir->filePath(u"data/preferences.json"_s)).setStringList(u"activity_bookmarks_v2"_s, many);
    UI_STEP(start());
    _window->resize(1024, 420);
    QTRY_COMPARE(_window->height(), 420);
    UI_STEP(openView(4));
    QQuickItem *grid = item(u"favoritesGrid"_s);
    QVERIFY(grid);
    UI_STEP(tabTo(u"favoriteCard"_s));
    // Counts controls, not cards: a card and its heart count separately, so twelve can be as few
    // as six cards. The 30 steps leave room for Tab stops outside the grid.
    int seen = 0;
    for (int step = 0; step < 30 && seen < 12; ++step) {
        if (focusedName() == u"favoriteCard"_s || focusedName() == u"favoriteRemoveButton"_s) {
            QQuickItem *control = focused();
            // Maps the control into the grid and measures how much of its height lies inside. Half
            // a pixel is allowed for rounding: a control 120 high passes with 119.5 showing, while
            // one cut off at 50 is polled until the grid has scrolled.
            QTRY_VERIFY2(control->mapRectToItem(grid, QRectF(0, 0, control->width(), control->height()))
                                 .intersected(QRectF(0, 0, grid->width(), grid->height()))
                                 .height() >= control->height() - 0.5,
                         qPrintable(focusedKey()));
            ++seen;
        }
        QTest::keyClick(_window, Qt::Key_Tab);
    }
    QCOMPARE(seen, 12);
    // Shows that the grid did scroll; if all the cards had fitted, the checks above would have
    // proved nothing.
    QVERIFY(grid->property("contentY").toReal() > 0);
}

// Opened with Enter, the activity's page has the keyboard: typing goes into its answer field, with no
// Tab through the tool bar first.
void TstLibraryKeyboard::anOpenedPageHasTheKeyboard()
{
    UI_STEP(start());
    click(item(u"search_text_field"_s));
    UI_STEP(tabTo(u"activityTile_MA1011"_s));
    QTest::keyClick(_window, Qt::Key_Return);
    QQuickItem *web = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((web = findItem(_window->contentItem(), u"activityWebView"_s, false)) &&
                                 web->property("title").toString().startsWith(u"ready"_s),
                             20000);
    QTRY_VERIFY(web->hasActiveFocus());
    // The page was asked to focus its answer field (the host does so once the view has the keyboard).
    QTRY_COMPARE(web->property("title").toString(), u"ready, answer focused"_s);
    QTest::keyClick(_window, Qt::Key_5);
    // Set by the field's own input handler, so the key went into the field and not merely to the
    // web view.
    QTRY_COMPARE(web->property("title").toString(), u"typed 5"_s);
}

// A toggle button takes Enter as every button does, and Space.
void TstLibraryKeyboard::enterAndSpaceToggleTheFavouritesFilter()
{
    UI_STEP(start());
    click(item(u"search_text_field"_s));
    UI_STEP(tabTo(u"favoritesFilterButton"_s, 4));
    // On with Return, off with Space, on again with Enter: Key_Return is the main key and
    // Key_Enter the one on the number pad, and Qt reports them as different keys.
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(dashboard()->property("favoritesOnly").toBool());
    QTest::keyClick(_window, Qt::Key_Space);
    QTRY_VERIFY(!dashboard()->property("favoritesOnly").toBool());
    QTest::keyClick(_window, Qt::Key_Enter);
    QTRY_VERIFY(dashboard()->property("favoritesOnly").toBool());
}

// The list scrolled down with the wheel: Tab going round to the phase chips brings them back into view.
void TstLibraryKeyboard::aChipReachedByTabIsScrolledIntoView()
{
    UI_STEP(start());
    _window->resize(1024, 300);
    QTRY_COMPARE(_window->height(), 300);
    QQuickItem *list = item(u"homeList"_s);
    click(item(u"search_text_field"_s));
    // Going to the last tile by Tab is what scrolls the list down here.
    UI_STEP(tabTo(u"activityTile_MA1013"_s));
    // A list's content need not begin at 0, so the distance scrolled is measured from originY:
    // with an origin of -50, contentY has to pass 50. Without this distance the chips might never
    // have left the view.
    QTRY_VERIFY(list->property("contentY").toReal() > list->property("originY").toReal() + 100);
    // Tab goes past the last tile and round to the start of the window, where the chips are.
    for (int i = 0; i < 12 && focusedName() != u"phaseChip_A"_s; ++i)
        QTest::keyClick(_window, Qt::Key_Tab);
    QCOMPARE(focusedName(), u"phaseChip_A"_s);
    QQuickItem *chip = focused();
    // The upper edge is polled while the list scrolls back; once it is inside, the lower edge is
    // checked at once.
    QTRY_VERIFY(chip->mapRectToItem(list, QRectF(0, 0, chip->width(), chip->height())).top() >= 0);
    QVERIFY(chip->mapRectToItem(list, QRectF(0, 0, chip->width(), chip->height())).bottom() <=
            list->height());
    // It shows the ring.
    QTRY_VERIFY(item(u"focusRing"_s));
}

// Both ways into a menu are covered, the Menu key on the card and its own button, because the
// focus has to return to a different control in each case.
void TstLibraryKeyboard::aClosedMenuGivesTheFocusBack_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("key"); // opens the menu
    QTest::newRow("collection card, Menu key") << 2 << u"collectionCard"_s << int(Qt::Key_Menu);
    QTest::newRow("collection menu button, Enter") << 2 << u"collectionMenuButton"_s << int(Qt::Key_Return);
    QTest::newRow("content card, Menu key") << 3 << u"externalTile"_s << int(Qt::Key_Menu);
    QTest::newRow("content menu button, Space") << 3 << u"externalMenuButton"_s << int(Qt::Key_Space);
}

// A card's menu opened and closed with the keyboard: the control that opened it has the keyboard again.
void TstLibraryKeyboard::aClosedMenuGivesTheFocusBack()
{
    QFETCH(int, view);
    QFETCH(QString, opener);
    QFETCH(int, key);
    UI_STEP(start());
    UI_STEP(openView(view));
    UI_STEP(tabTo(opener));
    QTest::keyClick(_window, Qt::Key(key));
    // The entry that shows the menu is open: Rename for a collection, Edit for a content card.
    const QString first = view == 2 ? u"collectionMenuRename"_s : u"externalMenuEdit"_s;
    QTRY_VERIFY(item(first));
    // The keyboard must have left the opener first, otherwise the last check would pass without
    // anything having been given back.
    QTRY_VERIFY(focusedName() != opener);
    QTest::qWait(300);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_COMPARE(focusedName(), opener);
}

// Written out instead of using a QTEST macro because of the order: Qt WebEngine has to be
// initialized before the application object exists, and the style chosen before any QML with
// controls is loaded.
int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstLibraryKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library_keyboard.moc"

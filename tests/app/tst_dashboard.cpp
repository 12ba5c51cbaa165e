// The dashboard as the user meets it: the real QML offscreen on a fixture asset set, driven with mouse
// and key events.

#include "app_services.h"
#include "catalogue/ruzar_models.h"
#include "deep_links.h"
#include "display_size.h"
#include "fake_translation_server.h"
#include "icon_image_provider.h"
#include "language/translation_cache.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "library/browser_state.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"
#include "ruzar_dashboard_page_state.h"
#include "text_contrast.h"
#include "tile_image_provider.h"
#include "ui_test_support.h"
#include "visible_texts.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <algorithm>
#include <memory>

// Loads the application's main QML window on a fixture asset set and drives it with synthetic
// clicks, keys and deep links, then compares the item tree, the dashboard's state object and the
// stored preferences and history. init() makes a temporary folder and normally calls start();
// tests that must prepare preferences or links first are let through without a dashboard.
// Services, browser history and translations are process-wide, so start() resets them before a new
// engine loads the window, and cleanup() takes them down in the reverse direction. Items are found
// by object name and polled for where they appear later. A few tests work on image providers and
// contrast arithmetic directly, without looking at the window.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

class TstDashboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInPhaseAAndShowsTheCatalogue();
    void choosingPhaseBSelectsItsFirstElement();
    void typingKeepsFocusWhenTheDescriptionGoes();
    void favoritesFilterWithoutFavorites();
    void switchingViewsKeepsTheSearchText();
    void drawerEntriesAndFloatingButton();
    void drawerByKeyboard_data();
    void drawerByKeyboard();
    void ctrlNumberOpensTheViews_data();
    void ctrlNumberOpensTheViews();
    void viewsAreMadeWhenFirstOpened_data();
    void viewsAreMadeWhenFirstOpened();
    void languageChangeRelabelsAndKeepsState();
    void longPressOpensTheDetailSheet_data();
    void longPressOpensTheDetailSheet();
    void detailSheetTellsTheGoal_data();
    void detailSheetTellsTheGoal();
    void archivingFromTheDetailSheet();
    void heartTogglesTheBookmark();
    void bookmarkFromAnotherFolderFillsTheHeart();
    void columnCountFollowsTheWindow();
    void deepLinks_data();
    void deepLinks();
    void deepLinkBeforeTheCatalogueHasLoaded();
    void deepLinkWhenTheCatalogueFailedToLoad();
    void deepLinkAfterReopeningAChapterFavorite();
    void deepLinkClosesOpenSheetsAndDialogs_data();
    void deepLinkClosesOpenSheetsAndDialogs();
    void linksPushTheirPageAboveWhateverIsShown();
    void linkWaitsForTheDialogTheUserTypesIn_data();
    void linkWaitsForTheDialogTheUserTypesIn();
    void searchFieldKeepsFocusAfterAnEmptyResult();
    void buttonLabelsKeepTheirLetterCase();
    void republishingRebuildsOnce();
    void thumbnailsForAnyId_data();
    void thumbnailsForAnyId();
    void iconsFromTheProvider_data();
    void iconsFromTheProvider();
    void keptTranslationsShowInTheFirstFrame();
    void ctrlFGoesToTheSearch();
    void keyboardWalkThroughTheTiles();
    void aClickOnTheBodyOpensTheActivity_data();
    void aClickOnTheBodyOpensTheActivity();
    void displaySizeKeepsEveryViewInTheWindow_data();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void iconControlsNamedInTheUiLanguage_data();
    void iconControlsNamedInTheUiLanguage();
    void chipsAndFavouritesFilterTellTheirState();
    void readableColour_data();
    void readableColour();
    void ownTextKeepsItsContrast_data();
    void ownTextKeepsItsContrast();
    void phaseColoursAsGivenUnlessHighContrast_data();
    void phaseColoursAsGivenUnlessHighContrast();
    void displaySizeKeepsEveryViewInTheWindow();

private:
    void start(const QString &assetRoot);
    // Gives null when nothing by that name is showing, and the tests use that to check that
    // something is absent. An item that exists but is hidden needs findItem() with false as its
    // third argument.
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    // Looks the state object up anew at each call, so it follows the page when a reopened bookmark
    // replaces the dashboard. The dashboard page must be showing: with an activity page on top,
    // item() does not find it and there is nothing to read the property from.
    QObject *dashboard() { return item(u"dashboardPage"_s)->property("dashboard").value<QObject *>(); }
    void openDrawerEntry(const QString &key);
    void waitForDrawerClosed();
    void typeSearch(const QString &text);

    // Holds preferences.json and the files a test writes. It has to outlive the engine, whose
    // objects work with those preferences.
    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // Points into the engine's objects and owns nothing, so it is set to null whenever the engine
    // is reset.
    QQuickWindow *_window = nullptr;
};

void TstDashboard::init()
{
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
    const QString test = QString::fromLatin1(QTest::currentTestFunction());
    // The choice goes by the start of the test's name, without its data row. "deepLinks" and
    // "deepLinkClosesOpenSheetsAndDialogs" match none of these prefixes and get a dashboard here,
    // while "deepLinkBeforeTheCatalogueHasLoaded" does not. A new test named with one of the
    // prefixes has to set up for itself what it needs.
    if (test.startsWith(u"deepLinkBefore"_s) || test.startsWith(u"deepLinkWhen"_s) ||
        test.startsWith(u"deepLinkAfter"_s) || test.startsWith(u"thumbnails"_s) ||
        test.startsWith(u"bookmarkFrom"_s) || test.startsWith(u"keptTranslations"_s))
        return; // these start the dashboard themselves
    UI_STEP(start(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
}

// Brings up a dashboard on the given asset folder and returns once it can be used. Whatever a test
// wants the application to find at its start, such as stored bookmarks or an initial link, must be
// in place before this call. The checks in here leave just this function when they fail, so
// callers wrap the call in UI_STEP.
void TstDashboard::start(const QString &assetRoot)
{
    // Both resets come before the services and the window are made. Otherwise the language and the
    // visits of the previous test would still be there, and the checks on the history's size would
    // count them.
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    AppServices::initialize(assetRoot, _data->filePath(u"preferences.json"_s));

    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    QTRY_VERIFY(item(u"dashboardPage"_s));
    // Loading has to end for a folder without a catalogue too:
    // deepLinkWhenTheCatalogueFailedToLoad() starts on an empty one and relies on getting past
    // this wait.
    QTRY_VERIFY(!dashboard()->property("isLoading").toBool());
    // The home view's header below the phase chips comes right after the first frame.
    QTRY_VERIFY(item(u"search_text_field"_s));
}

void TstDashboard::cleanup()
{
    // The DeepLinks object of a test is a local of that test and no longer exists when this runs,
    // so the services let go of it before the engine is taken down.
    AppServices::setDeepLinks(nullptr);
    // The engine goes before the shared preferences, and those before the folder with their file,
    // so that no QML object is left while the things it works with disappear.
    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    _data.reset();
}

// Opens the drawer from the app bar and chooses an entry by its key, so "menu_home" stands for the
// item "drawerEntry_menu_home". It returns after the drawer has closed, and the caller can click
// on the page at once.
void TstDashboard::openDrawerEntry(const QString &key)
{
    click(item(u"appBarMenu"_s));
    QQuickItem *entry = nullptr;
    // The macro evaluates the assignment again at each poll, so entry ends up as the item that was
    // finally found. The doubled parentheses show that an assignment is meant, not a comparison.
    QTRY_VERIFY((entry = item(u"drawerEntry_"_s + key)));
    // An item without a window has no place in the scene that a click could be aimed at.
    QTRY_VERIFY(entry->property("visible").toBool() && entry->window());
    QTest::qWait(400); // the drawer slides in
    click(entry);
    UI_STEP(waitForDrawerClosed());
}

void TstDashboard::waitForDrawerClosed()
{
    // Until the drawer has slid out, its overlay takes the clicks meant for the page.
    QObject *drawer = _window->findChild<QObject *>(u"drawer"_s);
    // A popup of Qt Quick Controls is not itself an item, so it is looked up among the window's
    // QObject children and not with item().
    QVERIFY(drawer);
    QTRY_VERIFY(!drawer->property("visible").toBool());
}

// Clicks the search field and types into it. The keys go to the window and from there to whatever
// has the focus, hence the wait for the focus first. Text already in the field is not removed.
void TstDashboard::typeSearch(const QString &text)
{
    QQuickItem *field = item(u"search_text_field"_s);
    QVERIFY(field);
    click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(_window, text);
}

void TstDashboard::startsInPhaseAAndShowsTheCatalogue()
{
    QCOMPARE(dashboard()->property("selectedPhaseCode").toString(), u"A"_s);
    QVERIFY(item(u"phaseChip_A"_s)->property("selected").toBool());
    QVERIFY(!item(u"phaseChip_B"_s)->property("selected").toBool());
    // The count covers the whole phase, not just the element chosen: MA1011 and MA1012 under
    // Bilangan and MA1031 under Geometri make 3, though two tiles are on show.
    QCOMPARE(text(item(u"countLine"_s)), u"3 aktivitas ditemukan"_s);
    QCOMPARE(text(item(u"appBarTitle"_s)), u"NUMBARA Matematika"_s);
    // First element in order is "Bilangan": its chapter and tiles are shown, Geometri's are not.
    QCOMPARE(dashboard()->property("selectedElement").toString(), u"Bilangan"_s);
    QCOMPARE(text(item(u"chapterHeader"_s)), u"Bab 1: Bilangan"_s);
    // Tiles may come later than the header, so the first one is waited for. Once it is there, the
    // immediate checks below say something: MA1031 is absent because it belongs to another
    // element, not because no tile has been made yet.
    QTRY_VERIFY(item(u"activityTile_MA1011"_s));
    QVERIFY(item(u"activityTile_MA1012"_s));
    QVERIFY(!item(u"activityTile_MA1031"_s));
    QVERIFY(!item(u"homeProgress"_s));
    // The home visit was recorded.
    QCOMPARE(BrowserState::_history().size(), 1);
    QCOMPARE(BrowserState::_history().first().key(), u"home"_s);
}

void TstDashboard::choosingPhaseBSelectsItsFirstElement()
{
    // Geometri is chosen first so that the change of phase has a selection to replace. With the
    // initial element still chosen, the test could not tell a reset from a selection left as it
    // was.
    click(item(u"elementChip_Geometri"_s));
    QCOMPARE(dashboard()->property("selectedElement").toString(), u"Geometri"_s);
    click(item(u"phaseChip_B"_s));
    QCOMPARE(dashboard()->property("selectedPhaseCode").toString(), u"B"_s);
    QCOMPARE(dashboard()->property("selectedElement").toString(), u"Analisis Data"_s);
    QVERIFY(item(u"elementChip_Analisis Data"_s)->property("selected").toBool());
    QTRY_VERIFY(item(u"activityTile_MB4011"_s));
    // The newest visit in the history has to carry the phase just chosen, since a return to that
    // visit depends on it.
    QCOMPARE(BrowserState::_history().last().phaseCode, std::optional<QString>(u"B"_s));
}

void TstDashboard::typingKeepsFocusWhenTheDescriptionGoes()
{
    QVERIFY(item(u"phaseDescription"_s));
    // The field is fetched once and the same pointer is checked to the end. If the header were
    // rebuilt when the description goes, this item would be replaced, and focus and cursor would
    // be lost in the middle of a word.
    QQuickItem *field = item(u"search_text_field"_s);
    UI_STEP(typeSearch(u"pec"_s));
    QVERIFY(!item(u"phaseDescription"_s));
    QVERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), u"pec"_s);
    QCOMPARE(field->property("cursorPosition").toInt(), 3);
    // All phases are searched by default: the phase B activity is found.
    QTRY_VERIFY(item(u"activityTile_MB3021"_s));
    // Phase A is still selected here, so the single match can come from phase B only if the search
    // reaches beyond the chosen phase.
    QCOMPARE(text(item(u"countLine"_s)), u"1 aktivitas ditemukan"_s);

    // Clearing brings the description back, and the field still has focus.
    click(item(u"searchClearButton"_s));
    QVERIFY(item(u"phaseDescription"_s));
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(field->hasActiveFocus());
}

void TstDashboard::favoritesFilterWithoutFavorites()
{
    // An empty list has two different texts. With the favourites filter on and no bookmarks it
    // speaks of favourites; the filter is switched off again before typing, so that the second
    // text comes from the search alone.
    click(item(u"favoritesFilterButton"_s));
    QVERIFY(dashboard()->property("favoritesOnly").toBool());
    QTRY_COMPARE(text(item(u"homeEmptyText"_s)), u"Belum ada aktivitas favorit."_s);
    click(item(u"favoritesFilterButton"_s));
    UI_STEP(typeSearch(u"zzz"_s));
    QTRY_COMPARE(text(item(u"homeEmptyText"_s)), u"Aktivitas tidak ditemukan"_s);
}

void TstDashboard::switchingViewsKeepsTheSearchText()
{
    UI_STEP(typeSearch(u"bil"_s));
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Favorit Saya"_s);
    // The search field is not showing in the other view, so its text has to survive in the
    // dashboard's searchQuery. The last two checks compare both, the state and the field that
    // shows it.
    QVERIFY(!item(u"search_text_field"_s));
    UI_STEP(openDrawerEntry(u"menu_home"_s));
    QCOMPARE(dashboard()->property("searchQuery").toString(), u"bil"_s);
    QCOMPARE(text(item(u"search_text_field"_s)), u"bil"_s);
}

void TstDashboard::drawerByKeyboard_data()
{
    QTest::addColumn<int>("key");       // the key that moves the focus
    QTest::addColumn<int>("steps");     // how often it is pressed from the current view's entry
    QTest::addColumn<int>("open");      // the key that opens the entry
    QTest::addColumn<QString>("title"); // the app bar's title afterwards
    QTest::newRow("Down twice, Enter") << int(Qt::Key_Down) << 2 << int(Qt::Key_Return) << u"Konten Saya"_s;
    QTest::newRow("Tab three times, Space")
        << int(Qt::Key_Tab) << 3 << int(Qt::Key_Space) << u"Favorit Saya"_s;
    QTest::newRow("Up wraps to the last, Enter")
        << int(Qt::Key_Up) << 1 << int(Qt::Key_Return) << u"Tentang"_s;
    QTest::newRow("Shift+Tab wraps, Space")
        << int(Qt::Key_Backtab) << 2 << int(Qt::Key_Space) << u"Pengaturan"_s;
}

// The drawer without a mouse: Enter on the menu button opens it with the focus (and its ring) on the
// current view's entry; the keys move between entries; Enter or Space opens one; Escape closes it and
// gives the focus back to the menu button.
void TstDashboard::drawerByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, steps);
    QFETCH(int, open);
    QFETCH(QString, title);
    const auto focused = [this] {
        QQuickItem *item = _window->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    QQuickItem *menu = item(u"appBarMenu"_s);
    QVERIFY(menu);
    menu->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_COMPARE(focused(), u"drawerEntry_menu_home"_s);
    QTRY_VERIFY(item(u"focusRing"_s));
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(_window, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(focused().startsWith(u"drawerEntry_"_s));
    QTest::keyClick(_window, Qt::Key(open));
    UI_STEP(waitForDrawerClosed());
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), title);

    // Escape closes it and the menu button has the focus again.
    menu = item(u"appBarMenu"_s);
    menu->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(_window, Qt::Key_Space);
    QTRY_VERIFY(focused().startsWith(u"drawerEntry_"_s));
    QTest::keyClick(_window, Qt::Key_Escape);
    UI_STEP(waitForDrawerClosed());
    QTRY_COMPARE(focused(), u"appBarMenu"_s);
    QCOMPARE(text(item(u"appBarTitle"_s)), title);
}

void TstDashboard::ctrlNumberOpensTheViews_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    const QStringList titles{u"NUMBARA Matematika"_s, u"Koleksi Saya"_s, u"Konten Saya"_s, u"Favorit Saya"_s,
                             u"Terakhir dibuka"_s,    u"Arsip"_s,        u"Pengaturan"_s,  u"Tentang"_s};
    // From the last view back to the first, so that every row changes the view.
    for (int number = 8; number >= 1; --number)
        QTest::addRow("Ctrl+%d", number) << number << titles.at(number - 1);
}

// Ctrl+1 ... Ctrl+8 open the views in the drawer's order, also while the drawer is open.
void TstDashboard::ctrlNumberOpensTheViews()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    if (number != 1)
        QTest::keyClick(_window, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(_window, Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), title);
    // With the drawer open, the key closes it and shows the view.
    QTest::keyClick(_window, Qt::Key(Qt::Key_0 + (number == 1 ? 2 : 1)), Qt::ControlModifier);
    QTRY_VERIFY(text(item(u"appBarTitle"_s)) != title);
    QQuickItem *menu = nullptr;
    QTRY_VERIFY((menu = item(u"appBarMenu"_s)));
    QTest::qWait(100); // the view it shows settles
    click(menu);
    QTRY_VERIFY_WITH_TIMEOUT(item(u"drawerEntry_menu_home"_s), 10000);
    QTest::qWait(400); // the drawer slides in
    QTest::keyClick(_window, Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
    UI_STEP(waitForDrawerClosed());
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), title);
}

// Walks through four drawer entries and checks title and floating button in each. The button shows
// in the collections and external views and is gone again in the next one, so both its coming and
// its going are covered.
void TstDashboard::drawerEntriesAndFloatingButton()
{
    QVERIFY(!item(u"floatingAddButton"_s));
    UI_STEP(openDrawerEntry(u"menu_collections"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Koleksi Saya"_s);
    QVERIFY(item(u"floatingAddButton"_s));
    UI_STEP(openDrawerEntry(u"menu_external"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Konten Saya"_s);
    QVERIFY(item(u"floatingAddButton"_s));
    UI_STEP(openDrawerEntry(u"menu_archive"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Arsip"_s);
    QVERIFY(!item(u"floatingAddButton"_s));
    UI_STEP(openDrawerEntry(u"menu_settings"_s));
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Pengaturan"_s);
    QVERIFY(!item(u"floatingAddButton"_s));
    // No visit is recorded by switching views.
    QCOMPARE(BrowserState::_history().size(), 1);
}

// The column names must be the same as the variable names in the QFETCH lines of the test, because
// the values are fetched by that name.
void TstDashboard::viewsAreMadeWhenFirstOpened_data()
{
    QTest::addColumn<QString>("entry"); // the drawer entry
    QTest::addColumn<QString>("view");  // the view's object name
    QTest::addColumn<QString>("title"); // the app bar's title with the view shown
    QTest::newRow("collections") << u"menu_collections"_s << u"collectionsView"_s << u"Koleksi Saya"_s;
    QTest::newRow("external") << u"menu_external"_s << u"externalView"_s << u"Konten Saya"_s;
    QTest::newRow("favorites") << u"menu_favorites"_s << u"favoritesView"_s << u"Favorit Saya"_s;
    QTest::newRow("archive") << u"menu_archive"_s << u"archiveView"_s << u"Arsip"_s;
    QTest::newRow("settings") << u"menu_settings"_s << u"settingsView"_s << u"Pengaturan"_s;
    QTest::newRow("about") << u"menu_about"_s << u"aboutView"_s << u"Tentang"_s;
}

void TstDashboard::viewsAreMadeWhenFirstOpened()
{
    QFETCH(QString, entry);
    QFETCH(QString, view);
    QFETCH(QString, title);
    // Neither the view nor any sheet or dialog exists before it is asked for, shown or not.
    QVERIFY(!findItem(_window->contentItem(), view, false));
    for (const QString &popup :
         {u"activityDetailSheet"_s, u"addToCollectionSheet"_s, u"collectionNameDialog"_s,
          u"deleteCollectionDialog"_s, u"externalContentDialog"_s, u"deleteContentDialog"_s})
        QVERIFY2(!_window->findChild<QObject *>(popup), qPrintable(popup));

    UI_STEP(openDrawerEntry(entry));
    QCOMPARE(text(item(u"appBarTitle"_s)), title);
    QQuickItem *shown = item(view);
    QVERIFY(shown);
    QVERIFY(shown->width() > 0 && shown->height() > 0);
    QVERIFY(!item(u"homeList"_s));

    // Back home and again: the view made the first time is the one shown.
    UI_STEP(openDrawerEntry(u"menu_home"_s));
    QVERIFY(item(u"homeList"_s));
    QVERIFY(!item(view));
    UI_STEP(openDrawerEntry(entry));
    QCOMPARE(item(view), shown);
}

void TstDashboard::languageChangeRelabelsAndKeepsState()
{
    UI_STEP(typeSearch(u"b"_s));
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    // Changes the language while the window is open and a search is set, so the labels have to
    // change in place. View and search text are checked afterwards to show that nothing was
    // started over.
    TranslationHelper::setUiLang(u"en"_s);
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"My Favorites"_s);
    QCOMPARE(dashboard()->property("currentView").toInt(), 5);
    click(item(u"appBarMenu"_s));
    QTRY_COMPARE(text(item(u"drawerEntry_menu_home"_s)), u"Home"_s);
    QCOMPARE(text(item(u"drawerEntry_menu_collections"_s)), u"My Collections"_s);
    // The drawer is handled by hand here and not with openDrawerEntry(), because its labels are
    // read while it is open. The pause lets it finish sliding, so that the click meets the entry
    // where it comes to rest.
    QTest::qWait(400);
    click(item(u"drawerEntry_menu_home"_s));
    UI_STEP(waitForDrawerClosed());
    QCOMPARE(text(item(u"appBarTitle"_s)), u"NUMBARA Math"_s);
    QCOMPARE(text(item(u"search_text_field"_s)), u"b"_s);
    // Only the ending is compared, since how many titles contain "b" depends on the language. The
    // exact number is checked after the search has been cleared.
    QVERIFY(text(item(u"countLine"_s)).endsWith(u" activities found"_s));
    click(item(u"searchClearButton"_s));
    QCOMPARE(text(item(u"countLine"_s)), u"3 activities found"_s);
    // Catalogue texts follow the English table.
    click(item(u"elementChip_Numbers"_s));
    QTRY_COMPARE(text(item(u"chapterHeader"_s)), u"Chapter 1: Numbers"_s);
    QTRY_COMPARE(text(findItem(item(u"activityTile_MA1011"_s), u"tileTitle"_s)), u"Counting Objects"_s);
}

// The values are listed from detailRow0 to detailRow4: class, element, chapter, sub-chapter and
// title. An activity without a sub-chapter shows "-" in the fourth row, so the number of rows
// stays at five.
void TstDashboard::longPressOpensTheDetailSheet_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("secondaryClick");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("empty sub-chapter, long press")
        << u"MA1031"_s << false
        << QStringList{u"Kelas 1"_s, u"Geometri"_s, u"3. Bab 3: Bangun Datar"_s, u"-"_s,
                       u"Segitiga dan Lingkaran"_s};
    QTest::newRow("secondary click") << u"MA1011"_s << true
                                     << QStringList{u"Kelas 1"_s, u"Bilangan"_s, u"1. Bab 1: Bilangan"_s,
                                                    u"Membilang"_s, u"Membilang Benda"_s};
}

// Opens the sheet in either of its two mouse ways and reads the five values. MA1031 lies under
// Geometri, which is not the element chosen at the start, so its chip has to be clicked before its
// tile can be found.
void TstDashboard::longPressOpensTheDetailSheet()
{
    QFETCH(QString, id);
    QFETCH(bool, secondaryClick);
    QFETCH(QStringList, values);
    if (id == u"MA1031"_s)
        click(item(u"elementChip_Geometri"_s));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_"_s + id)));
    if (secondaryClick)
        click(tile, Qt::RightButton);
    else
        longPress(tile);

    QQuickItem *sheet = nullptr;
    // Waits for the last row, because the loop below reads all five without waiting.
    QTRY_VERIFY((sheet = item(u"detailRow4"_s)));
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown.append(text(findItem(item(u"detailRow"_s + QString::number(i)), u"detailValue"_s)));
    QCOMPARE(shown, values);
    QCOMPARE(text(item(u"archiveButton"_s)), u"Arsipkan"_s);
}

// Below the rows, the sheet says what the activity teaches and which outcomes it practises, in the UI
// language; an entry that names neither shows no such line.
void TstDashboard::detailSheetTellsTheGoal_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("goal");
    QTest::newRow("Indonesian") << u"id"_s << QString() << u"MA1011"_s
                                << u"Tujuan: Membilang benda sampai 10 (A.BIL.1)"_s;
    QTest::newRow("English") << u"en"_s << u"elementChip_Numbers"_s << u"MA1011"_s
                             << u"Goal: Count up to 10 objects (A.BIL.1)"_s;
    QTest::newRow("no goal") << u"id"_s << u"elementChip_Geometri"_s << u"MA1031"_s << QString();
}

void TstDashboard::detailSheetTellsTheGoal()
{
    QFETCH(QString, lang);
    QFETCH(QString, element);
    QFETCH(QString, id);
    QFETCH(QString, goal);
    TranslationHelper::setUiLang(lang);
    if (!element.isEmpty())
        click(item(element));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_"_s + id)));
    // By keyboard: the tile takes the focus, the Menu key opens its details, Escape closes them.
    tile->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tile->hasActiveFocus());
    QTest::keyClick(_window, Qt::Key_Menu);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QQuickItem *line = findItem(_window->contentItem(), u"goalLine"_s, false);
    QVERIFY(line);
    QTRY_COMPARE(text(line), goal);
    QCOMPARE(line->isVisible(), !goal.isEmpty());
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"startActivityButton"_s));
}

void TstDashboard::archivingFromTheDetailSheet()
{
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1012"_s)));
    click(tile, Qt::RightButton);
    QQuickItem *archive = nullptr;
    QTRY_VERIFY((archive = item(u"archiveButton"_s)));
    // Lets the sheet finish opening. A click sent during the movement could land where the button
    // was and not where it is.
    QTest::qWait(400);
    click(archive);
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas diarsipkan (disembunyikan)."_s);
    QTRY_VERIFY(!item(u"activityTile_MA1012"_s));
    // Archiving takes the activity out of the phase's count: 3 before, 2 now.
    QCOMPARE(text(item(u"countLine"_s)), u"2 aktivitas ditemukan"_s);
    // A separate Preferences object is opened on the same file, so the check sees what was really
    // written to disk and not what the running application holds in memory.
    QCOMPARE(Preferences(_data->filePath(u"preferences.json"_s)).getStringList(u"archived_materi_ids"_s),
             std::optional<QStringList>(QStringList{u"MA1012"_s}));
}

void TstDashboard::heartTogglesTheBookmark()
{
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    // The heart is looked up inside the tile, because each tile has a button by that name.
    click(findItem(tile, u"favoriteButton"_s));
    QCOMPARE(BrowserState::loadBookmarks().size(), 1);
    // The tap did not open the activity and the filter now finds it.
    click(item(u"favoritesFilterButton"_s));
    QTRY_VERIFY(item(u"activityTile_MA1011"_s));
    QCOMPARE(text(item(u"countLine"_s)), u"1 aktivitas ditemukan"_s);
    click(findItem(item(u"activityTile_MA1011"_s), u"favoriteButton"_s));
    QCOMPARE(BrowserState::loadBookmarks().size(), 0);
    // The filter is still on when the last bookmark goes, so the tile has to leave the list at
    // once and the text about missing favourites has to appear without another click.
    QTRY_COMPARE(text(item(u"homeEmptyText"_s)), u"Belum ada aktivitas favorit."_s);
}

void TstDashboard::bookmarkFromAnotherFolderFillsTheHeart()
{
    // A run started from another folder stored the bookmark under that folder's address.
    const QString elsewhere =
        QUrl::fromLocalFile(u"/home/guru/Unduhan/assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s)
            .toString(QUrl::FullyEncoded);
    // The address names a folder that this run does not use, while the asset path beside it is
    // relative and says nothing about where the application lies. The entry must still be
    // recognised as the bookmark of MA1011.
    const BrowserEntry stored(BrowserPageType::activity, u"Aktivitas : Membilang Benda"_s, elsewhere,
                              u"assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index.html"_s, u"A"_s);
    // Written before start(), so the bookmark is already in the file when the services open it.
    Preferences(_data->filePath(u"preferences.json"_s))
        .setStringList(u"activity_bookmarks_v2"_s, {stored.toJsonText()});
    UI_STEP(start(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    QCOMPARE(findItem(tile, u"favoriteIcon"_s)->property("symbol").toString(), u"favorite-fill"_s);
    // The favourites filter finds it, and a tap on the heart removes it rather than adding a second.
    click(item(u"favoritesFilterButton"_s));
    QTRY_COMPARE(text(item(u"countLine"_s)), u"1 aktivitas ditemukan"_s);
    click(findItem(item(u"activityTile_MA1011"_s), u"favoriteButton"_s));
    // Comparing bookmarks by their address would leave the stored one and add a second, giving 2
    // here. Recognising it as the same activity gives 0.
    QCOMPARE(BrowserState::loadBookmarks().size(), 0);
}

// Resizing takes effect later, so each step is polled. The last step goes from 1200 straight down
// to 400, which shows that the count shrinks as well as grows.
void TstDashboard::columnCountFollowsTheWindow()
{
    _window->setWidth(700);
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), 4);
    _window->setWidth(1200);
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), 6);
    _window->setWidth(400);
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), 2);
}

// A row with neither an opened id nor a message describes a link that is ignored without a word.
// That is the case for a path without /activity and for an id that is missing or empty, while a
// well-formed link to an unknown id is answered with a message.
void TstDashboard::deepLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // the id whose page opens, or empty
    QTest::addColumn<QString>("message");
    QTest::newRow("other letter case") << u"numbara://open/activity?id=ma1012"_s << u"MA1012"_s << QString();
    QTest::newRow("web link") << u"https://example.org/activity?id=MB3021"_s << u"MB3021"_s << QString();
    QTest::newRow("in the middle of a path")
        << u"https://example.org/x/activity/open?id=MA1011"_s << u"MA1011"_s << QString();
    QTest::newRow("unknown id") << u"numbara://open/activity?id=MX9999"_s << QString()
                                << u"Aktivitas MX9999 tidak ditemukan."_s;
    QTest::newRow("no /activity") << u"numbara://open/lesson?id=MA1011"_s << QString() << QString();
    QTest::newRow("missing id") << u"numbara://open/activity"_s << QString() << QString();
    QTest::newRow("empty id") << u"numbara://open/activity?id="_s << QString() << QString();
}

void TstDashboard::deepLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    // The dashboard is known here just as a QObject, so the signal is named by its text. The
    // argument list has to match the declaration exactly, or the spy does not connect and stays
    // empty.
    QSignalSpy pages(dashboard(), SIGNAL(activityPageRequested(QString, QString, QString, bool, bool)));
    // Called through the meta-object on the same thread, the slot has finished when this line
    // returns. The number of page requests can therefore be checked at once, also where it has to
    // be 0.
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "handleDeepLink", Q_ARG(QUrl, QUrl(link))));
    if (opened.isEmpty()) {
        QCOMPARE(pages.size(), 0);
    } else {
        QCOMPARE(pages.size(), 1);
        // The second argument of the signal holds the location of the page. The slashes around the
        // id make sure that the whole folder name matches, so for "ma1012" it must contain
        // "/MA1012/index.html".
        QVERIFY(pages.first().at(1).toString().contains(u"/"_s + opened + u"/index.html"_s));
        QTRY_VERIFY(item(u"aktivitasPage"_s));
    }
    if (message.isEmpty())
        QVERIFY(!item(u"snackBarText"_s));
    else
        QTRY_COMPARE(text(item(u"snackBarText"_s)), message);
}

void TstDashboard::deepLinkBeforeTheCatalogueHasLoaded()
{
    // The link the program was started with is handled as the dashboard starts, before its
    // catalogue has loaded; it opens once the catalogue is there.
    DeepLinks links;
    links.setInitialLink(QUrl(u"numbara://open/activity?id=MB3051"_s));
    // Handed over before start(), since the dashboard asks for the initial link while it is being
    // made.
    AppServices::setDeepLinks(&links);
    UI_STEP(start(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QVERIFY(BrowserState::_history().last().assetPath.value_or(QString()).contains(u"/MB3051/"_s));
}

void TstDashboard::deepLinkWhenTheCatalogueFailedToLoad()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    DeepLinks links;
    links.setInitialLink(QUrl(u"numbara://open/activity?id=MA1011"_s));
    AppServices::setDeepLinks(&links);
    // An empty folder stands for a catalogue that cannot be loaded. The waiting link must then end
    // in the message for an unknown id, even though MA1011 exists in the fixture set, and must not
    // wait forever.
    UI_STEP(start(empty.path()));
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Aktivitas MA1011 tidak ditemukan."_s);
    QVERIFY(!item(u"aktivitasPage"_s));
}

void TstDashboard::deepLinkAfterReopeningAChapterFavorite()
{
    // Reopening a chapter bookmark replaces the dashboard; the old one must be gone with its link
    // subscription, or it opens the linked activity a second time with its own, older phase.
    QTest::failOnWarning(QRegularExpression(u"TypeError"_s));
    // A chapter bookmark has no address and no asset path; the phase alone says what to open.
    BrowserEntry chapter(BrowserPageType::bab, u"Fase B"_s, std::nullopt, std::nullopt, u"B"_s);
    Preferences(_data->filePath(u"preferences.json"_s))
        .setStringList(u"activity_bookmarks_v2"_s, {chapter.toJsonText()});
    DeepLinks links;
    AppServices::setDeepLinks(&links);
    UI_STEP(start(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
    UI_STEP(openDrawerEntry(u"menu_favorites"_s));
    QQuickItem *card = nullptr;
    QTRY_VERIFY((card = item(u"favoriteCardBody"_s)));
    click(card);
    QTRY_COMPARE(dashboard()->property("selectedPhaseCode").toString(), u"B"_s);
    // Counts the state objects below the window. The old one may be deleted some time after its
    // page has gone, so the count is polled until one is left.
    QTRY_COMPARE(_window->findChildren<RuzarDashboardPageState *>().size(), 1);

    // Taken after the reopening, which may add to the history itself, so that the difference below
    // comes from the link alone.
    const qsizetype before = BrowserState::_history().size();
    emit links.linkReceived(QUrl(u"numbara://open/activity?id=MB3021"_s));
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    // A second subscriber would record its visit shortly after the first. Without this pause the
    // size could be compared before that happened, and the test would pass by chance.
    QTest::qWait(300);
    const QList<BrowserEntry> &history = BrowserState::_history();
    QCOMPARE(history.size(), before + 1);
    // One visit, recorded by the dashboard shown, with its phase.
    QVERIFY(history.last().assetPath.value_or(QString()).contains(u"/MB3021/"_s));
    QCOMPARE(history.last().phaseCode, std::optional<QString>(u"B"_s));
}

void TstDashboard::deepLinkClosesOpenSheetsAndDialogs_data()
{
    QTest::addColumn<QString>("opener"); // how the popup is opened
    QTest::addColumn<QString>("shown");  // a control inside it
    QTest::newRow("detail sheet") << u"tile"_s << u"startActivityButton"_s;
    QTest::newRow("add-to-collection sheet") << u"collectionButton"_s << u"sheetCreateCollection"_s;
    QTest::newRow("drawer") << u"appBarMenu"_s << u"drawerEntry_menu_home"_s;
}

// Opens one popup, sends a link and expects the activity page with no popup left above it. The
// "tile" opener is no object name but stands for the secondary click alone; "collectionButton" is
// pressed in the detail sheet which that click opens.
void TstDashboard::deepLinkClosesOpenSheetsAndDialogs()
{
    QFETCH(QString, opener);
    QFETCH(QString, shown);
    if (opener == u"appBarMenu"_s) {
        click(item(opener));
    } else {
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
        click(tile, Qt::RightButton);
        if (opener != u"tile"_s) {
            QQuickItem *button = nullptr;
            QTRY_VERIFY((button = item(opener)));
            QTest::qWait(400);
            click(button);
        }
    }
    QTRY_VERIFY(item(shown));
    // The link should arrive with the popup fully open, not halfway through its opening.
    QTest::qWait(400);
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "handleDeepLink",
                                      Q_ARG(QUrl, QUrl(u"numbara://open/activity?id=MA1012"_s))));
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_VERIFY(!item(shown));
    // Checked for each row, because the add-to-collection sheet is opened from the detail sheet:
    // closing just the upper one would leave the other over the page.
    QTRY_VERIFY(!item(u"startActivityButton"_s));
    QCOMPARE(text(item(u"aktivitasTitle"_s)), u"Lebih Banyak"_s);
}

void TstDashboard::linksPushTheirPageAboveWhateverIsShown()
{
    QQuickItem *pages = findItem(_window->contentItem(), u"pages"_s);
    const auto link = [](const QString &id) { return QUrl(u"numbara://open/activity?id="_s + id); };
    // The dashboard that receives links lies below the pages they open.
    QObject *dashboardState = dashboard();
    const auto send = [&](const QString &id) {
        QVERIFY(QMetaObject::invokeMethod(dashboardState, "handleDeepLink", Q_ARG(QUrl, link(id))));
    };

    UI_STEP(send(u"MA1011"_s));
    QTRY_COMPARE(pages->property("depth").toInt(), 2);
    const qsizetype visits = BrowserState::_history().size();
    // The same link again at once opens nothing more.
    UI_STEP(send(u"ma1011"_s));
    QTest::qWait(300);
    QCOMPARE(pages->property("depth").toInt(), 2);
    QCOMPARE(BrowserState::_history().size(), visits);
    // Another activity goes above the activity page shown.
    UI_STEP(send(u"MA1012"_s));
    QTRY_COMPARE(pages->property("depth").toInt(), 3);
    QTRY_COMPARE(text(item(u"aktivitasTitle"_s)), u"Lebih Banyak"_s);
    // A second later the same activity opens again, above the one shown.
    QTest::qWait(1100);
    UI_STEP(send(u"MA1011"_s));
    QTRY_COMPARE(pages->property("depth").toInt(), 4);
    QTRY_COMPARE(text(item(u"aktivitasTitle"_s)), u"Membilang Benda"_s);

    // A flood: each link counts once a second, and past eight pages above the dashboard the top one
    // is replaced.
    const QStringList ids{u"MA1011"_s, u"MA1012"_s, u"MA1031"_s, u"MB3021"_s,
                          u"MB3051"_s, u"MB4011"_s, u"MC5071"_s};
    for (int round = 0; round < 10; ++round) {
        for (const QString &id : ids)
            UI_STEP(send(id));
    }
    QTRY_VERIFY(!pages->property("busy").toBool());
    QTRY_COMPARE(pages->property("depth").toInt(), 1 + RuzarDashboardPageState::kMaxLinkedPages);
    QTest::qWait(1100);
    UI_STEP(send(u"MA1031"_s));
    QTRY_COMPARE(text(item(u"aktivitasTitle"_s)), u"Segitiga dan Lingkaran"_s);
    QCOMPARE(pages->property("depth").toInt(), 1 + RuzarDashboardPageState::kMaxLinkedPages);
}

void TstDashboard::linkWaitsForTheDialogTheUserTypesIn_data()
{
    QTest::addColumn<QString>("view");  // the drawer entry of the view with the "+" button
    QTest::addColumn<QString>("field"); // the dialog's text field
    QTest::newRow("collection name") << u"menu_collections"_s << u"collectionNameField"_s;
    QTest::newRow("content title") << u"menu_external"_s << u"contentTitleField"_s;
}

void TstDashboard::linkWaitsForTheDialogTheUserTypesIn()
{
    QFETCH(QString, view);
    QFETCH(QString, field);
    UI_STEP(openDrawerEntry(view));
    QQuickItem *add = nullptr;
    QTRY_VERIFY((add = item(u"floatingAddButton"_s)));
    click(add);
    QQuickItem *input = nullptr;
    QTRY_VERIFY((input = item(field)));
    QTRY_VERIFY(input->hasActiveFocus());
    typeText(_window, u"Latihan"_s);
    QTRY_COMPARE(input->property("text").toString(), u"Latihan"_s);

    QVERIFY(QMetaObject::invokeMethod(dashboard(), "handleDeepLink",
                                      Q_ARG(QUrl, QUrl(u"numbara://open/activity?id=MA1011"_s))));
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "handleDeepLink",
                                      Q_ARG(QUrl, QUrl(u"numbara://open/activity?id=MA1012"_s))));
    QTest::qWait(400);
    // The typing goes on undisturbed: the dialog, its text and its focus stay.
    QVERIFY(!item(u"aktivitasPage"_s));
    QVERIFY(input->isVisible());
    QCOMPARE(input->property("text").toString(), u"Latihan"_s);
    QVERIFY(input->hasActiveFocus());

    // Once the dialog is closed, the newest link opens its activity.
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_COMPARE(text(item(u"aktivitasTitle"_s)), u"Lebih Banyak"_s);
    QCOMPARE(findItem(_window->contentItem(), u"pages"_s)->property("depth").toInt(), 2);
}

void TstDashboard::searchFieldKeepsFocusAfterAnEmptyResult()
{
    QQuickItem *field = item(u"search_text_field"_s);
    UI_STEP(typeSearch(u"zzz"_s));
    QTRY_COMPARE(text(item(u"homeEmptyText"_s)), u"Aktivitas tidak ditemukan"_s);
    // One Backspace for each letter of "zzz" brings the empty search and the full list back. The
    // keys go to the window, so they reach the field only if it kept the focus while the list was
    // empty.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(_window, Qt::Key_Backspace);
    QTRY_VERIFY(item(u"activityTile_MA1011"_s));
    QVERIFY(field->hasActiveFocus());
    typeText(_window, u"bil"_s);
    QCOMPARE(field->property("text").toString(), u"bil"_s);
    QCOMPARE(dashboard()->property("searchQuery").toString(), u"bil"_s);
    QVERIFY(field->hasActiveFocus());
}

void TstDashboard::buttonLabelsKeepTheirLetterCase()
{
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    click(tile, Qt::RightButton);
    QQuickItem *start = nullptr;
    QTRY_VERIFY((start = item(u"startActivityButton"_s)));
    // MixedCase leaves a label as it was written; any other setting would change its letters on
    // screen while the text property still reads the same. That is why the font is checked and not
    // just the text.
    for (const QString &name : {u"startActivityButton"_s, u"archiveButton"_s, u"collectionButton"_s}) {
        const QFont font = item(name)->property("font").value<QFont>();
        QVERIFY2(font.capitalization() == QFont::MixedCase, qPrintable(name));
    }
    QCOMPARE(text(start), u"Mulai Aktivitas"_s);
    QVERIFY(start->property("font").value<QFont>().bold());
    // The colour belongs to the button's content item. QQmlProperty follows the dotted path, which
    // a plain property() call does not.
    QCOMPARE(QQmlProperty::read(start, u"contentItem.color"_s).value<QColor>(), QColor(Qt::white));
}

void TstDashboard::republishingRebuildsOnce()
{
    // An arriving machine translation republishes the UI language once.
    QSignalSpy rebuilt(dashboard(), SIGNAL(homeChanged()));
    TranslationHelper::storeUiTranslation(u"fr"_s, u"math"_s, u"Math\u00E9matiques"_s);
    // A fixed time instead of a poll: a poll would stop at the first rebuild and miss a second
    // one.
    QTest::qWait(300);
    QCOMPARE(rebuilt.size(), 1);
}

namespace {

// The tile pictures as they leave the provider, for a look at their pixels.
class RecordingTileProvider : public TileImageProvider {
public:
    using TileImageProvider::TileImageProvider;
    // The base class does the work and this keeps a copy of the result. For an asynchronous Image
    // the call comes from a loader thread while the test reads on its own, so the mutex guards the
    // copy on both sides.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = TileImageProvider::requestImage(id, size, requestedSize);
        QMutexLocker lock(&mutex);
        last = image;
        return image;
    }
    QMutex mutex;
    QImage last;
};

} // namespace

// The ids contain characters that mean something in a URL. "MA 10%41" shows whether the id is
// decoded once too often: a second decoding turns "%41" into "A" and looks for "MA 10A.png", which
// does not exist. "#" and "?" would cut off the rest of the id if they were not encoded.
void TstDashboard::thumbnailsForAnyId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("format"); // of the file named <id>.png
    QTest::newRow("ascii") << u"MA1011"_s << QByteArray("PNG");
    QTest::newRow("umlaut") << u"M\u00C49012"_s << QByteArray("PNG");
    QTest::newRow("percent and space") << u"MA 10%41"_s << QByteArray("PNG");
    QTest::newRow("hash and question mark") << u"MA#1?x"_s << QByteArray("PNG");
    QTest::newRow("JPEG under the PNG name") << u"MA1012"_s << QByteArray("JPG");
}

void TstDashboard::thumbnailsForAnyId()
{
    // A red thumbnail for the id; the placeholder would be a gradient of the tile colour (blue here).
    QFETCH(QString, id);
    QFETCH(QByteArray, format);
    // A bundle of its own inside the temporary folder, which init() has made even though it
    // started no dashboard for this test.
    const QString root = _data->filePath(u"bundle"_s);
    QVERIFY(QDir().mkpath(root + u"/assets/ruzar/thumbnails"_s));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The format is given explicitly because save() would otherwise go by the suffix. In the last
    // row this puts JPEG data into a file named .png, which the provider must still be able to
    // read.
    QVERIFY(red.save(root + u"/assets/ruzar/thumbnails/"_s + id + u".png"_s, format.constData()));
    const AssetBundle assets(root);

    QQmlEngine engine;
    auto *provider = new RecordingTileProvider(assets);
    // The engine takes ownership of the provider, so it is not deleted here and may be used until
    // the engine goes out of scope.
    engine.addImageProvider(u"tile"_s, provider);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { property string picture; source: picture; asynchronous: true;"
                      " sourceSize.width: 40; sourceSize.height: 30 }",
                      QUrl());
    std::unique_ptr<QObject> image(component.createWithInitialProperties(
        {{u"picture"_s,
          u"image://tile/"_s + TileImageProvider::imageId(id, 0xFF0000FF, u"calculate"_s, 0)}}));
    QVERIFY2(image, qPrintable(component.errorString()));
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // Declared after the engine, the lock is released first when the function ends, while the
    // provider with its mutex still exists.
    QMutexLocker lock(&provider->mutex);
    // JPEG keeps red only nearly.
    const QColor centre = provider->last.pixelColor(20, 15);
    QVERIFY2(centre.red() > 230 && centre.green() < 30 && centre.blue() < 30, qPrintable(centre.name()));
}

void TstDashboard::iconsFromTheProvider_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected"); // empty: no picture

    QTest::newRow("at the size asked") << u"home"_s << QSize(24, 24) << QSize(24, 24);
    QTest::newRow("larger, for a dense screen") << u"favorite-fill"_s << QSize(48, 48) << QSize(48, 48);
    // A height of 0 leaves that side open. The file is 48 by 48, so a width of 36 gives a height
    // of 36.
    QTest::newRow("width only keeps the shape") << u"zoom_out_map"_s << QSize(36, 0) << QSize(36, 36);
    QTest::newRow("no size: the file's own") << u"menu"_s << QSize() << QSize(48, 48);
    QTest::newRow("unknown icon") << u"no_such_icon"_s << QSize(24, 24) << QSize();
    QTest::newRow("file name with suffix") << u"home.svg"_s << QSize(24, 24) << QSize();
    QTest::newRow("a way out of the folder") << u"../appicon/numbara"_s << QSize(24, 24) << QSize();
    QTest::newRow("capitals") << u"Home"_s << QSize(24, 24) << QSize();
    QTest::newRow("empty") << QString() << QSize(24, 24) << QSize();
}

void TstDashboard::iconsFromTheProvider()
{
    QFETCH(QString, id);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    IconImageProvider provider;
    QSize natural;
    const QImage image = provider.requestImage(id, &natural, requested);
    // A QSize made without values counts as empty, which is how the rows for unknown or malformed
    // names say that no picture may come back. The natural size is not checked for those.
    if (expected.isEmpty()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), expected);
    QCOMPARE(natural, QSize(48, 48)); // the icon file's own size, whatever was asked
    // Drawn, on a clear ground: some pixels opaque, the corners clear.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
    }
    // Counting pixels of high alpha leaves out the soft edges, and finding none would mean an
    // image of the right size with nothing drawn on it.
    QVERIFY(opaque > 0);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

// Ctrl+F puts the keyboard in the search field from anywhere on the home view, its text selected so
// that typing replaces it.
void TstDashboard::ctrlFGoesToTheSearch()
{
    QQuickItem *field = item(u"search_text_field"_s);
    QVERIFY(field);
    UI_STEP(typeSearch(u"bangun"_s));
    // Away from the field: a click on the page's empty part takes the focus nowhere near it.
    click(item(u"phaseChip_A"_s));
    QTRY_VERIFY(!field->hasActiveFocus());
    QTest::keyClick(_window, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(_window, u"pecahan"_s);
    // If the shortcut gave the focus but did not select the old text, typing would join the two
    // words and the query would not be "pecahan" alone.
    QTRY_COMPARE(dashboard()->property("searchQuery").toString(), u"pecahan"_s);
}

// Without a mouse: Tab from the search field reaches the first tile, which shows a ring; the arrows move
// between tiles, the Menu key opens the details, Enter opens the activity and Escape comes back.
void TstDashboard::keyboardWalkThroughTheTiles()
{
    const auto focusedName = [this] {
        QQuickItem *focused = _window->activeFocusItem();
        return focused ? focused->objectName() : QString();
    };
    const auto tabToFirstTile = [&] {
        click(item(u"search_text_field"_s));
        QTRY_VERIFY(item(u"search_text_field"_s)->hasActiveFocus());
        for (int i = 0; i < 40 && !focusedName().startsWith(u"activityTile_"_s); ++i)
            QTest::keyClick(_window, Qt::Key_Tab);
        QCOMPARE(focusedName(), u"activityTile_MA1011"_s);
    };

    // A window so low that the tiles start below it: the list scrolls to the tile the keyboard reached.
    _window->resize(1024, 420);
    QTRY_COMPARE(_window->height(), 420);
    QQuickItem *first = item(u"activityTile_MA1011"_s);
    QTRY_VERIFY(first->mapToScene(QPointF(0, first->height())).y() > _window->height());
    UI_STEP(tabToFirstTile());
    QTRY_VERIFY(first->mapToScene(QPointF(0, first->height())).y() <= _window->height());
    QVERIFY(first->mapToScene(QPointF(0, 0)).y() >= 0);
    QCOMPARE(item(u"activityTile_MA1011"_s)->property("border").value<QObject *>()->property("width").toInt(),
             3);
    QTest::keyClick(_window, Qt::Key_Right);
    QCOMPARE(focusedName(), u"activityTile_MA1012"_s);
    QCOMPARE(item(u"activityTile_MA1011"_s)->property("border").value<QObject *>()->property("width").toInt(),
             1);
    QTest::keyClick(_window, Qt::Key_Left);
    QCOMPARE(focusedName(), u"activityTile_MA1011"_s);

    QTest::keyClick(_window, Qt::Key_Menu);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QTRY_COMPARE(text(findItem(item(u"detailRow4"_s), u"detailValue"_s)), u"Membilang Benda"_s);
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"startActivityButton"_s));

    // The focused tile shows its details button; a click on it opens the same sheet.
    UI_STEP(tabToFirstTile());
    QQuickItem *detailsButton = findItem(item(u"activityTile_MA1011"_s), u"tileDetailsButton"_s);
    QVERIFY(detailsButton);
    QVERIFY(!findItem(item(u"activityTile_MA1012"_s), u"tileDetailsButton"_s));
    click(detailsButton);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"startActivityButton"_s));

    UI_STEP(tabToFirstTile());
    QTest::keyClick(_window, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"startActivityButton"_s));

    UI_STEP(tabToFirstTile());
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));

    // Archived from its details with the keyboard alone: Menu, Tab to "Arsipkan", Enter.
    UI_STEP(tabToFirstTile());
    QTest::keyClick(_window, Qt::Key_Menu);
    QTRY_VERIFY(item(u"startActivityButton"_s));
    for (int i = 0; i < 10 && focusedName() != u"archiveButton"_s; ++i)
        QTest::keyClick(_window, Qt::Key_Tab);
    QCOMPARE(focusedName(), u"archiveButton"_s);
    QTRY_VERIFY(item(u"focusRing"_s));
    QTest::keyClick(_window, Qt::Key_Return);
    QTRY_VERIFY(!item(u"startActivityButton"_s));
    QTRY_VERIFY(!item(u"activityTile_MA1011"_s));
    QCOMPARE(Preferences::shared()->getStringList(u"archived_materi_ids"_s).value_or(QStringList()),
             QStringList{u"MA1011"_s});

    // Down and up move between the rows of tiles, to the nearest tile in the other row: all matches of
    // a search, two columns to a row.
    _window->resize(420, 800);
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), 2);
    click(item(u"search_text_field"_s));
    typeText(_window, u"a"_s);
    // The keys go to the grid as it is on screen: the results take over the rows of the chapter view and
    // are placed at the next frame, so wait until no two tiles lie on top of each other.
    const auto tilesApart = [this] {
        QList<QRectF> placed;
        const auto walk = [&placed](const auto &self, QQuickItem *at) -> bool {
            if (!at->isVisible())
                return true;
            if (at->objectName().startsWith(u"activityTile_"_s)) {
                const QRectF rect = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
                for (const QRectF &other : std::as_const(placed)) {
                    if (other.intersects(rect))
                        return false;
                }
                placed.append(rect);
            }
            const QList<QQuickItem *> children = at->childItems();
            return std::all_of(children.begin(), children.end(),
                               [&](QQuickItem *child) { return self(self, child); });
        };
        return walk(walk, _window->contentItem()) && placed.size() > 2;
    };
    QTRY_VERIFY(item(u"activityTile_MA1012"_s) && tilesApart());
    for (int i = 0; i < 40 && !focusedName().startsWith(u"activityTile_"_s); ++i)
        QTest::keyClick(_window, Qt::Key_Tab);
    QVERIFY(focusedName().startsWith(u"activityTile_"_s));
    const QString topName = focusedName();
    const QPointF topAt = _window->activeFocusItem()->mapToScene(QPointF(0, 0));
    QTest::keyClick(_window, Qt::Key_Down);
    QVERIFY(focusedName().startsWith(u"activityTile_"_s));
    const QPointF belowAt = _window->activeFocusItem()->mapToScene(QPointF(0, 0));
    QVERIFY2(
        belowAt.y() > topAt.y() && qAbs(belowAt.x() - topAt.x()) < 2,
        qPrintable(u"%1,%2 below %3,%4"_s.arg(belowAt.x()).arg(belowAt.y()).arg(topAt.x()).arg(topAt.y())));
    QTest::keyClick(_window, Qt::Key_Up);
    QCOMPARE(focusedName(), topName);
}

void TstDashboard::aClickOnTheBodyOpensTheActivity_data()
{
    QTest::addColumn<int>("width");        // of the window
    QTest::addColumn<bool>("besideHeart"); // else below it: a tile too narrow for it beside the badge
    QTest::newRow("1920 wide") << 1920 << true;
    QTest::newRow("1280 wide") << 1280 << true;
    QTest::newRow("510 wide, narrow tiles") << 510 << false;
}

// The mouse over a tile shows its details button in the corner by the heart, clear of the badge: a
// click on the body, also just below the badge, opens the activity; the button takes only its own clicks.
void TstDashboard::aClickOnTheBodyOpensTheActivity()
{
    QFETCH(int, width);
    QFETCH(bool, besideHeart);
    _window->resize(width, 800);
    QTRY_COMPARE(_window->width(), width);
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), columnCountForWidth(width));
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    const auto within = [tile](QQuickItem *part) {
        return part->mapRectToItem(tile, QRectF(0, 0, part->width(), part->height()));
    };
    const auto showButton = [&] {
        QTest::mouseMove(_window, centreOf(tile));
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = findItem(tile, u"tileDetailsButton"_s)));
    };
    UI_STEP(showButton());
    const QRectF badge = within(findItem(tile, u"tileBadge"_s));

    // Below the badge at the left edge, where the button used to show.
    const QPoint belowBadge = tile->mapToScene(QPointF(26, badge.bottom() + 22)).toPoint();
    QSignalSpy pages(dashboard(), SIGNAL(activityPageRequested(QString, QString, QString, bool, bool)));
    QTest::mouseClick(_window, Qt::LeftButton, {}, belowBadge);
    QTRY_VERIFY(item(u"aktivitasPage"_s));
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().at(1).toString().contains(u"/MA1011/index.html"_s));
    QVERIFY(!item(u"startActivityButton"_s));
    QTRY_VERIFY(!item(u"pages"_s)->property("busy").toBool());
    QTest::keyClick(_window, Qt::Key_Escape);
    QTRY_VERIFY(!item(u"aktivitasPage"_s));

    UI_STEP(showButton());
    const QRectF button = within(findItem(tile, u"tileDetailsButton"_s));
    const QRectF heart = within(findItem(tile, u"favoriteButton"_s));
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.5; };
    if (besideHeart)
        QVERIFY(near(button.right(), heart.left()) && near(button.top(), heart.top()));
    else
        QVERIFY(near(button.top(), heart.bottom()) && near(button.center().x(), heart.center().x()));
    QVERIFY(!button.adjusted(4, 8, -4, -8).intersects(badge)); // its circle
    click(findItem(tile, u"tileDetailsButton"_s));
    QTRY_VERIFY(item(u"startActivityButton"_s));
    QCOMPARE(pages.size(), 1);
}

// A French dashboard whose texts were translated in an earlier run starts with them: its first frame
// shows no Indonesian text, and it asks the service for nothing.
void TstDashboard::keptTranslationsShowInTheFirstFrame()
{
    FakeTranslationServer server;
    QVERIFY(server.start());
    qputenv("NUMBARA_TRANSLATE_BASE_URL", server.baseUrl().toUtf8());
    const auto restoreAddress =
        qScopeGuard([] { qputenv("NUMBARA_TRANSLATE_BASE_URL", "http://127.0.0.1:9/"); });
    {
        Preferences prefs(_data->filePath(u"preferences.json"_s));
        QVERIFY(prefs.setValues(QJsonObject{{u"translate_to_lang"_s, u"fr"_s}, {u"translate_ui"_s, true}}));
    }

    // The earlier run: everything on screen is asked for once and kept.
    UI_STEP(start(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"NUMBARA fr:Matematika"_s);
    TranslationService *service = AppServices::translationService();
    QTRY_VERIFY(service->requestsInFlight() == 0 && !server.requests.isEmpty());
    QTest::qWait(200);
    QTRY_VERIFY(service->requestsInFlight() == 0);
    const QSet<QString> translated = visibleTexts(_window->contentItem());
    const qsizetype asked = server.requests.size();
    _engine.reset();
    _window = nullptr;
    QVERIFY(AppServices::translationCache()->flush());

    // The next run.
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    AppServices::initialize(QStringLiteral(NUMBARA_FIXTURES_DIR "/app"),
                            _data->filePath(u"preferences.json"_s));
    _engine = std::make_unique<QQmlApplicationEngine>();
    std::optional<QSet<QString>> firstFrame;
    connect(_engine.get(), &QQmlApplicationEngine::objectCreated, this, [&firstFrame](QObject *object) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return;
        connect(
            window, &QQuickWindow::afterRendering, window,
            [window, &firstFrame] {
                if (!firstFrame)
                    firstFrame = visibleTexts(window->contentItem());
            },
            Qt::DirectConnection);
    });
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    QTRY_VERIFY(firstFrame.has_value());
    QTRY_VERIFY(!dashboard()->property("isLoading").toBool());
    QTest::qWait(300);

    QVERIFY(firstFrame->contains(u"NUMBARA fr:Matematika"_s));
    // Texts of the first frame are all among the translated ones of the earlier run, or translated
    // themselves (a count before the catalogue has loaded): none is Indonesian.
    QSet<QString> untranslated = *firstFrame - translated;
    untranslated.removeIf([](const QString &text) { return text.contains(u"fr:"_s); });
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringList(untranslated.begin(), untranslated.end()).join(u" | "_s)));
    QCOMPARE(server.requests.size(), asked);
    QCOMPARE(AppServices::translationService()->requestsSent(), 0);
}

// One press gives 125 %, two give 150 % and four give 200 %. Six presses stay at 200 %, so the
// last step is a limit and does not wrap round to the start.
void TstDashboard::displaySizeKeepsEveryViewInTheWindow_data()
{
    QTest::addColumn<int>("steps"); // presses of Ctrl+= on the dashboard
    QTest::addColumn<int>("percent");
    QTest::newRow("125 %") << 1 << 125;
    QTest::newRow("150 %") << 2 << 150;
    QTest::newRow("200 %") << 4 << 200;
    QTest::newRow("no further than 200 %") << 6 << 200;
}

// The display size from the keyboard at 1280x800: the grid takes the columns of the width it really
// has, and in every view no control lies outside the window (scrolling content excepted: it is reached
// by scrolling). Ctrl+0 goes back to 100 %, and the settings' chips choose a size too.
void TstDashboard::displaySizeKeepsEveryViewInTheWindow()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    const auto restore = qScopeGuard([] { AppServices::displaySize().reset(); });
    _window->resize(1280, 800);
    QTRY_COMPARE(_window->width(), 1280);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(_window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(AppServices::displaySize().percent(), percent);
    QCOMPARE(Preferences::shared()->getInt(u"display_size_percent"_s), std::optional<qint64>(percent));
    const double factor = percent / 100.0;
    QTRY_COMPARE(dashboard()->property("columnCount").toInt(), columnCountForWidth(1280 / factor));

    const QRectF window(0, 0, _window->width(), _window->height());
    const auto outside = [&window](QQuickItem *root) {
        QStringList found;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() == 0)
                return;
            // Content of a scrolling view may lie beyond it: it is reached by scrolling.
            if (item->inherits("QQuickFlickable") && item != root) {
                const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (!window.adjusted(-1, -1, 1, 1).contains(rect))
                    found.append(item->objectName() + u" (scrolling view)"_s);
                return;
            }
            if ((item->inherits("QQuickControl") || item->inherits("QQuickText")) && item->width() > 0) {
                const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                if (!window.adjusted(-1, -1, 1, 1).contains(rect))
                    found.append(QString::fromLatin1(item->metaObject()->className()) + u" "_s +
                                 item->objectName());
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(root);
        return found;
    };
    for (const DashboardView::View view :
         {DashboardView::Home, DashboardView::Collections, DashboardView::Archive, DashboardView::External,
          DashboardView::Settings, DashboardView::Favorites}) {
        QVERIFY(QMetaObject::invokeMethod(dashboard(), "switchView", Q_ARG(DashboardView::View, view)));
        QTest::qWait(200);
        const QStringList away = outside(_window->contentItem());
        QVERIFY2(away.isEmpty(), qPrintable(u"view %1: "_s.arg(int(view)) + away.join(u", "_s)));
    }

    QTest::keyClick(_window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(AppServices::displaySize().percent(), 100);
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "switchView",
                                      Q_ARG(DashboardView::View, DashboardView::Settings)));
    QQuickItem *chip = nullptr;
    QTRY_VERIFY((chip = item(u"displaySizeChip_150"_s)));
    click(chip);
    QTRY_COMPARE(AppServices::displaySize().percent(), 150);
}

namespace {

// Every view of the drawer, by a row name.
const std::pair<const char *, DashboardView::View> kEveryView[] = {
    {"home", DashboardView::Home},         {"collections", DashboardView::Collections},
    {"archive", DashboardView::Archive},   {"content", DashboardView::External},
    {"settings", DashboardView::Settings}, {"favourites", DashboardView::Favorites},
    {"recent", DashboardView::Recent},     {"about", DashboardView::About}};

// Lays one colour over another, taking the lower one as opaque, and returns an opaque colour.
// Black with an alpha of 0.5 over white gives 0.5 in each channel.
QColor over(const QColor &top, const QColor &bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + bottom.redF() * (1 - a)),
                            float(top.greenF() * a + bottom.greenF() * (1 - a)),
                            float(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// The colour a text is drawn on: the nearest filled rectangle behind it (an ancestor, or a control's
// background), tints laid over what lies below them; the window's colour at the bottom.
QColor backgroundOf(QQuickItem *text, const QColor &windowColour)
{
    // Filled from the text outwards, so the nearest layer comes first.
    QList<QColor> layers;
    for (QQuickItem *item = text->parentItem(); item; item = item->parentItem()) {
        // An ancestor counts if it is a rectangle itself. A control's background is its child and
        // not an ancestor of the text, so it has to be asked for by property.
        QQuickItem *fill = item->inherits("QQuickRectangle") ? item : nullptr;
        if (!fill && item->inherits("QQuickControl"))
            fill = item->property("background").value<QQuickItem *>();
        if (fill && fill != text && fill->inherits("QQuickRectangle") && fill->isVisible()) {
            const QColor colour = fill->property("color").value<QColor>();
            if (colour.alpha() > 0)
                layers.append(colour);
            // Nothing further out shows through an opaque layer, so the search ends here.
            if (colour.alpha() == 255)
                break;
        }
    }
    QColor result = windowColour;
    // Blended from the outermost layer inwards, the reverse of how they were collected. For a tint
    // on a white card the list is tint, white: white covers the window's colour, then the tint is
    // laid over white.
    for (qsizetype i = layers.size() - 1; i >= 0; --i)
        result = over(layers.at(i), result);
    return result;
}

} // namespace

void TstDashboard::everyControlHasAName_data()
{
    QTest::addColumn<int>("view");
    for (const auto &[name, view] : kEveryView)
        QTest::newRow(name) << int(view);
}

// A screen reader can say what every control the keyboard reaches is: each has a name (its text or
// its accessible name).
void TstDashboard::everyControlHasAName()
{
    QFETCH(int, view);
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "switchView",
                                      Q_ARG(DashboardView::View, DashboardView::View(view))));
    QTest::qWait(300);
    QStringList nameless;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->activeFocusOnTab() || item->inherits("QQuickAbstractButton")) {
            // What a screen reader says: the accessible name, else the control's own text.
            QString name =
                QQmlProperty(item, u"Accessible.name"_s, qmlContext(item)).read().toString().trimmed();
            if (name.isEmpty())
                name = item->property("text").toString().trimmed();
            // The text field inside an editable box belongs to the box.
            const bool part = item->parentItem() && item->parentItem()->inherits("QQuickComboBox");
            if (name.isEmpty() && !part)
                nameless.append(QString::fromLatin1(item->metaObject()->className()) + u" "_s +
                                item->objectName());
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(_window->contentItem());
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u", "_s)));
}

void TstDashboard::iconControlsNamedInTheUiLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("clear search, Indonesian") << u"id"_s << u"searchClearButton"_s << u"Hapus pencarian"_s;
    QTest::newRow("clear search, English") << u"en"_s << u"searchClearButton"_s << u"Clear search"_s;
    QTest::newRow("all phases, Indonesian") << u"id"_s << u"allPhasesSwitch"_s << u"Semua Fase"_s;
    QTest::newRow("all phases, English") << u"en"_s << u"allPhasesSwitch"_s << u"All Phases"_s;
    QTest::newRow("favourites filter, Indonesian")
        << u"id"_s << u"favoritesFilterButton"_s << u"Hanya favorit"_s;
    QTest::newRow("favourites filter, English")
        << u"en"_s << u"favoritesFilterButton"_s << u"Favourites only"_s;
}

// The controls that show only an icon (or whose label stands beside them) are named for a screen
// reader, in the UI language, also after it changes.
void TstDashboard::iconControlsNamedInTheUiLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, control);
    QFETCH(QString, name);
    UI_STEP(typeSearch(u"pol"_s));
    TranslationHelper::setUiLang(lang);
    QQuickItem *found = nullptr;
    QTRY_VERIFY((found = item(control)) && found->isVisible());
    QTRY_COMPARE(QQmlProperty(found, u"Accessible.name"_s, qmlContext(found)).read().toString(), name);
}

// The chips are radio buttons checked as their selection is, whatever is clicked; the favourites filter
// is a checkable button that is checked while only favourites show, also when the filter changes
// elsewhere.
void TstDashboard::chipsAndFavouritesFilterTellTheirState()
{
    QQuickItem *chipA = item(u"phaseChip_A"_s);
    QQuickItem *chipB = item(u"phaseChip_B"_s);
    QVERIFY(chipA && chipB);
    QVERIFY(chipA->inherits("QQuickRadioButton"));
    QVERIFY(chipA->property("checked").toBool());
    QVERIFY(!chipB->property("checked").toBool());
    click(chipB);
    QTRY_VERIFY(chipB->property("checked").toBool());
    QVERIFY(!chipA->property("checked").toBool());
    // Clicking the chosen chip again leaves it chosen.
    click(chipB);
    QTest::qWait(100);
    QVERIFY(chipB->property("checked").toBool());
    QCOMPARE(dashboard()->property("selectedPhaseCode").toString(), u"B"_s);
    dashboard()->metaObject()->invokeMethod(dashboard(), "selectPhase", Q_ARG(QString, u"A"_s));
    QTRY_VERIFY(item(u"phaseChip_A"_s)->property("checked").toBool());
    QVERIFY(!item(u"phaseChip_B"_s)->property("checked").toBool());

    QQuickItem *filter = item(u"favoritesFilterButton"_s);
    QVERIFY(filter);
    QVERIFY(filter->property("checkable").toBool());
    QVERIFY(!filter->property("checked").toBool());
    click(filter);
    QTRY_VERIFY(dashboard()->property("favoritesOnly").toBool());
    QVERIFY(filter->property("checked").toBool());
    dashboard()->setProperty("favoritesOnly", false);
    QTRY_VERIFY(!filter->property("checked").toBool());
    click(filter);
    QTRY_VERIFY(filter->property("checked").toBool());
    QVERIFY(dashboard()->property("favoritesOnly").toBool());
}

void TstDashboard::readableColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("phase A green on white") << QColor(u"#16A34A"_s) << QColor(Qt::white) << false;
    QTest::newRow("phase B orange on its tint") << QColor(u"#EA580C"_s) << QColor(u"#F9EDE7"_s) << false;
    QTest::newRow("dark teal stays") << QColor(u"#0F766E"_s) << QColor(Qt::white) << true;
    QTest::newRow("grey on a dark fill is lightened")
        << QColor(u"#6B7280"_s) << QColor(u"#111827"_s) << false;
    QTest::newRow("white on black stays") << QColor(Qt::white) << QColor(Qt::black) << true;
}

// Checks three things: the result reaches 4.5, a colour that was already readable comes back as it
// was, and the hue stays within 0.02. Colours of very low saturation are left out of the hue
// check, because grey and white have no meaningful hue.
void TstDashboard::readableColour()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, unchanged);
    const QColor result = TextContrast::readable(colour, background);
    QVERIFY2(TextContrast::contrast(result, background) >= 4.5, qPrintable(result.name()));
    // Converted with toRgb() because QColor's comparison also takes the colour model into account,
    // and equal colours in different models would count as different.
    QCOMPARE(result == colour.toRgb(), unchanged);
    // The same hue: only the lightness moves.
    if (colour.hslSaturationF() > 0.1)
        QVERIFY(qAbs(result.hslHueF() - colour.hslHueF()) < 0.02);
}

void TstDashboard::ownTextKeepsItsContrast_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("highContrast");
    for (const int percent : {100, 200}) {
        for (const auto &[name, view] : kEveryView)
            QTest::newRow(
                qPrintable(u"%1 at %2 %, high contrast"_s.arg(QLatin1StringView(name)).arg(percent)))
                << int(view) << percent << true;
    }
    for (const auto &[name, view] : kEveryView)
        QTest::newRow(qPrintable(u"%1, phase colours as given"_s.arg(QLatin1StringView(name))))
            << int(view) << 100 << false;
}

// With high contrast, every text the app draws in its own colours reads at a contrast of at least 4.5:1
// against what lies behind it (disabled controls and placeholders excepted, as usual), at the normal and
// the largest size. Without it, only the phases' own colours, exactly as given, may read at less.
void TstDashboard::ownTextKeepsItsContrast()
{
    QFETCH(int, view);
    QFETCH(int, percent);
    QFETCH(bool, highContrast);
    const auto restore = qScopeGuard([] { AppServices::displaySize().reset(); });
    QVERIFY(AppServices::displaySize().setPercent(percent));
    QVERIFY(AppServices::textContrast().setHighContrast(highContrast));
    QSet<QRgb> phaseColours;
    for (const RuzarPhase &phase : RuzarPhase::all())
        phaseColours.insert(phase.color);
    QVERIFY(QMetaObject::invokeMethod(dashboard(), "switchView",
                                      Q_ARG(DashboardView::View, DashboardView::View(view))));
    QTest::qWait(300);
    const QColor windowColour = _window->color();
    QStringList poor;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() < 0.99 || !item->isEnabled())
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
            const QColor colour = item->property("color").value<QColor>();
            const QColor back = backgroundOf(item, windowColour);
            const double ratio = TextContrast::contrast(over(colour, back), back);
            // A phase colour as given: the text's own, or the fill behind white text.
            const bool phaseColour = phaseColours.contains(colour.rgba()) ||
                                     (colour == QColor(Qt::white) && phaseColours.contains(back.rgba()));
            if (ratio < 4.5 && (highContrast || !phaseColour))
                poor.append(u"\"%1\" %2 on %3 (%4:1)"_s
                                .arg(item->property("text").toString().left(30), colour.name(QColor::HexArgb),
                                     back.name())
                                .arg(ratio, 0, 'f', 2));
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(_window->contentItem());
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(u"; "_s)));
}

void TstDashboard::phaseColoursAsGivenUnlessHighContrast_data()
{
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("by default") << false;
    QTest::newRow("high contrast") << true;
}

// By default the phases' colours show exactly as given on the phase and element chips, the tile's phase
// line and badge, and the start button; high contrast (switched on while the view is shown) darkens each
// of them, in its own hue, until its text reads at 4.5:1.
void TstDashboard::phaseColoursAsGivenUnlessHighContrast()
{
    QFETCH(bool, highContrast);
    const QColor green(u"#16A34A"_s);
    const QColor orange(u"#EA580C"_s);
    QQuickItem *tile = nullptr;
    QTRY_VERIFY((tile = item(u"activityTile_MA1011"_s)));
    click(tile, Qt::RightButton);
    QQuickItem *start = nullptr;
    QTRY_VERIFY((start = item(u"startActivityButton"_s)));
    QTest::qWait(400); // the sheet slides in
    if (highContrast)
        QVERIFY(AppServices::textContrast().setHighContrast(true));

    const auto fillOf = [](QQuickItem *control) {
        return control->property("background").value<QQuickItem *>()->property("color").value<QColor>();
    };
    const QColor window = _window->color();
    struct Shown {
        const char *what;
        QColor colour;     // as drawn
        QColor given;      // the phase's colour
        QColor textOn;     // for a fill: the text on it; invalid for a text's own colour
        QColor background; // behind the text
    };
    QQuickItem *labelB = findFirst(item(u"phaseChip_B"_s), [](QQuickItem *at) {
        return at->inherits("QQuickText") && at->property("text").toString() == u"Fase B"_s;
    });
    QQuickItem *phaseLine = findItem(tile, u"tilePhaseLine"_s);
    QVERIFY(labelB && phaseLine);
    const QList<Shown> shown = {
        {"selected phase chip", fillOf(item(u"phaseChip_A"_s)), green, Qt::white, {}},
        {"label of another phase's chip",
         labelB->property("color").value<QColor>(),
         orange,
         {},
         backgroundOf(labelB, window)},
        {"selected element chip", fillOf(item(u"elementChip_Bilangan"_s)), green, Qt::white, {}},
        {"tile's phase line",
         phaseLine->property("color").value<QColor>(),
         green,
         {},
         backgroundOf(phaseLine, window)},
        {"tile's badge",
         findItem(tile, u"tileBadge"_s)->property("color").value<QColor>(),
         green,
         Qt::white,
         {}},
        {"start button", fillOf(start), green, Qt::white, {}},
    };
    for (const Shown &place : shown) {
        const QString where = QString::fromLatin1(place.what) + u": "_s + place.colour.name();
        if (!highContrast) {
            QVERIFY2(place.colour == place.given, qPrintable(where));
            continue;
        }
        QVERIFY2(place.colour != place.given, qPrintable(where));
        QVERIFY2(qAbs(place.colour.hslHueF() - place.given.hslHueF()) < 0.02, qPrintable(where));
        const double ratio = place.textOn.isValid() ? TextContrast::contrast(place.textOn, place.colour)
                                                    : TextContrast::contrast(place.colour, place.background);
        QVERIFY2(ratio >= 4.5, qPrintable(where));
    }
}

// Web engine support has to be initialised before the application object exists, and the style
// chosen before any QML with controls is loaded. The return value is that of the test run, so
// failures reach the caller as a non-zero exit code.
int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstDashboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboard.moc"

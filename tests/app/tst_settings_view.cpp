// The settings view offscreen: language chips, the translation target and the two switches, each
// change stored at once and read back through a fresh load of the preferences file.

#include "app_services.h"
#include "feedback_focus.h"
#include "language/target_languages.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/preferences.h"
#include "progress.h"
#include "text_contrast.h"
#include "ui_test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

// Opens the app's real main window and works the settings view with clicks and key presses. Qt
// Test runs init() before each test function and data row: it makes a fresh temporary directory,
// starts the services on a preferences file in it and goes through the drawer to the settings
// view, and cleanup() takes that down again. The tests compare two sides: what the QML items show,
// found by name through item(), and what reached the disk, read through stored(). pickTarget()
// moves the language drop-down by a number of entries relative to the present one, so callers must
// know where it stands.
Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

class TstSettingsView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStart();
    void choosingEnglish();
    void pickingFrenchThenTranslatingTheUi();
    void pickingNoneResetsBothSwitches();
    void arrowKeysStoreOnlyTheLanguageChosen_data();
    void arrowKeysStoreOnlyTheLanguageChosen();
    void serviceAwayIsSaidWithTheKeptTexts();
    void resetProgressAsksFirst_data();
    void resetProgressAsksFirst();
    void highContrastIsKeptAndShown_data();
    void highContrastIsKeptAndShown();
    void feedbackFocusIsKept_data();
    void feedbackFocusIsKept();

private:
    void start();
    void scrollIntoView(QQuickItem *control);
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    Preferences stored() { return Preferences(_data->filePath(u"preferences.json"_s)); }
    void pickTarget(int steps);

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    // Not owned here: cleanup() clears it as soon as the engine is gone.
    QQuickWindow *_window = nullptr;
};

void TstSettingsView::init()
{
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
    UI_STEP(start());
}

// The app started on the preferences of _data, read afresh from the file, with the settings view shown.
void TstSettingsView::start()
{
    // No translation request may leave this machine: point the service at a closed local port.
    qputenv("NUMBARA_TRANSLATE_BASE_URL", "http://127.0.0.1:9/");
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    AppServices::initialize(QStringLiteral(NUMBARA_FIXTURES_DIR "/app"),
                            _data->filePath(u"preferences.json"_s));
    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    QTRY_VERIFY(item(u"dashboardPage"_s));

    click(item(u"appBarMenu"_s));
    QQuickItem *entry = nullptr;
    QTRY_VERIFY((entry = item(u"drawerEntry_menu_settings"_s)));
    QTest::qWait(400);
    click(entry);
    QTRY_VERIFY(item(u"settingsView"_s));
    QTest::qWait(400);
}

// Takes things down in reverse order: the QML goes while the preferences and their directory still
// exist, then the shared preferences are dropped, and the directory is deleted last.
void TstSettingsView::cleanup()
{
    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    _data.reset();
}

// Turns the mouse wheel over the view until control lies wholly inside the window, as a user scrolls
// to a control below the fold.
void TstSettingsView::scrollIntoView(QQuickItem *control)
{
    QVERIFY(control);
    const QPointF over = centreOf(item(u"settingsView"_s));
    const auto placed = [&] {
        return control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    };
    for (int i = 0; i < 40 && !QRectF(0, 0, _window->width(), _window->height()).contains(placed()); ++i) {
        const int step = placed().top() < 0 ? 120 : -120;
        QWheelEvent wheel(over, _window->mapToGlobal(over), QPoint(), QPoint(0, step), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The view scrolls by the wheel's speed, measured from the events' times.
        wheel.setTimestamp(ulong(QDateTime::currentMSecsSinceEpoch()));
        QGuiApplication::sendEvent(_window, &wheel);
        QTest::qWait(50);
    }
    QTRY_VERIFY(QRectF(0, 0, _window->width(), _window->height()).contains(placed()));
}

// Positive steps go down the list and negative ones up; from "None" at index 0, 28 steps reach
// index 28. A failed check in here leaves only this helper, so the caller has to notice the
// failure itself.
void TstSettingsView::pickTarget(int steps)
{
    // The drop-down moves through its items with the arrow keys, as a keyboard user would.
    QQuickItem *box = item(u"targetLanguageBox"_s);
    // Key presses are sent to the window, which hands them to the item with active focus, so the
    // box must have it before the first arrow.
    box->forceActiveFocus();
    QTRY_VERIFY(box->hasActiveFocus());
    const Qt::Key key = steps > 0 ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(_window, key);
    // Ends the choice; the arrows alone store nothing.
    QTest::keyClick(_window, Qt::Key_Return);
}

void TstSettingsView::arrowKeysStoreOnlyTheLanguageChosen_data()
{
    QTest::addColumn<int>("finish"); // the key that ends the choice, or 0 for a pause
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("focus leaves with tab") << int(Qt::Key_Tab);
    QTest::newRow("a pause") << 0;
}

// Three arrows from "None" at index 0 lead to index 3. The box must show that language at once,
// while the file gets it only after the choice has ended by a key or by a pause.
void TstSettingsView::arrowKeysStoreOnlyTheLanguageChosen()
{
    QFETCH(int, finish);
    QQuickItem *box = item(u"targetLanguageBox"_s);
    box->forceActiveFocus();
    QTRY_VERIFY(box->hasActiveFocus());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(_window, Qt::Key_Down);
    // Taken from the app's own list, so the test holds whichever language stands at index 3.
    const QString third = targetLanguages().at(3).code;
    QCOMPARE(box->property("displayText").toString(), targetLanguages().at(3).label);
    // Passing through the languages stores none of them.
    QCOMPARE(stored().getString(u"translate_to_lang"_s).value_or(u"none"_s), u"none"_s);
    // With 0 no further key is sent, so the pause alone has to bring the value into the file.
    if (finish)
        QTest::keyClick(_window, Qt::Key(finish));
    QTRY_COMPARE_WITH_TIMEOUT(stored().getString(u"translate_to_lang"_s).value_or(QString()), third, 4000);
    QCOMPARE(box->property("displayText").toString(), targetLanguages().at(3).label);
}

void TstSettingsView::firstStart()
{
    QCOMPARE(text(item(u"settingsHeading"_s)), u"Bahasa & Terjemahan"_s);
    QVERIFY(item(u"uiLangChip_id"_s)->property("selected").toBool());
    QVERIFY(!item(u"uiLangChip_en"_s)->property("selected").toBool());
    QCOMPARE(item(u"targetLanguageBox"_s)->property("displayText").toString(), u"None"_s);
    // The count includes "None", which is an entry of the list like the languages.
    QCOMPARE(item(u"targetLanguageBox"_s)->property("count").toInt(), 110);
    // Without a target there is nothing to translate into, so both switches are off and cannot be
    // used.
    for (const QString &name : {u"translateUiBox"_s, u"translateContentBox"_s}) {
        QVERIFY(!item(name)->property("checked").toBool());
        QVERIFY(!item(name)->isEnabled());
    }
    QCOMPARE(text(item(u"translateUiBox"_s)), u"Terjemahkan UI"_s);
    QCOMPARE(text(item(u"translateContentBox"_s)), u"Terjemahkan bahasa konten"_s);
}

// The file is compared right after the click, without waiting, so the choice has to be stored
// before the click returns. The first text is polled because the view may follow a little later.
void TstSettingsView::choosingEnglish()
{
    click(item(u"uiLangChip_en"_s));
    QCOMPARE(stored().getString(u"ui_lang"_s), std::optional<QString>(u"en"_s));
    QTRY_COMPARE(text(item(u"settingsHeading"_s)), u"Language & Translation"_s);
    QCOMPARE(text(item(u"translateUiBox"_s)), u"Translate UI"_s);
    QCOMPARE(text(item(u"translateContentBox"_s)), u"Translate content language"_s);
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Settings"_s);
    QVERIFY(item(u"uiLangChip_en"_s)->property("selected").toBool());
}

void TstSettingsView::pickingFrenchThenTranslatingTheUi()
{
    pickTarget(28); // "French (Français)" is the 29th entry
    QTRY_COMPARE(item(u"targetLanguageBox"_s)->property("displayText").toString(), u"French (Français)"_s);
    QCOMPARE(stored().getString(u"translate_to_lang"_s), std::optional<QString>(u"fr"_s));
    // A target alone changes nothing visible, but enables the two switches.
    QCOMPARE(TranslationHelper::uiLang(), u"id"_s);
    QVERIFY(item(u"translateUiBox"_s)->isEnabled());
    QVERIFY(item(u"translateContentBox"_s)->isEnabled());
    QVERIFY(item(u"uiLangChip_id"_s)->property("selected").toBool());

    click(item(u"translateUiBox"_s));
    QCOMPARE(stored().getBool(u"translate_ui"_s), std::optional<bool>(true));
    // The target becomes the language of the UI only with the switch on: before the click uiLang()
    // was still "id".
    QCOMPARE(TranslationHelper::uiLang(), u"fr"_s);
    // With French in use neither chip stands for the current language, so both must be unselected.
    QTRY_VERIFY(!item(u"uiLangChip_id"_s)->property("selected").toBool());
    QVERIFY(!item(u"uiLangChip_en"_s)->property("selected").toBool());
    QVERIFY(item(u"translateUiBox"_s)->property("checked").toBool());
    // The service cannot be reached and no French text is kept, so the label stays Indonesian.
    QCOMPARE(text(item(u"translateUiBox"_s)), u"Terjemahkan UI"_s);
}

void TstSettingsView::pickingNoneResetsBothSwitches()
{
    UI_STEP(pickTarget(28));
    click(item(u"translateUiBox"_s));
    click(item(u"translateContentBox"_s));
    QCOMPARE(stored().getBool(u"translate_content"_s), std::optional<bool>(true));
    // Goes back the same 28 entries, from index 28 to "None" at index 0.
    UI_STEP(pickTarget(-28));
    QTRY_COMPARE(item(u"targetLanguageBox"_s)->property("displayText").toString(), u"None"_s);
    const Preferences fresh = stored();
    // Comparing with a filled optional tells a stored value from a missing key: "none" and the two
    // false values must really be in the file.
    QCOMPARE(fresh.getString(u"translate_to_lang"_s), std::optional<QString>(u"none"_s));
    QCOMPARE(fresh.getBool(u"translate_ui"_s), std::optional<bool>(false));
    QCOMPARE(fresh.getBool(u"translate_content"_s), std::optional<bool>(false));
    for (const QString &name : {u"translateUiBox"_s, u"translateContentBox"_s}) {
        QTRY_VERIFY(!item(name)->property("checked").toBool());
        QVERIFY(!item(name)->isEnabled());
    }
    QTRY_VERIFY(item(u"uiLangChip_id"_s)->property("selected").toBool());
}

// French UI with the service away (a closed port): the kept texts show, one snack bar says why, and the
// settings view says it too, with the number of kept texts and a button that forgets them.
void TstSettingsView::serviceAwayIsSaidWithTheKeptTexts()
{
    // 1233 numbered pairs and the one for the title below make 1234, the number the label later
    // shows as "1,234".
    QJsonArray texts;
    for (int i = 0; i < 1233; ++i)
        texts.append(QJsonArray{u"teks %1"_s.arg(i), u"texte %1"_s.arg(i)});
    texts.append(QJsonArray{u"Pengaturan"_s, u"Paramètres"_s});
    // The kept texts of a language lie in a translations folder beside the preferences file, named
    // after the language code.
    const QString kept = _data->filePath(u"translations/fr.json"_s);
    QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{u"format"_s, 1}, {u"texts"_s, texts}}).toJson());
    // Closing writes out what is still buffered, so the file is complete before French is chosen.
    file.close();

    QVERIFY(!item(u"translationOfflineBox"_s));
    UI_STEP(pickTarget(28));
    click(item(u"translateUiBox"_s));
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"Paramètres"_s);
    // The message has no kept French text, so it appears in Indonesian although the title is
    // already French.
    QTRY_COMPARE(text(item(u"snackBarText"_s)), u"Terjemahan tidak tersedia: periksa koneksi internet."_s);
    QTRY_VERIFY(item(u"translationOfflineBox"_s));
    QCOMPARE(text(item(u"keptTranslationsLabel"_s)), u"1,234 teks tersimpan"_s);
    QCOMPARE(text(item(u"translationOfflineLine"_s)),
             u"Layanan terjemahan tidak dapat dihubungi. Teks tampil dalam bahasa Indonesia atau dari "
             u"terjemahan tersimpan."_s);
    QCOMPARE(text(item(u"clearKeptTranslationsButton"_s)), u"Hapus terjemahan tersimpan"_s);

    // Forgetting the texts must show in three places: the count falls to 0, the title returns to
    // Indonesian and the file is deleted.
    click(item(u"clearKeptTranslationsButton"_s));
    QTRY_COMPARE(text(item(u"keptTranslationsLabel"_s)), u"0 teks tersimpan"_s);
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"Pengaturan"_s);
    QVERIFY(!QFileInfo::exists(kept));

    // Turning the UI translation off takes the line away.
    click(item(u"translateUiBox"_s));
    QTRY_VERIFY(!item(u"translationOfflineBox"_s));
}

void TstSettingsView::resetProgressAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("delete button") << u"confirm"_s << true;
    QTest::newRow("Enter") << u"enter"_s << true;
    QTest::newRow("cancel button") << u"cancel"_s << false;
    QTest::newRow("Escape") << u"escape"_s << false;
}

void TstSettingsView::resetProgressAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, reset);
    QVERIFY(!item(u"resetProgressButton"_s)->isEnabled());
    // A round finished in an activity, as its page reports it.
    QVERIFY(AppServices::progress().recordRound(u"MA1011"_s, 8, 10));
    QTRY_VERIFY(item(u"resetProgressButton"_s)->isEnabled());
    UI_STEP(scrollIntoView(item(u"resetProgressButton"_s)));
    click(item(u"resetProgressButton"_s));
    QQuickItem *confirm = nullptr;
    QTRY_VERIFY((confirm = item(u"resetProgressConfirm"_s)));
    QTest::qWait(300); // the dialog fades in
    if (answer == u"confirm"_s)
        click(confirm);
    else if (answer == u"cancel"_s)
        click(item(u"resetProgressCancel"_s));
    else
        QTest::keyClick(_window, answer == u"enter"_s ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(!item(u"resetProgressConfirm"_s));
    QCOMPARE(stored().getStringList(u"activity_progress"_s).value_or(QStringList()).isEmpty(), reset);
    QTRY_COMPARE(item(u"resetProgressButton"_s)->isEnabled(), !reset);
}

void TstSettingsView::highContrastIsKeptAndShown_data()
{
    QTest::addColumn<bool>("keyboard"); // Tab to the switch and Space, else a click
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

// "Kontras tinggi" is off at first, when the accent shows as given; switched on it is stored at once and
// darkens the accent behind the chips' white text, and it is still on after a restart.
void TstSettingsView::highContrastIsKeptAndShown()
{
    QFETCH(bool, keyboard);
    _window->resize(1024, 600);
    QTRY_COMPARE(_window->size(), QSize(1024, 600));
    const QColor accent(u"#16A34A"_s);
    const auto chipFill = [this] {
        return item(u"uiLangChip_id"_s)
            ->property("background")
            .value<QQuickItem *>()
            ->property("color")
            .value<QColor>();
    };
    const auto toggle = [&] {
        QQuickItem *control = item(u"highContrastSwitch"_s);
        QVERIFY(control);
        if (!keyboard) {
            UI_STEP(scrollIntoView(control));
            click(control);
            return;
        }
        // From the language chip above (already chosen: the click only takes the keyboard there).
        click(item(u"uiLangChip_id"_s));
        QTRY_VERIFY(item(u"uiLangChip_id"_s)->hasActiveFocus());
        for (int i = 0; i < 20 && !control->hasActiveFocus(); ++i)
            QTest::keyClick(_window, Qt::Key_Tab);
        QVERIFY(control->hasActiveFocus());
        // Below the fold of a low window, the view scrolls to it.
        QTRY_VERIFY(
            QRectF(0, 0, _window->width(), _window->height())
                .contains(control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))));
        QTest::keyClick(_window, Qt::Key_Space);
    };

    QCOMPARE(text(item(u"highContrastSwitch"_s)), u"Kontras tinggi"_s);
    QVERIFY(!item(u"highContrastSwitch"_s)->property("checked").toBool());
    QCOMPARE(chipFill(), accent);
    UI_STEP(toggle());
    QTRY_VERIFY(item(u"highContrastSwitch"_s)->property("checked").toBool());
    QCOMPARE(stored().getBool(u"high_contrast"_s), std::optional<bool>(true));
    QCOMPARE(chipFill(), TextContrast::readable(accent, Qt::white));
    QVERIFY(TextContrast::contrast(chipFill(), Qt::white) >= 4.5);

    // A restart reads the preferences afresh from the file.
    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    UI_STEP(start());
    _window->resize(1024, 600);
    QTRY_COMPARE(_window->size(), QSize(1024, 600));
    QVERIFY(item(u"highContrastSwitch"_s)->property("checked").toBool());
    QCOMPARE(chipFill(), TextContrast::readable(accent, Qt::white));

    UI_STEP(toggle());
    QTRY_VERIFY(!item(u"highContrastSwitch"_s)->property("checked").toBool());
    QCOMPARE(stored().getBool(u"high_contrast"_s), std::optional<bool>(false));
    QCOMPARE(chipFill(), accent);
}

void TstSettingsView::feedbackFocusIsKept_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("label");
    QTest::newRow("Indonesian, by keyboard") << u"id"_s << u"Pindahkan fokus ke tanggapan"_s;
    QTest::newRow("English, by keyboard") << u"en"_s << u"Move the focus to the feedback"_s;
}

// "Pindahkan fokus ke tanggapan" is off unless chosen; Space on it keeps the choice at once, the choice
// outlives a restart, and Space again takes it back.
void TstSettingsView::feedbackFocusIsKept()
{
    QFETCH(QString, lang);
    QFETCH(QString, label);
    TranslationHelper::setUiLang(lang);
    _window->resize(1024, 600);
    QTRY_COMPARE(_window->size(), QSize(1024, 600));
    const auto toggle = [&] {
        QQuickItem *control = item(u"feedbackFocusSwitch"_s);
        QVERIFY(control);
        click(item(u"uiLangChip_"_s + lang));
        QTRY_VERIFY(item(u"uiLangChip_"_s + lang)->hasActiveFocus());
        for (int i = 0; i < 30 && !control->hasActiveFocus(); ++i)
            QTest::keyClick(_window, Qt::Key_Tab);
        QVERIFY(control->hasActiveFocus());
        QTRY_VERIFY(
            QRectF(0, 0, _window->width(), _window->height())
                .contains(control->mapRectToScene(QRectF(0, 0, control->width(), control->height()))));
        QTest::keyClick(_window, Qt::Key_Space);
    };

    QTRY_COMPARE(text(item(u"feedbackFocusSwitch"_s)), label);
    QVERIFY(!item(u"feedbackFocusSwitch"_s)->property("checked").toBool());
    QVERIFY(!stored().getBool(u"feedback_focus"_s).has_value());
    UI_STEP(toggle());
    QTRY_VERIFY(item(u"feedbackFocusSwitch"_s)->property("checked").toBool());
    QCOMPARE(stored().getBool(u"feedback_focus"_s), std::optional<bool>(true));
    QCOMPARE(FeedbackFocus::pageScript(FeedbackFocus::on()), u"window.numbaraFocusFeedback = true;"_s);

    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    UI_STEP(start());
    _window->resize(1024, 600);
    QTRY_COMPARE(_window->size(), QSize(1024, 600));
    QVERIFY(item(u"feedbackFocusSwitch"_s)->property("checked").toBool());
    UI_STEP(toggle());
    QTRY_VERIFY(!item(u"feedbackFocusSwitch"_s)->property("checked").toBool());
    QCOMPARE(stored().getBool(u"feedback_focus"_s), std::optional<bool>(false));
}

int main(int argc, char *argv[])
{
    // Qt requires this call before the application object is created.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstSettingsView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_view.moc"

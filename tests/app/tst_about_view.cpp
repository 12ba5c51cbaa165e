// The About view offscreen, reached through its drawer entry: the version, the catalogue's size, the
// data and asset folders, the button that shows the data folder, and each component's licence texts.

#include "about_info.h"
#include "app_services.h"
#include "language/translation_helper.h"
#include "library/browser_state.h"
#include "platform/app_paths.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "ui_test_support.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;
using namespace UiTest;

// Stands in for the desktop's file manager: records the folders it is asked to show.
class FolderOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened.append(url); }
};

class TstAboutView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryBelowSettingsAndFacts();
    void openDataFolder_data();
    void openDataFolder();
    void licenceTexts_data();
    void licenceTexts();
    void componentsOfEachPackage_data();
    void componentsOfEachPackage();
    void english();

private:
    QQuickItem *item(const QString &name) { return findItem(_window->contentItem(), name); }
    QString dataFolder() const { return _data->filePath(u"data"_s); }

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QQuickWindow *_window = nullptr;
    FolderOpener _opener;
    QRectF _settingsEntryRect;
    QRectF _aboutEntryRect;
};

void TstAboutView::init()
{
    _data = std::make_unique<QTemporaryDir>();
    QVERIFY(_data->isValid());
    QVERIFY(QDir().mkpath(dataFolder()));
    TranslationHelper::resetForTests();
    BrowserState::_resetHistoryForTest();
    AppServices::initialize(QStringLiteral(NUMBARA_FIXTURES_DIR "/app"),
                            dataFolder() + u"/preferences.json"_s);
    _opener.opened.clear();
    QDesktopServices::setUrlHandler(u"file"_s, &_opener, "openUrl");
    _engine = std::make_unique<QQmlApplicationEngine>();
    _window = loadMainWindow(*_engine);
    QVERIFY(_window);
    QTRY_VERIFY(item(u"dashboardPage"_s));

    click(item(u"appBarMenu"_s));
    QQuickItem *entry = nullptr;
    QTRY_VERIFY((entry = item(u"drawerEntry_menu_about"_s)));
    QTest::qWait(400); // the drawer slides in
    QQuickItem *settings = item(u"drawerEntry_menu_settings"_s);
    QVERIFY(settings);
    _settingsEntryRect = settings->mapRectToScene(settings->boundingRect());
    _aboutEntryRect = entry->mapRectToScene(entry->boundingRect());
    click(entry);
    QTRY_VERIFY(item(u"aboutView"_s));
    QTest::qWait(400); // the drawer slides out
}

void TstAboutView::cleanup()
{
    QDesktopServices::unsetUrlHandler(u"file"_s);
    _engine.reset();
    _window = nullptr;
    Preferences::setShared(nullptr);
    _data.reset();
}

void TstAboutView::entryBelowSettingsAndFacts()
{
    QVERIFY(_aboutEntryRect.top() >= _settingsEntryRect.bottom() - 1);
    QCOMPARE(text(item(u"appBarTitle"_s)), u"Tentang"_s);

    const QString version = text(item(u"aboutVersion"_s));
    QCOMPARE(version, BuildSettings::versionText());
    QVERIFY2(version.startsWith(QStringLiteral(NUMBARA_PROJECT_VERSION)), qPrintable(version));

    // Every record of the fixture catalogue, counted from the file itself.
    QFile catalogue(QStringLiteral(NUMBARA_FIXTURES_DIR "/app/assets/ruzar/items.js"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    const qsizetype records =
        QString::fromUtf8(catalogue.readAll()).count(QRegularExpression(u"\"ID\"\\s*:"_s));
    QVERIFY(records > 0);
    QTRY_COMPARE(text(item(u"aboutActivityCount"_s)), QString::number(records));

    QCOMPARE(text(item(u"aboutDataFolder"_s)), QDir::toNativeSeparators(dataFolder()));
    QCOMPARE(text(item(u"aboutAssetFolder"_s)),
             QDir::toNativeSeparators(QDir::cleanPath(QStringLiteral(NUMBARA_FIXTURES_DIR "/app"))));
}

void TstAboutView::openDataFolder_data()
{
    QTest::addColumn<QString>("before"); // what happens to the data folder before the click
    QTest::addColumn<bool>("opens");
    QTest::newRow("present") << u"nothing"_s << true;
    QTest::newRow("deleted meanwhile: made again") << u"delete"_s << true;
    QTest::newRow("a file in its place: said, nothing opened") << u"file"_s << false;
}

void TstAboutView::openDataFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, opens);
    if (before != u"nothing"_s)
        QVERIFY(QDir(dataFolder()).removeRecursively());
    if (before == u"file"_s) {
        QFile blocker(dataFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(!item(u"aboutOpenFolderFailed"_s));

    click(item(u"aboutOpenFolderButton"_s));
    if (opens) {
        QTRY_COMPARE(_opener.opened.size(), 1);
        QCOMPARE(_opener.opened.first(), QUrl::fromLocalFile(dataFolder()));
        QVERIFY(QFileInfo(dataFolder()).isDir());
        QVERIFY(!item(u"aboutOpenFolderFailed"_s));
    } else {
        QTRY_VERIFY(item(u"aboutOpenFolderFailed"_s));
        QVERIFY(text(item(u"aboutOpenFolderFailed"_s)).contains(QDir::toNativeSeparators(dataFolder())));
        QVERIFY(_opener.opened.isEmpty());
    }
}

void TstAboutView::licenceTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts"); // lines each full text holds
    QTest::newRow("Qt") << 0 << u"Qt"_s
                        << QStringList{u"GNU LESSER GENERAL PUBLIC LICENSE"_s,
                                       u"GNU GENERAL PUBLIC LICENSE"_s};
    QTest::newRow("OpenSSL") << 1 << u"OpenSSL"_s
                             << QStringList{u"Apache License"_s, u"END OF TERMS AND CONDITIONS"_s};
    QTest::newRow("simdjson") << 2 << u"simdjson"_s << QStringList{u"Apache License"_s};
    QTest::newRow("KaTeX") << 3 << u"KaTeX"_s << QStringList{u"The MIT License"_s, u"Khan Academy"_s};
    QTest::newRow("Material Symbols") << 4 << u"Material Symbols"_s << QStringList{u"Apache License"_s};
#ifndef Q_OS_WIN
    QTest::newRow("Noto fonts") << 5 << u"Noto fonts (Noto Sans, Noto Sans CJK)"_s
                                << QStringList{u"SIL OPEN FONT LICENSE"_s, u"noto-cjk"_s};
#endif
}

void TstAboutView::licenceTexts()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QQuickItem *entry = item(u"aboutLicence_"_s + QString::number(row));
    QVERIFY(entry);
    // Far down on a small window: scrolled into view as a user would.
    auto *flick = item(u"aboutView"_s);
    const qreal bottom = entry->mapRectToItem(flick, entry->boundingRect()).bottom();
    if (bottom > flick->height())
        flick->setProperty("contentY", bottom - flick->height() + 8);
    QTest::qWait(50);
    click(entry);
    QQuickItem *body = nullptr;
    QTRY_VERIFY((body = item(u"licenceText"_s)));
    QObject *dialog = _window->findChild<QObject *>(u"licenceDialog"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->property("title").toString(), name);
    const QString licence = body->property("text").toString();
    for (const QString &line : texts)
        QVERIFY2(licence.contains(line), qPrintable(line));
    QTest::qWait(300); // the dialog fades in
    click(item(u"licenceClose"_s));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

void TstAboutView::componentsOfEachPackage_data()
{
    QTest::addColumn<int>("platform");
    QTest::addColumn<QStringList>("names");
    const QStringList common{u"Qt"_s, u"OpenSSL"_s, u"simdjson"_s, u"KaTeX"_s, u"Material Symbols"_s};
    // The Windows build draws with the system's fonts and ships none; the Debian package brings Noto.
    QTest::newRow("Windows") << int(AppPaths::Platform::Windows) << common;
    QTest::newRow("Debian") << int(AppPaths::Platform::Other)
                            << common + QStringList{u"Noto fonts (Noto Sans, Noto Sans CJK)"_s};
}

void TstAboutView::componentsOfEachPackage()
{
    QFETCH(int, platform);
    QFETCH(QStringList, names);
    QStringList listed;
    for (const QVariant &component : AboutInfo::componentsFor(AppPaths::Platform(platform)))
        listed << component.toMap().value(u"name"_s).toString();
    QCOMPARE(listed, names);
    // The view shows this build's own list.
    if (AppPaths::Platform(platform) == AppPaths::currentPlatform()) {
        QTRY_VERIFY(item(u"aboutLicence_"_s + QString::number(names.size() - 1)));
        QVERIFY(!item(u"aboutLicence_"_s + QString::number(names.size())));
    }
}

void TstAboutView::english()
{
    TranslationHelper::setUiLang(u"en"_s);
    QTRY_COMPARE(text(item(u"appBarTitle"_s)), u"About"_s);
    QVERIFY(findByText(_window->contentItem(), u"Activities in the catalogue"_s));
    QCOMPARE(text(item(u"aboutOpenFolderButton"_s)), u"Open folder"_s);
}

int main(int argc, char *argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstAboutView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about_view.moc"

// The program as `cmake --install` lays it out (bin/, share/numbara/, the web part below lib/), put
// into a temporary DESTDIR and started from there: it finds its assets in share/numbara and opens an
// activity from a link; without them it names the folders it looked in.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TstInstalledLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void layout_data();
    void layout();
    void loadsAssetsFromShareNumbara();
    void saysWhereItLookedWithoutAssets();

private:
    QString installed(const QString &relative) const { return _root.filePath(u"usr/"_s + relative); }
    // Starts the installed program with its own data folder, offscreen (the test's environment).
    void start(const QStringList &arguments);

    QTemporaryDir _root;
    QTemporaryDir _data;
    QProcess _app;
};

void TstInstalledLayout::initTestCase()
{
    QVERIFY(_root.isValid() && _data.isValid());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DESTDIR"_s, _root.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(NUMBARA_CMAKE_COMMAND),
                  {u"--install"_s, QStringLiteral(NUMBARA_BUILD_DIR), u"--prefix"_s, u"/usr"_s});
    QVERIFY(install.waitForFinished(600000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TstInstalledLayout::cleanup()
{
    if (_app.state() != QProcess::NotRunning) {
        _app.kill();
        _app.waitForFinished();
    }
}

void TstInstalledLayout::start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"NUMBARA_DATA_DIR"_s, _data.path());
    _app.setProcessEnvironment(env);
    _app.setProcessChannelMode(QProcess::MergedChannels);
    // Not from the build tree's folder: nothing may be found relative to the working directory.
    _app.setWorkingDirectory(_data.path());
    _app.start(installed(u"bin/numbara"_s), arguments);
    QVERIFY2(_app.waitForStarted(), qPrintable(_app.errorString()));
}

void TstInstalledLayout::layout_data()
{
    QTest::addColumn<QString>("path"); // below the prefix
    QTest::newRow("executable") << u"bin/numbara"_s;
    QTest::newRow("catalogue") << u"share/numbara/assets/ruzar/items.js"_s;
    QTest::newRow("menu entry") << u"share/applications/numbara.desktop"_s;
    QTest::newRow("scalable icon") << u"share/icons/hicolor/scalable/apps/numbara.svg"_s;
    QTest::newRow("48 px icon") << u"share/icons/hicolor/48x48/apps/numbara.png"_s;
    QTest::newRow("256 px icon") << u"share/icons/hicolor/256x256/apps/numbara.png"_s;
    QTest::newRow("metainfo") << u"share/metainfo/id.numbara.Numbara.metainfo.xml"_s;
    QTest::newRow("web part") << QStringLiteral(NUMBARA_INSTALL_QML_DIR "/Numbara/Web/qmldir");
    QTest::newRow("PDF part") << QStringLiteral(NUMBARA_INSTALL_QML_DIR "/Numbara/Pdf/qmldir");
}

void TstInstalledLayout::layout()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    // Nothing of the asset set is left beside the executable.
    QVERIFY(!QFileInfo::exists(installed(u"bin/assets"_s)));
}

void TstInstalledLayout::loadsAssetsFromShareNumbara()
{
    start({u"numbara://open/activity?id=MA1011"_s});
    if (QTest::currentTestFailed())
        return;
    // The link opens the activity: its grade folder is copied out of share/numbara's assets, and the
    // activity page (with the web part) has loaded to ask for it.
    const QString prepared = _data.filePath(u"prepared_content/vodra_id/Kelas 1/1/MA1011/index.html"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(prepared).isFile() || _app.state() == QProcess::NotRunning, 120000);
    const QByteArray output = _app.readAll();
    QVERIFY2(_app.state() == QProcess::Running, output.constData());
    QVERIFY2(QFileInfo(prepared).isFile(), output.constData());
    QVERIFY2(!output.contains("No asset set found"), output.constData());
    QVERIFY2(!output.contains("is not installed"), output.constData()); // the web part was found
}

void TstInstalledLayout::saysWhereItLookedWithoutAssets()
{
    QVERIFY(QDir().rename(installed(u"share/numbara"_s), installed(u"share/numbara-away"_s)));
    start({});
    if (QTest::currentTestFailed())
        return;
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += _app.readAll()).contains("No asset set found"), 60000);
    const QString line = QString::fromUtf8(output);
    QVERIFY2(line.contains(QDir::cleanPath(installed(u"bin"_s))), qPrintable(line));
    QVERIFY2(line.contains(QDir::cleanPath(installed(u"share/numbara"_s))), qPrintable(line));
    // It still runs, with an empty catalogue, rather than stopping.
    QCOMPARE(_app.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TstInstalledLayout)

#include "tst_installed_layout.moc"

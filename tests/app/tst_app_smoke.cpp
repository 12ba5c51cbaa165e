// Starts the real QML application offscreen on the packed sample assets and checks that the whole
// chain (preferences, assets, catalogue decoding off the UI thread, QML) reaches the window.

#include "app_services.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NumbaraPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// Items made by repeaters and views are visual children only, so walk the item tree.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TstAppSmoke : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheCatalogue();
};

void TstAppSmoke::windowShowsTheCatalogue()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    AppServices::initialize(QStringLiteral(NUMBARA_PACKED_ASSETS_DIR), data.filePath(u"preferences.json"_s));

    QQmlApplicationEngine engine;
    engine.load(QUrl(u"qrc:/Numbara/Main.qml"_s));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QCOMPARE(window->title(), u"Numbara"_s);

    QQuickItem *phaseA = nullptr;
    QTRY_VERIFY((phaseA = findItem(window->contentItem(), u"phaseCountA"_s)));
    const QString text = phaseA->property("text").toString();
    QVERIFY2(text.startsWith(u"Fase A: "_s), qPrintable(text));
    QVERIFY2(text.mid(8).toInt() > 0, qPrintable(text));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_s);
    TstAppSmoke test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_smoke.moc"

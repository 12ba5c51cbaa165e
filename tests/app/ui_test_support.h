#pragma once

// Helpers for the UI tests: the real QML application offscreen, items found by objectName and driven
// with real mouse and key events.

#include "app_services.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// One step of a test that is a helper function of the suite: a check that failed inside the helper ends
// the test right there, as it would in the test itself, instead of letting it go on with what is not
// there.
#define UI_STEP(...)                                                                                         \
    do {                                                                                                     \
        __VA_ARGS__;                                                                                         \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

namespace UiTest {

// Loads the application's main window into engine (after AppServices::initialize) and waits until it
// is on screen; null when it could not be loaded.
inline QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine)
{
    AppServices::setupEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Numbara/Main.qml")));
    if (engine.rootObjects().size() != 1)
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The first item below root, depth first, that matches (visible ones only, when asked). Items made by
// repeaters and views are visual children only, so the item tree is walked, not the object tree.
template <typename Match> QQuickItem *findFirst(QQuickItem *root, const Match &match, bool visibleOnly = true)
{
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (match(root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findFirst(child, match, visibleOnly))
            return found;
    }
    return nullptr;
}

// By objectName (visible only when asked, so that hidden twins of a name do not match).
inline QQuickItem *findItem(QQuickItem *root, const QString &name, bool visibleOnly = true)
{
    return findFirst(
        root, [&name](QQuickItem *item) { return item->objectName() == name; }, visibleOnly);
}

// The first visible item whose "text" is text (for controls of Qt's own that have no object name).
inline QQuickItem *findByText(QQuickItem *root, const QString &text)
{
    return findFirst(root, [&text](QQuickItem *item) { return item->property("text").toString() == text; });
}

inline QList<QQuickItem *> findAll(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == name)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found.append(findAll(child, name));
    return found;
}

inline QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(item->window(), button, {}, centreOf(item));
}

inline void longPress(QQuickItem *item)
{
    QTest::mousePress(item->window(), Qt::LeftButton, {}, centreOf(item));
    QTest::qWait(1000);
    QTest::mouseRelease(item->window(), Qt::LeftButton, {}, centreOf(item));
}

// QTest::keyClicks serves widgets only; a window gets one key event per character.
inline void typeText(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

inline QString text(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace UiTest

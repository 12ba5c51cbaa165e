#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Enter presses the button the keyboard is on, as Space does: drawer entries, sheet and dialog buttons,
// toolbars. Qt's buttons take Space only, and a shortcut cannot do it for them (shortcuts outside the
// topmost modal popup are switched off), so the window's key presses are looked at before delivery.
// Fields, tiles and the web page keep Enter for themselves.
class ButtonEnterKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return _window; }
    void setWindow(QQuickWindow *window);

    // What a click does to a button, without the pointer: toggles a checkable one as a click would,
    // then emits clicked. Also used for assistive technology's press action.
    static void pressAsAClick(QQuickItem *button);

signals:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickWindow> _window;
};

#include "button_enter_key.h"

#include <QKeyEvent>
#include <QQuickItem>

void ButtonEnterKey::setWindow(QQuickWindow *window)
{
    if (_window == window)
        return;
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window)
        _window->installEventFilter(this);
    emit windowChanged();
}

bool ButtonEnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != _window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier ||
        key->isAutoRepeat())
        return false;
    QQuickItem *item = _window->activeFocusItem();
    // Only a button the keyboard reached (not one merely clicked), and not a check box or switch: a
    // toggle button (the favourites filter) or a chip is pressed as any button is.
    if (!item || !item->inherits("QQuickAbstractButton") || !item->isEnabled() ||
        !item->property("visualFocus").toBool() || item->inherits("QQuickCheckBox") ||
        item->inherits("QQuickSwitch") || item->inherits("QQuickCheckDelegate") ||
        item->inherits("QQuickSwitchDelegate"))
        return false;
    pressAsAClick(item);
    return true;
}

void ButtonEnterKey::pressAsAClick(QQuickItem *button)
{
    // A toggle button changes its state before its clicked signal; a click on the checked button of an
    // exclusive group leaves it checked.
    const bool staysChecked =
        button->property("checked").toBool() && button->property("autoExclusive").toBool();
    if (button->property("checkable").toBool() && !staysChecked) {
        QMetaObject::invokeMethod(button, "toggle");
        QMetaObject::invokeMethod(button, "toggled");
    }
    QMetaObject::invokeMethod(button, "clicked");
}

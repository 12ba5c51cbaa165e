#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Keeps the keyboard's place in the window. The control that takes the focus is scrolled into view
// in every view around it. When it goes (a heart tap rebuilds a row, a removed favourite takes its
// card) and the focus falls back to the page, the same control of the new row gets it back, or the
// nearest one of its kind. remember() and restore() carry the place over a page opened above.
//
// A control is known again by its `focusKey` property when it has one, else by its object name.
class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow *window() const { return _window; }
    void setWindow(QQuickWindow *window);

    // Notes the control that has the focus now, to come back to with restore().
    Q_INVOKABLE void remember();
    // Gives the focus back to the remembered control, or to its like in the same view. False when
    // none is left to take it.
    Q_INVOKABLE bool restore();

    // Scrolls every view around item just enough for it to be wholly in view.
    static void showInViews(QQuickItem *item);

signals:
    void windowChanged();

private:
    struct Place {
        QPointer<QQuickItem> item;
        QString key;
        QString kind;
        // The nearest scrolling view around the control, and the row of that view it sat in.
        QPointer<QQuickItem> view;
        int row = -1;
        QPointer<QQuickItem> rowItem;
    };

    void focusChanged();
    void recover();
    bool bringBack(const Place &place);
    static bool isThere(const Place &place);
    static Place placeOf(QQuickItem *item);

    QPointer<QQuickWindow> _window;
    Place _current;
    Place _remembered;
    bool _recoverPending = false;
    int _attempts = 0;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Keeps the keyboard's Tab order through a view's delegates the order of its rows. Tab follows the item
// tree, where a view puts each delegate it makes last: a row that came in between, one that moved or
// one scrolled back into sight would otherwise be reached out of turn.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The view's content item, whose children with an "index" property are the delegates.
    Q_PROPERTY(QQuickItem *container READ container WRITE setContainer NOTIFY containerChanged)

public:
    using QObject::QObject;

    QQuickItem *container() const { return _container; }
    void setContainer(QQuickItem *container);

    // A delegate was made or changed its row: the children are put in row order once this turn ends.
    Q_INVOKABLE void update();

signals:
    void containerChanged();

private:
    void sort();

    QPointer<QQuickItem> _container;
    bool _pending = false;
};

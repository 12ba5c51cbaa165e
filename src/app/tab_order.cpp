/*
 * Restacks a container's delegates by their index property, in one queued pass for all update()
 * calls made before it runs.
 */
#include "tab_order.h"

#include <QMetaObject>
#include <algorithm>

void TabOrder::setContainer(QQuickItem *container)
{
    if (container == _container)
        return;
    _container = container;
    emit containerChanged();
    update();
}

void TabOrder::update()
{
    if (_pending)
        return;
    _pending = true;
    QMetaObject::invokeMethod(this, &TabOrder::sort, Qt::QueuedConnection);
}

void TabOrder::sort()
{
    _pending = false;
    // The container may have been destroyed since the pass was queued; the QPointer is then null.
    if (!_container)
        return;
    QList<std::pair<int, QQuickItem *>> cells;
    const QList<QQuickItem *> children = _container->childItems();
    for (QQuickItem *child : children) {
        const QVariant index = child->property("index");
        if (index.isValid())
            cells.append({index.toInt(), child});
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Rows stacked 2, 0, 1 are fixed in two moves: 1 after 0, then 2 after 1.
    for (qsizetype i = 1; i < cells.size(); ++i)
        cells.at(i).second->stackAfter(cells.at(i - 1).second);
}

#include "focus_keeper.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

QQuickItem *contentOf(QQuickItem *view)
{
    return view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
}

QQuickItem *nearestView(QQuickItem *item)
{
    for (QQuickItem *at = item ? item->parentItem() : nullptr; at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable"))
            return at;
    }
    return nullptr;
}

bool canTakeFocus(const QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

QString keyOf(const QQuickItem *item)
{
    const QString key = item->property("focusKey").toString();
    return key.isEmpty() ? item->objectName() : key;
}

void collectByKey(QQuickItem *root, const QString &key, QList<QQuickItem *> &found)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        if (canTakeFocus(child) && keyOf(child) == key)
            found.append(child);
        collectByKey(child, key, found);
    }
}

// The first control of root's tree in child order, preferring one of the given kind.
QQuickItem *firstControl(QQuickItem *root, const QString &kind)
{
    QQuickItem *anyControl = nullptr;
    const auto walk = [&](const auto &self, QQuickItem *at) -> QQuickItem * {
        const QList<QQuickItem *> children = at->childItems();
        for (QQuickItem *child : children) {
            if (!child->isVisible())
                continue;
            if (canTakeFocus(child)) {
                if (!kind.isEmpty() && child->objectName() == kind)
                    return child;
                if (!anyControl)
                    anyControl = child;
            }
            if (QQuickItem *found = self(self, child))
                return found;
        }
        return nullptr;
    };
    QQuickItem *ofKind = walk(walk, root);
    return ofKind ? ofKind : anyControl;
}

// A view keeps the delegate of a removed row a while: it is the view's own only while the view still
// has it at its row.
bool isLiveRow(QQuickItem *view, QQuickItem *row)
{
    const QVariant index = row->property("index");
    if (!index.isValid())
        return true; // not a view that numbers its rows
    if (index.toInt() < 0)
        return false;
    if (view->metaObject()->indexOfMethod("itemAtIndex(int)") < 0)
        return true;
    QQuickItem *at = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, at), Q_ARG(int, index.toInt()));
    return at == row;
}

Qt::FocusReason reasonOf(const QQuickItem *item)
{
    const QVariant reason = item->property("focusReason");
    return reason.isValid() ? Qt::FocusReason(reason.toInt()) : Qt::TabFocusReason;
}

} // namespace

void FocusKeeper::setWindow(QQuickWindow *window)
{
    if (_window == window)
        return;
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = window;
    if (_window)
        connect(_window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusChanged);
    emit windowChanged();
}

FocusKeeper::Place FocusKeeper::placeOf(QQuickItem *item)
{
    Place place;
    place.item = item;
    place.key = keyOf(item);
    place.kind = item->objectName();
    place.view = nearestView(item);
    if (QQuickItem *content = contentOf(place.view)) {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (at->parentItem() == content) {
                const QVariant row = at->property("index");
                place.row = row.isValid() ? row.toInt() : -1;
                place.rowItem = at;
                break;
            }
        }
    }
    return place;
}

void FocusKeeper::focusChanged()
{
    QQuickItem *now = _window ? _window->activeFocusItem() : nullptr;
    if (canTakeFocus(now)) {
        _current = placeOf(now);
        _attempts = 0;
        showInViews(now);
        return;
    }
    // The focus fell to a page or to nothing: perhaps because its control is being destroyed, which
    // is only safe to look at once this turn is over.
    if (_current.view && !_recoverPending) {
        _recoverPending = true;
        QMetaObject::invokeMethod(this, &FocusKeeper::recover, Qt::QueuedConnection);
    }
}

void FocusKeeper::recover()
{
    _recoverPending = false;
    if (!_window || !_current.view)
        return;
    // Only a focus that fell back to the page around the view (or to the view) was lost; one that went
    // to another control or into a popup was taken.
    QQuickItem *now = _window->activeFocusItem();
    if (canTakeFocus(now))
        return;
    if (now && now != _current.view && !now->isAncestorOf(_current.view) && !_current.view->isAncestorOf(now))
        return;
    if (isThere(_current)) {
        // A closed popup hands the focus to the page, not back to the control that opened it; a text
        // field that let it go did so on purpose.
        if (!_current.item->property("cursorVisible").isValid())
            _current.item->forceActiveFocus(reasonOf(_current.item));
        return;
    }
    if (bringBack(_current)) {
        _attempts = 0;
        return;
    }
    // A view that is being refilled makes its new rows at its next polish: look again a little later.
    if (++_attempts < 6) {
        _recoverPending = true;
        QTimer::singleShot(40, this, &FocusKeeper::recover);
    } else {
        _attempts = 0;
    }
}

bool FocusKeeper::isThere(const Place &place)
{
    if (!canTakeFocus(place.item))
        return false;
    return !place.rowItem || (place.view && isLiveRow(place.view, place.rowItem));
}

bool FocusKeeper::bringBack(const Place &place)
{
    if (isThere(place)) {
        place.item->forceActiveFocus(reasonOf(place.item));
        return true;
    }
    QQuickItem *content = contentOf(place.view);
    if (!content || !place.view->isVisible())
        return false;
    QList<QQuickItem *> same;
    if (!place.key.isEmpty())
        collectByKey(content, place.key, same);
    if (same.size() == 1) {
        same.first()->forceActiveFocus(Qt::TabFocusReason);
        return true;
    }
    if (place.row < 0)
        return false;
    // The row that took the place of the one that went, else the one before it.
    QQuickItem *nearest = nullptr;
    int distance = std::numeric_limits<int>::max();
    const QList<QQuickItem *> rows = content->childItems();
    for (QQuickItem *row : rows) {
        const QVariant index = row->property("index");
        if (!row->isVisible() || !isLiveRow(place.view, row))
            continue;
        const int d = std::abs(index.toInt() - place.row);
        if (d < distance && firstControl(row, place.kind)) {
            nearest = row;
            distance = d;
        }
    }
    if (!nearest)
        return false;
    firstControl(nearest, place.kind)->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void FocusKeeper::remember()
{
    QQuickItem *now = _window ? _window->activeFocusItem() : nullptr;
    _remembered = canTakeFocus(now) ? placeOf(now) : Place();
}

bool FocusKeeper::restore()
{
    const Place place = _remembered;
    _remembered = Place();
    if (bringBack(place))
        return true;
    // Not found yet: the view may be refilling; the lost-focus path looks for it again.
    _current = place;
    if (!_recoverPending) {
        _recoverPending = true;
        QMetaObject::invokeMethod(this, &FocusKeeper::recover, Qt::QueuedConnection);
    }
    return false;
}

void FocusKeeper::showInViews(QQuickItem *item)
{
    constexpr qreal margin = 8;
    for (QQuickItem *view = nearestView(item); view; view = nearestView(view)) {
        QQuickItem *content = contentOf(view);
        if (!content || view->height() <= 0)
            continue;
        const QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal top = view->property("contentY").toReal();
        const qreal height = view->height();
        qreal wanted = top;
        if (rect.top() < top || rect.height() + 2 * margin > height)
            wanted = rect.top() - margin;
        else if (rect.bottom() > top + height)
            wanted = rect.bottom() - height + margin;
        if (wanted == top)
            continue;
        const qreal origin = view->property("originY").toReal();
        const qreal contentHeight = view->property("contentHeight").toReal();
        wanted = std::clamp(wanted, origin, std::max(origin, origin + contentHeight - height));
        view->setProperty("contentY", wanted);
    }
}

#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QString>
#include <optional>

// The texts on screen: every visible text item under root (labels, buttons, tiles, placeholders); with
// within, only those whose box meets it in scene coordinates (rows a list keeps beyond its edges are not).
inline QSet<QString> visibleTexts(QQuickItem *root, const std::optional<QRectF> &within = std::nullopt)
{
    QSet<QString> texts;
    if (!root || !root->isVisible())
        return texts;
    if (root->inherits("QQuickText") &&
        (!within || root->mapRectToScene(root->boundingRect()).intersects(*within)))
        texts.insert(root->property("text").toString());
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        texts.unite(visibleTexts(child, within));
    return texts;
}

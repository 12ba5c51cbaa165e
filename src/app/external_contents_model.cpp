/*
 * Turns the stored contents into rows for a view: setContents gives each content an identity and
 * hands the rows to the base class, and data answers the view's roles from them. The stored fields
 * come back as they are, while badge, icon and colours are worked out anew at each request.
 */
#include "external_contents_model.h"

#include "library_rules.h"

#include <QColor>
#include <QHash>

ExternalContentsModel::ExternalContentsModel(QObject *parent) : LibraryRowsModel(parent) {}

QVariant ExternalContentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const ExternalContent &content = _rows.at(index.row()).content;
    switch (role) {
    case IdRole:
        return content.id;
    case TitleRole:
        return content.title;
    case TypeRole:
        return content.type;
    case PathRole:
        return content.path;
    default:
        break;
    }
    // The stored roles have returned by now, so the kind is looked up only for the look of a tile.
    const ContentKind kind = LibraryRules::externalContentKind(content.type, content.path);
    switch (role) {
    case BadgeRole:
        return kind.badge;
    case IconRole:
        return kind.icon;
    case StartColorRole:
        return QColor::fromRgba(kind.startColor);
    case EndColorRole:
        return QColor::fromRgba(kind.endColor);
    default:
        return {};
    }
}

QHash<int, QByteArray> ExternalContentsModel::roleNames() const
{
    return {{IdRole, "id"},
            {TitleRole, "title"},
            {TypeRole, "type"},
            {PathRole, "path"},
            {BadgeRole, "badge"},
            {IconRole, "icon"},
            {StartColorRole, "startColor"},
            {EndColorRole, "endColor"}};
}

void ExternalContentsModel::setContents(const QList<ExternalContent> &contents)
{
    QList<ExternalContentRow> rows;
    rows.reserve(contents.size());
    QHash<QString, int> seen;
    // Contents that share an id still get different identities: ids a, b, a count as 0, 0, 1,
    // since an unseen id starts at zero.
    for (const ExternalContent &content : contents)
        rows.append(ExternalContentRow{content, content.id + u'\n' + QString::number(seen[content.id]++)});
    assignRows(rows, [](const ExternalContentRow &row) -> const QString & { return row.identity; });
}

#include "activity_tiles_model.h"

ActivityTilesModel::ActivityTilesModel(Field field, QObject *parent)
    : LibraryRowsModel(parent), _field(std::move(field))
{
}

QVariant ActivityTilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size() || role < EntryRole || role > StarsRole)
        return {};
    return _field(_rows.at(index.row()), role);
}

QHash<int, QByteArray> ActivityTilesModel::roleNames() const
{
    return tileRoleNames();
}

QHash<int, QByteArray> ActivityTilesModel::tileRoleNames()
{
    return {{EntryRole, "entry"},         {BadgeRole, "badge"}, {TitleRole, "title"},
            {PhaseLineRole, "phaseLine"}, {ColorRole, "color"}, {PictureRole, "picture"},
            {FavoriteRole, "favorite"},   {StarsRole, "stars"}};
}

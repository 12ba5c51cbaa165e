/*
 * Supplies the tiles of a library view with their values. A row holds only a catalogue index;
 * data() hands that index and the role to the function given at construction. The static helpers
 * build the values that follow from a catalogue entry and the active phase, and the maps for the
 * detail sheet.
 */
#include "activity_tiles_model.h"

#include "catalogue/activity_location.h"
#include "catalogue/ruzar_models.h"
#include "home/home_query.h"
#include "home/tile_actions.h"
#include "language/translation_helper.h"
#include "tile_image_provider.h"

#include <QColor>

using namespace Qt::Literals::StringLiterals;

ActivityTilesModel::ActivityTilesModel(Field field, QObject *parent)
    : LibraryRowsModel(parent), _field(std::move(field))
{
}

QVariant ActivityTilesModel::data(const QModelIndex &index, int role) const
{
    // The range test relies on EntryRole being the first and StarsRole the last value of Role; a
    // role added outside them would give no data. Qt's built-in roles, such as Qt::DisplayRole,
    // end here too.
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

QVariant ActivityTilesModel::catalogueField(const RuzarMateri &materi, qsizetype entry, int role,
                                            const RuzarPhase &activePhase)
{
    // These roles do not depend on a phase, so they return before tilePhase is called.
    switch (role) {
    case EntryRole:
        return int(entry);
    case BadgeRole:
        return ActivityLocation::_normalizeText(materi.activityId);
    case TitleRole:
        return TranslationHelper::translateContent(materi.displayTitle());
    default:
        break;
    }
    const RuzarPhase &phase = tilePhase(materi, activePhase);
    switch (role) {
    case PhaseLineRole:
        return tilePhaseLine(phase);
    case ColorRole:
        return QColor::fromRgba(phase.color);
    case PictureRole:
        // The phase's colour is part of the image id, so a tile whose phase colour changes asks
        // for a different picture.
        return u"image://tile/"_s + TileImageProvider::imageId(materi.activityId, phase.color,
                                                               _getElementIcon(materi.elementName), 12);
    // FavoriteRole and StarsRole end here with an invalid QVariant; the caller has to answer them
    // itself.
    default:
        return {};
    }
}

QVariantMap ActivityTilesModel::detailOf(const RuzarMateri &materi, qsizetype entry, bool archived,
                                         const QString &progress)
{
    QVariantList rows;
    for (const DetailRow &row : detailRows(materi))
        rows.append(QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}});
    return {{u"entry"_s, int(entry)},
            {u"rows"_s, rows},
            {u"goal"_s, goalLine(materi)},
            {u"archived"_s, archived},
            {u"progress"_s, progress}};
}

QList<qsizetype> ActivityTilesModel::entriesWithIds(const QList<RuzarMateri> &catalogue,
                                                    const QSet<QString> &ids)
{
    QList<qsizetype> entries;
    // An empty set ends the loop before its first step. Ids found at places 5 and 2 give {2, 5},
    // and an id missing from the catalogue adds nothing.
    for (qsizetype i = 0; !ids.isEmpty() && i < catalogue.size(); ++i) {
        if (ids.contains(catalogue.at(i).activityId))
            entries.append(i);
    }
    return entries;
}

#pragma once

#include "library_list_model.h"

#include <QVariant>
#include <functional>

// Activity tiles of a library view (the open collection, the archive): one row per catalogue entry, in
// the view's order. A tile's data is read from the dashboard when a visible delegate asks for it.
class ActivityTilesModel : public LibraryRowsModel<qsizetype> {
    Q_OBJECT

public:
    // The fields of a tile map (RuzarDashboardPageState::tile), one role each.
    enum Role {
        EntryRole = Qt::UserRole + 1,
        BadgeRole,
        TitleRole,
        PhaseLineRole,
        ColorRole,
        PictureRole,
        FavoriteRole,
        StarsRole
    };
    Q_ENUM(Role)

    // One field of the tile of a catalogue entry.
    using Field = std::function<QVariant(qsizetype entry, int role)>;

    explicit ActivityTilesModel(Field field, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The role names as the tile maps name their fields.
    static QHash<int, QByteArray> tileRoleNames();

    // The catalogue entries shown, in order (each at most once).
    void setEntries(const QList<qsizetype> &entries)
    {
        assignRows(entries, [](qsizetype entry) { return entry; });
    }
    // The tiles of the entries for which changed(entry) holds have new data for roles.
    void refreshEntries(const std::function<bool(qsizetype)> &changed, const QList<int> &roles)
    {
        refreshWhere(changed, roles);
    }

private:
    Field _field;
};

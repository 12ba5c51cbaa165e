#pragma once

#include "library_list_model.h"

struct RuzarMateri;
struct RuzarPhase;

#include <QSet>
#include <QVariant>
#include <QVariantMap>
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
    // A field of the tile of the catalogue entry materi (at index entry) that needs nothing else than the
    // active phase: every role but favorite and stars, which the dashboard knows.
    static QVariant catalogueField(const RuzarMateri &materi, qsizetype entry, int role,
                                   const RuzarPhase &activePhase);
    // The detail sheet's data of the entry: entry, rows (label, value), archived, progress (its line).
    static QVariantMap detailOf(const RuzarMateri &materi, qsizetype entry, bool archived,
                                const QString &progress);
    // The catalogue indices of the entries whose activity id is one of ids, in catalogue order.
    static QList<qsizetype> entriesWithIds(const QList<RuzarMateri> &catalogue, const QSet<QString> &ids);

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

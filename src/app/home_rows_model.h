#pragma once

#include "home/home_query.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

// One row of the home view's scrolling column: a chapter header, or one grid row of tiles.
struct HomeRow {
    QString header;           // chapter key; empty for a row of tiles
    QList<qsizetype> entries; // catalogue indices of the tiles, at most the column count

    bool isHeader() const { return entries.isEmpty(); }
    bool operator==(const HomeRow &other) const = default;
};

// The rows of the home view. A list view shows them one by one, so only visible rows (and their
// tiles) are created however many activities match. Tile data is made on demand for visible rows.
class HomeRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { HeaderRole = Qt::UserRole + 1, IsHeaderRole, TilesRole };
    Q_ENUM(Role)

    using TileData = std::function<QVariantMap(qsizetype entry)>;

    explicit HomeRowsModel(TileData tileData, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of a derivation: while searching, the results in rows of columns tiles; else each chapter
    // of the selected element group, a header and its tiles.
    static QList<HomeRow> rowsOf(const HomeDerivation &home, bool searching, qsizetype columns);

    // The phase chips (code, title, color) and the element chips of a derivation (key, icon).
    static QVariantList phaseChips();
    static QVariantList elementChips(const HomeDerivation &home);

    // Replaces the rows, signalling only the rows that differ (delegates of unchanged rows stay).
    void setRows(QList<HomeRow> rows);
    // The tiles' data changed (favourites, language): visible rows read it again.
    void refreshTiles();
    // The tiles of the entries for which changed(entry) holds have new data: only their rows read it.
    void refreshTiles(const std::function<bool(qsizetype)> &changed);

    const QList<HomeRow> &rows() const { return _rows; }
    // The catalogue entries of the tiles, row by row.
    QList<qsizetype> entries() const;

private:
    TileData _tileData;
    QList<HomeRow> _rows;
};

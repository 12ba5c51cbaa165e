#include "home_rows_model.h"

#include <QColor>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

HomeRowsModel::HomeRowsModel(TileData tileData, QObject *parent)
    : QAbstractListModel(parent), _tileData(std::move(tileData))
{
}

int HomeRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant HomeRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const HomeRow &row = _rows.at(index.row());
    switch (role) {
    case HeaderRole:
        return row.header;
    case IsHeaderRole:
        return row.isHeader();
    case TilesRole: {
        QVariantList tiles;
        tiles.reserve(row.entries.size());
        for (qsizetype entry : row.entries)
            tiles.append(_tileData(entry));
        return tiles;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeRowsModel::roleNames() const
{
    return {{HeaderRole, "header"}, {IsHeaderRole, "isHeader"}, {TilesRole, "tiles"}};
}

QList<HomeRow> HomeRowsModel::rowsOf(const HomeDerivation &home, bool searching, qsizetype columns)
{
    QList<HomeRow> rows;
    auto appendTiles = [&rows, columns](const QList<qsizetype> &entries) {
        for (qsizetype i = 0; i < entries.size(); i += columns)
            rows.append(HomeRow{QString(), entries.mid(i, columns)});
    };
    if (searching) {
        appendTiles(home.resultList);
    } else if (home.selectedGroup >= 0) {
        for (const ChapterGroup &chapter : home.elementGroups.at(home.selectedGroup).chapters) {
            rows.append(HomeRow{chapter.key, {}});
            appendTiles(chapter.entries);
        }
    }
    return rows;
}

QVariantList HomeRowsModel::phaseChips()
{
    QVariantList list;
    for (const RuzarPhase &phase : RuzarPhase::all())
        list.append(QVariantMap{
            {u"code"_s, phase.code}, {u"title"_s, phase.title}, {u"color"_s, QColor::fromRgba(phase.color)}});
    return list;
}

QVariantList HomeRowsModel::elementChips(const HomeDerivation &home)
{
    QVariantList list;
    for (const ElementGroup &group : home.elementGroups)
        list.append(QVariantMap{{u"key"_s, group.key}, {u"icon"_s, _getElementIcon(group.key)}});
    return list;
}

void HomeRowsModel::setRows(QList<HomeRow> rows)
{
    const qsizetype common = qMin(_rows.size(), rows.size());
    qsizetype firstChanged = -1;
    qsizetype lastChanged = -1;
    for (qsizetype i = 0; i < common; ++i) {
        if (_rows.at(i) != rows.at(i)) {
            if (firstChanged < 0)
                firstChanged = i;
            lastChanged = i;
        }
    }
    if (rows.size() < _rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(_rows.size() - 1));
        _rows.resize(rows.size());
        endRemoveRows();
    }
    for (qsizetype i = firstChanged; i >= 0 && i <= lastChanged; ++i)
        _rows[i] = rows.at(i);
    if (firstChanged >= 0)
        emit dataChanged(index(int(firstChanged)), index(int(lastChanged)));
    if (rows.size() > _rows.size()) {
        beginInsertRows({}, int(_rows.size()), int(rows.size() - 1));
        for (qsizetype i = _rows.size(); i < rows.size(); ++i)
            _rows.append(rows.at(i));
        endInsertRows();
    }
}

void HomeRowsModel::refreshTiles()
{
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size() - 1)), {TilesRole});
}

void HomeRowsModel::refreshTiles(const std::function<bool(qsizetype)> &changed)
{
    for (qsizetype first = 0; first < _rows.size(); ++first) {
        const auto touched = [&](qsizetype row) {
            return std::any_of(_rows.at(row).entries.cbegin(), _rows.at(row).entries.cend(), changed);
        };
        if (!touched(first))
            continue;
        qsizetype last = first;
        while (last + 1 < _rows.size() && touched(last + 1))
            ++last;
        emit dataChanged(index(int(first)), index(int(last)), {TilesRole});
        first = last;
    }
}

QList<qsizetype> HomeRowsModel::entries() const
{
    QList<qsizetype> entries;
    for (const HomeRow &row : _rows)
        entries.append(row.entries);
    return entries;
}

#pragma once

#include "library/browser_state.h"
#include "library_list_model.h"

#include <QSet>

// One card of the favourites or the recently opened view: a stored page, and whether it is a favourite.
struct EntryCard {
    BrowserEntry entry{BrowserPageType::home, QString()};
    // The entry's key and how many earlier entries of the list share it: the same bookmark stored twice
    // is two cards.
    QString identity;
    bool favorite = true;

    bool operator==(const EntryCard &other) const = default;
};

// The cards of stored pages (the bookmarks, newest first; the recently opened pages, as stored): a
// catalogue activity with its picture and phase line, a content with its kind's gradient, icon and badge.
class EntryCardsModel : public LibraryRowsModel<EntryCard> {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IsActivityRole,
        TitleRole,
        PhaseLineRole,
        ColorRole,
        PictureRole,
        BadgeRole,
        IconRole,
        StartColorRole,
        EndColorRole,
        FavoriteRole
    };
    Q_ENUM(Role)

    enum class Order { Stored, NewestFirst };

    explicit EntryCardsModel(Order order, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The stored list (oldest first for the bookmarks); favoriteKeys, when given, marks the cards whose
    // page is a favourite (keys as this run makes them).
    void setEntries(const QList<BrowserEntry> &stored, const QSet<QString> *favoriteKeys = nullptr);
    // The place in the stored list of the card at row.
    Q_INVOKABLE int storedIndex(int row) const;

private:
    Order _order;
};

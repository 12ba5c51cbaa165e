/*
 * Turns a list of stored pages into card rows and answers the view's questions about them.
 * setEntries gives each entry an identity and a favourite mark, puts the cards in display order
 * and passes them to the base model's assignRows. data then works out each role from the stored
 * entry on request, in one way for catalogue activities and in another for other contents.
 * storedIndex undoes the display order, so that a row can be traced back to its place in the
 * stored list.
 */
#include "entry_cards_model.h"

#include "activity_view.h"
#include "language/translation_helper.h"
#include "library_rules.h"
#include "tile_image_provider.h"

#include <QColor>
#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 kTeal = 0xFF0F766Eu;

} // namespace

EntryCardsModel::EntryCardsModel(Order order, QObject *parent) : LibraryRowsModel(parent), _order(order) {}

QVariant EntryCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const EntryCard &card = _rows.at(index.row());
    const BrowserEntry &entry = card.entry;
    // These roles are answered alike for both sorts of card; the rest depend on whether the
    // entry's asset path yields an activity id.
    switch (role) {
    case KeyRole:
        return entry.key();
    case TitleRole:
        return LibraryRules::favoriteTitle(entry.title);
    case FavoriteRole:
        return card.favorite;
    default:
        break;
    }
    if (const std::optional<QString> activityId = ActivityView::_getActivityId(entry.assetPath)) {
        // An entry without a phase colour falls back to teal, for the card and its picture alike.
        const quint32 colour = entry.phaseColorValue ? quint32(*entry.phaseColorValue) : kTeal;
        switch (role) {
        case IsActivityRole:
            return true;
        case PhaseLineRole:
            return LibraryRules::favoritePhaseLine(entry);
        case ColorRole:
            return QColor::fromRgba(colour);
        case PictureRole:
            return u"image://tile/"_s + TileImageProvider::imageId(*activityId, colour, u"calculate"_s, 12);
        // Gradient, badge and icon roles have no value on an activity card, just as the picture
        // role has none on a content card.
        default:
            return {};
        }
    }
    const ContentKind kind = LibraryRules::favoriteContentKind(entry.url.value_or(QString()));
    switch (role) {
    case IsActivityRole:
        return false;
    case PhaseLineRole:
        // The badge decides the label: "LINK" reads as a web address, every other badge as a local
        // file.
        return TranslationHelper::translate(kind.badge == u"LINK"_s ? u"web_url_type"_s
                                                                    : u"local_file_type"_s);
    case ColorRole:
    case StartColorRole:
        return QColor::fromRgba(kind.startColor);
    case EndColorRole:
        return QColor::fromRgba(kind.endColor);
    case BadgeRole:
        return kind.badge;
    case IconRole:
        return kind.icon;
    default:
        return {};
    }
}

QHash<int, QByteArray> EntryCardsModel::roleNames() const
{
    return {{KeyRole, "key"},
            {IsActivityRole, "isActivity"},
            {TitleRole, "title"},
            {PhaseLineRole, "phaseLine"},
            {ColorRole, "color"},
            {PictureRole, "picture"},
            {BadgeRole, "badge"},
            {IconRole, "icon"},
            {StartColorRole, "startColor"},
            {EndColorRole, "endColor"},
            {FavoriteRole, "favorite"}};
}

void EntryCardsModel::setEntries(const QList<BrowserEntry> &stored, const QSet<QString> *favoriteKeys)
{
    QList<EntryCard> cards;
    cards.reserve(stored.size());
    QHash<QString, int> seen;
    for (const BrowserEntry &entry : stored) {
        const QString key = entry.key();
        // Counts the earlier entries with the same key: keys a, b, a get the counts 0, 0, 1, so
        // both a cards keep distinct identities.
        const int earlier = seen[key]++;
        // Without a key set every card counts as a favourite, as in a list of bookmarks.
        const bool favorite = !favoriteKeys || favoriteKeys->contains(BrowserState::keyInThisRun(key));
        cards.append(EntryCard{entry, key + u'\n' + QString::number(earlier), favorite});
    }
    // Reversed only after numbering, so a duplicate appended to the stored list takes the next
    // count and the older cards keep their identities.
    if (_order == Order::NewestFirst)
        std::reverse(cards.begin(), cards.end());
    assignRows(cards, [](const EntryCard &card) -> const QString & { return card.identity; });
}

int EntryCardsModel::storedIndex(int row) const
{
    if (row < 0 || row >= _rows.size())
        return -1;
    // Mirrors the reversal in setEntries: of 5 cards, row 0 is stored at 4 and row 4 at 0.
    return _order == Order::NewestFirst ? int(_rows.size()) - 1 - row : row;
}

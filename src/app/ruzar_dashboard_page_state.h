#pragma once

#include "activity_sequence.h"
#include "activity_tiles_model.h"
#include "catalogue/ruzar_models.h"
#include "collection_sharing.h"
#include "collections_model.h"
#include "entry_cards_model.h"
#include "external_contents.h"
#include "external_contents_model.h"
#include "home/home_query.h"
#include "home_rows_model.h"
#include "library/browser_state.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "library/progress_store.h"
#include "library_rules.h"
#include "link_gate.h"
#include "runtime/activity_asset_preparer.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class DeepLinks;
class StoreNotice;

// The views of the dashboard, in declaration order.
namespace DashboardView {
Q_NAMESPACE
QML_ELEMENT
enum View { Home, Collections, Archive, External, Settings, Favorites, About, Recent };
Q_ENUM_NS(View)
} // namespace DashboardView

// State of one dashboard page: everything its views share (catalogue, favourites, archive,
// collections, external contents) and the home view's selections, which survive view switches and
// changes of language. QML shows it and forwards the user's actions here.
class RuzarDashboardPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The phase to select first; set once, before the page starts.
    Q_PROPERTY(QString initialPhaseCode READ initialPhaseCode WRITE setInitialPhaseCode)
    // Window width in logical pixels; the grid column count follows it.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY columnCountChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged)

    // The address of the activity page shown above the dashboard, empty while the dashboard is on top.
    Q_PROPERTY(QString topPageUrl READ topPageUrl WRITE setTopPageUrl)
    // How many pages lie above the dashboard (all of them activity or content pages).
    Q_PROPERTY(int pagesAbove READ pagesAbove WRITE setPagesAbove)
    // True while a dialog holds the user's typing (a collection's name, a content's title or address):
    // links wait until it is closed.
    Q_PROPERTY(bool typingDialogOpen READ typingDialogOpen WRITE setTypingDialogOpen)
    Q_PROPERTY(DashboardView::View currentView READ currentView NOTIFY currentViewChanged)
    Q_PROPERTY(bool hasSelectedCollection READ hasSelectedCollection NOTIFY collectionsChanged)
    Q_PROPERTY(QString selectedCollectionName READ selectedCollectionName NOTIFY collectionsChanged)
    Q_PROPERTY(QString selectedCollectionId READ selectedCollectionId NOTIFY collectionsChanged)

    // The user library as the views show it, one model each, changed row by row: the collections
    // (id, name, count, checked), the open collection's and the archive's tiles (the fields of tile()),
    // the favourites newest first and the recently opened pages (key, isActivity, title, phaseLine,
    // color, picture, badge, icon, startColor, endColor, favorite), and the external contents (id,
    // title, type, path, badge, icon, startColor, endColor).
    Q_PROPERTY(CollectionsModel *collections READ collections CONSTANT)
    Q_PROPERTY(ActivityTilesModel *collectionTiles READ collectionTiles CONSTANT)
    Q_PROPERTY(ActivityTilesModel *archiveTiles READ archiveTiles CONSTANT)
    Q_PROPERTY(EntryCardsModel *favoriteCards READ favoriteCards CONSTANT)
    Q_PROPERTY(EntryCardsModel *recentCards READ recentCards CONSTANT)
    Q_PROPERTY(ExternalContentsModel *externalTiles READ externalTiles CONSTANT)

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY homeChanged)
    Q_PROPERTY(QString selectedPhaseCode READ selectedPhaseCode NOTIFY homeChanged)
    Q_PROPERTY(QString selectedElement READ selectedElement NOTIFY homeChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY homeChanged)
    Q_PROPERTY(bool favoritesOnly READ favoritesOnly WRITE setFavoritesOnly NOTIFY homeChanged)
    Q_PROPERTY(bool searchAllPhases READ searchAllPhases WRITE setSearchAllPhases NOTIFY homeChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY homeChanged)
    // Non-archived activities of the selected phase, and the entries that pass every filter.
    Q_PROPERTY(int phaseCount READ phaseCount NOTIFY homeChanged)
    // Every activity of the loaded catalogue, archived or not (0 until it has loaded).
    Q_PROPERTY(int catalogueCount READ catalogueCount NOTIFY homeChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY homeChanged)
    Q_PROPERTY(QString activePhaseCode READ activePhaseCode NOTIFY homeChanged)
    Q_PROPERTY(QColor activePhaseColor READ activePhaseColor NOTIFY homeChanged)
    Q_PROPERTY(QString activePhaseDescription READ activePhaseDescription NOTIFY homeChanged)
    // The three phases: code, title, color.
    Q_PROPERTY(QVariantList phases READ phases CONSTANT)
    // The element groups of the results in order: key, icon.
    Q_PROPERTY(QVariantList elementGroups READ elementGroups NOTIFY homeChanged)
    Q_PROPERTY(HomeRowsModel *homeRows READ homeRows CONSTANT)
    // The list the last activity was opened from, for its page's previous and next.
    Q_PROPERTY(ActivitySequence *activitySequence READ activitySequence CONSTANT)

public:
    // Activity pages that links stack at most: past it, a link's page takes the top one's place.
    static constexpr int kMaxLinkedPages = LinkGate::kMaxPages;

    explicit RuzarDashboardPageState(QObject *parent = nullptr);
    ~RuzarDashboardPageState() override;

    void classBegin() override {}
    void componentComplete() override { initState(); }
    // Loads everything, starts link handling and records the home visit; called once, when the page
    // is complete.
    void initState();
    // Handles one link: opens the activity named by its "id" once the catalogue is there.
    Q_INVOKABLE void handleDeepLink(const QUrl &uri) { _handleDeepLink(uri); }

    QString initialPhaseCode() const { return _initialPhaseCode.value_or(QString()); }
    void setInitialPhaseCode(const QString &code)
    {
        _initialPhaseCode = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    }
    QString topPageUrl() const { return _topPageUrl; }
    // Back on the dashboard (no page above it): what was opened meanwhile shows in the recent view.
    void setTopPageUrl(const QString &url)
    {
        const bool back = !_topPageUrl.isEmpty() && url.isEmpty();
        _topPageUrl = url;
        if (back)
            _loadRecent();
    }
    int pagesAbove() const { return _pagesAbove; }
    void setPagesAbove(int count) { _pagesAbove = count; }
    bool typingDialogOpen() const { return _links.typing(); }
    void setTypingDialogOpen(bool open);
    double windowWidth() const { return _windowWidth; }
    void setWindowWidth(double width);
    int columnCount() const { return columnCountForWidth(_windowWidth); }

    DashboardView::View currentView() const { return _currentView; }
    bool hasSelectedCollection() const { return _selectedCollection.has_value(); }
    QString selectedCollectionName() const
    {
        return _selectedCollection ? _selectedCollection->name : QString();
    }

    QString selectedCollectionId() const { return _selectedCollection ? _selectedCollection->id : QString(); }
    CollectionsModel *collections() const { return _collectionsModel; }
    ActivityTilesModel *collectionTiles() const { return _collectionTiles; }
    ActivityTilesModel *archiveTiles() const { return _archiveTiles; }
    EntryCardsModel *favoriteCards() const { return _favoriteCards; }
    EntryCardsModel *recentCards() const { return _recentCards; }
    ExternalContentsModel *externalTiles() const { return _externalTiles; }

    bool isLoading() const { return _isLoading; }
    QString selectedPhaseCode() const { return _query.selectedPhaseCode; }
    QString selectedElement() const { return _query.selectedElement.value_or(QString()); }
    QString searchQuery() const { return _query.searchQuery; }
    void setSearchQuery(const QString &text) { setQueryField(&HomeQuery::searchQuery, text); }
    bool favoritesOnly() const { return _query.favoritesOnly; }
    void setFavoritesOnly(bool on) { setQueryField(&HomeQuery::favoritesOnly, on); }
    bool searchAllPhases() const { return _query.searchAllPhases; }
    void setSearchAllPhases(bool on) { setQueryField(&HomeQuery::searchAllPhases, on); }
    bool searching() const { return _query.searching(); }
    int phaseCount() const { return int(_home.count()); }
    int catalogueCount() const { return int(allMateri().size()); }
    int resultCount() const { return int(_home.resultList.size()); }
    QString activePhaseCode() const { return _activePhase().code; }
    QColor activePhaseColor() const { return QColor::fromRgba(_activePhase().color); }
    QString activePhaseDescription() const;
    QVariantList phases() const { return HomeRowsModel::phaseChips(); }
    QVariantList elementGroups() const { return HomeRowsModel::elementChips(_home); }
    HomeRowsModel *homeRows() const { return _homeRows; }
    ActivitySequence *activitySequence() const { return _sequence; }

    // The drawer: show a view (also the current one) and close any open collection.
    Q_INVOKABLE void switchView(DashboardView::View view);
    // The app bar's back arrow inside a collection.
    Q_INVOKABLE void clearSelectedCollection();

    // Home view actions.
    Q_INVOKABLE void selectPhase(const QString &code);
    Q_INVOKABLE void selectElement(const QString &key);
    Q_INVOKABLE void clearSearch() { setSearchQuery(QString()); }

    // Tile and detail-sheet actions; entry is a catalogue index as the tiles carry it.
    Q_INVOKABLE void toggleFavorite(int entry);
    Q_INVOKABLE QVariantMap tile(int entry) const;
    Q_INVOKABLE QVariantMap detail(int entry) const;
    Q_INVOKABLE void toggleArchive(int entry);
    // The archive view's restore button and the snack bar's undo: restores the entry when it is
    // archived (with the restore message), does nothing otherwise.
    Q_INVOKABLE void restoreArchived(int entry);
    // Opens the activity page of a catalogue entry (a tile tap, the detail sheet's start button).
    Q_INVOKABLE void openActivity(int entry);
    // Swaps the activity page for the previous (-1) or next (+1) one of the list it was opened from.
    Q_INVOKABLE bool openNeighbour(int step);
    // An activity page opened from here has closed: its favourite toggles show on the tiles.
    Q_INVOKABLE void activityPageClosed() { _loadFavorites(); }
    // Reopens the stored bookmark at index of the favourites (as loaded, oldest first; see
    // favoriteCards.storedIndex).
    Q_INVOKABLE void openFavorite(int index, bool replace = false);

    // Recently opened view: reopens the entry at row index of recentCards; empties the list (and history).
    Q_INVOKABLE void openRecent(int index);
    Q_INVOKABLE bool clearRecent();

    // Favourites view: removes every bookmark with this key and reloads.
    Q_INVOKABLE void removeFavorite(const QString &key);

    // Collections view. The operations return false when they stored nothing (a blank name, or
    // unreadable stored data), so that their dialog stays open.
    Q_INVOKABLE void selectCollection(const QString &id);
    Q_INVOKABLE bool createCollection(const QString &name);
    Q_INVOKABLE bool renameCollection(const QString &id, const QString &name);
    Q_INVOKABLE bool deleteCollection(const QString &id);
    // The add-to-collection sheet opens for a catalogue entry: the collections' checked role tells
    // whether each holds it.
    Q_INVOKABLE void checkCollectionsFor(int entry);
    Q_INVOKABLE bool toggleInCollection(const QString &collectionId, int entry);
    // Playlist order of the selected collection: moves the tile at position of collectionTiles one
    // place up (delta -1) or down (+1); the collection keeps that order from then on.
    Q_INVOKABLE bool moveInCollection(int position, int delta);
    // Sharing: the suggested file name "<name>.numbara.json"; export writes the collection's ids in
    // playlist order to file; import makes a new collection of the file's known ids. Each says what
    // happened in the snack bar and returns whether it succeeded.
    Q_INVOKABLE QString exportFileName(const QString &collectionId) const
    {
        return CollectionSharing::exportFileName(findCollection(collectionId));
    }
    // The user's documents folder, where the export dialog starts.
    Q_INVOKABLE QUrl documentsFolder() const { return CollectionSharing::documentsFolder(); }
    Q_INVOKABLE bool exportCollection(const QString &collectionId, const QUrl &file);
    Q_INVOKABLE bool importCollection(const QUrl &file);

    // External contents. Add and update trim both values; an empty one shows the dialog's snack bar.
    Q_INVOKABLE bool addExternalContent(const QString &title, const QString &type, const QString &path);
    Q_INVOKABLE bool updateExternalContent(const QString &id, const QString &title, const QString &path);
    Q_INVOKABLE bool deleteExternalContent(const QString &id);
    // Opens the content in the activity page: a "url" as typed, a "file" by the file URI of its path.
    Q_INVOKABLE void openExternalContent(const QString &id);
    // A file the picker returned: its local path and the title it suggests.
    Q_INVOKABLE QVariantMap pickedFile(const QUrl &file) const { return ExternalContents::pickedFile(file); }
    Q_INVOKABLE QString supportedFormatsText(const QString &uiLang) const
    {
        return LibraryRules::supportedFormatsText(uiLang);
    }
    // The picker's one filter over the supported extensions.
    Q_INVOKABLE QStringList fileNameFilters(const QString &uiLang) const
    {
        return {LibraryRules::fileNameFilter(uiLang)};
    }

    // The catalogue as last loaded, phases A, B, C.
    const QList<RuzarMateri> &allMateri() const { return _catalogue.entries(); }
    const QSet<QString> &favoriteKeys() const { return _favoriteKeys; }
    const QList<QString> &archivedIds() const { return _archivedIds; }

    const RuzarPhase &_activePhase() const { return RuzarPhase::activePhase(_query.selectedPhaseCode); }
    BrowserEntry _currentEntry() const;

signals:
    void columnCountChanged();
    void currentViewChanged();
    void homeChanged();
    void collectionsChanged();
    void favoritesChanged();
    void archiveChanged();
    void externalContentsChanged();
    void catalogueLoaded();
    // A message for the page's snack bar.
    void snackBar(const QString &message);
    // The message after archiving entry, with the snack bar's "Urungkan" / "Undo" that restores it.
    void archivedWithUndo(const QString &message, int entry);
    // Said once per run: changes are not being saved.
    void storeNotice(const QString &message);
    // The translation service could not be reached (once per run).
    void translationNotice(const QString &message);
    // Push (or, with replace, swap in) the activity page; reloadFavoritesOnClose asks for
    // activityPageClosed() when it leaves.
    void activityPageRequested(const QString &title, const QString &url, const QString &assetPath,
                               bool replace, bool reloadFavoritesOnClose);
    // Remove every page and show a new dashboard (empty initialPhaseCode: phase A).
    void dashboardRequested(const QString &initialPhaseCode);

private:
    void _loadAllMateri();
    void _loadFavorites();
    void _loadRecent();
    void _openEntry(const BrowserEntry &entry, bool replace);
    void _loadProgress();
    void _loadArchive();
    void _loadCollections();
    void _loadExternalContents();
    // The grade folder is copied and decrypted on a worker while the page and, for the first activity,
    // the web engine are made on this thread; the page's own request joins this one. Its outcome, a
    // failure too, reaches the page that way.
    static void _startPreparing(const QString &assetPath) { ActivityAssetPreparer::prepare(assetPath); }
    void _openAktivitas(const RuzarMateri &entry, bool fromLink = false, bool replace = false);
    // The catalogue entries of the list the current view shows, in its order.
    QList<qsizetype> _shownEntries() const;
    void _initDeepLinks();
    void _handleDeepLink(const QUrl &uri);
    // Derives the home view's data from the state and refreshes what QML shows.
    void rebuild();
    template <typename T> void setQueryField(T HomeQuery::*field, const T &value)
    {
        if (_query.*field == value)
            return;
        _query.*field = value;
        rebuild();
    }
    bool isEntry(qsizetype entry) const { return entry >= 0 && entry < allMateri().size(); }
    // One field of the tile of a catalogue entry (a role of ActivityTilesModel).
    QVariant tileField(qsizetype entry, int role) const;
    // The tiles of every view for which changed(entry) holds have a new value of role.
    void refreshTiles(const std::function<bool(qsizetype)> &changed, int role);
    // The open collection's tiles, in playlist order.
    void showSelectedCollectionTiles();
    const UserCollection *findCollection(const QString &id) const
    {
        return CollectionSharing::find(_collections, id);
    }
    // Runs a store change and, when it succeeded, reloads what it changed; false when it failed.
    bool changeCollections(const char *what, const std::function<void()> &change);
    // The same for a change that may refuse the dialog's values instead, saying why in the snack bar.
    bool changeExternalContents(const char *what, const std::function<std::optional<QString>()> &change);

    StoreNotice &_notice;
    std::optional<QString> _initialPhaseCode;
    QString _topPageUrl;
    int _pagesAbove = 0;
    LinkGate _links;
    double _windowWidth = 1280;
    DashboardView::View _currentView = DashboardView::Home;

    HomeCatalogue _catalogue;
    HomeQuery _query;
    HomeDerivation _home;
    bool _isLoading = true;
    bool _started = false;

    QList<BrowserEntry> _favorites;
    QList<BrowserEntry> _recent;
    QSet<QString> _favoriteKeys;
    // Activity id -> best round and last day played.
    QHash<QString, ActivityProgress> _progress;
    QList<QString> _archivedIds;
    QSet<QString> _archivedSet;
    QList<UserCollection> _collections;
    std::optional<UserCollection> _selectedCollection;
    QList<ExternalContent> _externalContents;

    HomeRowsModel *_homeRows;
    CollectionsModel *_collectionsModel;
    ActivityTilesModel *_collectionTiles;
    ActivityTilesModel *_archiveTiles;
    EntryCardsModel *_favoriteCards;
    EntryCardsModel *_recentCards;
    ExternalContentsModel *_externalTiles;
    ActivitySequence *_sequence;
    QPointer<DeepLinks> _appLinks;
    QMetaObject::Connection _linkSubscription;
};

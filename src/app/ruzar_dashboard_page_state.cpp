/*
 * Holds the state behind the dashboard: the catalogue, favourites, recent visits, progress,
 * archive, collections and external contents, and the list models that show them. initState()
 * reads the stores at once and has the catalogue decoded in the background; when that arrives, the
 * lists that refer to activities by index are filled again. User actions write to a store first
 * and then call the matching loader, so memory and models follow what was stored, and signals tell
 * the page. rebuild() derives the home view from the query, the archived ids and the favourite
 * keys, so a change to these shows there only after it runs. Opening an activity ends in a signal
 * that asks for the page, from a tile, a neighbour, a stored entry or a link that passed the gate.
 */
#include "ruzar_dashboard_page_state.h"

#include "app_services.h"
#include "catalogue/ruzar_repository.h"
#include "deep_links.h"
#include "home/tile_actions.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "library/archive_manager.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"
#include "progress.h"
#include "runtime/activity_asset_preparer.h"
#include "store_notice.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

// The tile models keep no activity data of their own making: they call back into tile() and
// tileField() with a catalogue index, so they have to be told when the state behind a role
// changes. That is why the handlers below end in refreshes.
RuzarDashboardPageState::RuzarDashboardPageState(QObject *parent)
    : QObject(parent), _notice(AppServices::storeNotice()),
      _homeRows(new HomeRowsModel([this](qsizetype entry) { return tile(int(entry)); }, this)),
      _collectionsModel(new CollectionsModel(this)),
      _collectionTiles(
          new ActivityTilesModel([this](qsizetype e, int role) { return tileField(e, role); }, this)),
      _archiveTiles(
          new ActivityTilesModel([this](qsizetype e, int role) { return tileField(e, role); }, this)),
      _favoriteCards(new EntryCardsModel(EntryCardsModel::Order::NewestFirst, this)),
      _recentCards(new EntryCardsModel(EntryCardsModel::Order::Stored, this)),
      _externalTiles(new ExternalContentsModel(this)), _sequence(new ActivitySequence(this))
{
    // A new language, or a machine translation that arrived, changes catalogue texts and grouping keys.
    // A republish passes through an empty value first; only the language it ends on counts.
    connect(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged, this,
            [this](const QString &lang) {
                if (lang.isEmpty())
                    return;
                // The derived texts and grouping keys go first, since rebuild() would otherwise
                // group by those of the former language.
                _catalogue.invalidateTranslations();
                rebuild();
                _homeRows->refreshTiles();
                const QList<LibraryListModel *> translated{_collectionTiles, _archiveTiles, _favoriteCards,
                                                           _recentCards};
                for (LibraryListModel *model : translated)
                    model->refreshAll();
            });
    connect(&_notice, &StoreNotice::announced, this, &RuzarDashboardPageState::storeNotice);
    connect(&AppServices::progress(), &Progress::changed, this, [this] {
        if (!_started)
            return;
        // Kept before _loadProgress() replaces _progress, because the predicate below compares the
        // two states activity by activity.
        const QHash<QString, ActivityProgress> before = _progress;
        _loadProgress();
        // Only the tiles of activities whose progress changed show other stars.
        refreshTiles(
            [this, &before](qsizetype entry) {
                const QString &id = allMateri().at(entry).activityId;
                // value() gives a default progress for a missing id, so presence is compared as
                // well. An activity gaining a first entry equal to the default has the same value
                // before and after, yet its tile goes from -1 to that entry's stars.
                return before.value(id) != _progress.value(id) ||
                       before.contains(id) != _progress.contains(id);
            },
            ActivityTilesModel::StarsRole);
    });
    if (TranslationService *service = AppServices::translationService()) {
        connect(service, &TranslationService::unavailable, this, [this] {
            emit translationNotice(TranslationHelper::translate(u"translation_unavailable"_s));
        });
    }
}

RuzarDashboardPageState::~RuzarDashboardPageState()
{
    // QObject's own destructor would drop this connection only after the members of this class are
    // gone; ending it here keeps a late link from reaching them. Without a deep link source the
    // handle is empty and disconnecting does nothing.
    disconnect(_linkSubscription);
}

// Runs once; later calls return at once. The catalogue load only starts here, and its result is
// delivered through the event loop, so the archive, favourites and collections read below are in
// place when its handler runs. Favourites come before the recent list, whose cards also take the
// favourite keys.
void RuzarDashboardPageState::initState()
{
    if (_started)
        return;
    _started = true;
    // Set before anything derives the home view, so the first rebuild already works with the
    // requested phase.
    if (_initialPhaseCode)
        _query.selectedPhaseCode = *_initialPhaseCode;
    _loadAllMateri();
    _loadProgress();
    _loadFavorites();
    _loadRecent();
    _loadArchive();
    _loadCollections();
    _loadExternalContents();
    _initDeepLinks();
    BrowserState::registerVisit(_currentEntry());
    rebuild();
    // The report waits for the event loop, so it comes after initState() has returned.
    if (Preferences *store = Preferences::shared(); store && store->isReadOnly())
        QTimer::singleShot(0, this, [this] { _notice.reportNotSaved(); });
}

void RuzarDashboardPageState::_initDeepLinks()
{
    _appLinks = AppServices::deepLinks();
    if (!_appLinks)
        return;
    // The link the program was started with is taken before links that arrive later. The catalogue
    // is normally still loading at this point, which the gate is told and can answer with Retry.
    if (const std::optional<QUrl> initial = _appLinks->initialLink())
        _handleDeepLink(*initial);
    _linkSubscription =
        connect(_appLinks, &DeepLinks::linkReceived, this, &RuzarDashboardPageState::_handleDeepLink);
}

// The gate can hand back a link when the typing state changes. It goes through _handleDeepLink()
// again rather than straight to a page, so it is judged by the state at that later moment.
void RuzarDashboardPageState::setTypingDialogOpen(bool open)
{
    // After the dialog's own closing has run: the page then opens over a settled dashboard.
    if (const std::optional<QUrl> link = _links.setTyping(open))
        QTimer::singleShot(0, this, [this, link = *link] { _handleDeepLink(link); });
}

// The gate decides and this method carries it out. A step other than the three handled here leaves
// the dashboard as it is. For Open, decision.entry must be a valid index into the catalogue passed
// to take(), since it is used without a check.
void RuzarDashboardPageState::_handleDeepLink(const QUrl &uri)
{
    const LinkGate::Decision decision = _links.take(uri, allMateri(), _isLoading);
    // Each retry asks the gate afresh. With Retry answered twice and Open the third time, the page
    // opens about 1000 ms after the link came in.
    if (decision.step == LinkGate::Step::Retry) // the timer dies with the dashboard
        QTimer::singleShot(500, this, [this, uri] { _handleDeepLink(uri); });
    else if (decision.step == LinkGate::Step::Open)
        _openAktivitas(allMateri().at(decision.entry), true);
    else if (decision.step == LinkGate::Step::Missing)
        emit snackBar(u"Aktivitas "_s + decision.id + u" tidak ditemukan."_s);
}

BrowserEntry RuzarDashboardPageState::_currentEntry() const
{
    return homeEntry(_activePhase());
}

void RuzarDashboardPageState::_loadAllMateri()
{
    // Decoding the catalogue and making its keys is the slowest step of start-up: off the UI thread.
    const AssetBundle *assets = &AppServices::assets();
    // One watcher serves both sources of the catalogue, a load already under way and a new one.
    // Its handler is connected before setFuture(), so a future that has already finished is still
    // noticed.
    auto *watcher = new QFutureWatcher<std::optional<HomeCatalogue>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        std::optional<HomeCatalogue> catalogue = watcher->result();
        // Deleted later because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        // A failed load gives no value: the catalogue stays as it was, but loading still ends, so
        // the page does not wait forever.
        if (catalogue)
            _catalogue = std::move(*catalogue);
        // Must be cleared before rebuild(), which gives the home view no rows while loading.
        _isLoading = false;
        rebuild();
        // Entries are indices into the catalogue. The lists set during initState() were matched
        // against the catalogue before it arrived, so they are worked out again.
        _archiveTiles->setEntries(ActivityTilesModel::entriesWithIds(allMateri(), _archivedSet));
        showSelectedCollectionTiles();
        emit catalogueLoaded();
    });
    if (std::optional<QFuture<std::optional<HomeCatalogue>>> prefetched =
            HomeCatalogue::takePrefetched(assets->rootDir())) {
        watcher->setFuture(*prefetched);
        return;
    }
    // The worker uses the bundle through a plain pointer, so the bundle must outlive the load. The
    // repository is created inside the task and belongs to the worker thread alone, and this
    // object's members are touched only in the finished handler.
    watcher->setFuture(QtConcurrent::run([assets]() -> std::optional<HomeCatalogue> {
        RuzarRepository repository(*assets);
        if (std::optional<QList<RuzarMateri>> entries = RuzarRepository::loadCombinedMateri(repository))
            return HomeCatalogue(std::move(*entries));
        return std::nullopt;
    }));
}

void RuzarDashboardPageState::_loadFavorites()
{
    // The former keys are kept to find which hearts changed. With A and B before and B and C now,
    // A and C are flipped and B's tiles are left alone.
    const QSet<QString> before = _favoriteKeys;
    _notice.attempt("Error loading favorites: ", [this] {
        _favorites = BrowserState::loadBookmarks();
        // A bookmark stored by a run from another working directory marks the same activity.
        _favoriteKeys = BrowserState::keysInThisRun(_favorites);
    });
    _favoriteCards->setEntries(_favorites);
    // The recent cards depend on the favourite keys too, so they are set again although the visits
    // themselves have not changed.
    _recentCards->setEntries(_recent, &_favoriteKeys);
    // The home view's lists depend on the favourites only through their filter.
    if (_query.favoritesOnly)
        rebuild();
    // A heart tap changes one key: only the tiles of the keys that came or went show it.
    QSet<QString> flipped;
    for (const QString &key : before) {
        if (!_favoriteKeys.contains(key))
            flipped.insert(key);
    }
    for (const QString &key : std::as_const(_favoriteKeys)) {
        if (!before.contains(key))
            flipped.insert(key);
    }
    if (!flipped.isEmpty()) {
        // Keys are turned into catalogue indices once, so the predicate is a set lookup per tile.
        const QSet<qsizetype> entries = _catalogue.entriesWithKeys(flipped);
        refreshTiles([&entries](qsizetype entry) { return entries.contains(entry); },
                     ActivityTilesModel::FavoriteRole);
    }
    emit favoritesChanged();
}

// The home rows refresh whole tiles, while the other two models are told the single role that
// changed. Callers pass predicates that refer to their local variables, so a predicate must not be
// kept beyond this call.
void RuzarDashboardPageState::refreshTiles(const std::function<bool(qsizetype)> &changed, int role)
{
    _homeRows->refreshTiles(changed);
    _collectionTiles->refreshEntries(changed, {role});
    _archiveTiles->refreshEntries(changed, {role});
}

void RuzarDashboardPageState::_loadRecent()
{
    _notice.attempt("Error loading recently opened: ", [this] { _recent = BrowserState::loadRecent(); });
    _recentCards->setEntries(_recent, &_favoriteKeys);
}

// Only replaces the map; showing the new stars is left to the caller, which can compare with the
// old map first.
void RuzarDashboardPageState::_loadProgress()
{
    _notice.attempt("Error loading progress: ", [this] { _progress = ProgressStore::load(); });
}

// The ids are kept both as the loaded list and as a set, which serves the many membership tests.
// The home view filters by this set, so it is rebuilt along with the archive tiles.
void RuzarDashboardPageState::_loadArchive()
{
    _notice.attempt("Error loading archive: ", [this] {
        _archivedIds = ArchiveManager::loadArchivedIds();
        _archivedSet = QSet<QString>(_archivedIds.cbegin(), _archivedIds.cend());
    });
    rebuild();
    _archiveTiles->setEntries(ActivityTilesModel::entriesWithIds(allMateri(), _archivedSet));
    emit archiveChanged();
}

void RuzarDashboardPageState::_loadCollections()
{
    _notice.attempt("Error loading collections: ", [this] {
        _collections = CollectionManager::loadCollections();
        // The selection is a copy, stale once the collections are read again. It is looked up by
        // id and copied anew, so a rename or a new order shows; a collection that was deleted
        // leaves no selection, and its tiles are emptied below.
        if (_selectedCollection) {
            const UserCollection *same = findCollection(_selectedCollection->id);
            _selectedCollection = same ? std::optional(*same) : std::nullopt;
        }
    });
    _collectionsModel->setCollections(_collections);
    showSelectedCollectionTiles();
    emit collectionsChanged();
}

void RuzarDashboardPageState::_loadExternalContents()
{
    _notice.attempt("Error loading external contents: ",
                    [this] { _externalContents = ExternalContentManager::loadContents(); });
    _externalTiles->setContents(_externalContents);
    emit externalContentsChanged();
}

void RuzarDashboardPageState::showSelectedCollectionTiles()
{
    _collectionTiles->setEntries(_selectedCollection
                                     ? CollectionSharing::shownEntries(*_selectedCollection, allMateri())
                                     : QList<qsizetype>());
}

// Home rows are laid out for a number of columns, so a resize that keeps that number costs no
// rebuild.
void RuzarDashboardPageState::setWindowWidth(double width)
{
    const int before = columnCount();
    _windowWidth = width;
    if (columnCount() != before) {
        emit columnCountChanged();
        rebuild();
    }
}

// The open collection is closed even when the view stays the same, so choosing Collections again
// leads back to the list. Opening an activity stores a visit without touching _recent, hence the
// reload when the recent view is chosen.
void RuzarDashboardPageState::switchView(DashboardView::View view)
{
    clearSelectedCollection();
    if (view == DashboardView::Recent)
        _loadRecent();
    if (view != _currentView) {
        _currentView = view;
        emit currentViewChanged();
    }
}

void RuzarDashboardPageState::clearSelectedCollection()
{
    if (!_selectedCollection)
        return;
    _selectedCollection.reset();
    showSelectedCollectionTiles();
    emit collectionsChanged();
}

// The element is dropped together with the old phase, before the rebuild derives from both.
// Choosing the phase already active returns early and keeps the element. A code that names no
// known phase is still set, but no visit is recorded for it.
void RuzarDashboardPageState::selectPhase(const QString &code)
{
    if (code == _query.selectedPhaseCode)
        return;
    _query.selectedPhaseCode = code;
    _query.selectedElement.reset();
    rebuild();
    if (const RuzarPhase *phase = RuzarPhase::findByCode(code))
        BrowserState::registerVisit(babEntry(*phase));
}

void RuzarDashboardPageState::selectElement(const QString &key)
{
    if (_query.selectedElement == key)
        return;
    _query.selectedElement = key;
    rebuild();
}

QString RuzarDashboardPageState::activePhaseDescription() const
{
    return RuzarPhase::_getTranslatedDescription(_activePhase());
}

// Callers change the query or the sets first and call this afterwards. homeChanged() is emitted on
// each run, even if the outcome is the same.
void RuzarDashboardPageState::rebuild()
{
    _home = _catalogue.derive(_query, _archivedSet, _favoriteKeys);
    // The correction of the selected element belongs to the rebuild and causes no further one.
    _query.selectedElement = _home.selectedElement;

    _homeRows->setRows(_isLoading ? QList<HomeRow>()
                                  : HomeRowsModel::rowsOf(_home, _query.searching(), columnCount()));
    emit homeChanged();
}

// Collects the tile's fields under their role names. An index outside the catalogue gives an empty
// map.
QVariantMap RuzarDashboardPageState::tile(int entry) const
{
    if (!isEntry(entry))
        return {};
    QVariantMap map;
    const QHash<int, QByteArray> names = ActivityTilesModel::tileRoleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), tileField(entry, it.key()));
    return map;
}

// Hearts and stars come from this object's current state, the other roles from the catalogue with
// the active phase. The index is not checked here: callers must pass one that is in the catalogue.
QVariant RuzarDashboardPageState::tileField(qsizetype entry, int role) const
{
    const RuzarMateri &materi = allMateri().at(entry);
    if (role == ActivityTilesModel::FavoriteRole)
        return _favoriteKeys.contains(_catalogue.activityKey(entry));
    // Played activities show their best round's stars (0 to 3); -1 for one never played.
    if (role == ActivityTilesModel::StarsRole)
        return _progress.contains(materi.activityId) ? _progress.value(materi.activityId).stars() : -1;
    return ActivityTilesModel::catalogueField(materi, entry, role, _activePhase());
}

// Only the store is changed here; the reload then finds the flipped key and refreshes its tiles.
// After a failed write nothing is reloaded, so the heart keeps its state.
void RuzarDashboardPageState::toggleFavorite(int entry)
{
    if (!isEntry(entry))
        return;
    const RuzarMateri &materi = allMateri().at(entry);
    const bool ok = _notice.attempt("Error toggling favorite: ", [&] {
        BrowserState::toggleBookmark(tileFavoriteEntry(materi, tilePhase(materi, _activePhase())));
    });
    if (ok)
        _loadFavorites();
}

QVariantMap RuzarDashboardPageState::detail(int entry) const
{
    if (!isEntry(entry))
        return {};
    const RuzarMateri &materi = allMateri().at(entry);
    return ActivityTilesModel::detailOf(materi, entry, _archivedSet.contains(materi.activityId),
                                        Progress::line(materi.activityId));
}

void RuzarDashboardPageState::toggleArchive(int entry)
{
    if (!isEntry(entry))
        return;
    QString message;
    // Read before _loadArchive() replaces the set, since it decides below whether an undo is
    // offered: only for archiving, not for restoring.
    const bool wasArchived = _archivedSet.contains(allMateri().at(entry).activityId);
    const bool ok = _notice.attempt("Error changing the archive: ", [&] {
        // The leading colons are needed: inside this method the plain name would find the member,
        // not the free function.
        message = ::toggleArchive(allMateri().at(entry).activityId, _archivedSet);
    });
    if (!ok)
        return;
    _loadArchive();
    if (wasArchived)
        emit snackBar(message);
    else
        emit archivedWithUndo(message, entry);
}

// Answers the undo offer. The check that the activity is still archived matters because
// toggleArchive() flips: an undo pressed after the activity was already restored would archive it
// again.
void RuzarDashboardPageState::restoreArchived(int entry)
{
    if (!isEntry(entry) || !_archivedSet.contains(allMateri().at(entry).activityId))
        return;
    toggleArchive(entry);
}

void RuzarDashboardPageState::openActivity(int entry)
{
    if (!isEntry(entry))
        return;
    // The sequence is taken from the list on screen at this moment, so openNeighbour() walks the
    // order the user saw, even if the lists change afterwards.
    _sequence->set(_shownEntries(), entry);
    _openAktivitas(allMateri().at(entry));
}

// Moves through the sequence and replaces the open page instead of stacking another on it. False
// means there is no valid entry at that step, and nothing is opened.
bool RuzarDashboardPageState::openNeighbour(int step)
{
    const qsizetype entry = _sequence->step(step);
    if (!isEntry(entry))
        return false;
    _openAktivitas(allMateri().at(entry), false, true);
    return true;
}

QList<qsizetype> RuzarDashboardPageState::_shownEntries() const
{
    switch (_currentView) {
    case DashboardView::Home:
        return _homeRows->entries();
    case DashboardView::Collections:
        return _collectionTiles->rows();
    case DashboardView::Archive:
        return _archiveTiles->rows();
    default:
        return {};
    }
}

// Common path for tiles, neighbours and links. The entry built here must carry both a URL and an
// asset path, as they are used without a check. Preparing the assets starts before the page is
// asked for.
void RuzarDashboardPageState::_openAktivitas(const RuzarMateri &entry, bool fromLink, bool replacePage)
{
    // The visit is the entry a tile's heart would store, with the active phase's fields.
    const BrowserEntry visit = tileFavoriteEntry(entry, _activePhase());
    // A refused link leaves no trace: no visit, no preparation, and the sequence of the page
    // already open stays. An admitted one ends the sequence, since it was not opened from a list.
    if (fromLink) {
        if (!_links.admit(*visit.url))
            return;
        _sequence->clear();
    }
    BrowserState::registerVisit(visit);
    _startPreparing(*visit.assetPath);
    emit activityPageRequested(LibraryRules::favoriteTitle(visit.title), *visit.url, *visit.assetPath,
                               replacePage || (fromLink && LinkGate::replacesTop(_pagesAbove)), true);
}

// The index is a position in _favorites as loaded, not in the order the cards are sorted into.
void RuzarDashboardPageState::openFavorite(int index, bool replace)
{
    if (index < 0 || index >= _favorites.size())
        return;
    _openEntry(_favorites.at(index), replace);
}

void RuzarDashboardPageState::openRecent(int index)
{
    if (index < 0 || index >= _recent.size())
        return;
    _openEntry(_recent.at(index), false);
}

bool RuzarDashboardPageState::clearRecent()
{
    if (!_notice.attempt("Error clearing recently opened: ", [] { BrowserState::clearRecent(); }))
        return false;
    _loadRecent();
    return true;
}

// Opens what was stored rather than what the catalogue holds, and records no visit of its own. An
// activity entry lacking its URL or asset path is ignored. The sequence is cleared so that
// neighbours of an earlier list are not offered. A phase entry without a code asks for the
// dashboard with an empty code, just as a home entry does.
void RuzarDashboardPageState::_openEntry(const BrowserEntry &entry, bool replace)
{
    switch (entry.type) {
    case BrowserPageType::activity: {
        if (!entry.url || !entry.assetPath)
            return;
        _sequence->clear();
        _startPreparing(*entry.assetPath);
        emit activityPageRequested(LibraryRules::favoriteTitle(entry.title), *entry.url, *entry.assetPath,
                                   replace, false);
        return;
    }
    case BrowserPageType::bab:
        emit dashboardRequested(entry.phaseCode.value_or(QString()));
        return;
    case BrowserPageType::home:
        emit dashboardRequested(QString());
        return;
    }
}

void RuzarDashboardPageState::removeFavorite(const QString &key)
{
    if (_notice.attempt("Error removing favorite: ", [&key] { BrowserState::removeBookmark(key); }))
        _loadFavorites();
}

// An unknown id leaves the current selection as it is.
void RuzarDashboardPageState::selectCollection(const QString &id)
{
    if (const UserCollection *collection = findCollection(id)) {
        _selectedCollection = *collection;
        showSelectedCollectionTiles();
        emit collectionsChanged();
    }
}

// Shared path of the collection edits. The change runs under the notice, with what as the start of
// its error text, and only a success is read back, which also renews the selected copy and its
// tiles.
bool RuzarDashboardPageState::changeCollections(const char *what, const std::function<void()> &change)
{
    if (!_notice.attempt(what, change))
        return false;
    _loadCollections();
    return true;
}

// A name of nothing but spaces gives false before the store is touched; "  Pecahan " is stored as
// "Pecahan".
bool RuzarDashboardPageState::createCollection(const QString &name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && changeCollections("Error creating collection: ", [&trimmed] {
        CollectionManager::createCollection(trimmed);
    });
}

bool RuzarDashboardPageState::renameCollection(const QString &id, const QString &name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && changeCollections("Error renaming collection: ",
                                                   [&] { CollectionManager::renameCollection(id, trimmed); });
}

bool RuzarDashboardPageState::deleteCollection(const QString &id)
{
    return changeCollections("Error deleting collection: ",
                             [&id] { CollectionManager::deleteCollection(id); });
}

// An invalid entry passes an empty id, so the marks of the activity asked about before do not
// linger.
void RuzarDashboardPageState::checkCollectionsFor(int entry)
{
    _collectionsModel->setCheckedActivity(isEntry(entry) ? allMateri().at(entry).activityId : QString());
}

bool RuzarDashboardPageState::toggleInCollection(const QString &collectionId, int entry)
{
    return isEntry(entry) && changeCollections("Error changing collection: ", [&] {
               CollectionManager::toggleItemInCollection(collectionId, allMateri().at(entry).activityId);
           });
}

bool RuzarDashboardPageState::moveInCollection(int position, int delta)
{
    if (!_selectedCollection || (delta != -1 && delta != 1))
        return false;
    // The bounds come from the tiles shown, while the swap works on the play order, so playOrder()
    // must begin with the shown activities in tile order.
    QStringList order = CollectionSharing::playOrder(*_selectedCollection, allMateri());
    const qsizetype shown = _collectionTiles->rows().size();
    // Widened before adding, so a large position cannot overflow an int. With four tiles, position
    // 2 and delta -1 swap places 2 and 1, while position 3 with delta 1 gives 4 and is refused.
    const qsizetype target = qsizetype(position) + delta;
    if (position < 0 || position >= shown || target < 0 || target >= shown)
        return false;
    order.swapItemsAt(position, target);
    const QString id = _selectedCollection->id;
    return changeCollections("Error reordering collection: ",
                             [&] { CollectionManager::reorderCollection(id, order); });
}

// An unknown id gives false without a message; otherwise the outcome's message is shown for
// success and failure alike.
bool RuzarDashboardPageState::exportCollection(const QString &collectionId, const QUrl &file)
{
    const UserCollection *collection = findCollection(collectionId);
    if (!collection)
        return false;
    const CollectionSharing::Outcome outcome = CollectionSharing::exportTo(*collection, allMateri(), file);
    emit snackBar(outcome.message);
    return outcome.ok;
}

bool RuzarDashboardPageState::importCollection(const QUrl &file)
{
    const CollectionSharing::Import import = CollectionSharing::readImport(file, allMateri(), _collections);
    // A file that was refused skips the change and has its message shown below. If storing fails,
    // the method leaves before the snack bar, so the message of a successful reading is not shown
    // for a collection that was not added.
    if (import.outcome.ok && !changeCollections("Error importing collection: ", [&import] {
            CollectionManager::addCollection(import.name, import.ids);
        }))
        return false;
    emit snackBar(import.outcome.message);
    return import.outcome.ok;
}

// Tells two failures apart: a change that could not be carried out makes attempt() return false,
// while a refusal is a text returned by the change and shown in the snack bar. Only a change with
// neither is followed by a reload.
bool RuzarDashboardPageState::changeExternalContents(const char *what,
                                                     const std::function<std::optional<QString>()> &change)
{
    std::optional<QString> refusal;
    if (!_notice.attempt(what, [&] { refusal = change(); }))
        return false;
    if (refusal) {
        emit snackBar(*refusal);
        return false;
    }
    _loadExternalContents();
    return true;
}

bool RuzarDashboardPageState::addExternalContent(const QString &title, const QString &type,
                                                 const QString &path)
{
    return changeExternalContents("Error adding external content: ",
                                  [&] { return ExternalContents::add(title, type, path); });
}

bool RuzarDashboardPageState::updateExternalContent(const QString &id, const QString &title,
                                                    const QString &path)
{
    return changeExternalContents("Error updating external content: ", [&] {
        return ExternalContents::update(_externalContents, id, title, path);
    });
}

bool RuzarDashboardPageState::deleteExternalContent(const QString &id)
{
    return changeExternalContents("Error deleting external content: ", [&id] {
        ExternalContentManager::deleteContent(id);
        // Deleting has no reason to refuse, so it returns the empty value that stands for success.
        return std::optional<QString>();
    });
}

// The asset path is empty and no preparation is started, unlike for catalogue activities. An
// unknown id does nothing. Returning right after the signal ends the walk over the list, which a
// handler of the signal might have changed.
void RuzarDashboardPageState::openExternalContent(const QString &id)
{
    for (const ExternalContent &content : std::as_const(_externalContents)) {
        if (content.id == id) {
            _sequence->clear();
            emit activityPageRequested(content.title, ExternalContents::pageUrl(content), QString(), false,
                                       false);
            return;
        }
    }
}

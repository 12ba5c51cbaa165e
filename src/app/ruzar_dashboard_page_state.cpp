#include "ruzar_dashboard_page_state.h"

#include "activity_view.h"
#include "app_services.h"
#include "catalogue/activity_location.h"
#include "catalogue/ruzar_repository.h"
#include "deep_links.h"
#include "home/tile_actions.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "library/archive_manager.h"
#include "library/collection_file.h"
#include "library/progress_store.h"
#include "library_rules.h"
#include "platform/asset_bundle.h"
#include "platform/atomic_file.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/preferences.h"
#include "progress.h"
#include "runtime/activity_asset_preparer.h"
#include "store_notice.h"
#include "tile_image_provider.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store operations fail on unreadable stored data, or on a write that did not reach the disk; the field
// they would fill keeps its value, and the user hears of a failed write once.
template <typename Load> bool tryLoad(const char *what, Load &&load)
{
    try {
        load();
        return true;
    } catch (const NumbaraError &error) {
        printDiagnostic(QString::fromLatin1(what), error.message());
        StoreNotice::report(error);
        return false;
    }
}

} // namespace

RuzarDashboardPageState::RuzarDashboardPageState(QObject *parent)
    : QObject(parent),
      _homeRows(new HomeRowsModel([this](qsizetype entry) { return tile(int(entry)); }, this)),
      _collectionsModel(new CollectionsModel(this)),
      _collectionTiles(
          new ActivityTilesModel([this](qsizetype entry, int role) { return tileField(entry, role); }, this)),
      _archiveTiles(
          new ActivityTilesModel([this](qsizetype entry, int role) { return tileField(entry, role); }, this)),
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
                _catalogue.invalidateTranslations();
                rebuild();
                _homeRows->refreshTiles();
                const QList<LibraryListModel *> translated{_collectionTiles, _archiveTiles, _favoriteCards,
                                                           _recentCards};
                for (LibraryListModel *model : translated)
                    model->refreshAll();
            });
    connect(StoreNotice::instance(), &StoreNotice::announced, this, &RuzarDashboardPageState::storeNotice);
    connect(Progress::instance(), &Progress::changed, this, [this] {
        if (!_started)
            return;
        const QHash<QString, ActivityProgress> before = _progress;
        _loadProgress();
        // Only the tiles of activities whose progress changed show other stars.
        const auto changed = [this, &before](qsizetype entry) {
            const QString &id = allMateri().at(entry).activityId;
            return before.value(id) != _progress.value(id) || before.contains(id) != _progress.contains(id);
        };
        _homeRows->refreshTiles(changed);
        _collectionTiles->refreshEntries(changed, {ActivityTilesModel::StarsRole});
        _archiveTiles->refreshEntries(changed, {ActivityTilesModel::StarsRole});
    });
    if (TranslationService *service = AppServices::translationService()) {
        connect(service, &TranslationService::unavailable, this, [this] {
            emit translationNotice(TranslationHelper::translate(u"translation_unavailable"_s));
        });
    }
}

RuzarDashboardPageState::~RuzarDashboardPageState()
{
    disconnect(_linkSubscription);
}

void RuzarDashboardPageState::initState()
{
    if (_started)
        return;
    _started = true;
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
    if (Preferences *store = Preferences::shared(); store && store->isReadOnly())
        QTimer::singleShot(0, this, [] { StoreNotice::reportNotSaved(); });
}

void RuzarDashboardPageState::_initDeepLinks()
{
    _appLinks = AppServices::deepLinks();
    if (!_appLinks)
        return;
    if (const std::optional<QUrl> initial = _appLinks->initialLink())
        _handleDeepLink(*initial);
    _linkSubscription =
        connect(_appLinks, &DeepLinks::linkReceived, this, &RuzarDashboardPageState::_handleDeepLink);
}

void RuzarDashboardPageState::setTypingDialogOpen(bool open)
{
    _typingDialogOpen = open;
    if (!open && _waitingLink) {
        const QUrl link = *_waitingLink;
        _waitingLink.reset();
        // After the dialog's own closing has run: the page then opens over a settled dashboard.
        QTimer::singleShot(0, this, [this, link] { _handleDeepLink(link); });
    }
}

void RuzarDashboardPageState::_handleDeepLink(const QUrl &uri)
{
    const QString id = DeepLinks::activityIdFromLink(uri);
    if (id.isEmpty())
        return;
    if (_typingDialogOpen) {
        // What the user is typing is not thrown away under them; only the newest link waits.
        _waitingLink = uri;
        return;
    }
    if (allMateri().isEmpty() && _isLoading) {
        // The catalogue is not there yet: try again shortly; the timer dies with the dashboard.
        QTimer::singleShot(500, this, [this, uri] { _handleDeepLink(uri); });
        return;
    }
    const QString wanted = id.toUpper();
    for (const RuzarMateri &entry : allMateri()) {
        if (entry.activityId.toUpper() == wanted) {
            if (!entry.activityTitle.isEmpty()) {
                _openAktivitas(entry, true);
                return;
            }
            break;
        }
    }
    emit snackBar(u"Aktivitas "_s + id + u" tidak ditemukan."_s);
}

BrowserEntry RuzarDashboardPageState::_currentEntry() const
{
    return homeEntry(_activePhase());
}

void RuzarDashboardPageState::_loadAllMateri()
{
    // Decoding the catalogue and making its keys is the slowest step of start-up: off the UI thread.
    const AssetBundle *assets = &AppServices::assets();
    auto *watcher = new QFutureWatcher<std::optional<HomeCatalogue>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        std::optional<HomeCatalogue> catalogue = watcher->result();
        watcher->deleteLater();
        if (catalogue)
            _catalogue = std::move(*catalogue);
        _isLoading = false;
        rebuild();
        _archiveTiles->setEntries(archivedEntries());
        showSelectedCollectionTiles();
        emit catalogueLoaded();
    });
    watcher->setFuture(QtConcurrent::run([assets]() -> std::optional<HomeCatalogue> {
        RuzarRepository repository(*assets);
        std::optional<QList<RuzarMateri>> entries = RuzarRepository::loadCombinedMateri(repository);
        if (!entries)
            return std::nullopt;
        return HomeCatalogue(std::move(*entries));
    }));
}

void RuzarDashboardPageState::_loadFavorites()
{
    const QSet<QString> before = _favoriteKeys;
    tryLoad("Error loading favorites: ", [this] {
        _favorites = BrowserState::loadBookmarks();
        _favoriteKeys.clear();
        // A bookmark stored by a run from another working directory marks the same activity.
        for (const BrowserEntry &entry : std::as_const(_favorites))
            _favoriteKeys.insert(BrowserState::keyInThisRun(entry.key()));
    });
    _favoriteCards->setEntries(_favorites);
    _recentCards->setEntries(_recent, &_favoriteKeys);
    rebuild();
    // A heart tap changes one key: only the tiles of the keys that came or went show it.
    QSet<QString> flipped = before;
    flipped.unite(_favoriteKeys).subtract(QSet<QString>(before).intersect(_favoriteKeys));
    if (!flipped.isEmpty()) {
        const auto changed = [this, &flipped](qsizetype entry) {
            return flipped.contains(_catalogue.activityKey(entry));
        };
        _homeRows->refreshTiles(changed);
        _collectionTiles->refreshEntries(changed, {ActivityTilesModel::FavoriteRole});
        _archiveTiles->refreshEntries(changed, {ActivityTilesModel::FavoriteRole});
    }
    emit favoritesChanged();
}

void RuzarDashboardPageState::_loadRecent()
{
    tryLoad("Error loading recently opened: ", [this] { _recent = BrowserState::loadRecent(); });
    _recentCards->setEntries(_recent, &_favoriteKeys);
}

void RuzarDashboardPageState::_loadProgress()
{
    tryLoad("Error loading progress: ", [this] { _progress = ProgressStore::load(); });
}

void RuzarDashboardPageState::_loadArchive()
{
    tryLoad("Error loading archive: ", [this] {
        _archivedIds = ArchiveManager::loadArchivedIds();
        _archivedSet = QSet<QString>(_archivedIds.cbegin(), _archivedIds.cend());
    });
    rebuild();
    _archiveTiles->setEntries(archivedEntries());
    emit archiveChanged();
}

void RuzarDashboardPageState::_loadCollections()
{
    tryLoad("Error loading collections: ", [this] {
        _collections = CollectionManager::loadCollections();
        if (_selectedCollection) {
            const QString id = _selectedCollection->id;
            _selectedCollection.reset();
            for (const UserCollection &collection : std::as_const(_collections)) {
                if (collection.id == id) {
                    _selectedCollection = collection;
                    break;
                }
            }
        }
    });
    _collectionsModel->setCollections(_collections);
    showSelectedCollectionTiles();
    emit collectionsChanged();
}

void RuzarDashboardPageState::_loadExternalContents()
{
    tryLoad("Error loading external contents: ",
            [this] { _externalContents = ExternalContentManager::loadContents(); });
    _externalTiles->setContents(_externalContents);
    emit externalContentsChanged();
}

void RuzarDashboardPageState::showSelectedCollectionTiles()
{
    _collectionTiles->setEntries(_selectedCollection ? collectionEntries(*_selectedCollection)
                                                     : QList<qsizetype>());
}

QList<qsizetype> RuzarDashboardPageState::archivedEntries() const
{
    QList<qsizetype> entries;
    if (_archivedSet.isEmpty())
        return entries;
    for (qsizetype i = 0; i < allMateri().size(); ++i) {
        if (_archivedSet.contains(allMateri().at(i).activityId))
            entries.append(i);
    }
    return entries;
}

void RuzarDashboardPageState::setWindowWidth(double width)
{
    const int before = columnCount();
    _windowWidth = width;
    if (columnCount() != before) {
        emit columnCountChanged();
        rebuild();
    }
}

void RuzarDashboardPageState::switchView(DashboardView::View view)
{
    const bool hadCollection = _selectedCollection.has_value();
    _selectedCollection.reset();
    if (hadCollection) {
        showSelectedCollectionTiles();
        emit collectionsChanged();
    }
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

void RuzarDashboardPageState::setSearchQuery(const QString &text)
{
    if (text == _query.searchQuery)
        return;
    _query.searchQuery = text;
    rebuild();
}

void RuzarDashboardPageState::setFavoritesOnly(bool on)
{
    if (on == _query.favoritesOnly)
        return;
    _query.favoritesOnly = on;
    rebuild();
}

void RuzarDashboardPageState::setSearchAllPhases(bool on)
{
    if (on == _query.searchAllPhases)
        return;
    _query.searchAllPhases = on;
    rebuild();
}

QString RuzarDashboardPageState::activePhaseDescription() const
{
    return RuzarPhase::_getTranslatedDescription(_activePhase());
}

QVariantList RuzarDashboardPageState::phases() const
{
    QVariantList list;
    for (const RuzarPhase &phase : RuzarPhase::all())
        list.append(QVariantMap{
            {u"code"_s, phase.code}, {u"title"_s, phase.title}, {u"color"_s, QColor::fromRgba(phase.color)}});
    return list;
}

QVariantList RuzarDashboardPageState::elementGroups() const
{
    QVariantList list;
    for (const ElementGroup &group : _home.elementGroups)
        list.append(QVariantMap{{u"key"_s, group.key}, {u"icon"_s, _getElementIcon(group.key)}});
    return list;
}

void RuzarDashboardPageState::rebuild()
{
    _home = _catalogue.derive(_query, _archivedSet, _favoriteKeys);
    // The correction of the selected element belongs to the rebuild and causes no further one.
    _query.selectedElement = _home.selectedElement;

    QList<HomeRow> rows;
    const qsizetype columns = columnCount();
    auto appendTiles = [&rows, columns](const QList<qsizetype> &entries) {
        for (qsizetype i = 0; i < entries.size(); i += columns)
            rows.append(HomeRow{QString(), entries.mid(i, columns)});
    };
    if (!_isLoading) {
        if (_query.searching()) {
            appendTiles(_home.resultList);
        } else if (_home.selectedGroup >= 0) {
            for (const ChapterGroup &chapter : _home.elementGroups.at(_home.selectedGroup).chapters) {
                rows.append(HomeRow{chapter.key, {}});
                appendTiles(chapter.entries);
            }
        }
    }
    _homeRows->setRows(std::move(rows));
    emit homeChanged();
}

QVariantMap RuzarDashboardPageState::tile(int entry) const
{
    if (entry < 0 || entry >= allMateri().size())
        return {};
    QVariantMap map;
    const QHash<int, QByteArray> names = ActivityTilesModel::tileRoleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), tileField(entry, it.key()));
    return map;
}

QVariant RuzarDashboardPageState::tileField(qsizetype entry, int role) const
{
    const RuzarMateri &materi = allMateri().at(entry);
    switch (role) {
    case ActivityTilesModel::EntryRole:
        return int(entry);
    case ActivityTilesModel::BadgeRole:
        return ActivityLocation::_normalizeText(materi.activityId);
    case ActivityTilesModel::TitleRole:
        return TranslationHelper::translateContent(materi.displayTitle());
    case ActivityTilesModel::FavoriteRole:
        return _favoriteKeys.contains(_catalogue.activityKey(entry));
    case ActivityTilesModel::StarsRole:
        // Played activities show their best round's stars (0 to 3); -1 for one never played.
        return _progress.contains(materi.activityId) ? _progress.value(materi.activityId).stars() : -1;
    default:
        break;
    }
    const RuzarPhase &phase = tilePhase(materi, _activePhase());
    switch (role) {
    case ActivityTilesModel::PhaseLineRole:
        return tilePhaseLine(phase);
    case ActivityTilesModel::ColorRole:
        return QColor::fromRgba(phase.color);
    case ActivityTilesModel::PictureRole:
        return u"image://tile/"_s + TileImageProvider::imageId(materi.activityId, phase.color,
                                                               _getElementIcon(materi.elementName), 12);
    default:
        return {};
    }
}

void RuzarDashboardPageState::toggleFavorite(int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return;
    const RuzarMateri &materi = allMateri().at(entry);
    const bool ok = tryLoad("Error toggling favorite: ", [&] {
        BrowserState::toggleBookmark(tileFavoriteEntry(materi, tilePhase(materi, _activePhase())));
    });
    if (ok)
        _loadFavorites();
}

QVariantMap RuzarDashboardPageState::detail(int entry) const
{
    if (entry < 0 || entry >= allMateri().size())
        return {};
    const RuzarMateri &materi = allMateri().at(entry);
    QVariantList rows;
    for (const DetailRow &row : detailRows(materi))
        rows.append(QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}});
    return {{u"entry"_s, entry},
            {u"rows"_s, rows},
            {u"archived"_s, _archivedSet.contains(materi.activityId)},
            {u"progress"_s, Progress::line(materi.activityId)}};
}

void RuzarDashboardPageState::toggleArchive(int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return;
    QString message;
    const bool wasArchived = _archivedSet.contains(allMateri().at(entry).activityId);
    const bool ok = tryLoad("Error changing the archive: ", [&] {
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

void RuzarDashboardPageState::restoreArchived(int entry)
{
    if (entry < 0 || entry >= allMateri().size() || !_archivedSet.contains(allMateri().at(entry).activityId))
        return;
    toggleArchive(entry);
}

void RuzarDashboardPageState::openActivity(int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return;
    _sequence->set(_shownEntries(), entry);
    _openAktivitas(allMateri().at(entry));
}

bool RuzarDashboardPageState::openNeighbour(int step)
{
    const qsizetype entry = _sequence->step(step);
    if (entry < 0 || entry >= allMateri().size())
        return false;
    _openAktivitas(allMateri().at(entry), false, true);
    return true;
}

QList<qsizetype> RuzarDashboardPageState::_shownEntries() const
{
    QList<qsizetype> entries;
    switch (_currentView) {
    case DashboardView::Home:
        for (const HomeRow &row : _homeRows->rows())
            entries.append(row.entries);
        break;
    case DashboardView::Collections:
        entries = _collectionTiles->rows();
        break;
    case DashboardView::Archive:
        entries = _archiveTiles->rows();
        break;
    default:
        break;
    }
    return entries;
}

void RuzarDashboardPageState::_openAktivitas(const RuzarMateri &entry, bool fromLink, bool replacePage)
{
    const QString title =
        ActivityLocation::_normalizeText(TranslationHelper::translateContent(entry.displayTitle()));
    const QString assetPath = ActivityLocation::_buildActivityAssetPath(entry);
    const QString url = ActivityLocation::_buildActivityUri(entry);
    // Links may come in bursts from outside: each opens its activity at most once a second, and past
    // kMaxLinkedPages pages its page takes the top one's place, so a flood never piles pages up.
    if (fromLink) {
        if (!_linkClock.isValid())
            _linkClock.start();
        const qint64 now = _linkClock.elapsed();
        const auto last = _linkOpenedAt.constFind(url);
        if (last != _linkOpenedAt.cend() && now - *last < kLinkRepeatMs)
            return;
        _linkOpenedAt.removeIf([now](const auto &opened) { return now - opened.value() >= kLinkRepeatMs; });
        _linkOpenedAt.insert(url, now);
        _sequence->clear();
    }
    const bool replace = replacePage || (fromLink && _pagesAbove >= kMaxLinkedPages);
    const RuzarPhase &phase = _activePhase();
    BrowserState::registerVisit(
        BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + title, url, assetPath, phase.code,
                     phase.title, RuzarPhase::_getTranslatedKelas(phase),
                     RuzarPhase::_getTranslatedDescription(phase), qint64(phase.color)));
    _startPreparing(assetPath);
    emit activityPageRequested(title, url, assetPath, replace, true);
}

void RuzarDashboardPageState::_startPreparing(const QString &assetPath)
{
    // The grade folder is copied and decrypted on a worker while the page and, for the first activity,
    // the web engine are made on this thread; the page's own request joins this one. Its outcome, a
    // failure too, reaches the page that way.
    ActivityAssetPreparer::prepare(assetPath);
}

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
    if (!tryLoad("Error clearing recently opened: ", [] { BrowserState::clearRecent(); }))
        return false;
    _loadRecent();
    return true;
}

void RuzarDashboardPageState::_openEntry(const BrowserEntry &entry, bool replace)
{
    switch (entry.type) {
    case BrowserPageType::activity: {
        if (!entry.url || !entry.assetPath)
            return;
        QString title = entry.title;
        const qsizetype prefix = title.indexOf(u"Aktivitas : "_s);
        if (prefix >= 0)
            title.remove(prefix, 12);
        _sequence->clear();
        _startPreparing(*entry.assetPath);
        emit activityPageRequested(title, *entry.url, *entry.assetPath, replace, false);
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

QList<qsizetype> RuzarDashboardPageState::collectionEntries(const UserCollection &collection) const
{
    const QList<RuzarMateri> &entries = allMateri();
    QList<qsizetype> found;
    if (!collection.ordered) {
        // Collections never reordered show in catalogue order, as they always did.
        const QSet<QString> ids(collection.materiIds.cbegin(), collection.materiIds.cend());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (ids.contains(entries.at(i).activityId))
                found.append(i);
        }
        return found;
    }
    QHash<QString, qsizetype> index;
    for (qsizetype i = entries.size() - 1; i >= 0; --i)
        index.insert(entries.at(i).activityId, i);
    QSet<qsizetype> seen;
    for (const QString &id : collection.materiIds) {
        const auto it = index.constFind(id);
        if (it != index.cend() && !seen.contains(*it)) {
            seen.insert(*it);
            found.append(*it);
        }
    }
    return found;
}

QStringList RuzarDashboardPageState::collectionPlayOrder(const UserCollection &collection) const
{
    QStringList ids;
    for (const qsizetype entry : collectionEntries(collection))
        ids.append(allMateri().at(entry).activityId);
    for (const QString &id : collection.materiIds) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

void RuzarDashboardPageState::removeFavorite(const QString &key)
{
    if (tryLoad("Error removing favorite: ", [&key] { BrowserState::removeBookmark(key); }))
        _loadFavorites();
}

void RuzarDashboardPageState::selectCollection(const QString &id)
{
    for (const UserCollection &collection : std::as_const(_collections)) {
        if (collection.id == id) {
            _selectedCollection = collection;
            showSelectedCollectionTiles();
            emit collectionsChanged();
            return;
        }
    }
}

bool RuzarDashboardPageState::createCollection(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (!tryLoad("Error creating collection: ", [&trimmed] { CollectionManager::createCollection(trimmed); }))
        return false;
    _loadCollections();
    return true;
}

bool RuzarDashboardPageState::renameCollection(const QString &id, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (!tryLoad("Error renaming collection: ", [&] { CollectionManager::renameCollection(id, trimmed); }))
        return false;
    _loadCollections();
    return true;
}

bool RuzarDashboardPageState::deleteCollection(const QString &id)
{
    if (!tryLoad("Error deleting collection: ", [&id] { CollectionManager::deleteCollection(id); }))
        return false;
    _loadCollections();
    return true;
}

void RuzarDashboardPageState::checkCollectionsFor(int entry)
{
    _collectionsModel->setCheckedActivity(
        entry >= 0 && entry < allMateri().size() ? allMateri().at(entry).activityId : QString());
}

bool RuzarDashboardPageState::toggleInCollection(const QString &collectionId, int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return false;
    const QString activityId = allMateri().at(entry).activityId;
    if (!tryLoad("Error changing collection: ",
                 [&] { CollectionManager::toggleItemInCollection(collectionId, activityId); }))
        return false;
    _loadCollections();
    return true;
}

bool RuzarDashboardPageState::addExternalContent(const QString &title, const QString &type,
                                                 const QString &path)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedPath = path.trimmed();
    if (trimmedTitle.isEmpty() || trimmedPath.isEmpty()) {
        emit snackBar(TranslationHelper::uiLang() == u"id"_s ? u"Harap lengkapi semua kolom."_s
                                                             : u"Please fill in all fields."_s);
        return false;
    }
    // Addresses are stored as typed; only one that would run as script in the viewer is refused.
    if (type == u"url"_s && LibraryRules::runsScript(trimmedPath)) {
        emit snackBar(TranslationHelper::translate(u"address_not_web"_s).arg(trimmedPath));
        return false;
    }
    if (!tryLoad("Error adding external content: ",
                 [&] { ExternalContentManager::createContent(trimmedTitle, type, trimmedPath); }))
        return false;
    _loadExternalContents();
    return true;
}

bool RuzarDashboardPageState::updateExternalContent(const QString &id, const QString &title,
                                                    const QString &path)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedPath = path.trimmed();
    if (trimmedTitle.isEmpty() || trimmedPath.isEmpty()) {
        emit snackBar(TranslationHelper::uiLang() == u"id"_s ? u"Nama dan Alamat tidak boleh kosong."_s
                                                             : u"Name and Address cannot be empty."_s);
        return false;
    }
    for (const ExternalContent &content : std::as_const(_externalContents)) {
        if (content.id == id && content.type == u"url"_s && LibraryRules::runsScript(trimmedPath)) {
            emit snackBar(TranslationHelper::translate(u"address_not_web"_s).arg(trimmedPath));
            return false;
        }
    }
    if (!tryLoad("Error updating external content: ",
                 [&] { ExternalContentManager::updateContent(id, trimmedTitle, trimmedPath); }))
        return false;
    _loadExternalContents();
    return true;
}

bool RuzarDashboardPageState::deleteExternalContent(const QString &id)
{
    if (!tryLoad("Error deleting external content: ", [&id] { ExternalContentManager::deleteContent(id); }))
        return false;
    _loadExternalContents();
    return true;
}

void RuzarDashboardPageState::openExternalContent(const QString &id)
{
    for (const ExternalContent &content : std::as_const(_externalContents)) {
        if (content.id != id)
            continue;
        // The page gets the address as stored; it completes one without a scheme when it loads it.
        const QString url =
            content.type == u"url"_s ? content.path : LibraryRules::fileUriFromPath(content.path);
        _sequence->clear();
        emit activityPageRequested(content.title, url, QString(), false, false);
        return;
    }
}

QVariantMap RuzarDashboardPageState::pickedFile(const QUrl &file) const
{
    // The path is kept in the system's own form, as a native picker hands it over.
    const QString path = QDir::toNativeSeparators(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return {{u"path"_s, path}, {u"title"_s, LibraryRules::titleFromPath(path)}};
}

QString RuzarDashboardPageState::supportedFormatsText(const QString &uiLang) const
{
    return LibraryRules::supportedFormatsText(uiLang);
}

QStringList RuzarDashboardPageState::fileNameFilters(const QString &uiLang) const
{
    return {LibraryRules::fileNameFilter(uiLang)};
}

bool RuzarDashboardPageState::moveInCollection(int position, int delta)
{
    if (!_selectedCollection || (delta != -1 && delta != 1))
        return false;
    QStringList order = collectionPlayOrder(*_selectedCollection);
    const qsizetype shown = collectionEntries(*_selectedCollection).size();
    const qsizetype target = qsizetype(position) + delta;
    if (position < 0 || position >= shown || target < 0 || target >= shown)
        return false;
    order.swapItemsAt(position, target);
    const QString id = _selectedCollection->id;
    if (!tryLoad("Error reordering collection: ", [&] { CollectionManager::reorderCollection(id, order); }))
        return false;
    _loadCollections();
    return true;
}

QString RuzarDashboardPageState::exportFileName(const QString &collectionId) const
{
    for (const UserCollection &collection : _collections) {
        if (collection.id == collectionId)
            return CollectionFile::fileName(collection.name);
    }
    return CollectionFile::fileName(QString());
}

QUrl RuzarDashboardPageState::documentsFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

bool RuzarDashboardPageState::exportCollection(const QString &collectionId, const QUrl &file)
{
    const UserCollection *found = nullptr;
    for (const UserCollection &collection : std::as_const(_collections)) {
        if (collection.id == collectionId) {
            found = &collection;
            break;
        }
    }
    if (!found)
        return false;
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (!path.endsWith(u".json"_s, Qt::CaseInsensitive))
        path += u".numbara.json"_s;
    // Temporaries that killed exports left in this folder go first.
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList exports = folder.entryList({u"*.numbara.json.??????"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : exports)
        AtomicFile::removeStaleTemporaries(folder.filePath(name.chopped(7)));
    QString error;
    if (!AtomicFile::write(path, CollectionFile::write(found->name, collectionPlayOrder(*found)), &error)) {
        emit snackBar(TranslationHelper::translate(u"collection_export_failed"_s)
                          .arg(error.isEmpty() ? QDir::toNativeSeparators(path) : error));
        return false;
    }
    emit snackBar(TranslationHelper::translate(u"collection_exported"_s).arg(QDir::toNativeSeparators(path)));
    return true;
}

bool RuzarDashboardPageState::importCollection(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const AtomicFile::ReadResult bytes = AtomicFile::readRegular(path, CollectionFile::maxFileBytes);
    switch (bytes.status) {
    case AtomicFile::ReadResult::Status::Ok:
        break;
    case AtomicFile::ReadResult::Status::NotRegular:
        emit snackBar(
            TranslationHelper::translate(u"import_not_a_file"_s).arg(QDir::toNativeSeparators(path)));
        return false;
    case AtomicFile::ReadResult::Status::TooLarge:
        emit snackBar(TranslationHelper::translate(u"import_too_large"_s)
                          .arg(CollectionFile::maxFileBytes / (1024 * 1024)));
        return false;
    case AtomicFile::ReadResult::Status::Missing:
    case AtomicFile::ReadResult::Status::Failed:
        emit snackBar(TranslationHelper::translate(u"import_unreadable"_s));
        return false;
    }
    const CollectionFile::ReadResult read = CollectionFile::read(bytes.bytes);
    switch (read.status) {
    case CollectionFile::ReadResult::Unreadable:
        emit snackBar(TranslationHelper::translate(u"import_unreadable"_s));
        return false;
    case CollectionFile::ReadResult::Foreign:
        emit snackBar(TranslationHelper::translate(u"import_foreign"_s));
        return false;
    case CollectionFile::ReadResult::Newer:
        emit snackBar(TranslationHelper::translate(u"import_newer"_s));
        return false;
    case CollectionFile::ReadResult::TooMany:
        emit snackBar(TranslationHelper::translate(u"import_too_many"_s));
        return false;
    case CollectionFile::ReadResult::Ok:
        break;
    }
    QSet<QString> known;
    for (const RuzarMateri &entry : allMateri())
        known.insert(entry.activityId);
    QStringList ids;
    for (const QString &id : read.ids) {
        if (known.contains(id))
            ids.append(id);
    }
    const qsizetype unknown = read.ids.size() - ids.size();
    if (ids.isEmpty() && unknown > 0) {
        emit snackBar(TranslationHelper::translate(u"import_all_unknown"_s).arg(unknown));
        return false;
    }
    QSet<QString> names;
    for (const UserCollection &collection : std::as_const(_collections))
        names.insert(collection.name);
    const QString name = CollectionFile::freeName(read.name, names);
    if (!tryLoad("Error importing collection: ", [&] { CollectionManager::addCollection(name, ids); }))
        return false;
    _loadCollections();
    emit snackBar(
        unknown > 0
            ? TranslationHelper::translate(u"collection_imported_unknown"_s)
                  .arg(name, QString::number(ids.size()), QString::number(unknown))
            : TranslationHelper::translate(u"collection_imported"_s).arg(name, QString::number(ids.size())));
    return true;
}

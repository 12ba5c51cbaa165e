#include "ruzar_dashboard_page_state.h"

#include "app_services.h"
#include "catalogue/activity_location.h"
#include "catalogue/ruzar_repository.h"
#include "deep_links.h"
#include "home/tile_actions.h"
#include "language/translation_helper.h"
#include "library/archive_manager.h"
#include "platform/asset_bundle.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "tile_image_provider.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

namespace {

// Store operations fail only on unreadable stored data; the field they would fill keeps its value.
template <typename Load> bool tryLoad(const char *what, Load &&load)
{
    try {
        load();
        return true;
    } catch (const NumbaraError &error) {
        printDiagnostic(QString::fromLatin1(what), error.message());
        return false;
    }
}

} // namespace

RuzarDashboardPageState::RuzarDashboardPageState(QObject *parent)
    : QObject(parent),
      _homeRows(new HomeRowsModel([this](qsizetype entry) { return tile(int(entry)); }, this))
{
    // A new language, or a machine translation that arrived, changes catalogue texts and grouping keys.
    connect(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged, this, [this] {
        _catalogue.invalidateTranslations();
        rebuild();
        _homeRows->refreshTiles();
    });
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
    _loadFavorites();
    _loadArchive();
    _loadCollections();
    _loadExternalContents();
    _initDeepLinks();
    BrowserState::registerVisit(_currentEntry());
    rebuild();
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

void RuzarDashboardPageState::_handleDeepLink(const QUrl &uri)
{
    const QString id = DeepLinks::activityIdFromLink(uri);
    if (id.isEmpty())
        return;
    if (allMateri().isEmpty() && _isLoading) {
        // The catalogue is not there yet: try again shortly; the timer dies with the dashboard.
        QTimer::singleShot(500, this, [this, uri] { _handleDeepLink(uri); });
        return;
    }
    const QString wanted = id.toUpper();
    for (const RuzarMateri &entry : allMateri()) {
        if (entry.activityId.toUpper() == wanted) {
            if (!entry.activityTitle.isEmpty()) {
                _openAktivitas(entry);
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
    tryLoad("Error loading favorites: ", [this] {
        _favorites = BrowserState::loadBookmarks();
        _favoriteKeys.clear();
        for (const BrowserEntry &entry : std::as_const(_favorites))
            _favoriteKeys.insert(entry.key());
    });
    rebuild();
    _homeRows->refreshTiles();
    emit favoritesChanged();
}

void RuzarDashboardPageState::_loadArchive()
{
    tryLoad("Error loading archive: ", [this] {
        _archivedIds = ArchiveManager::loadArchivedIds();
        _archivedSet = QSet<QString>(_archivedIds.cbegin(), _archivedIds.cend());
    });
    rebuild();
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
    emit collectionsChanged();
}

void RuzarDashboardPageState::_loadExternalContents()
{
    tryLoad("Error loading external contents: ",
            [this] { _externalContents = ExternalContentManager::loadContents(); });
    emit externalContentsChanged();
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
    if (hadCollection)
        emit collectionsChanged();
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
    const RuzarMateri &materi = allMateri().at(entry);
    const RuzarPhase &phase = tilePhase(materi, _activePhase());
    return {
        {u"entry"_s, entry},
        {u"badge"_s, ActivityLocation::_normalizeText(materi.activityId)},
        {u"title"_s, TranslationHelper::translateContent(materi.displayTitle())},
        {u"phaseLine"_s, tilePhaseLine(phase)},
        {u"color"_s, QColor::fromRgba(phase.color)},
        {u"picture"_s,
         u"image://tile/"_s + TileImageProvider::imageId(materi.activityId, phase.color,
                                                         _getElementIcon(materi.elementName), 12)},
        {u"favorite"_s, _favoriteKeys.contains(_catalogue.activityKey(entry))},
    };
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
    return {
        {u"entry"_s, entry}, {u"rows"_s, rows}, {u"archived"_s, _archivedSet.contains(materi.activityId)}};
}

void RuzarDashboardPageState::toggleArchive(int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return;
    QString message;
    const bool ok = tryLoad("Error changing the archive: ", [&] {
        message = ::toggleArchive(allMateri().at(entry).activityId, _archivedSet);
    });
    if (!ok)
        return;
    _loadArchive();
    emit snackBar(message);
}

void RuzarDashboardPageState::openActivity(int entry)
{
    if (entry < 0 || entry >= allMateri().size())
        return;
    _openAktivitas(allMateri().at(entry));
}

void RuzarDashboardPageState::_openAktivitas(const RuzarMateri &entry)
{
    const QString title =
        ActivityLocation::_normalizeText(TranslationHelper::translateContent(entry.displayTitle()));
    const QString assetPath = ActivityLocation::_buildActivityAssetPath(entry);
    const QString url = ActivityLocation::_buildActivityUri(entry);
    const RuzarPhase &phase = _activePhase();
    BrowserState::registerVisit(
        BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + title, url, assetPath, phase.code,
                     phase.title, RuzarPhase::_getTranslatedKelas(phase),
                     RuzarPhase::_getTranslatedDescription(phase), qint64(phase.color)));
    emit activityPageRequested(title, url, assetPath, false, true);
}

void RuzarDashboardPageState::openFavorite(int index, bool replace)
{
    if (index < 0 || index >= _favorites.size())
        return;
    const BrowserEntry &entry = _favorites.at(index);
    switch (entry.type) {
    case BrowserPageType::activity: {
        if (!entry.url || !entry.assetPath)
            return;
        QString title = entry.title;
        const qsizetype prefix = title.indexOf(u"Aktivitas : "_s);
        if (prefix >= 0)
            title.remove(prefix, 12);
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

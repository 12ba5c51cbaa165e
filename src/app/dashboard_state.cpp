#include "dashboard_state.h"

#include "app_services.h"
#include "catalogue/ruzar_repository.h"

#include <QColor>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::Literals::StringLiterals;

DashboardState::DashboardState(QObject *parent) : QObject(parent)
{
    _loadAllMateri();
}

QVariantList DashboardState::phaseCounts() const
{
    QVariantList list;
    for (const RuzarPhase &phase : RuzarPhase::all()) {
        qsizetype count = 0;
        for (const RuzarMateri &m : _allMateri) {
            if (m.phaseLetter.toUpper() == phase.code)
                ++count;
        }
        list.append(QVariantMap{{u"code"_s, phase.code},
                                {u"title"_s, phase.title},
                                {u"color"_s, QColor::fromRgba(phase.color)},
                                {u"count"_s, count}});
    }
    return list;
}

void DashboardState::_loadAllMateri()
{
    // Decoding the catalogue is the slowest step of start-up; keep it off the UI thread.
    const AssetBundle *assets = &AppServices::assets();
    auto *watcher = new QFutureWatcher<std::optional<QList<RuzarMateri>>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const std::optional<QList<RuzarMateri>> result = watcher->result();
        watcher->deleteLater();
        if (result)
            _allMateri = *result;
        _isLoading = false;
        emit catalogueChanged();
    });
    watcher->setFuture(QtConcurrent::run([assets] {
        RuzarRepository repository(*assets);
        return RuzarRepository::loadCombinedMateri(repository);
    }));
}

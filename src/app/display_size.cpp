#include "display_size.h"

#include "app_services.h"

#include "platform/errors.h"
#include "platform/preferences.h"
#include "store_notice.h"

#include <QQmlEngine>

DisplaySize::DisplaySize(StoreNotice &notice, QObject *parent) : QObject(parent), _notice(notice) {}

DisplaySize *DisplaySize::create(QQmlEngine *, QJSEngine *)
{
    DisplaySize *size = &AppServices::displaySize();
    // Shared by every engine of the process: no engine may delete it.
    QQmlEngine::setObjectOwnership(size, QQmlEngine::CppOwnership);
    return size;
}

int DisplaySize::percent() const
{
    const Preferences *prefs = Preferences::shared();
    if (!prefs)
        return 100;
    std::optional<qint64> kept;
    try {
        kept = prefs->getInt(QString::fromUtf16(kKey));
    } catch (const TypeError &error) {
        // A value of another type counts as none, and is replaced at the next change.
        prefs->reportWrongType(QString::fromUtf16(kKey), error.message());
    }
    return kept && choices().contains(int(*kept)) ? int(*kept) : 100;
}

bool DisplaySize::setPercent(int percent)
{
    Preferences *prefs = Preferences::shared();
    if (!prefs || !choices().contains(percent))
        return false;
    if (percent == this->percent())
        return true;
    if (!prefs->setInt(QString::fromUtf16(kKey), percent)) {
        _notice.reportNotSaved();
        return false;
    }
    emit changed();
    return true;
}

bool DisplaySize::larger()
{
    const QList<int> all = choices();
    const qsizetype index = all.indexOf(percent());
    return index + 1 < all.size() && setPercent(all.at(index + 1));
}

bool DisplaySize::smaller()
{
    const QList<int> all = choices();
    const qsizetype index = all.indexOf(percent());
    return index > 0 && setPercent(all.at(index - 1));
}

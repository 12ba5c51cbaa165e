#include "store_notice.h"

#include "language/translation_helper.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

StoreNotice *StoreNotice::instance()
{
    static StoreNotice notice;
    return &notice;
}

void StoreNotice::report(const NumbaraError &error)
{
    if (dynamic_cast<const StoreWriteError *>(&error))
        instance()->announce();
}

void StoreNotice::reportNotSaved()
{
    instance()->announce();
}

QString StoreNotice::message(const QString &dataDir)
{
    return TranslationHelper::translate(u"data_not_saved"_s).arg(QDir::toNativeSeparators(dataDir));
}

void StoreNotice::resetForTests()
{
    instance()->_announced = false;
}

void StoreNotice::announce()
{
    if (_announced)
        return;
    _announced = true;
    const Preferences *store = Preferences::shared();
    const QString dataDir = store ? QFileInfo(store->filePath()).absolutePath() : QString();
    emit announced(message(dataDir));
}

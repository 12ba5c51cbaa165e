#include "store_notice.h"

#include "language/translation_helper.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void StoreNotice::report(const NumbaraError &error)
{
    if (dynamic_cast<const StoreWriteError *>(&error))
        announce();
}

void StoreNotice::reportNotSaved()
{
    announce();
}

QString StoreNotice::message(const QString &dataDir)
{
    return TranslationHelper::translate(u"data_not_saved"_s).arg(QDir::toNativeSeparators(dataDir));
}

void StoreNotice::printFailure(const char *what, const NumbaraError &error)
{
    printDiagnostic(QString::fromLatin1(what), error.message());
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

#include "diagnostics.h"

#include "errors.h"

#include <QTextStream>
#include <cstdio>

void printDiagnostic(const QString &prefix, const QString &text)
{
    // One write per line, flushed, so that lines from a crashing run are not lost.
    const QByteArray line = (prefix + text + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const NumbaraError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

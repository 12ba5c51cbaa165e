#include "diagnostics.h"

#include "app_paths.h"
#include "errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one log of the process; lines come from any thread.
struct Log {
    QMutex mutex;
    std::unique_ptr<QFile> file;
    qint64 maxBytes = Diagnostics::kDefaultLogBytes;
};

Log &theLog()
{
    static Log instance;
    return instance;
}

// Opens the log for appending, or empty; without a file the lines go to standard output only.
void openLog(Log &log, bool empty = false)
{
    // Qt ignores Truncate together with Append.
    if (!log.file->open(QIODevice::WriteOnly | (empty ? QIODevice::Truncate : QIODevice::Append)))
        log.file->close();
}

void appendToLog(const QByteArray &line)
{
    Log &state = theLog();
    const QMutexLocker lock(&state.mutex);
    if (!state.file || !state.file->isOpen())
        return;
    if (state.file->size() > 0 && state.file->size() + line.size() > state.maxBytes) {
        const QString path = state.file->fileName();
        state.file->close();
        QFile::remove(path + u".old"_s);
        // Another start of the program may hold the file open (Windows then refuses the rename): the
        // log is started anew all the same, so that it never grows past its bound.
        const bool moved = QFile::rename(path, path + u".old"_s);
        openLog(state, !moved);
        if (!state.file->isOpen())
            return;
    }
    state.file->write(line.left(state.maxBytes));
    state.file->flush();
}

} // namespace

void printDiagnostic(const QString &prefix, const QString &text)
{
    // One write per line, flushed, so that lines from a crashing run are not lost.
    const QByteArray line = (prefix + text + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    appendToLog(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + ' ' + line);
}

QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const NumbaraError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

namespace Diagnostics {

void setLogFile(const QString &path, qint64 maxBytes)
{
    Log &state = theLog();
    const QMutexLocker lock(&state.mutex);
    state.file.reset();
    state.maxBytes = qMax<qint64>(1, maxBytes);
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    state.file = std::make_unique<QFile>(path);
    openLog(state);
}

QString defaultLogFile()
{
    return QDir(AppPaths::supportDir()).filePath(u"numbara.log"_s);
}

} // namespace Diagnostics

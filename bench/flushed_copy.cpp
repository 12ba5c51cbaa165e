#include "flushed_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &what, const QString &path)
{
    throw std::runtime_error(u"%1 %2"_s.arg(what, path).toStdString());
}

} // namespace

int flushedCopy(const QString &from, const QString &to)
{
    const QDir source(from);
    QStringList relatives;
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        relatives.append(source.relativeFilePath(it.next()));
    std::sort(relatives.begin(), relatives.end());

    QSet<QString> madeDirectories;
    for (const QString &relative : std::as_const(relatives)) {
        QFile in(source.filePath(relative));
        if (!in.open(QIODevice::ReadOnly))
            fail(u"cannot read"_s, in.fileName());
        const QByteArray bytes = in.readAll();

        const QString target = to + u'/' + relative;
        const QString parent = target.left(target.lastIndexOf(u'/'));
        if (!madeDirectories.contains(parent)) {
            if (!QDir().mkpath(parent))
                fail(u"cannot create"_s, parent);
            madeDirectories.insert(parent);
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            out.write(bytes) != bytes.size() || !out.flush())
            fail(u"cannot write"_s, target);
#ifdef Q_OS_WIN
        if (_commit(out.handle()) != 0)
#else
        if (::fsync(out.handle()) != 0)
#endif
            fail(u"cannot sync"_s, target);
    }
    return int(relatives.size());
}

#pragma once

// Shared by the fuzz targets: how a broken promise stops the run, and the process-wide Qt objects.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Aborts, so that libFuzzer keeps the input as a crash: the code under test broke a promise of its header.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "numbara fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const char *what)
{
    if (!holds)
        fail(what);
}

// The one application object, for code that needs an event loop or Qt's file system helpers. Never
// destroyed: libFuzzer leaves through exit(), after which Qt must not tear down threads.
inline QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "numbara-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

// A folder below the system's temporary folder for the whole run; everything a target writes goes there.
inline const QString &scratchDir()
{
    static QTemporaryDir *dir = [] {
        auto *made = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/numbara-fuzz-XXXXXX"));
        check(made->isValid(), "no temporary folder");
        std::atexit([] { delete dir; });
        return made;
    }();
    static const QString path = dir->path();
    return path;
}

// "<scratch folder>/<name>", made at the first call and emptied of its files at every call, so that
// each input starts from the same folder.
inline QString emptyScratchFolder(const QString &name)
{
    application();
    const QString path = scratchDir() + QLatin1Char('/') + name;
    check(QDir().mkpath(path), "cannot make a scratch folder");
    QDir dir(path);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(file);
    return path;
}

inline void writeFile(const QString &path, const char *data, qsizetype size)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size,
          "cannot write a scratch file");
}

} // namespace fuzz

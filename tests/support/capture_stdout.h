#pragma once

// Diagnostic lines go to standard output; tests read them back through a file.

#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>

#ifdef Q_OS_WIN
#include <io.h>
#define numbara_dup _dup
#define numbara_dup2 _dup2
#define numbara_close _close
#define numbara_fileno _fileno
#else
#include <unistd.h>
#define numbara_dup dup
#define numbara_dup2 dup2
#define numbara_close close
#define numbara_fileno fileno
#endif

// Runs fn with standard output redirected into filePath and returns what was written there.
inline QString captureStdout(const QString &filePath, const std::function<void()> &fn)
{
    const QString failed = QStringLiteral("<capture failed>");
    std::fflush(stdout);
    const int saved = numbara_dup(numbara_fileno(stdout));
    std::FILE *file = std::fopen(QFile::encodeName(filePath).constData(), "wb");
    if (saved < 0 || !file)
        return failed;
    numbara_dup2(numbara_fileno(file), numbara_fileno(stdout));
    fn();
    std::fflush(stdout);
    numbara_dup2(saved, numbara_fileno(stdout));
    numbara_close(saved);
    std::fclose(file);
    QFile captured(filePath);
    return captured.open(QIODevice::ReadOnly) ? QString::fromUtf8(captured.readAll()) : failed;
}

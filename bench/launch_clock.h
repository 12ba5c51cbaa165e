#pragma once

// The time since the benchmark script launched this program: the script passes the wall-clock time in
// nanoseconds in NUMBARA_BENCH_T0 just before it starts the program, so the figure covers loading the
// executable and its libraries as well. Negative when the variable is not set.

#include <QByteArray>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <unistd.h>

inline double msSinceLaunch()
{
    const QByteArray t0 = qgetenv("NUMBARA_BENCH_T0");
    if (t0.isEmpty())
        return -1;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return double(now - t0.toLongLong()) / 1e6;
}

// Prints "first_frame_ms=<ms since launch>" on standard output, once.
inline void reportFirstFrame()
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    std::printf("first_frame_ms=%.1f\n", msSinceLaunch());
    std::fflush(stdout);
    // For profiling the start alone: end the process at once, without quitting or tearing down.
    if (qEnvironmentVariableIsSet("NUMBARA_BENCH_EXIT_AT_FRAME"))
        _exit(0);
}

#include "record_ids.h"

#include <chrono>
#include <optional>

namespace {

RecordIds::Clock g_clock;
std::optional<qint64> g_lastIssued;

qint64 nowMicros()
{
    if (g_clock)
        return g_clock();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

QString RecordIds::newId(const QSet<QString> &taken)
{
    qint64 millis = floorDiv(nowMicros(), 1000);
    if (g_lastIssued && millis <= *g_lastIssued)
        millis = *g_lastIssued + 1;
    while (taken.contains(QString::number(millis)))
        ++millis;
    g_lastIssued = millis;
    return QString::number(millis);
}

void RecordIds::setClockForTest(Clock clock)
{
    g_clock = std::move(clock);
}

void RecordIds::resetForTest()
{
    g_lastIssued.reset();
}

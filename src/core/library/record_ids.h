#pragma once

#include <QSet>
#include <QString>
#include <functional>

// Ids of the records the user creates: the decimal text of the creation time in milliseconds since the
// Unix epoch. Called on the UI thread only.
class RecordIds {
public:
    // Reads the current time in microseconds since the Unix epoch.
    using Clock = std::function<qint64()>;

    RecordIds() = delete;

    // The id for a record created now. Two records made within one millisecond must not share an id,
    // so the result is the first millisecond from now on that is later than the last id issued in this
    // process and not among taken (the ids of the list the record joins).
    static QString newId(const QSet<QString> &taken = {});

    // Replaces the clock; an empty function restores the system clock.
    static void setClockForTest(Clock clock);
    // Forgets the last id issued, as at process start.
    static void resetForTest();
};

#pragma once

#include <QString>

// The floor the activity preparation is measured against: every file below `from` copied to the same
// relative path below `to`, one after another in sorted order, each written, flushed and synced to disk
// before the next. Returns the number of files; throws std::runtime_error on a failed step.
int flushedCopy(const QString &from, const QString &to);

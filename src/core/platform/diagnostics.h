#pragma once

#include <QString>

class QByteArray;

// Diagnostic lines go to standard output: a fixed prefix followed by the error's text. Once a log file
// is set (on Windows, where a program with a window has no standard output), also there.
void printDiagnostic(const QString &prefix, const QString &text);

// Text of an error for a diagnostic line or for the user.
QString errorText(const std::exception &error);

namespace Diagnostics {

// What the log keeps: the current file and, before it, the one it replaced ("<path>.old").
constexpr qint64 kDefaultLogBytes = 512 * 1024;

// From now on every line is also appended to path, with the time in front (UTC). The file stays within
// maxBytes: a line that would take it past that moves it to "<path>.old" (replacing an older one) and
// starts it anew. An empty path stops the copy. Any thread.
void setLogFile(const QString &path, qint64 maxBytes = kDefaultLogBytes);

// "numbara.log" in the support directory.
QString defaultLogFile();

} // namespace Diagnostics

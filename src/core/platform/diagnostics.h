#pragma once

#include <QString>

class QByteArray;

// Diagnostic lines go to standard output: a fixed prefix followed by the error's text.
void printDiagnostic(const QString &prefix, const QString &text);

// Text of an error for a diagnostic line or for the user.
QString errorText(const std::exception &error);

#pragma once

#include <QString>

// Texts prepared for a speech engine: numbers, fractions and arithmetic signs written out as words, in
// Indonesian ("3/4" as "tiga per empat") or English ("3/4" as "three quarters"). Voices read digits
// and signs inconsistently (a fraction as a date, "-" as "dash"), which pupils who cannot yet read well
// cannot correct. Other languages are left as they are.
namespace SpokenText {

// text with its numbers, fractions and signs in words for lang ("id" or "en"); text unchanged for any
// other language.
QString forSpeech(const QString &text, const QString &lang);

// A whole number in words ("dua ribu tiga ratus lima", "two thousand three hundred five"); digits for
// values beyond the trillions.
QString numberWords(qint64 value, const QString &lang);

} // namespace SpokenText

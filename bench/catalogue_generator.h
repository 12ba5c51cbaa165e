#pragma once

// Synthetic asset sets and data folders for the scale probe: the sample's asset set copied, with a
// generated catalogue of any size in the sample's groups (its grades, chapters, elements and chapter
// names, cycled), an English text for every generated title, and a data folder holding one favourite
// and one archived id per ten activities, the recently opened list full, and a few collections and
// external contents.

#include <QString>

namespace CatalogueGenerator {

struct Options {
    // Activities of the generated catalogue; 0 keeps the sample's own catalogue.
    qsizetype activities = 0;
    // With the sample's catalogue: the English table gets the rows a generated catalogue of this many
    // activities would bring, so that only the table grows.
    qsizetype englishTexts = 0;
    // Extra thumbnails (one-pixel pictures) beside the catalogue's own.
    qsizetype thumbnails = 0;
};

// Writes out/root (an asset set: out/root/assets/...) and out/data/preferences.json from the asset
// set at sampleRoot. Throws std::runtime_error naming what failed.
void generate(const QString &sampleRoot, const QString &out, const Options &options);

} // namespace CatalogueGenerator

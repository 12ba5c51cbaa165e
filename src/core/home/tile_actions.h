#pragma once

#include "catalogue/ruzar_models.h"
#include "library/browser_state.h"

#include <QList>
#include <QSet>
#include <QString>

// The phase a tile is drawn in: the entry's own phase, or the active phase when its letter matches none.
const RuzarPhase &tilePhase(const RuzarMateri &entry, const RuzarPhase &activePhase);

// "Fase A • Kelas 1 dan 2": the tile phase's title and its translated grades label.
QString tilePhaseLine(const RuzarPhase &phase);

// The bookmark the tile's heart toggles: kind activity, title "Aktivitas : " + the normalised
// translated display title, the asset path and URI, the tile phase's fields.
BrowserEntry tileFavoriteEntry(const RuzarMateri &entry, const RuzarPhase &tilePhase);

// The dashboard's home entry (title "Home") and a phase-choice entry ("Bab: Fase B • Kelas 3 dan 4").
BrowserEntry homeEntry(const RuzarPhase &activePhase);
BrowserEntry babEntry(const RuzarPhase &phase);

// One row of the detail sheet: the label (already translated) and the value ("-" when empty).
struct DetailRow {
    QString label;
    QString value;
};
QList<DetailRow> detailRows(const RuzarMateri &entry);
// The line below the detail rows: "Tujuan: <goal> (<outcome codes>)" in the UI language; empty when the
// entry names neither a goal nor an outcome.
QString goalLine(const RuzarMateri &entry);

// Flips the archive state of one activity in the store; returns the message to show:
// "Aktivitas dipulihkan ke Beranda." when it was archived, "Aktivitas diarsipkan (disembunyikan)." else.
QString toggleArchive(const QString &activityId, const QSet<QString> &archivedIds);

#pragma once

#include "catalogue/ruzar_models.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

// When a link from outside may open its activity. Links may come in bursts: each activity opens at
// most once in kRepeatMs, and past kMaxPages pages a link's page takes the top one's place, so a flood
// never piles pages up. While the user types in a dialog nothing is thrown away under them: the newest
// link waits until the dialog closes.
class LinkGate {
public:
    // Activity pages that links stack at most.
    static constexpr int kMaxPages = 8;
    // A link opens its activity at most once in this time, however often it arrives.
    static constexpr qint64 kRepeatMs = 1000;

    // What to do with a link that arrives: nothing (it names no activity), keep it for when the typing
    // dialog closes (in place of one that waited), try again shortly (the catalogue is not there yet), open
    // the catalogue entry, or say that the activity id was not found.
    enum class Step { Ignore, Wait, Retry, Open, Missing };
    struct Decision {
        Step step = Step::Ignore;
        qsizetype entry = -1;
        QString id;
    };
    // The id is looked for in any letter case; an entry without a title counts as missing.
    Decision take(const QUrl &link, const QList<RuzarMateri> &catalogue, bool loading);

    bool typing() const { return _typing; }
    // A typing dialog opened or closed; on closing, the link that waited for it.
    std::optional<QUrl> setTyping(bool open);

    // Whether a link may open the activity at url now; if so, the time is recorded.
    bool admit(const QString &url);
    // Whether a link's page replaces the top one, with pagesAbove pages above the dashboard.
    static bool replacesTop(int pagesAbove) { return pagesAbove >= kMaxPages; }

private:
    bool _typing = false;
    std::optional<QUrl> _waiting;
    // Activity address -> when a link last opened it (monotonic milliseconds).
    QHash<QString, qint64> _openedAt;
    QElapsedTimer _clock;
};

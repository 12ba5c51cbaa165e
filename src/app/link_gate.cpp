/*
 * Decides what becomes of an incoming link and limits how often a url opens. take sorts the link
 * and may park it; setTyping(false) hands the parked one back; admit keeps the opening times.
 */
#include "link_gate.h"

#include "deep_links.h"

std::optional<QUrl> LinkGate::setTyping(bool open)
{
    _typing = open;
    if (open)
        return std::nullopt;
    // Emptied as it is handed out, so a waiting link comes back once.
    return std::exchange(_waiting, std::nullopt);
}

LinkGate::Decision LinkGate::take(const QUrl &link, const QList<RuzarMateri> &catalogue, bool loading)
{
    const QString id = DeepLinks::activityIdFromLink(link);
    if (id.isEmpty())
        return {};
    if (_typing) {
        _waiting = link;
        return {Step::Wait, -1, id};
    }
    if (catalogue.isEmpty() && loading)
        return {Step::Retry, -1, id};
    const QString wanted = id.toUpper();
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (catalogue.at(i).activityId.toUpper() == wanted) {
            if (catalogue.at(i).activityTitle.isEmpty())
                break;
            return {Step::Open, i, id};
        }
    }
    return {Step::Missing, -1, id};
}

bool LinkGate::admit(const QString &url)
{
    if (!_clock.isValid())
        _clock.start();
    const qint64 now = _clock.elapsed();
    const auto last = _openedAt.constFind(url);
    if (last != _openedAt.cend() && now - *last < kRepeatMs)
        return false;
    // Drops expired entries before adding one, so the table holds only urls opened within the last
    // kRepeatMs.
    _openedAt.removeIf([now](const auto &opened) { return now - opened.value() >= kRepeatMs; });
    _openedAt.insert(url, now);
    return true;
}

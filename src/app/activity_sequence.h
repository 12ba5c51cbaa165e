#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The list an activity was opened from (a collection in its order, or the home view's rows), so that
// the activity page can move to the previous or next one. Entries are catalogue indices; an activity
// opened from a link or the favourites has no list.
class ActivitySequence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the dashboard")

    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    // 1-based place of the current activity and the list's length; 0 and 0 without a list.
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit ActivitySequence(QObject *parent = nullptr);

    // Follows entries from current on; without current among them (or with no entries) there is no list.
    void set(const QList<qsizetype> &entries, qsizetype current);
    void clear();

    // Moves by step (-1 previous, +1 next) and returns the entry now current; -1 (and no move) past
    // either end or without a list.
    qsizetype step(int step);

    bool hasPrevious() const { return _index > 0; }
    bool hasNext() const { return _index >= 0 && _index + 1 < _entries.size(); }
    int position() const { return int(_index + 1); }
    int count() const { return _index >= 0 ? int(_entries.size()) : 0; }

signals:
    void changed();

private:
    QList<qsizetype> _entries;
    qsizetype _index = -1;
};

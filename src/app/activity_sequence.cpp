#include "activity_sequence.h"

ActivitySequence::ActivitySequence(QObject *parent)
    : QObject(parent)
{
}

void ActivitySequence::set(const QList<qsizetype> &entries, qsizetype current)
{
    const qsizetype index = entries.indexOf(current);
    if (index < 0) {
        clear();
        return;
    }
    _entries = entries;
    _index = index;
    emit changed();
}

void ActivitySequence::clear()
{
    if (_index < 0 && _entries.isEmpty())
        return;
    _entries.clear();
    _index = -1;
    emit changed();
}

qsizetype ActivitySequence::step(int step)
{
    if (_index < 0)
        return -1;
    const qsizetype target = _index + step;
    if (step == 0 || target < 0 || target >= _entries.size())
        return -1;
    _index = target;
    emit changed();
    return _entries.at(_index);
}

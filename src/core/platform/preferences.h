#pragma once

#include "atomic_file.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The key-value store of texts, integers, booleans and lists of texts, kept in one JSON file.
// Every change is written at once and atomically: a crash or a failed write leaves the previous file.
// Getters return nothing for an absent key and throw TypeError when the stored value has another type.
class Preferences {
public:
    // The checked steps of one write, in order.
    using WriteStep = AtomicFile::WriteStep;

    // Opens the store at filePath and removes temporaries that killed writes left beside it.
    // A missing file gives an empty store. A file that cannot be parsed is renamed aside
    // (".damaged-<time>") and the store starts empty. A file that exists but cannot be read is kept:
    // the store starts empty and read-only; so does one that is no regular file or is larger than
    // kMaxFileBytes, which is never read whole. Each case prints one diagnostic line.
    explicit Preferences(QString filePath);

    // Ten thousand favourites and collections take a few megabytes.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

    // The process-wide store that main() opens and tests replace; null until set.
    static Preferences *shared();
    static void setShared(Preferences *preferences);

    const QString &filePath() const { return _filePath; }
    bool contains(const QString &key) const { return _values.contains(key); }

    // True when the existing file could not be read: every setter then fails and the file is kept.
    bool isReadOnly() const { return _readOnly; }
    // Why the last setter returned false (the system's text where there is one); empty before that.
    const QString &lastWriteError() const { return _lastWriteError; }

    std::optional<QString> getString(const QString &key) const;
    // An integral number within the range of qint64 ("2.0" and "2e3" included); a fraction, a number
    // beyond that range or any other type throws TypeError.
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;
    // The switch stored under key, or fallback when none is stored or the stored value is no boolean
    // (that is reported once, as reportWrongType does, and then counts as none).
    bool getFlag(const QString &key, bool fallback) const;
    // A stamp of the value under key, unique in the process: it changes with every change of that value
    // through this store, and no other store or value ever has it. A reader that keeps what it decoded
    // from a value knows by the stamp whether that is still what is stored.
    quint64 stamp(const QString &key) const { return _stamps.value(key, _openedStamp); }

    // Each setter stores the value and writes the file. False when the write failed or the store is
    // read-only: then neither the file nor the values in memory changed, and lastWriteError() says why.
    bool setString(const QString &key, const QString &value);
    bool setInt(const QString &key, qint64 value);
    bool setBool(const QString &key, bool value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);
    // Stores every member of changes in one write: all of them or, on failure, none.
    bool setValues(const QJsonObject &changes);

    // Says once per key and run, on standard output, that the value stored under key is not of the type
    // its reader expects (why: reason). The reader then goes on as if it were absent; the value stays in
    // the file until the next successful write of that key replaces it.
    void reportWrongType(const QString &key, const QString &reason) const;

    // Makes step fail in every later write of this store, or no step for nothing (tests only).
    void _failWriteStepForTests(std::optional<WriteStep> step) { _failingStep = step; }

private:
    bool store(const QString &key, const QJsonValue &value);
    bool commitValues(QJsonObject next, const QStringList &changedKeys);
    bool writeFile(const QJsonObject &values);
    void removeStaleTemporaries() const;

    QString _filePath;
    QJsonObject _values;
    bool _readOnly = false;
    QString _readError;
    QString _lastWriteError;
    std::optional<WriteStep> _failingStep;
    mutable QSet<QString> _reportedKeys;
    // The stamp of every value as read from the file; a changed key gets a new one in _stamps.
    quint64 _openedStamp;
    QHash<QString, quint64> _stamps;
};

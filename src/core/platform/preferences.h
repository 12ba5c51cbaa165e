#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// The key-value store of texts, integers, booleans and lists of texts, kept in one JSON file.
// Every change is written at once and atomically: a crash mid-write leaves the previous file.
// Getters return nothing for an absent key and throw TypeError when the stored value has another type.
class Preferences {
public:
    // Opens the store at filePath. A missing file gives an empty store; a file that cannot be parsed is
    // renamed aside (".damaged-<time>"), one diagnostic line is printed, and the store starts empty.
    explicit Preferences(QString filePath);

    // The process-wide store that main() opens and tests replace; null until set.
    static Preferences *shared();
    static void setShared(Preferences *preferences);

    const QString &filePath() const { return _filePath; }
    bool contains(const QString &key) const { return _values.contains(key); }

    std::optional<QString> getString(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<QStringList> getStringList(const QString &key) const;

    // Each setter stores the value and writes the file; false (and nothing changed) when the write failed.
    bool setString(const QString &key, const QString &value);
    bool setInt(const QString &key, qint64 value);
    bool setBool(const QString &key, bool value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);

private:
    bool store(const QString &key, const QJsonValue &value);
    bool writeFile(const QJsonObject &values) const;

    QString _filePath;
    QJsonObject _values;
};

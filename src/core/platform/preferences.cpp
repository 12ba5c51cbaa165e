#include "preferences.h"

#include "atomic_file.h"
#include "diagnostics.h"
#include "errors.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <atomic>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

Preferences *g_shared = nullptr;

// Stamps are handed out across every store of the process, so that no two values ever share one.
quint64 nextStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

TypeError wrongType(const QString &key, const char *expected)
{
    return TypeError(u"Preference \"%1\" is not %2"_s.arg(key, QString::fromLatin1(expected)));
}

} // namespace

Preferences::Preferences(QString filePath) : _filePath(std::move(filePath)), _openedStamp(nextStamp())
{
    removeStaleTemporaries();
    const AtomicFile::ReadResult read = AtomicFile::readRegular(_filePath, kMaxFileBytes);
    if (read.status == AtomicFile::ReadResult::Status::Missing)
        return;
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        // The file may hold the user's data behind a lock or a permission: never write over it.
        _readOnly = true;
        switch (read.status) {
        case AtomicFile::ReadResult::Status::NotRegular:
            _readError = u"not a regular file"_s;
            break;
        case AtomicFile::ReadResult::Status::TooLarge:
            _readError = u"larger than %1 MiB"_s.arg(kMaxFileBytes / (1024 * 1024));
            break;
        default:
            _readError = read.error;
            break;
        }
        printDiagnostic(u"Error reading preferences: "_s,
                        _readError + u"; the file is kept and settings are not saved in this run"_s);
        return;
    }
    const QByteArray &data = read.bytes;

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error == QJsonParseError::NoError && doc.isObject()) {
        _values = doc.object();
        return;
    }

    // Keep the damaged file for the user or for support; never write over it.
    const QString reason =
        parseError.error != QJsonParseError::NoError ? parseError.errorString() : u"not a JSON object"_s;
    if (const QString aside = AtomicFile::setAside(_filePath); !aside.isEmpty())
        printDiagnostic(u"Error reading preferences: "_s, reason + u"; kept as "_s + aside);
    else
        printDiagnostic(u"Error reading preferences: "_s, reason + u"; could not move it aside"_s);
}

void Preferences::reportWrongType(const QString &key, const QString &reason) const
{
    if (_reportedKeys.contains(key))
        return;
    _reportedKeys.insert(key);
    printDiagnostic(u"Error reading preferences: "_s,
                    reason + u"; it counts as empty and is replaced at the next change of \""_s + key + u'"');
}

void Preferences::removeStaleTemporaries() const
{
    AtomicFile::removeStaleTemporaries(_filePath);
}

Preferences *Preferences::shared()
{
    return g_shared;
}

void Preferences::setShared(Preferences *preferences)
{
    g_shared = preferences;
}

std::optional<QString> Preferences::getString(const QString &key) const
{
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    if (!it->isString())
        throw wrongType(key, "a text");
    return it->toString();
}

std::optional<qint64> Preferences::getInt(const QString &key) const
{
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    if (!it->isDouble())
        throw wrongType(key, "an integer");
    // An integer read from the file keeps all its 64 bits; only a stored real number needs checking.
    const QVariant variant = it->toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double d = it->toDouble();
    // 2^63 is exact as a double; a cast outside [-2^63, 2^63) would be undefined behaviour.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(d) || d < -kLimit || d >= kLimit || std::trunc(d) != d)
        throw wrongType(key, "an integer");
    return qint64(d);
}

std::optional<bool> Preferences::getBool(const QString &key) const
{
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    if (!it->isBool())
        throw wrongType(key, "a boolean");
    return it->toBool();
}

bool Preferences::getFlag(const QString &key, bool fallback) const
{
    try {
        return getBool(key).value_or(fallback);
    } catch (const TypeError &error) {
        reportWrongType(key, error.message());
        return fallback;
    }
}

std::optional<QStringList> Preferences::getStringList(const QString &key) const
{
    const auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return std::nullopt;
    if (!it->isArray())
        throw wrongType(key, "a list of texts");
    const QJsonArray array = it->toArray();
    QStringList list;
    list.reserve(array.size());
    for (const QJsonValue &v : array) {
        if (!v.isString())
            throw wrongType(key, "a list of texts");
        list.append(v.toString());
    }
    return list;
}

bool Preferences::setString(const QString &key, const QString &value)
{
    return store(key, value);
}

bool Preferences::setInt(const QString &key, qint64 value)
{
    return store(key, value);
}

bool Preferences::setBool(const QString &key, bool value)
{
    return store(key, value);
}

bool Preferences::setStringList(const QString &key, const QStringList &value)
{
    return store(key, QJsonArray::fromStringList(value));
}

bool Preferences::remove(const QString &key)
{
    if (!_values.contains(key) && !_readOnly)
        return true;
    QJsonObject next = _values;
    next.remove(key);
    return commitValues(std::move(next), {key});
}

bool Preferences::setValues(const QJsonObject &changes)
{
    QJsonObject next = _values;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        next.insert(it.key(), it.value());
    return commitValues(std::move(next), changes.keys());
}

bool Preferences::store(const QString &key, const QJsonValue &value)
{
    QJsonObject next = _values;
    next.insert(key, value);
    return commitValues(std::move(next), {key});
}

bool Preferences::commitValues(QJsonObject next, const QStringList &changedKeys)
{
    if (_readOnly) {
        _lastWriteError =
            u"the preferences file could not be read (%1), so it is not replaced"_s.arg(_readError);
        return false;
    }
    if (!writeFile(next))
        return false;
    _values = std::move(next);
    for (const QString &key : changedKeys)
        _stamps.insert(key, nextStamp());
    return true;
}

bool Preferences::writeFile(const QJsonObject &values)
{
    const QByteArray bytes = QJsonDocument(values).toJson(QJsonDocument::Indented);
    QString reason;
    if (AtomicFile::write(_filePath, bytes, &reason, _failingStep))
        return true;
    _lastWriteError = reason;
    printDiagnostic(u"Error writing preferences: "_s, reason + u" ("_s + _filePath + u')');
    return false;
}

#include "preferences.h"

#include "diagnostics.h"
#include "errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cmath>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

Preferences *g_shared = nullptr;

TypeError wrongType(const QString &key, const char *expected)
{
    return TypeError(u"Preference \"%1\" is not %2"_s.arg(key, QString::fromLatin1(expected)));
}

} // namespace

Preferences::Preferences(QString filePath) : _filePath(std::move(filePath))
{
    removeStaleTemporaries();
    QFile file(_filePath);
    if (!QFileInfo::exists(_filePath))
        return;
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        // The file may hold the user's data behind a lock or a permission: never write over it.
        _readOnly = true;
        _readError = file.errorString();
        printDiagnostic(u"Error reading preferences: "_s,
                        _readError + u"; the file is kept and settings are not saved in this run"_s);
        return;
    }
    file.close();

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error == QJsonParseError::NoError && doc.isObject()) {
        _values = doc.object();
        return;
    }

    // Keep the damaged file for the user or for support; never write over it.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmsszzz"_s);
    const QString aside = _filePath + u".damaged-"_s + stamp;
    const QString reason =
        parseError.error != QJsonParseError::NoError ? parseError.errorString() : u"not a JSON object"_s;
    if (QFile::rename(_filePath, aside))
        printDiagnostic(u"Error reading preferences: "_s, reason + u"; kept as "_s + aside);
    else
        printDiagnostic(u"Error reading preferences: "_s, reason + u"; could not move it aside"_s);
}

// A write killed between creating its temporary and renaming it leaves "<name>.XXXXXX" (six letters or
// digits, the form QSaveFile gives it). Only that form is removed: ".damaged-<time>" files are the user's.
void Preferences::removeStaleTemporaries() const
{
    const QFileInfo info(_filePath);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + u'.';
    const QStringList candidates =
        dir.entryList({prefix + u"??????"_s}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : candidates) {
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        const bool plain = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        if (plain && suffix.size() == 6)
            QFile::remove(dir.filePath(name));
    }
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
    return commitValues(std::move(next));
}

bool Preferences::setValues(const QJsonObject &changes)
{
    QJsonObject next = _values;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        next.insert(it.key(), it.value());
    return commitValues(std::move(next));
}

bool Preferences::store(const QString &key, const QJsonValue &value)
{
    QJsonObject next = _values;
    next.insert(key, value);
    return commitValues(std::move(next));
}

bool Preferences::commitValues(QJsonObject next)
{
    if (_readOnly) {
        _lastWriteError =
            u"the preferences file could not be read (%1), so it is not replaced"_s.arg(_readError);
        return false;
    }
    if (!writeFile(next))
        return false;
    _values = std::move(next);
    return true;
}

namespace {

QString stepName(Preferences::WriteStep step)
{
    switch (step) {
    case Preferences::WriteStep::Open:
        return u"open"_s;
    case Preferences::WriteStep::Write:
        return u"write"_s;
    case Preferences::WriteStep::Flush:
        return u"flush"_s;
    case Preferences::WriteStep::Sync:
        return u"sync"_s;
    case Preferences::WriteStep::Commit:
        return u"commit"_s;
    }
    return QString();
}

// Forces the data to the disk, so that the rename below never exposes a file whose blocks are missing.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

} // namespace

bool Preferences::writeFile(const QJsonObject &values)
{
    const QByteArray bytes = QJsonDocument(values).toJson(QJsonDocument::Indented);
    QDir().mkpath(QFileInfo(_filePath).absolutePath());
    QSaveFile file(_filePath);
    // QSaveFile::commit() of Qt 6.4 reports success although its own final flush failed (a full disk
    // leaves an empty file), so every step is checked here, unbuffered, before commit() renames.
    const auto fail = [&](WriteStep step, const QString &systemText) {
        QString reason = systemText;
        if (_failingStep == step)
            reason = u"injected failure at step \"%1\""_s.arg(stepName(step));
        else if (reason.isEmpty())
            reason = u"%1 failed"_s.arg(stepName(step));
        file.cancelWriting();
        _lastWriteError = reason;
        printDiagnostic(u"Error writing preferences: "_s, reason + u" ("_s + _filePath + u')');
        return false;
    };
    const auto fileError = [&file] {
        return file.error() != QFileDevice::NoError ? file.errorString() : QString();
    };

    if (_failingStep == WriteStep::Open || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(WriteStep::Open, fileError());
    qint64 written = 0;
    while (written < bytes.size() && _failingStep != WriteStep::Write) {
        // A short write sets no error; the next call fails with the system's reason (a full disk).
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size()) {
        QString reason = fileError();
        if (reason.isEmpty())
            reason = u"only %1 of %2 bytes written"_s.arg(written).arg(bytes.size());
        return fail(WriteStep::Write, reason);
    }
    if (_failingStep == WriteStep::Flush || !file.flush())
        return fail(WriteStep::Flush, fileError());
    if (_failingStep == WriteStep::Sync || !syncToDisk(file.handle()))
        return fail(WriteStep::Sync, qt_error_string(errno));
    if (_failingStep == WriteStep::Commit || !file.commit())
        return fail(WriteStep::Commit, fileError());
    return true;
}

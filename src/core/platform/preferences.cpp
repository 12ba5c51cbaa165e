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
    QFile file(_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        printDiagnostic(u"Error reading preferences: "_s, file.errorString());
        return;
    }
    const QByteArray data = file.readAll();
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
    const double d = it->toDouble();
    if (!it->isDouble() || d != double(qint64(d)))
        throw wrongType(key, "an integer");
    return it->toInteger();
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
    if (!_values.contains(key))
        return true;
    QJsonObject next = _values;
    next.remove(key);
    if (!writeFile(next))
        return false;
    _values = std::move(next);
    return true;
}

bool Preferences::store(const QString &key, const QJsonValue &value)
{
    QJsonObject next = _values;
    next.insert(key, value);
    if (!writeFile(next))
        return false;
    _values = std::move(next);
    return true;
}

bool Preferences::writeFile(const QJsonObject &values) const
{
    QDir().mkpath(QFileInfo(_filePath).absolutePath());
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        printDiagnostic(u"Error writing preferences: "_s, file.errorString());
        return false;
    }
    file.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        printDiagnostic(u"Error writing preferences: "_s, file.errorString());
        return false;
    }
    return true;
}

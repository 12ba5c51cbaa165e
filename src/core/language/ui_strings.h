#pragma once

#include <QHash>
#include <QString>

// The built-in UI strings: "id" and "en", each a map from key to text. Both languages hold the same keys.
const QHash<QString, QHash<QString, QString>> &uiStringTable();

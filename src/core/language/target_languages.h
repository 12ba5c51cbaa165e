#pragma once

#include <QList>
#include <QString>

// One entry of the target-language field: the translation service's code and the label shown.
struct TargetLanguage {
    QString code;
    QString label;
};

// The fixed list of machine-translation targets, in the order the settings view offers them.
const QList<TargetLanguage> &targetLanguages();

// Whether code is one of the list's codes ("none" included).
bool isTargetLanguageCode(const QString &code);

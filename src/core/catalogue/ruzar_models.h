#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>

// What the catalogue rules look at in one value of a decoded JSON object. Both fromMap and the
// repository's fast decoder reduce their values to this, so the two share one set of rules.
struct RuzarFieldValue {
    enum class Kind { Missing, Null, Text, Integer, Fraction, Boolean, Array, Object, Other };
    Kind kind = Kind::Missing;
    QString text;       // Kind::Text
    qint64 integer = 0; // Kind::Integer
    QStringList texts;  // Kind::Array: the strings among its elements, in order
};

// The values of the catalogue keys of one decoded object, indexed by Key.
struct RuzarMateriFields {
    enum Key : int {
        FKelas,
        FBab,
        Id,
        SubBab,
        Judul,
        Fase,
        Elemen,
        BabBesar,
        Title,
        Bab,
        Tujuan,
        CP,
        KeyCount
    };

    // The key's index for its exact UTF-8 spelling; -1 for every other key.
    static int keyIndex(QByteArrayView utf8Key);
    static QLatin1StringView keyName(int key);

    std::array<RuzarFieldValue, KeyCount> values;
};

// One activity of the catalogue.
struct RuzarMateri {
    QString gradeLabel;
    // A 64-bit integer, as the catalogue's numbers are.
    qint64 chapterNo = 0;
    QString activityId;
    QString subChapter;
    QString activityTitle;
    QString phaseLetter;
    QString elementName;
    QString chapterName;
    std::optional<QString> altTitle;
    // What the activity teaches ("Tujuan") and the codes of the learning outcomes it practises ("CP").
    // Both are optional members a catalogue may lack; a value of another type is ignored, not an error.
    QString learningGoal;
    QStringList outcomeCodes;

    // activityTitle, or subChapter when the title is empty.
    QString displayTitle() const;

    // Builds an entry from one decoded catalogue object (as RuzarRepository::_decodeJsArray gives it);
    // throws TypeError for a value of the wrong type under a text key, "Bab" or "Title". A JSON integer
    // under "F Bab" is a value held as an integer type, a fraction one held as double.
    static RuzarMateri fromMap(const QVariantMap &map);
    // The same rules on values already reduced by the caller (later duplicate keys already won).
    static RuzarMateri fromFields(RuzarMateriFields &&fields);

    friend bool operator==(const RuzarMateri &, const RuzarMateri &) = default;
};

// One curriculum phase of the fixed table.
struct RuzarPhase {
    QString code;
    QString title;
    QString gradesLabel;
    QString description;
    quint32 color = 0; // 0xAARRGGBB

    // Phases A, B and C, in that order.
    static const QList<RuzarPhase> &all();
    // The phase whose code equals code when both are upper-cased; null when none does.
    static const RuzarPhase *findByCode(const QString &code);
    // The active phase of a selected phase code: its phase, or phase A when none matches.
    static const RuzarPhase &activePhase(const QString &selectedCode);

    // Grades label and description in the current UI language; codes compared exactly.
    static QString _getTranslatedKelas(const RuzarPhase &phase);
    static QString _getTranslatedDescription(const RuzarPhase &phase);

    friend bool operator==(const RuzarPhase &, const RuzarPhase &) = default;
};

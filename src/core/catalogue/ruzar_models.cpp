#include "ruzar_models.h"

#include "language/translation_helper.h"
#include "platform/errors.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<QLatin1StringView, RuzarMateriFields::KeyCount> kKeyNames = {
    "F Kelas"_L1, "F Bab"_L1,     "ID"_L1,    "SubBab"_L1, "Judul"_L1,  "Fase"_L1,
    "Elemen"_L1,  "Bab Besar"_L1, "Title"_L1, "Bab"_L1,    "Tujuan"_L1, "CP"_L1,
};

// White space as ECMAScript's \s sees it; QChar::isSpace lacks only the byte-order mark.
bool isWhiteSpace(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

QString describe(RuzarFieldValue::Kind kind)
{
    switch (kind) {
    case RuzarFieldValue::Kind::Integer:
    case RuzarFieldValue::Kind::Fraction:
        return u"a number"_s;
    case RuzarFieldValue::Kind::Boolean:
        return u"a boolean"_s;
    case RuzarFieldValue::Kind::Array:
        return u"an array"_s;
    case RuzarFieldValue::Kind::Object:
        return u"an object"_s;
    case RuzarFieldValue::Kind::Other:
        return u"a value that is no JSON type"_s;
    case RuzarFieldValue::Kind::Text:
        return u"text"_s;
    case RuzarFieldValue::Kind::Null:
    case RuzarFieldValue::Kind::Missing:
        break;
    }
    return u"nothing"_s;
}

// Missing and null give nothing, text gives itself, anything else is a type error.
std::optional<QString> optionalText(RuzarFieldValue &value, int key)
{
    switch (value.kind) {
    case RuzarFieldValue::Kind::Missing:
    case RuzarFieldValue::Kind::Null:
        return std::nullopt;
    case RuzarFieldValue::Kind::Text:
        return std::move(value.text);
    default:
        throw TypeError(u"Catalogue key \"%1\" holds %2 where text is expected."_s.arg(
            RuzarMateriFields::keyName(key), describe(value.kind)));
    }
}

QString requiredText(RuzarFieldValue &value, int key)
{
    std::optional<QString> text = optionalText(value, key);
    return text ? std::move(*text) : QString();
}

// A decimal integer with an optional sign and white space around it; 0 for anything else,
// including values outside the range of a 64-bit integer.
qint64 parseChapterText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && isWhiteSpace(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        return 0;
    // The magnitude of the smallest qint64 is one more than the largest.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const quint64 digit = c - u'0';
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return qint64(magnitude);
    return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
}

qint64 chapterNumber(const RuzarFieldValue &value)
{
    switch (value.kind) {
    case RuzarFieldValue::Kind::Integer:
        return value.integer;
    case RuzarFieldValue::Kind::Text:
        return parseChapterText(value.text);
    default:
        // The text form of a fraction, a boolean, an array or an object never reads as an integer.
        return 0;
    }
}

RuzarFieldValue reduce(const QVariantMap &map, QLatin1StringView key)
{
    RuzarFieldValue out;
    const auto it = map.constFind(QString(key));
    if (it == map.constEnd())
        return out;
    const QVariant &value = *it;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out.kind = RuzarFieldValue::Kind::Null;
        break;
    case QMetaType::QString:
        out.kind = RuzarFieldValue::Kind::Text;
        out.text = value.toString();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        out.kind = RuzarFieldValue::Kind::Integer;
        out.integer = value.toLongLong();
        break;
    case QMetaType::ULongLong: {
        const qulonglong unsignedValue = value.toULongLong();
        // Beyond 64 signed bits a number is read as a real one, as for the catalogue's own readers.
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max())) {
            out.kind = RuzarFieldValue::Kind::Fraction;
        } else {
            out.kind = RuzarFieldValue::Kind::Integer;
            out.integer = qint64(unsignedValue);
        }
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        out.kind = RuzarFieldValue::Kind::Fraction;
        break;
    case QMetaType::Bool:
        out.kind = RuzarFieldValue::Kind::Boolean;
        break;
    case QMetaType::QVariantList:
        out.kind = RuzarFieldValue::Kind::Array;
        for (const QVariant &element : value.toList()) {
            if (element.typeId() == QMetaType::QString)
                out.texts.append(element.toString());
        }
        break;
    case QMetaType::QStringList:
        out.kind = RuzarFieldValue::Kind::Array;
        out.texts = value.toStringList();
        break;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        out.kind = RuzarFieldValue::Kind::Object;
        break;
    default:
        out.kind = RuzarFieldValue::Kind::Other;
        break;
    }
    return out;
}

} // namespace

int RuzarMateriFields::keyIndex(QByteArrayView utf8Key)
{
    for (int key = 0; key < KeyCount; ++key) {
        const QLatin1StringView name = kKeyNames[size_t(key)];
        if (name.size() == utf8Key.size() && QByteArrayView(name.data(), name.size()) == utf8Key)
            return key;
    }
    return -1;
}

QLatin1StringView RuzarMateriFields::keyName(int key)
{
    return kKeyNames[size_t(key)];
}

QString RuzarMateri::displayTitle() const
{
    return activityTitle.isEmpty() ? subChapter : activityTitle;
}

RuzarMateri RuzarMateri::fromMap(const QVariantMap &map)
{
    RuzarMateriFields fields;
    for (int key = 0; key < RuzarMateriFields::KeyCount; ++key)
        fields.values[size_t(key)] = reduce(map, kKeyNames[size_t(key)]);
    return fromFields(std::move(fields));
}

RuzarMateri RuzarMateri::fromFields(RuzarMateriFields &&fields)
{
    auto &v = fields.values;
    using F = RuzarMateriFields;
    RuzarMateri entry;
    entry.gradeLabel = requiredText(v[F::FKelas], F::FKelas);
    entry.activityId = requiredText(v[F::Id], F::Id);
    entry.subChapter = requiredText(v[F::SubBab], F::SubBab);
    entry.activityTitle = requiredText(v[F::Judul], F::Judul);
    entry.phaseLetter = requiredText(v[F::Fase], F::Fase);
    entry.elementName = requiredText(v[F::Elemen], F::Elemen);
    entry.chapterName = requiredText(v[F::BabBesar], F::BabBesar);
    // "Bab" is checked but not kept.
    optionalText(v[F::Bab], F::Bab);
    entry.altTitle = optionalText(v[F::Title], F::Title);
    entry.chapterNo = chapterNumber(v[F::FBab]);
    if (v[F::Tujuan].kind == RuzarFieldValue::Kind::Text)
        entry.learningGoal = std::move(v[F::Tujuan].text).trimmed();
    for (const QString &code : std::as_const(v[F::CP].texts)) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && !entry.outcomeCodes.contains(trimmed))
            entry.outcomeCodes.append(trimmed);
    }
    return entry;
}

const QList<RuzarPhase> &RuzarPhase::all()
{
    static const QList<RuzarPhase> phases = {
        {u"A"_s, u"Fase A"_s, u"Kelas 1 dan 2"_s,
         u"Fondasi numerasi, pola, dan pemecahan masalah sederhana."_s, 0xFF16A34A},
        {u"B"_s, u"Fase B"_s, u"Kelas 3 dan 4"_s,
         u"Operasi bilangan, geometri dasar, dan interpretasi data."_s, 0xFFEA580C},
        {u"C"_s, u"Fase C"_s, u"Kelas 5 dan 6"_s,
         u"Penalaran matematika lanjutan dan aplikasi kontekstual."_s, 0xFF0284C7},
    };
    return phases;
}

const RuzarPhase *RuzarPhase::findByCode(const QString &code)
{
    const QString wanted = code.toUpper();
    for (const RuzarPhase &phase : all()) {
        if (phase.code.toUpper() == wanted)
            return &phase;
    }
    return nullptr;
}

const RuzarPhase &RuzarPhase::activePhase(const QString &selectedCode)
{
    const RuzarPhase *phase = findByCode(selectedCode);
    return phase ? *phase : all().first();
}

QString RuzarPhase::_getTranslatedKelas(const RuzarPhase &phase)
{
    if (phase.code == u"A")
        return TranslationHelper::translate(u"kelas_1_2"_s);
    if (phase.code == u"B")
        return TranslationHelper::translate(u"kelas_3_4"_s);
    if (phase.code == u"C")
        return TranslationHelper::translate(u"kelas_5_6"_s);
    return phase.gradesLabel;
}

QString RuzarPhase::_getTranslatedDescription(const RuzarPhase &phase)
{
    if (phase.code == u"A")
        return TranslationHelper::translate(u"desc_fase_a"_s);
    if (phase.code == u"B")
        return TranslationHelper::translate(u"desc_fase_b"_s);
    if (phase.code == u"C")
        return TranslationHelper::translate(u"desc_fase_c"_s);
    return phase.description;
}

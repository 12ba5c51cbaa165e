#include "spoken_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isEnglish(const QString &lang) { return lang == u"en"_s; }

QString indonesianBelowThousand(int n)
{
    static const std::array<const char16_t *, 12> ones = {u"nol",   u"satu",  u"dua",    u"tiga",
                                                          u"empat", u"lima",  u"enam",   u"tujuh",
                                                          u"delapan", u"sembilan", u"sepuluh", u"sebelas"};
    QStringList words;
    if (n >= 100) {
        words.append(n / 100 == 1 ? u"seratus"_s : QString::fromUtf16(ones[n / 100]) + u" ratus"_s);
        n %= 100;
        if (n == 0)
            return words.join(u' ');
    }
    if (n < 12)
        words.append(QString::fromUtf16(ones[n]));
    else if (n < 20)
        words.append(QString::fromUtf16(ones[n - 10]) + u" belas"_s);
    else {
        words.append(QString::fromUtf16(ones[n / 10]) + u" puluh"_s);
        if (n % 10)
            words.append(QString::fromUtf16(ones[n % 10]));
    }
    return words.join(u' ');
}

QString englishBelowThousand(int n)
{
    static const std::array<const char16_t *, 20> ones = {
        u"zero",    u"one",     u"two",       u"three",    u"four",     u"five",    u"six",
        u"seven",   u"eight",   u"nine",      u"ten",      u"eleven",   u"twelve",  u"thirteen",
        u"fourteen", u"fifteen", u"sixteen",  u"seventeen", u"eighteen", u"nineteen"};
    static const std::array<const char16_t *, 10> tens = {u"",      u"",      u"twenty",  u"thirty", u"forty",
                                                          u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
    QStringList words;
    if (n >= 100) {
        words.append(QString::fromUtf16(ones[n / 100]) + u" hundred"_s);
        n %= 100;
        if (n == 0)
            return words.join(u' ');
    }
    if (n < 20)
        words.append(QString::fromUtf16(ones[n]));
    else
        words.append(QString::fromUtf16(tens[n / 10]) + (n % 10 ? u"-"_s + QString::fromUtf16(ones[n % 10]) : QString()));
    return words.join(u' ');
}

// "1/4" in English: "one quarter", "three fifths", "two over twenty-three" beyond the usual ordinals.
QString englishFraction(qint64 numerator, qint64 denominator)
{
    const QString top = SpokenText::numberWords(numerator, u"en"_s);
    const bool plural = numerator != 1;
    if (denominator == 2)
        return top + (plural ? u" halves"_s : u" half"_s);
    if (denominator == 4)
        return top + (plural ? u" quarters"_s : u" quarter"_s);
    if (denominator < 3 || denominator > 20)
        return top + u" over "_s + SpokenText::numberWords(denominator, u"en"_s);
    static const std::array<const char16_t *, 21> ordinals = {
        u"",        u"",          u"",          u"third",       u"",           u"fifth",      u"sixth",
        u"seventh", u"eighth",    u"ninth",     u"tenth",       u"eleventh",   u"twelfth",    u"thirteenth",
        u"fourteenth", u"fifteenth", u"sixteenth", u"seventeenth", u"eighteenth", u"nineteenth", u"twentieth"};
    return top + u' ' + QString::fromUtf16(ordinals[denominator]) + (plural ? u"s"_s : QString());
}

// Digits of a number as the text writes them, without its group separators.
qint64 digitsValue(QString digits, bool *ok)
{
    digits.remove(u'.').remove(u',');
    if (digits.size() > 15) {
        *ok = false;
        return 0;
    }
    return digits.toLongLong(ok);
}

QString fractionDigitsWords(const QString &digits, const QString &lang)
{
    QStringList words;
    for (const QChar digit : digits)
        words.append(SpokenText::numberWords(digit.digitValue(), lang));
    return words.join(u' ');
}

} // namespace

QString SpokenText::numberWords(qint64 value, const QString &lang)
{
    const bool english = isEnglish(lang);
    if (value == std::numeric_limits<qint64>::min())
        return QString::number(value);
    if (value < 0)
        return u"minus "_s + numberWords(-value, lang);
    if (value >= 1'000'000'000'000'000)
        return QString::number(value);
    struct Scale {
        qint64 size;
        const char16_t *id;
        const char16_t *en;
    };
    static const std::array<Scale, 4> scales = {{{1'000'000'000'000, u"triliun", u"trillion"},
                                                 {1'000'000'000, u"miliar", u"billion"},
                                                 {1'000'000, u"juta", u"million"},
                                                 {1'000, u"ribu", u"thousand"}}};
    QStringList words;
    for (const Scale &scale : scales) {
        const qint64 count = value / scale.size;
        if (count == 0)
            continue;
        value %= scale.size;
        if (!english && scale.size == 1'000 && count == 1)
            words.append(u"seribu"_s);
        else
            words.append((english ? englishBelowThousand(int(count)) : indonesianBelowThousand(int(count))) +
                         u' ' + QString::fromUtf16(english ? scale.en : scale.id));
    }
    if (value > 0 || words.isEmpty())
        words.append(english ? englishBelowThousand(int(value)) : indonesianBelowThousand(int(value)));
    return words.join(u' ');
}

QString SpokenText::forSpeech(const QString &text, const QString &lang)
{
    if (lang != u"id"_s && lang != u"en"_s)
        return text;
    const bool english = isEnglish(lang);
    // The group separator and the decimal mark differ between the two languages ("1.250,5" / "1,250.5").
    const QChar group = english ? u',' : u'.';
    const QChar decimal = english ? u'.' : u',';
    const QString groupPattern = QRegularExpression::escape(QString(group));
    const QString decimalPattern = QRegularExpression::escape(QString(decimal));
    // A number: digits with optional groups of three and an optional decimal part; a fraction is two
    // whole numbers around "/".
    static const QString wholeTemplate = u"\\d{1,3}(?:%1\\d{3})+(?!\\d)|\\d+"_s;
    const QString whole = wholeTemplate.arg(groupPattern);
    const QRegularExpression token(u"(?<![\\w])(%1)\\s*/\\s*(%1)(?![\\w])|(%1)(?:%2(\\d+))?"_s.arg(whole, decimalPattern),
                                   QRegularExpression::UseUnicodePropertiesOption);

    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = token.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out += text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        bool ok = false;
        if (match.hasCaptured(1)) {
            bool okBottom = false;
            const qint64 top = digitsValue(match.captured(1), &ok);
            const qint64 bottom = digitsValue(match.captured(2), &okBottom);
            if (!ok || !okBottom) {
                out += match.captured(0);
                continue;
            }
            out += english ? englishFraction(top, bottom)
                           : numberWords(top, lang) + u" per "_s + numberWords(bottom, lang);
            continue;
        }
        const qint64 value = digitsValue(match.captured(3), &ok);
        if (!ok) {
            out += match.captured(0);
            continue;
        }
        out += numberWords(value, lang);
        if (match.hasCaptured(4))
            out += (english ? u" point "_s : u" koma "_s) + fractionDigitsWords(match.captured(4), lang);
    }
    out += text.mid(last);

    struct Sign {
        const char16_t *sign;
        const char16_t *id;
        const char16_t *en;
    };
    static const std::array<Sign, 13> signs = {{{u"\u00d7", u"kali", u"times"},
                                                {u"\u00f7", u"bagi", u"divided by"},
                                                {u"+", u"tambah", u"plus"},
                                                {u"\u2212", u"kurang", u"minus"},
                                                {u"=", u"sama dengan", u"equals"},
                                                {u"\u2264", u"kurang dari atau sama dengan", u"less than or equal to"},
                                                {u"\u2265", u"lebih dari atau sama dengan", u"greater than or equal to"},
                                                {u"<", u"kurang dari", u"less than"},
                                                {u">", u"lebih dari", u"greater than"},
                                                {u"%", u"persen", u"percent"},
                                                {u"\u00b0", u"derajat", u"degrees"},
                                                {u"\u00b2", u"kuadrat", u"squared"},
                                                {u"\u00b3", u"pangkat tiga", u"cubed"}}};
    for (const Sign &sign : signs)
        out.replace(QString::fromUtf16(sign.sign), u' ' + QString::fromUtf16(english ? sign.en : sign.id) + u' ');
    // A hyphen between two spoken numbers is a minus sign ("7 - 2"); elsewhere it joins words.
    static const QRegularExpression minus(u"(?<=\\w)\\s+-\\s+(?=\\w)"_s);
    out.replace(minus, english ? u" minus "_s : u" kurang "_s);
    static const QRegularExpression spaces(u"[ \\t]{2,}"_s);
    out.replace(spaces, u" "_s);
    return out.trimmed();
}

// The translation service's answer and request texts: parseTranslation fails only with the errors its
// header names and otherwise gives the joined element-0 strings of the first element; encodeURIComponent
// writes only ASCII that decodes back to its input, or refuses a lone surrogate.

#include "fuzz_support.h"
#include "language/translation_request.h"
#include "platform/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The model: a top-level array whose first element is an array of non-empty arrays starting with a text.
std::optional<QString> modelTranslation(const QByteArray &body)
{
    // JSON lets a reader refuse a leading byte order mark, and the parser does; Qt's reader skips it.
    if (body.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isArray() || document.array().isEmpty() || !document.array().at(0).isArray())
        return std::nullopt;
    QString joined;
    for (const QJsonValue &entry : document.array().at(0).toArray()) {
        if (!entry.isArray() || entry.toArray().isEmpty() || !entry.toArray().at(0).isString())
            return std::nullopt;
        joined += entry.toArray().at(0).toString();
    }
    return joined;
}

// Escapes undone and UTF-8 read back, keeping a leading U+FEFF (QUrl's decoding would drop it as a BOM).
QString percentDecoded(const QByteArray &escaped)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArray::fromPercentEncoding(escaped));
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

void checkEncoding(const QString &text)
{
    QString encoded;
    try {
        encoded = encodeURIComponent(text);
    } catch (const FormatError &) {
        fuzz::check(hasLoneSurrogate(text), "encodeURIComponent refused a text without lone surrogates");
        return;
    }
    fuzz::check(!hasLoneSurrogate(text), "encodeURIComponent encoded a lone surrogate");
    for (const QChar c : encoded)
        fuzz::check(c.unicode() > 0x20 && c.unicode() < 0x7f, "encodeURIComponent wrote a non-ASCII character");
    fuzz::check(percentDecoded(encoded.toLatin1()) == text, "encodeURIComponent does not decode back");

    // The request address carries the text unchanged in its "q" parameter.
    try {
        const QUrl url = translationUrl(QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("en"), text);
        fuzz::check(url.isValid(), "translationUrl gave an invalid address");
        // Compared as escapes: Qt's query decoding leaves noncharacters such as U+FFFF escaped.
        const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
        fuzz::check(query.endsWith("&q=" + encoded.toLatin1()) &&
                        percentDecoded(query.sliced(query.lastIndexOf("&q=") + 3)) == text,
                    "the request address does not carry the text");
    } catch (const NetworkError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<QString> parsed;
    bool failed = false;
    try {
        parsed = parseTranslation(body);
    } catch (const FormatError &) {
        failed = true;
        fuzz::check(!QByteArrayView(body).isValidUtf8(), "valid UTF-8 refused as malformed");
    } catch (const JsonError &) {
        failed = true;
    } catch (const TypeError &) {
        failed = true;
    }
    const std::optional<QString> model = modelTranslation(body);
    if (model && QByteArrayView(body).isValidUtf8())
        fuzz::check(!failed && parsed == model, "a well-formed answer did not give its translation");

    // The same bytes as UTF-16, which may hold lone surrogates, for the request side.
    // Copied unit by unit: fromUtf16 would take a leading U+FEFF or U+FFFE as a byte order mark.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * sizeof(char16_t));
    checkEncoding(text);
    (void)isNumericText(text.trimmed());
    return 0;
}

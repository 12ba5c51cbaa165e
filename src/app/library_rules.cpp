#include "library_rules.h"

#include "language/translation_helper.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

struct KindRow {
    QStringList extensions;
    const char16_t *icon;
    quint32 startColor;
    quint32 endColor;
};

const QList<KindRow> &fileKinds()
{
    static const QList<KindRow> rows{
        {{u"pdf"_s}, u"picture_as_pdf", 0xFFF43F5E, 0xFFBE123C},
        {{u"mp4"_s, u"mkv"_s, u"avi"_s, u"mov"_s, u"webm"_s}, u"play_circle", 0xFF8B5CF6, 0xFF6D28D9},
        {{u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"svg"_s, u"webp"_s}, u"image", 0xFF10B981, 0xFF047857},
        {{u"mp3"_s, u"wav"_s, u"ogg"_s, u"m4a"_s, u"aac"_s, u"flac"_s},
         u"music_note",
         0xFFEC4899,
         0xFFDB2777},
        {{u"txt"_s, u"csv"_s, u"json"_s, u"xml"_s}, u"description", 0xFF14B8A6, 0xFF0D9488},
    };
    return rows;
}

const KindRow htmlKind{{u"html"_s, u"htm"_s}, u"html", 0xFFF59E0B, 0xFFD97706};
const KindRow otherFileKind{{}, u"draft", 0xFF64748B, 0xFF475569};

ContentKind webLink()
{
    return ContentKind{u"LINK"_s, u"public"_s, 0xFF0EA5E9, 0xFF2563EB};
}

// extension is already lower case; without a dot the whole text counts as the extension.
ContentKind fileKind(const QString &extension, bool withHtml)
{
    const auto make = [&extension](const KindRow &row) {
        return ContentKind{extension.toUpper(), QString::fromUtf16(row.icon), row.startColor, row.endColor};
    };
    if (withHtml && htmlKind.extensions.contains(extension))
        return make(htmlKind);
    for (const KindRow &row : fileKinds()) {
        if (row.extensions.contains(extension))
            return make(row);
    }
    return make(otherFileKind);
}

QString afterLastDot(const QString &text)
{
    return text.mid(text.lastIndexOf(u'.') + 1);
}

bool isDrivePath(const QString &path)
{
    return path.size() >= 2 && path.at(0).isLetter() && path.at(0).unicode() < 128 && path.at(1) == u':' &&
           (path.size() == 2 || path.at(2) == u'\\' || path.at(2) == u'/');
}

} // namespace

namespace LibraryRules {

ContentKind favoriteContentKind(const QString &url)
{
    const QString lower = url.toLower();
    if (!lower.startsWith(u"file:///"_s))
        return webLink();
    return fileKind(afterLastDot(lower), false);
}

ContentKind externalContentKind(const QString &type, const QString &path)
{
    if (type != u"file"_s)
        return webLink();
    return fileKind(afterLastDot(path).toLower(), true);
}

QString favoritePhaseLabel(const BrowserEntry &entry)
{
    if (entry.phaseCode)
        return TranslationHelper::translate(u"phase"_s) + u' ' + *entry.phaseCode;
    return entry.phaseTitle.value_or(u"Materi"_s);
}

QString favoriteGradesLabel(const BrowserEntry &entry)
{
    const QString code = entry.phaseCode.value_or(QString());
    if (code == u"A"_s)
        return TranslationHelper::translate(u"kelas_1_2"_s);
    if (code == u"B"_s)
        return TranslationHelper::translate(u"kelas_3_4"_s);
    if (code == u"C"_s)
        return TranslationHelper::translate(u"kelas_5_6"_s);
    return entry.phaseKelas.value_or(QString());
}

QString favoritePhaseLine(const BrowserEntry &entry)
{
    return favoritePhaseLabel(entry) + u" • "_s + favoriteGradesLabel(entry);
}

QString favoriteTitle(const QString &title)
{
    static const QString prefix = u"Aktivitas : "_s;
    QString result = title;
    const qsizetype at = result.indexOf(prefix);
    if (at >= 0)
        result.remove(at, prefix.size());
    return result;
}

QString fileUriFromPath(const QString &path)
{
    QString local = path;
    // Stored paths come from Windows pickers too; read their separators the same on every system.
    if (isDrivePath(local) || local.startsWith(u"\\\\"_s))
        local.replace(u'\\', u'/');
    return QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded);
}

QString baseName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString titleFromPath(const QString &path)
{
    const QString name = baseName(path);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

const QStringList &supportedExtensions()
{
    static const QStringList extensions{
        u"html"_s, u"htm"_s, u"pdf"_s,  u"mp4"_s,  u"mkv"_s, u"avi"_s,  u"mov"_s,  u"webm"_s,
        u"png"_s,  u"jpg"_s, u"jpeg"_s, u"gif"_s,  u"svg"_s, u"webp"_s, u"mp3"_s,  u"wav"_s,
        u"ogg"_s,  u"m4a"_s, u"aac"_s,  u"flac"_s, u"txt"_s, u"csv"_s,  u"json"_s, u"xml"_s,
    };
    return extensions;
}

QString supportedFormatsText(const QString &uiLang)
{
    if (uiLang == u"id"_s) {
        return QStringList{u"Format didukung:"_s,
                           u"• Halaman Web (.html, .htm)"_s,
                           u"• Dokumen (.pdf)"_s,
                           u"• Video (.mp4, .mkv, .avi, .mov, .webm)"_s,
                           u"• Audio (.mp3, .wav, .ogg, .m4a, .aac, .flac)"_s,
                           u"• Gambar (.png, .jpg, .jpeg, .gif, .svg, .webp)"_s,
                           u"• Teks/Data (.txt, .csv, .json, .xml)"_s}
            .join(u'\n');
    }
    return QStringList{u"Supported formats:"_s,
                       u"• Web Page (.html, .htm)"_s,
                       u"• Document (.pdf)"_s,
                       u"• Video (.mp4, .mkv, .avi, .mov, .webm)"_s,
                       u"• Audio (.mp3, .wav, .ogg, .m4a, .aac, .flac)"_s,
                       u"• Image (.png, .jpg, .jpeg, .gif, .svg, .webp)"_s,
                       u"• Text/Data (.txt, .csv, .json, .xml)"_s}
        .join(u'\n');
}

} // namespace LibraryRules

std::optional<QString> LibraryRules::webAddress(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A scheme is letters, digits, "+", "-", "." before a ":"; "host:8080" is a host and a port.
    static const QRegularExpression scheme(u"^([A-Za-z][A-Za-z0-9+.\\-]*):(.*)$"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = scheme.match(text);
    if (match.hasMatch() && !(match.captured(2).size() > 0 && match.captured(2).at(0).isDigit())) {
        const QString name = match.captured(1).toLower();
        if ((name != u"http"_s && name != u"https"_s) || !match.captured(2).startsWith(u"//"_s))
            return std::nullopt;
    } else {
        text = (text.startsWith(u"//"_s) ? u"https:"_s : u"https://"_s) + text;
    }
    const qsizetype authorityStart = text.indexOf(u"//"_s) + 2;
    qsizetype authorityEnd = authorityStart;
    while (authorityEnd < text.size() && !u"/?#"_s.contains(text.at(authorityEnd)))
        ++authorityEnd;
    const QString authority = text.mid(authorityStart, authorityEnd - authorityStart);
    for (const QChar c : authority) {
        if (c.isSpace())
            return std::nullopt;
    }
    QString rest = text.mid(authorityEnd);
    for (const QChar c : std::as_const(rest)) {
        if (c.isSpace() && c != u' ')
            return std::nullopt;
    }
    rest.replace(u' ', u"%20"_s);
    text = text.left(authorityEnd) + rest;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host();
    if (QUrl::toAce(host).isEmpty())
        return std::nullopt;
    const bool isAddress = !QHostAddress(host).isNull();
    if (!isAddress && host != u"localhost"_s && (!host.contains(u'.') || host.endsWith(u'.') || host.startsWith(u'.')))
        return std::nullopt;
    return text;
}

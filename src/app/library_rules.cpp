#include "library_rules.h"

#include "language/translation_helper.h"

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

// "name:" at the start, a name being a letter followed by letters, digits, "+", "-" or "."; a digit
// after the colon makes it a host and a port ("sekolah:8080/materi"), as browsers read a typed address.
bool namesScheme(const QString &address)
{
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.\\-]*:(?![0-9])"_s);
    return scheme.match(address).hasMatch();
}

// One pattern of the picker's filter for a lower-case extension.
QString extensionPattern(const QString &extension)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN) || defined(Q_OS_ANDROID)
    // These systems' own pickers compare extensions without regard to case, and read no brackets.
    return u"*."_s + extension;
#else
    // The pickers here (GTK, the desktop portal, Qt's own) match case-sensitively: each letter becomes a
    // class of its two cases, which every one of them reads as a glob.
    QString pattern = u"*."_s;
    for (const QChar c : extension) {
        if (c.isLetter())
            pattern += u'[' + c.toLower() + c.toUpper() + u']';
        else
            pattern += c;
    }
    return pattern;
#endif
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

bool runsScript(const QString &address)
{
    static const QString scheme = u"javascript:"_s;
    qsizetype at = 0;
    while (at < address.size() && address.at(at).unicode() <= 0x20)
        ++at;
    for (const QChar expected : scheme) {
        while (at < address.size() &&
               (address.at(at) == u'\t' || address.at(at) == u'\n' || address.at(at) == u'\r'))
            ++at;
        if (at == address.size())
            return false;
        // ASCII letters only: a browser reads no other character as part of this scheme.
        char16_t c = address.at(at).unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != expected.unicode())
            return false;
        ++at;
    }
    return true;
}

std::optional<QString> openingAddress(const QString &address)
{
    if (runsScript(address))
        return std::nullopt;
    if (address.isEmpty() || namesScheme(address))
        return address;
    return (address.startsWith(u"//"_s) ? u"https:"_s : u"https://"_s) + address;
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

QString fileNameFilter(const QString &uiLang)
{
    QStringList patterns;
    for (const QString &extension : supportedExtensions())
        patterns.append(extensionPattern(extension));
    const QString label = uiLang == u"id"_s ? u"File didukung"_s : u"Supported files"_s;
    return label + u" ("_s + patterns.join(u' ') + u')';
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

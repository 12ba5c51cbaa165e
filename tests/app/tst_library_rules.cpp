// The rules of the user-library views that need no window: the look of contents, the captions of
// favourite cards, and the handling of picked local files.

#include "language/translation_helper.h"
#include "library_rules.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// addColumn and QFETCH carry values by meta type, so the type has to be declared before a data
// table can hold it.
Q_DECLARE_METATYPE(ContentKind)

class TstLibraryRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void favoriteContentKind_data();
    void favoriteContentKind();
    void externalContentKind_data();
    void externalContentKind();
    void favoritePhaseLine_data();
    void favoritePhaseLine();
    void favoriteTitle_data();
    void favoriteTitle();
    void fileUriFromPath_data();
    void fileUriFromPath();
    void titleFromPath_data();
    void titleFromPath();
    void supportedExtensions();
    void supportedFormatsText_data();
    void supportedFormatsText();
    void openingAddress_data();
    void openingAddress();
    void fileNameFilterIgnoresLetterCase_data();
    void fileNameFilterIgnoresLetterCase();

private:
    // Declared before the preferences, so that if cleanup does not run the preferences are still
    // destroyed ahead of the folder with their file.
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Preferences> _prefs;
};

// Runs once for the whole class, so the language is shared by all tests. Each test that depends on
// it must set it itself or pass it as an argument.
void TstLibraryRules::initTestCase()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    TranslationHelper::resetForTests();
    _prefs = std::make_unique<Preferences>(_dir->filePath(u"preferences.json"_s));
    Preferences::setShared(_prefs.get());
    // Comes last, as the translations take both the preferences and the texts of the fixture
    // bundle.
    TranslationHelper::init(_prefs.get(), AssetBundle(QStringLiteral(NUMBARA_FIXTURES_DIR "/app")));
}

// Undoes the setup in reverse: translations and the shared pointer let go of the preferences
// before these are destroyed, and the folder goes last.
void TstLibraryRules::cleanupTestCase()
{
    TranslationHelper::resetForTests();
    Preferences::setShared(nullptr);
    _prefs.reset();
    _dir.reset();
}

namespace {

// The helpers down to otherFile() give the expected look of one kind of file each. Within a kind
// only the badge differs, so the tests pass just that, and a wrong icon or number still fails the
// comparison.
ContentKind pdf(const QString &badge)
{
    return {badge, u"picture_as_pdf"_s, 0xFFF43F5E, 0xFFBE123C};
}
ContentKind video(const QString &badge)
{
    return {badge, u"play_circle"_s, 0xFF8B5CF6, 0xFF6D28D9};
}
ContentKind picture(const QString &badge)
{
    return {badge, u"image"_s, 0xFF10B981, 0xFF047857};
}
ContentKind audio(const QString &badge)
{
    return {badge, u"music_note"_s, 0xFFEC4899, 0xFFDB2777};
}
ContentKind text(const QString &badge)
{
    return {badge, u"description"_s, 0xFF14B8A6, 0xFF0D9488};
}
// Expected only for external contents. A favourite with the same extension gets the look of
// otherFile().
ContentKind html(const QString &badge)
{
    return {badge, u"html"_s, 0xFFF59E0B, 0xFFD97706};
}
ContentKind otherFile(const QString &badge)
{
    return {badge, u"draft"_s, 0xFF64748B, 0xFF475569};
}
// A constant, since the badge of a web link is fixed and not taken from an extension.
const ContentKind webLink{u"LINK"_s, u"public"_s, 0xFF0EA5E9, 0xFF2563EB};

} // namespace

void TstLibraryRules::favoriteContentKind_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<ContentKind>("kind");
    QTest::newRow("pdf") << u"file:///C:/Materi/pecahan.pdf"_s << pdf(u"PDF"_s);
    // The extension is matched in any letter case and the badge is shown in capitals, so "pdf" and
    // "PDF" give the same kind.
    QTest::newRow("upper-case extension") << u"file:///C:/Materi/PECAHAN.PDF"_s << pdf(u"PDF"_s);
    // The scheme is recognised in any letter case too. Otherwise this address would count as a web
    // link.
    QTest::newRow("upper-case scheme") << u"FILE:///home/guru/film.MKV"_s << video(u"MKV"_s);
    QTest::newRow("image") << u"file:///home/guru/foto.jpeg"_s << picture(u"JPEG"_s);
    QTest::newRow("audio") << u"file:///home/guru/lagu.m4a"_s << audio(u"M4A"_s);
    QTest::newRow("text") << u"file:///home/guru/data.csv"_s << text(u"CSV"_s);
    QTest::newRow("html is a plain file here") << u"file:///home/guru/index.html"_s << otherFile(u"HTML"_s);
    // The extension is whatever follows the last dot of the whole address, folders included. Here
    // that is "v2/catatan", which matches no known type and shows in capitals as the badge.
    QTest::newRow("dot in a folder name")
        << u"file:///home/guru/materi.v2/catatan"_s << otherFile(u"V2/CATATAN"_s);
    // Without a dot there is nothing to cut off, so the whole address becomes the badge.
    QTest::newRow("no dot at all") << u"file:///home/guru/catatan"_s
                                   << otherFile(u"FILE:///HOME/GURU/CATATAN"_s);
    // The extension counts only for local files: a PDF on the web is still a link.
    QTest::newRow("web address") << u"https://example.org/lembar.pdf"_s << webLink;
    QTest::newRow("two slashes only") << u"file://server/share/a.pdf"_s << webLink;
    QTest::newRow("empty url") << QString() << webLink;
}

void TstLibraryRules::favoriteContentKind()
{
    QFETCH(QString, url);
    QFETCH(ContentKind, kind);
    QCOMPARE(LibraryRules::favoriteContentKind(url), kind);
}

void TstLibraryRules::externalContentKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<ContentKind>("kind");
    QTest::newRow("html") << u"file"_s << u"C:\\Materi\\index.html"_s << html(u"HTML"_s);
    // Both spellings share a look, but the badge keeps the extension as written: HTM, not HTML.
    QTest::newRow("htm upper case") << u"file"_s << u"C:\\Materi\\INDEX.HTM"_s << html(u"HTM"_s);
    QTest::newRow("pdf upper case") << u"file"_s << u"/home/guru/Soal.PDF"_s << pdf(u"PDF"_s);
    QTest::newRow("video") << u"file"_s << u"/home/guru/a.webm"_s << video(u"WEBM"_s);
    QTest::newRow("image") << u"file"_s << u"/home/guru/a.svg"_s << picture(u"SVG"_s);
    QTest::newRow("audio") << u"file"_s << u"/home/guru/a.flac"_s << audio(u"FLAC"_s);
    QTest::newRow("data") << u"file"_s << u"/home/guru/a.json"_s << text(u"JSON"_s);
    QTest::newRow("other extension") << u"file"_s << u"/home/guru/a.docx"_s << otherFile(u"DOCX"_s);
    QTest::newRow("no dot") << u"file"_s << u"/home/guru/catatan"_s << otherFile(u"/HOME/GURU/CATATAN"_s);
    // The same last-dot rule applies to a plain path: "2024\catatan" follows the last dot and
    // becomes the badge in capitals.
    QTest::newRow("dot in a folder name")
        << u"file"_s << u"C:\\Materi.2024\\catatan"_s << otherFile(u"2024\\CATATAN"_s);
    QTest::newRow("url") << u"url"_s << u"https://example.org/a.pdf"_s << webLink;
    // Only the type "file" leads to a look at the extension. Any other type gives a link, even
    // with a path ending in ".mp4".
    QTest::newRow("unknown type") << u"video"_s << u"/home/guru/a.mp4"_s << webLink;
}

void TstLibraryRules::externalContentKind()
{
    QFETCH(QString, type);
    QFETCH(QString, path);
    QFETCH(ContentKind, kind);
    QCOMPARE(LibraryRules::externalContentKind(type, path), kind);
}

void TstLibraryRules::favoritePhaseLine_data()
{
    // Absent phase fields are null variants.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("title");
    QTest::addColumn<QVariant>("kelas");
    QTest::addColumn<QString>("line");
    const QVariant none;
    // For the known codes A, B and C the grades come from the code, not from the entry: the stored
    // "Kelas 1" gives way to "Kelas 1 dan 2".
    QTest::newRow("phase A") << u"id"_s << QVariant(u"A"_s) << QVariant(u"Fase A"_s) << QVariant(u"Kelas 1"_s)
                             << u"Fase A • Kelas 1 dan 2"_s;
    QTest::newRow("phase C in English")
        << u"en"_s << QVariant(u"C"_s) << none << none << u"Phase C • Grades 5 and 6"_s;
    QTest::newRow("phase B") << u"id"_s << QVariant(u"B"_s) << none << none << u"Fase B • Kelas 3 dan 4"_s;
    // An unknown code has no grades of its own, so the stored ones are kept, and the phase name is
    // built from the code.
    QTest::newRow("other code keeps its kelas")
        << u"id"_s << QVariant(u"X"_s) << none << QVariant(u"Kelas 7"_s) << u"Fase X • Kelas 7"_s;
    // Codes are compared with their letter case. With no grades to show, the separator and its
    // space remain at the end.
    QTest::newRow("lower-case code is no known code")
        << u"id"_s << QVariant(u"a"_s) << none << none << u"Fase a • "_s;
    // Without a code the stored title stands in for the phase name.
    QTest::newRow("title without code")
        << u"id"_s << none << QVariant(u"Fase Z"_s) << QVariant(u"Kelas 9"_s) << u"Fase Z • Kelas 9"_s;
    // With neither code nor title the line falls back to a general word.
    QTest::newRow("no phase fields") << u"id"_s << none << none << none << u"Materi • "_s;
}

void TstLibraryRules::favoritePhaseLine()
{
    QFETCH(QString, lang);
    QFETCH(QVariant, code);
    QFETCH(QVariant, title);
    QFETCH(QVariant, kelas);
    QFETCH(QString, line);
    // Turns a null variant into an absent field, which is not the same as an empty string.
    const auto optional = [](const QVariant &value) {
        return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
    };
    const BrowserEntry entry(BrowserPageType::activity, u"Aktivitas : X"_s, u"file:///x"_s, u"a/MA1011/i"_s,
                             optional(code), optional(title), optional(kelas));
    // Set for every row, because the language chosen by the row before would otherwise still
    // apply.
    TranslationHelper::setUiLang(lang);
    QCOMPARE(LibraryRules::favoritePhaseLine(entry), line);
}

void TstLibraryRules::favoriteTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("prefix") << u"Aktivitas : Membilang"_s << u"Membilang"_s;
    // One occurrence is removed, not all: a title that itself begins with the prefix keeps the
    // second one.
    QTest::newRow("only the first") << u"Aktivitas : Aktivitas : A"_s << u"Aktivitas : A"_s;
    // The prefix is taken out wherever it first occurs, not just at the start, and the text on
    // both sides closes up.
    QTest::newRow("in the middle") << u"Soal Aktivitas : A"_s << u"Soal A"_s;
    QTest::newRow("none") << u"Lembar Kerja"_s << u"Lembar Kerja"_s;
    // The match is exact, so a missing space before the colon leaves the title as it is.
    QTest::newRow("without the space") << u"Aktivitas: A"_s << u"Aktivitas: A"_s;
}

void TstLibraryRules::favoriteTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QCOMPARE(LibraryRules::favoriteTitle(title), shown);
}

void TstLibraryRules::fileUriFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("uri");
    // Backslashes become slashes, a space becomes %20, and other characters are written as their
    // UTF-8 bytes: ½ is C2 BD.
    QTest::newRow("drive path with spaces and non-ASCII")
        << u"C:\\Users\\Guru\\Materi Ajar\\Pecahan ½.pdf"_s
        << u"file:///C:/Users/Guru/Materi%20Ajar/Pecahan%20%C2%BD.pdf"_s;
    QTest::newRow("drive path with slashes") << u"d:/Materi/a.html"_s << u"file:///d:/Materi/a.html"_s;
    QTest::newRow("mixed separators") << u"C:\\Materi/Bab 1\\a.pdf"_s << u"file:///C:/Materi/Bab%201/a.pdf"_s;
    // Left as they are, "#" would start a fragment and "%" an escape sequence, and the address
    // would name another file. They become %23 and %25.
    QTest::newRow("characters of URI syntax")
        << u"C:\\Materi\\Soal #1 100%.pdf"_s << u"file:///C:/Materi/Soal%20%231%20100%25.pdf"_s;
    // The server of a network path becomes the host of the address, so two slashes stand before it
    // instead of three.
    QTest::newRow("network share") << u"\\\\server\\share\\a b.pdf"_s << u"file://server/share/a%20b.pdf"_s;
    QTest::newRow("posix path") << u"/home/guru/Materi Ajar/lagu ♪.mp3"_s
                                << u"file:///home/guru/Materi%20Ajar/lagu%20%E2%99%AA.mp3"_s;
}

void TstLibraryRules::fileUriFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, uri);
    QCOMPARE(LibraryRules::fileUriFromPath(path), uri);
}

void TstLibraryRules::titleFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The title ends at the first dot of the file name, so "Pecahan.kelas3.pdf" gives "Pecahan".
    // The dot in the folder name plays no part.
    QTest::newRow("windows path") << u"C:\\Materi.v2\\Pecahan.kelas3.pdf"_s << u"Pecahan"_s;
    QTest::newRow("posix path") << u"/home/guru/Lagu Anak.mp3"_s << u"Lagu Anak"_s;
    QTest::newRow("no dot") << u"/home/guru/catatan"_s << u"catatan"_s;
    // The first dot is also the first character here, so nothing is left for the title.
    QTest::newRow("leading dot") << u"/home/guru/.profil"_s << QString();
}

void TstLibraryRules::titleFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(LibraryRules::titleFromPath(path), title);
}

// The order is part of the comparison: pages, document, video, pictures, audio, then text, 24 in
// all.
void TstLibraryRules::supportedExtensions()
{
    QCOMPARE(
        LibraryRules::supportedExtensions(),
        (QStringList{u"html"_s, u"htm"_s, u"pdf"_s,  u"mp4"_s,  u"mkv"_s, u"avi"_s,  u"mov"_s,  u"webm"_s,
                     u"png"_s,  u"jpg"_s, u"jpeg"_s, u"gif"_s,  u"svg"_s, u"webp"_s, u"mp3"_s,  u"wav"_s,
                     u"ogg"_s,  u"m4a"_s, u"aac"_s,  u"flac"_s, u"txt"_s, u"csv"_s,  u"json"_s, u"xml"_s}));
}

void TstLibraryRules::supportedFormatsText_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::newRow("id")
        << u"id"_s
        << u"Format didukung:\n• Halaman Web (.html, .htm)\n• Dokumen (.pdf)\n"
           "• Video (.mp4, .mkv, .avi, .mov, .webm)\n• Audio (.mp3, .wav, .ogg, .m4a, .aac, .flac)\n"
           "• Gambar (.png, .jpg, .jpeg, .gif, .svg, .webp)\n• Teks/Data (.txt, .csv, .json, .xml)"_s;
    QTest::newRow("en")
        << u"en"_s
        << u"Supported formats:\n• Web Page (.html, .htm)\n• Document (.pdf)\n"
           "• Video (.mp4, .mkv, .avi, .mov, .webm)\n• Audio (.mp3, .wav, .ogg, .m4a, .aac, .flac)\n"
           "• Image (.png, .jpg, .jpeg, .gif, .svg, .webp)\n• Text/Data (.txt, .csv, .json, .xml)"_s;
    // The expected text is the English one, computed while the table is built, so the two cannot
    // drift apart.
    QTest::newRow("any other language reads English")
        << u"fr"_s << LibraryRules::supportedFormatsText(u"en"_s);
}

void TstLibraryRules::supportedFormatsText()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QCOMPARE(LibraryRules::supportedFormatsText(lang), text);
    // One heading and six groups make seven lines, with six line breaks between them and none at
    // the end.
    QCOMPARE(text.count(u'\n'), 6);
}

void TstLibraryRules::openingAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("no scheme") << u"www.example.org/pecahan"_s << u"https://www.example.org/pecahan"_s;
    // The two slashes are already there, so only "https:" is put in front.
    QTest::newRow("scheme-relative") << u"//example.org/x"_s << u"https://example.org/x"_s;
    QTest::newRow("intranet host without scheme") << u"sekolah/materi"_s << u"https://sekolah/materi"_s;
    // "localhost:" has the form of a scheme, but a port number follows, so it is read as host and
    // port and still gets the prefix.
    QTest::newRow("host and port") << u"localhost:8080/materi"_s << u"https://localhost:8080/materi"_s;
    QTest::newRow("address and port") << u"192.168.1.10:8080/"_s << u"https://192.168.1.10:8080/"_s;
    // The rest of the address is passed on unchanged, so the space is not encoded at this point.
    QTest::newRow("spaces in the path")
        << u"example.org/bahan ajar.pdf"_s << u"https://example.org/bahan ajar.pdf"_s;
    QTest::newRow("http stays") << u"http://example.org/a?b=1#c"_s << u"http://example.org/a?b=1#c"_s;
    // An address with a scheme is returned as stored, capitals included.
    QTest::newRow("https in capitals stays") << u"HTTPS://Example.org/"_s << u"HTTPS://Example.org/"_s;
    QTest::newRow("intranet host") << u"http://sekolah/materi"_s << u"http://sekolah/materi"_s;
    QTest::newRow("intranet address and port")
        << u"http://192.168.1.10:8080/"_s << u"http://192.168.1.10:8080/"_s;
    QTest::newRow("localhost") << u"http://localhost/kuis"_s << u"http://localhost/kuis"_s;
    QTest::newRow("ftp") << u"ftp://example.org/a"_s << u"ftp://example.org/a"_s;
    QTest::newRow("file typed by hand")
        << u"file:///home/guru/pecahan.pdf"_s << u"file:///home/guru/pecahan.pdf"_s;
    QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << u"data:text/html,<b>x</b>"_s;
    QTest::newRow("mailto") << u"mailto:guru@example.org"_s << u"mailto:guru@example.org"_s;
    // The scheme is compared as a whole, so a longer name with the same beginning is not refused.
    QTest::newRow("a scheme that only begins like javascript") << u"javascripts:x"_s << u"javascripts:x"_s;
    // Without a colon after it the word is part of a host name, and the address counts as having
    // no scheme.
    QTest::newRow("javascript as a host")
        << u"javascript.example.org"_s << u"https://javascript.example.org"_s;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << QString();
    QTest::newRow("javascript in capitals") << u"JavaScript:alert(1)"_s << QString();
    // Blanks and control characters in front are skipped before the scheme is read. The escape
    // \x1F ends at the "j", which is no hexadecimal digit.
    QTest::newRow("javascript after blanks and control characters")
        << u" \x01\x1Fjavascript:alert(1)"_s << QString();
    // Browsers drop tabs and line breaks inside an address, so the split word would still be read
    // as the scheme. The check has to ignore them as well.
    QTest::newRow("javascript split by a tab and a line break") << u"java\tscr\nipt:alert(1)"_s << QString();
    QTest::newRow("javascript with nothing after it") << u"javascript:"_s << QString();
}

// What an external web content opens: its address as stored, "https://" in front when it names no scheme;
// nothing for an address that would run as script in the page.
void TstLibraryRules::openingAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    const std::optional<QString> result = LibraryRules::openingAddress(stored);
    // A refusal comes back as no value. It is turned into an empty string to match the table,
    // where an empty cell means refused.
    QCOMPARE(result.value_or(QString()), opened);
    // The two functions must agree: runsScript() is true for exactly those addresses that are not
    // opened.
    QCOMPARE(LibraryRules::runsScript(stored), opened.isEmpty());
}

void TstLibraryRules::fileNameFilterIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("listed");
    QTest::newRow("lower case") << u"foto.jpg"_s << true;
    QTest::newRow("upper-case picture") << u"Foto.JPG"_s << true;
    QTest::newRow("upper-case document") << u"Buku.PDF"_s << true;
    QTest::newRow("mixed case with a digit") << u"Lagu.Mp4"_s << true;
    QTest::newRow("upper-case page") << u"INDEX.HTM"_s << true;
    QTest::newRow("unsupported") << u"Setup.EXE"_s << false;
    // The extension has to be at the end of the name, so "pdf" before the dot does not count.
    QTest::newRow("supported name, other extension") << u"pdf.docx"_s << false;
    // A pattern asks for a dot and an extension, and the bare word has no dot.
    QTest::newRow("no extension") << u"PDF"_s << false;
}

// The picker's patterns as the pickers of this system read them: glob patterns, matched with the
// letter case they are written in except where the system's own picker ignores it.
void TstLibraryRules::fileNameFilterIgnoresLetterCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN) || defined(Q_OS_ANDROID)
    const auto caseOption = QRegularExpression::CaseInsensitiveOption;
#else
    // With case-sensitive matching the pattern itself has to accept every mix of letters, as in
    // "Mp4" or "JPG".
    const auto caseOption = QRegularExpression::NoPatternOption;
#endif
    QFETCH(QString, file);
    QFETCH(bool, listed);
    const QString filter = LibraryRules::fileNameFilter(u"id"_s);
    QVERIFY2(filter.startsWith(u"File didukung ("_s) && filter.endsWith(u')'), qPrintable(filter));
    QVERIFY(LibraryRules::fileNameFilter(u"en"_s).startsWith(u"Supported files ("_s));
    // "File didukung (" is 15 characters long. Together with the closing bracket 16 are dropped,
    // which leaves the patterns separated by spaces.
    const QStringList patterns = filter.mid(15, filter.size() - 16).split(u' ');
    // One pattern for each extension: letter case must be covered within a pattern, not by listing
    // further ones.
    QCOMPARE(patterns.size(), LibraryRules::supportedExtensions().size());
    bool matched = false;
    for (const QString &pattern : patterns) {
        // The converted expression is anchored at both ends, so a pattern has to match the whole
        // file name.
        const QRegularExpression glob(QRegularExpression::wildcardToRegularExpression(pattern), caseOption);
        QVERIFY2(glob.isValid(), qPrintable(pattern));
        // The loop goes on after a match, so that every pattern is still checked for validity.
        matched = matched || glob.match(file).hasMatch();
    }
    QCOMPARE(matched, listed);
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TstLibraryRules)
#include "tst_library_rules.moc"

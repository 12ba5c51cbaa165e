#pragma once

#include "library/browser_state.h"

#include <QString>
#include <QStringList>
#include <optional>

// The look of a content card or tile: badge text, icon name (a file of icons/) and the two colours of
// its diagonal gradient as ARGB.
struct ContentKind {
    QString badge;
    QString icon;
    quint32 startColor = 0;
    quint32 endColor = 0;

    bool operator==(const ContentKind &other) const = default;
};

// The rules of the user-library views that need no window: how contents look, how a favourite card is
// captioned, and how a picked local file becomes a title and a URI.
namespace LibraryRules {

// A favourite that is no catalogue activity, by its url: a "file:///" URL (any case) is a local file
// whose extension is the text after the last "." of the whole URL; anything else is a web link.
// HTML files get the generic file look here.
ContentKind favoriteContentKind(const QString &url);

// An external content: type "file" by the text after the last "." of its path (the whole path when
// it has none), HTML pages with their own look; any other type is a web link.
ContentKind externalContentKind(const QString &type, const QString &path);

// "Fase A" from translate("phase") and the code; else the phase title; else "Materi".
QString favoritePhaseLabel(const BrowserEntry &entry);
// translate("kelas_1_2") / "kelas_3_4" / "kelas_5_6" for the codes A, B, C; else phaseKelas or "".
QString favoriteGradesLabel(const BrowserEntry &entry);
// The phase label, " • " and the grades label.
QString favoritePhaseLine(const BrowserEntry &entry);
// The title without its first "Aktivitas : ".
QString favoriteTitle(const QString &title);

// The file URI of a local path. A drive path ("C:\\..." or "C:/...") or a UNC path gives the Windows
// form on every system; any other path is read as a path of this system.
QString fileUriFromPath(const QString &path);
// The last element of a path, with "/" and "\\" both taken as separators.
QString baseName(const QString &path);
// The title a picked file suggests: its base name up to the first "." (all of it without one).
QString titleFromPath(const QString &path);

// Whether an address runs as script in the page it is opened over instead of loading one: the scheme
// javascript:, in any letter case, read as a browser reads it (blanks and control characters before it,
// tabs and line breaks anywhere in it, do not count).
bool runsScript(const QString &address);
// The address an external web content opens at: as stored, with "https://" in front when it names no
// scheme ("www.example.org/pecahan", "//example.org", "localhost:8080/kuis"); nothing when it would run
// as script (runsScript). Every other address, whatever its scheme or host, is handed on unchanged.
std::optional<QString> openingAddress(const QString &address);

// The 24 extensions the file picker offers, lower case, in display order.
const QStringList &supportedExtensions();
// The file picker's one name filter, "File didukung (...)" for "id", else "Supported files (...)", with a
// pattern per supported extension that matches it in any letter case ("Foto.JPG", "buku.Pdf").
QString fileNameFilter(const QString &uiLang);
// The seven-line list of supported formats for the tooltip, in Indonesian for "id", else English.
QString supportedFormatsText(const QString &uiLang);

} // namespace LibraryRules

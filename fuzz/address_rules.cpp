// The rules for the user's own web addresses and local files. Any address either runs as script and is
// never opened, or opens at an address that starts with the stored one or with "https://" put before
// it, and never runs as script itself. A picked path becomes a file URI, a title with no separator in
// it, and a content look that has an icon and both colours.

#include "fuzz_support.h"
#include "library_rules.h"

#include <QRegularExpression>
#include <QUrl>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const std::optional<QString> opened = LibraryRules::openingAddress(text);
    if (LibraryRules::runsScript(text)) {
        fuzz::check(!opened, "an address that runs as script is opened");
    } else {
        fuzz::check(opened.has_value(), "an address that does not run as script is not opened");
        fuzz::check(*opened == text || *opened == QStringLiteral("https://") + text ||
                        (text.startsWith(QStringLiteral("//")) && *opened == QStringLiteral("https:") + text),
                    "an address opens as something other than itself or itself behind https://");
        fuzz::check(!LibraryRules::runsScript(*opened), "an opened address runs as script");
    }
    // Whatever a browser would drop from it, a script address stays one.
    if (LibraryRules::runsScript(text))
        fuzz::check(LibraryRules::runsScript(QStringLiteral("\t ") + text), "blanks before it hide a script");

    const QString uri = LibraryRules::fileUriFromPath(text);
    // A picker never gives an empty path; a network path ("//host/...") whose host is no host name gives
    // none; every other path is a file URI.
    const bool network = text.size() >= 2 && (text.at(0) == QLatin1Char('/') || text.at(0) == QLatin1Char('\\')) &&
                         (text.at(1) == QLatin1Char('/') || text.at(1) == QLatin1Char('\\'));
    if (!text.isEmpty() && !network)
        fuzz::check(uri.startsWith(QStringLiteral("file:")), "a path becomes no file URI");
    const QString title = LibraryRules::titleFromPath(text);
    fuzz::check(!title.contains(QLatin1Char('/')) && !title.contains(QLatin1Char('\\')),
                "a title keeps a path separator");
    fuzz::check(!LibraryRules::baseName(text).contains(QLatin1Char('/')), "a base name keeps a separator");

    for (const ContentKind &kind : {LibraryRules::externalContentKind(QStringLiteral("file"), text),
                                    LibraryRules::externalContentKind(QStringLiteral("url"), text),
                                    LibraryRules::favoriteContentKind(text)}) {
        // The badge is the extension as written, empty for a path that ends in a dot.
        fuzz::check(!kind.icon.isEmpty(), "a content look without an icon");
        fuzz::check(kind.startColor != 0 && kind.endColor != 0, "a content look without its colours");
    }
    return 0;
}

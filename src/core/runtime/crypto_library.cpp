/*
 * Loads libcrypto at run time and hands out its functions as a table of pointers. The first call
 * of instance() runs open() and keeps either the filled table or the error text for later calls;
 * versionText() goes through instance() too. A table leaves open() only after each lookup has
 * succeeded, so callers need no null checks.
 */
#include "crypto_library.h"

#include "platform/errors.h"

#include <QLibrary>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Function> void resolve(QLibrary &library, const char *name, Function &into)
{
    // The cast takes its type from the field passed in, so a name paired with the wrong field
    // still compiles and fails only when called.
    into = reinterpret_cast<Function>(library.resolve(name));
    if (!into)
        throw CryptoError(u"%1 tidak ditemukan di %2."_s.arg(QLatin1StringView(name), library.fileName()));
}

} // namespace

QString CryptoLibrary::fileName()
{
    // The macro must expand to a string literal, because QStringLiteral builds the text at compile
    // time.
    return QStringLiteral(NUMBARA_CRYPTO_LIBRARY);
}

CryptoLibrary CryptoLibrary::open(const QString &file)
{
    // Never unloaded (a QLibrary going away leaves its library loaded, and no unload() elsewhere may
    // take it): the resolved functions stay valid until the process ends.
    QLibrary library(file);
    // Set before load(), since the hint is applied when the library is loaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        throw CryptoError(u"Pustaka kriptografi tidak dapat dimuat: %1"_s.arg(library.errorString()));
    CryptoLibrary functions;
    resolve(library, "EVP_CIPHER_fetch", functions.cipherFetch);
    resolve(library, "EVP_CIPHER_CTX_new", functions.contextNew);
    resolve(library, "EVP_CIPHER_CTX_free", functions.contextFree);
    resolve(library, "EVP_CIPHER_CTX_ctrl", functions.contextControl);
    resolve(library, "EVP_DecryptInit_ex2", functions.decryptInit);
    resolve(library, "EVP_DecryptUpdate", functions.decryptUpdate);
    resolve(library, "EVP_DecryptFinal_ex", functions.decryptFinal);
    resolve(library, "OpenSSL_version", functions.version);
    resolve(library, "PKCS5_PBKDF2_HMAC", functions.pbkdf2);
    resolve(library, "EVP_sha256", functions.sha256);
    resolve(library, "RAND_bytes", functions.randomBytes);
    resolve(library, "CRYPTO_memcmp", functions.constantTimeCompare);
    return functions;
}

const CryptoLibrary &CryptoLibrary::instance()
{
    // Opened once; a library that cannot be opened stays unopened for the run, and every use says why.
    struct Opened {
        std::optional<CryptoLibrary> library;
        QString failure;
    };
    // Concurrent first callers wait for this one initialisation. CryptoError is caught inside,
    // because an initialiser that throws would run again on the next call.
    static const Opened opened = [] {
        Opened result;
        try {
            result.library = open(fileName());
        } catch (const CryptoError &error) {
            result.failure = error.message();
        }
        return result;
    }();
    if (!opened.library)
        throw CryptoError(opened.failure);
    return *opened.library;
}

QString CryptoLibrary::versionText()
{
    try {
        // If this is the first use, its outcome, failure included, is what later callers of
        // instance() get.
        return QString::fromLatin1(instance().version(OPENSSL_VERSION_STRING));
    } catch (const CryptoError &) {
        return QString();
    }
}

#pragma once

// libcrypto, opened the first time it is needed rather than when the program starts: mapping and
// relocating it is a noticeable part of start-up on a slow machine, and nothing needs it before the
// first activity's scripts are decrypted (or the About view shows its version).

#include <QString>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

class CryptoLibrary {
public:
    // The functions used here, resolved from the opened library; each has the declared type of its
    // OpenSSL counterpart.
    decltype(&::EVP_CIPHER_fetch) cipherFetch = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) contextNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) contextFree = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) contextControl = nullptr;
    decltype(&::EVP_DecryptInit_ex2) decryptInit = nullptr;
    decltype(&::EVP_DecryptUpdate) decryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) decryptFinal = nullptr;
    decltype(&::OpenSSL_version) version = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;
    decltype(&::RAND_bytes) randomBytes = nullptr;
    decltype(&::CRYPTO_memcmp) constantTimeCompare = nullptr;

    // The library, opened and resolved once for the whole process (any thread may ask first).
    // Throws CryptoError when it cannot be opened or lacks one of the functions, every time it is asked.
    static const CryptoLibrary &instance();

    // Opens the library file (a name the system's loader finds, or a path) and resolves the functions;
    // the file stays loaded. Throws CryptoError, saying which file and why, when either fails.
    static CryptoLibrary open(const QString &file);

    // The library's version text (e.g. "3.0.17"), or an empty text when it cannot be opened.
    static QString versionText();

    // The name the library is opened by.
    static QString fileName();

private:
    CryptoLibrary() = default;
};

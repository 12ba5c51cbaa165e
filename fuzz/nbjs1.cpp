// NBJS1 decryption. Raw input must fail only with FormatError or CryptoError; a script encrypted here
// under a known key must decrypt to itself, and any change to one byte of it, or a cut, must be refused.

#include "fuzz_support.h"
#include "platform/errors.h"
#include "runtime/activity_asset_crypto.h"

#include <QCryptographicHash>
#include <openssl/evp.h>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QByteArray kKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// The file format as the packer writes it: "NBJS1", nonce, tag, ciphertext.
QByteArray encrypt(const QByteArray &plain, const QByteArray &nonce)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(16, '\0');
    int length = 0;
    int tail = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonce.size(), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(kKey.constData()),
                           reinterpret_cast<const unsigned char *>(nonce.constData())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()), &length,
                          reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()) + length, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag.data()) == 1;
    fuzz::check(ok, "OpenSSL could not encrypt");
    return QByteArrayLiteral("NBJS1") + nonce + tag + cipher;
}

// True when decryption refused the data with one of the two errors the header names.
bool refused(const QByteArray &data, const QByteArray *key)
{
    try {
        key ? decryptActivityJavaScript(data, *key) : decryptActivityJavaScript(data);
        return false;
    } catch (const FormatError &) {
        return true;
    } catch (const CryptoError &) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // As read from an asset: under the test key and under the build's own key.
    refused(input, &kKey);
    refused(input, nullptr);
    if (input.size() < 5 || !input.startsWith("NBJS1"))
        fuzz::check(refused(input, &kKey), "data without the NBJS1 header was decrypted");

    // As the plaintext of a script that the packer encrypted.
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Sha256);
    const QByteArray file = encrypt(input, digest.left(12));
    fuzz::check(decryptActivityJavaScript(file, kKey) == input, "an encrypted script does not decrypt to itself");

    QByteArray changed = file;
    const qsizetype at = qsizetype(quint8(digest.at(12)) | quint8(digest.at(13)) << 8) % changed.size();
    changed[at] = char(changed.at(at) ^ (quint8(digest.at(14)) | 1));
    fuzz::check(refused(changed, &kKey), "a script with a changed byte was decrypted");
    fuzz::check(refused(file.chopped(1), &kKey), "a cut script was decrypted");
    fuzz::check(refused(file + '\0', &kKey), "a script with a byte added was decrypted");
    return 0;
}

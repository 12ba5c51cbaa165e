#include "activity_asset_crypto.h"

#include "crypto_library.h"
#include "platform/build_settings.h"
#include "platform/errors.h"

#include <QByteArrayView>
#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView kMagic = "NBJS1";
constexpr qsizetype kNonceSize = 12;
constexpr qsizetype kTagSize = 16;
constexpr qsizetype kHeaderSize = 5 + kNonceSize + kTagSize;
constexpr qsizetype kKeySize = 32;
// EVP takes int lengths; larger scripts are fed in pieces.
constexpr qsizetype kChunk = qsizetype(1) << 30;

// The build's key, decoded once; a bad build setting fails every decryption rather than the start.
const QByteArray &_secretKey()
{
    static const QByteArray key = [] {
        const auto decoded = QByteArray::fromBase64Encoding(BuildSettings::contentKeyBase64(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() != kKeySize)
            throw CryptoError(u"Kunci konten build tidak valid."_s);
        return decoded.decoded;
    }();
    return key;
}

// The fetched cipher is immutable and shared by all threads; it lives for the whole process.
const EVP_CIPHER *_cipher(const CryptoLibrary &crypto)
{
    static const EVP_CIPHER *cipher = [&crypto] {
        EVP_CIPHER *fetched = crypto.cipherFetch(nullptr, "AES-256-GCM", nullptr);
        if (!fetched)
            throw CryptoError(u"AES-256-GCM tidak tersedia."_s);
        return fetched;
    }();
    return cipher;
}

QByteArray decrypt(const QByteArray &data, const unsigned char *key)
{
    if (data.size() < kHeaderSize)
        throw FormatError(u"Encrypted asset terlalu pendek."_s);
    if (!data.startsWith(kMagic))
        throw FormatError(u"Header encrypted asset tidak valid."_s);

    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const unsigned char *nonce = bytes + kMagic.size();
    unsigned char tag[kTagSize];
    std::copy_n(nonce + kNonceSize, kTagSize, tag);
    const unsigned char *cipherText = bytes + kHeaderSize;
    const qsizetype length = data.size() - kHeaderSize;

    const CryptoLibrary &crypto = CryptoLibrary::instance();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(crypto.contextFree)> ctx(crypto.contextNew(),
                                                                            crypto.contextFree);
    // The default GCM nonce length of EVP is the 12 bytes of the format.
    if (!ctx || crypto.decryptInit(ctx.get(), _cipher(crypto), key, nonce, nullptr) != 1 ||
        crypto.contextControl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag) != 1)
        throw CryptoError(u"AES-256-GCM tidak dapat disiapkan."_s);

    QByteArray plain(length, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    qsizetype consumed = 0;
    qsizetype produced = 0;
    while (consumed < length) {
        const int piece = int(std::min(kChunk, length - consumed));
        int written = 0;
        if (crypto.decryptUpdate(ctx.get(), out + produced, &written, cipherText + consumed, piece) != 1)
            throw CryptoError(u"Dekripsi AES-GCM gagal."_s);
        consumed += piece;
        produced += written;
    }
    // GCM is a stream mode: Final writes nothing and only checks the tag.
    int tailLength = 0;
    if (crypto.decryptFinal(ctx.get(), out + produced, &tailLength) != 1)
        throw CryptoError(u"Autentikasi AES-GCM gagal."_s);
    plain.truncate(produced + tailLength);
    return plain;
}

} // namespace

QByteArray decryptActivityJavaScript(const QByteArray &data)
{
    return decrypt(data, reinterpret_cast<const unsigned char *>(_secretKey().constData()));
}

QByteArray decryptActivityJavaScript(const QByteArray &data, const QByteArray &key)
{
    if (key.size() != kKeySize)
        throw InvalidArgumentError(u"key"_s, u"%1 byte"_s.arg(key.size()),
                                   u"Kunci AES-256-GCM harus 32 byte."_s);
    return decrypt(data, reinterpret_cast<const unsigned char *>(key.constData()));
}

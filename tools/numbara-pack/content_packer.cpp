/*
 * Builds an asset tree from a content folder, turning activity scripts into authenticated
 * ciphertext and copying other files byte for byte. Both entry points list files and hand each one
 * to packFile, which alone decides between encrypting and copying. Run pack first: it empties the
 * assets folder, while addToGradeFolders adds to the grade folders it finds there. Errors surface
 * as exceptions, so a failed run can leave a partly written tree.
 */
#include "content_packer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace ContentPacker {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The result is not checked here, because a folder that could not be created makes the open
    // below fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

// Writes one content file under its asset key, encrypting it when it is an activity script.
void packFile(const QDir &assets, const QString &relative, const QString &sourcePath, const QByteArray &key)
{
    // Both tests look at the asset key, not the source path. "ruzar/content/a.js" is stored as
    // "a.js.enc", while "a.js.enc" does not end in ".js" and is copied as it is.
    const bool activityScript = relative.startsWith(u"ruzar/content/"_s) && relative.endsWith(u".js"_s);
    if (activityScript)
        writeFile(assets.filePath(relative + u".enc"_s), encryptScript(readFile(sourcePath), key));
    else
        writeFile(assets.filePath(relative), readFile(sourcePath));
}

} // namespace

QByteArray decodeKey(const QByteArray &base64)
{
    const QByteArray trimmed = base64.trimmed();
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    // 32 bytes encode to 44 characters including one "=", but 33 bytes also give 44, so the
    // decoded size is checked as well.
    if (trimmed.size() != 44 || !decoded || decoded.decoded.size() != 32)
        fail(u"the content key must be base64 text of exactly 32 bytes (44 characters)"_s);
    return decoded.decoded;
}

QByteArray newKeyBase64()
{
    QByteArray key(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), int(key.size())) != 1)
        fail(u"the random generator failed"_s);
    return key.toBase64();
}

// The key must hold at least 32 bytes, since the cipher reads that many through a raw pointer
// without seeing the array's size.
QByteArray encryptScript(const QByteArray &plain, const QByteArray &key)
{
    // A fresh nonce is drawn per call because GCM must not reuse one under the same key; equal
    // scripts therefore give different output on each run.
    QByteArray nonce(12, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), int(nonce.size())) != 1)
        fail(u"the random generator failed"_s);

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(16, '\0');
    int len = 0;
    int total = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *n = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The cipher is chosen first and the nonce length set next, so that the last call can take key
    // and nonce together.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, n) != 1)
        fail(u"cannot set up AES-256-GCM"_s);
    if (!plain.isEmpty()) {
        if (EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()), &len,
                              reinterpret_cast<const unsigned char *>(plain.constData()),
                              int(plain.size())) != 1)
            fail(u"encryption failed"_s);
        total = len;
    }
    // The tag exists only after the final step, so this order matters. GCM adds no padding: a
    // 100-byte script gives 134 bytes, 34 of them header, nonce and tag.
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()) + total, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag.data()) != 1)
        fail(u"encryption failed"_s);
    cipher.truncate(total + len);
    return QByteArray("NBJS1") + nonce + tag + cipher;
}

int pack(const QString &contentDir, const QString &outDir, const QByteArray &key)
{
    // Absolute, so that relative file paths come out right also for a relative contentDir.
    const QDir source(QFileInfo(contentDir).absoluteFilePath());
    if (!source.exists())
        fail(u"content folder %1 does not exist"_s.arg(contentDir));
    QDir assets(QDir(outDir).filePath(u"assets"_s));
    // Start from an empty folder so that files removed from the content do not linger.
    if (assets.exists() && !assets.removeRecursively())
        fail(u"cannot clear %1"_s.arg(assets.path()));

    int written = 0;
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        packFile(assets, source.relativeFilePath(path), path, key);
        ++written;
    }
    return written;
}

int addToGradeFolders(const QString &extraDir, const QString &name, const QString &outDir,
                      const QByteArray &key)
{
    const QDir extra(QFileInfo(extraDir).absoluteFilePath());
    if (!extra.exists())
        fail(u"folder %1 does not exist"_s.arg(extraDir));
    // The name becomes one path level under each grade, so separators and dot names, which would
    // change the level, are refused.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".."_s || name == u"."_s)
        fail(u"%1 is not a plain folder name"_s.arg(name));
    const QDir assets(QDir(outDir).filePath(u"assets"_s));
    // With no grade folders this list is empty and the function returns 0 without an error.
    const QStringList grades = QDir(assets.filePath(u"ruzar/content/vodra_id"_s))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList files;
    QDirIterator it(extra.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order, so sorting keeps the writing order stable.
    files.sort();

    int written = 0;
    for (const QString &grade : grades) {
        for (const QString &path : files) {
            // One arg() call fills all three places at once, so a "%1" inside a file name is not
            // replaced in turn.
            const QString relative =
                u"ruzar/content/vodra_id/%1/%2/%3"_s.arg(grade, name, extra.relativeFilePath(path));
            packFile(assets, relative, path, key);
            ++written;
        }
    }
    return written;
}

} // namespace ContentPacker

#pragma once

#include <QByteArray>
#include <QString>

namespace ContentPacker {

// Decodes base64 text of a 32-byte key; throws std::runtime_error with a readable message otherwise.
QByteArray decodeKey(const QByteArray &base64);

// 32 random bytes from OpenSSL's generator, as base64 text.
QByteArray newKeyBase64();

// "NBJS1" + 12-byte random nonce + 16-byte tag + AES-256-GCM ciphertext of plain.
QByteArray encryptScript(const QByteArray &plain, const QByteArray &key);

// Copies every file of contentDir into outDir/assets/, encrypting the activity scripts (".js" below
// "ruzar/content/") into ".js.enc". Files already ending in ".js.enc" are taken over unchanged.
// Returns the number of files written; throws std::runtime_error on failure.
int pack(const QString &contentDir, const QString &outDir, const QByteArray &key);

} // namespace ContentPacker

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

// Copies every file of extraDir into "<grade>/<name>/" of every grade folder that outDir/assets holds
// below "ruzar/content/vodra_id/", with pack()'s encryption rule (a grade folder is prepared on its own,
// so each one needs its own copy). Returns the number of files written; throws std::runtime_error.
int addToGradeFolders(const QString &extraDir, const QString &name, const QString &outDir,
                      const QByteArray &key);

} // namespace ContentPacker

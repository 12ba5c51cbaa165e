#pragma once

#include <QByteArray>

// Encrypted activity scripts: "NBJS1", a 12-byte nonce, a 16-byte tag, then the AES-256-GCM ciphertext
// (no associated data).

// The plaintext of an encrypted script under the build's content key. Throws FormatError for a file
// shorter than the header or with another magic, CryptoError when the tag does not authenticate.
// Thread-safe.
QByteArray decryptActivityJavaScript(const QByteArray &data);

// The same under an explicit 32-byte key; throws InvalidArgumentError for a key of another length.
QByteArray decryptActivityJavaScript(const QByteArray &data, const QByteArray &key);

/*
 * Hashes the teacher's PIN into one text that carries its own iteration count and salt, and checks
 * a typed PIN against such a text. hash() and matches() share derive(), so the same PIN, salt and
 * count give the same bytes. PinAttempts sits in front of matches() and holds the number of wrong
 * tries and the end of a wait in memory alone.
 */
#include "teacher_pin.h"

#include "platform/errors.h"
#include "runtime/crypto_library.h"

#include <QByteArray>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray derive(const CryptoLibrary &crypto, const QByteArray &pin, const QByteArray &salt, int iterations)
{
    QByteArray out(TeacherPin::kHashBytes, Qt::Uninitialized);
    if (crypto.pbkdf2(pin.constData(), int(pin.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                      crypto.sha256(), int(out.size()), reinterpret_cast<unsigned char *>(out.data())) != 1)
        throw CryptoError(u"PBKDF2 gagal."_s);
    return out;
}

} // namespace

bool TeacherPin::isValid(const QString &pin)
{
    if (pin.size() < 4 || pin.size() > 8)
        return false;
    for (const QChar c : pin) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString TeacherPin::hash(const QString &pin)
{
    if (!isValid(pin))
        return {};
    const CryptoLibrary &crypto = CryptoLibrary::instance();
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (crypto.randomBytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        throw CryptoError(u"Bilangan acak tidak tersedia."_s);
    const QByteArray derived = derive(crypto, pin.toLatin1(), salt, kIterations);
    return u"pbkdf2-sha256$%1$%2$%3"_s.arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derived.toBase64()));
}

bool TeacherPin::matches(const QString &pin, const QString &stored)
{
    if (!isValid(pin))
        return false;
    const QStringList parts = stored.split(u'$');
    // Base64 has no $ in its alphabet, so a text from hash() splits into exactly four parts.
    if (parts.size() != 4 || parts.at(0) != u"pbkdf2-sha256"_s)
        return false;
    bool number = false;
    const int iterations = parts.at(1).toInt(&number);
    const auto salt =
        QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto expected =
        QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The length test has to come before constantTimeCompare(), which is told to read kHashBytes
    // bytes from both arrays. The count is taken from the stored text, so a hash made with a value
    // other than kIterations still matches.
    if (!number || iterations < 1 || iterations > kMaxIterations || !salt || !expected ||
        salt.decoded.isEmpty() || expected.decoded.size() != kHashBytes)
        return false;
    const CryptoLibrary &crypto = CryptoLibrary::instance();
    const QByteArray derived = derive(crypto, pin.toLatin1(), salt.decoded, iterations);
    return crypto.constantTimeCompare(derived.constData(), expected.decoded.constData(),
                                      size_t(kHashBytes)) == 0;
}

PinAttempts::PinAttempts(std::function<qint64()> nowMs) : _now(std::move(nowMs)) {}

qint64 PinAttempts::waitMs() const
{
    return std::max<qint64>(0, _waitUntil - _now());
}

PinAttempts::Result PinAttempts::attempt(const QString &pin, const QString &stored)
{
    if (waitMs() > 0)
        return Result::Waiting;
    if (TeacherPin::matches(pin, stored)) {
        _wrong = 0;
        return Result::Right;
    }
    // The count goes on after a wait: wrong tries 3, 6 and 9 each start one, until a right PIN
    // sets it back to 0. A try made during a wait has returned above and is not counted.
    if (++_wrong % kFreeTries == 0)
        _waitUntil = _now() + kWaitMs;
    return Result::Wrong;
}

#pragma once

#include <QString>
#include <functional>

// The teacher's PIN: 4 to 8 digits, kept only as a salted PBKDF2-HMAC-SHA256 hash (under the preference
// "teacher_pin"), in the form "pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt and hash in Base64.
// The PIN itself is never stored or logged.
class TeacherPin {
public:
    TeacherPin() = delete;

    static constexpr const char16_t *kKey = u"teacher_pin";
    static constexpr int kIterations = 120000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;

    // 4 to 8 ASCII digits, nothing else.
    static bool isValid(const QString &pin);
    // The stored form of pin, with a new random salt each time; empty for a PIN that is not valid.
    // Throws CryptoError when libcrypto is missing.
    static QString hash(const QString &pin);
    // Whether pin is the one stored hashes; false for anything stored in another form (at most
    // kMaxIterations, so that a crafted value cannot stall the app).
    static bool matches(const QString &pin, const QString &stored);
    static constexpr int kMaxIterations = 10000000;
};

// Tries of the PIN in one run: after three wrong ones in a row, the next try has to wait 30 seconds
// (and again after each further three). The clock is given, so that tests need not wait.
class PinAttempts {
public:
    static constexpr int kFreeTries = 3;
    static constexpr qint64 kWaitMs = 30000;

    explicit PinAttempts(std::function<qint64()> nowMs);

    enum class Result { Right, Wrong, Waiting };
    // Waiting (nothing is checked) while a wait runs; a right PIN ends the count.
    Result attempt(const QString &pin, const QString &stored);
    // How long a try must still wait; 0 when one may be made now.
    qint64 waitMs() const;

private:
    std::function<qint64()> _now;
    int _wrong = 0;
    qint64 _waitUntil = 0;
};

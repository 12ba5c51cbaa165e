#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The one error hierarchy of the program. Each error carries the text that is shown or printed;
// what() returns the same text in UTF-8.
class NumbaraError : public std::exception {
public:
    explicit NumbaraError(QString message) : _message(std::move(message)), _utf8(_message.toUtf8()) {}
    const QString &message() const { return _message; }
    const char *what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    QByteArray _utf8;
};

// Data of the wrong shape: a catalogue script without an array, an encrypted script without its header.
class FormatError : public NumbaraError {
public:
    using NumbaraError::NumbaraError;
};

// A JSON value of another type than the one a record expects.
class TypeError : public NumbaraError {
public:
    using NumbaraError::NumbaraError;
};

// Text that is not valid JSON.
class JsonError : public NumbaraError {
public:
    using NumbaraError::NumbaraError;
};

// An argument that the callee refuses; names the argument and the refused value.
class InvalidArgumentError : public NumbaraError {
public:
    InvalidArgumentError(QString name, QString value, QString message)
        : NumbaraError(std::move(message)), _name(std::move(name)), _value(std::move(value))
    {
    }
    const QString &name() const { return _name; }
    const QString &value() const { return _value; }

private:
    QString _name;
    QString _value;
};

// A failed file, directory or asset operation; names the path.
class FileSystemError : public NumbaraError {
public:
    FileSystemError(QString message, QString path) : NumbaraError(std::move(message)), _path(std::move(path))
    {
    }
    const QString &path() const { return _path; }

private:
    QString _path;
};

// A change the preferences store could not save: the message is the reason, the path the preferences
// file. Nothing was stored and the previous file is unchanged.
class StoreWriteError : public FileSystemError {
public:
    using FileSystemError::FileSystemError;
};

// A failed decryption or authentication.
class CryptoError : public NumbaraError {
public:
    using NumbaraError::NumbaraError;
};

// A failed network exchange.
class NetworkError : public NumbaraError {
public:
    using NumbaraError::NumbaraError;
};

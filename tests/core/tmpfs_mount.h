#pragma once

// A tiny tmpfs that a test mounts for itself, so that a full disk is a real one. Linux and root only;
// elsewhere reason() says why there is none, for the test's QSKIP.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

class TmpfsMount {
public:
    TmpfsMount(const QString &path, qint64 bytes) : _path(path)
    {
#ifdef Q_OS_LINUX
        if (::geteuid() != 0) {
            _reason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        if (!QDir().mkpath(path)) {
            _reason = QStringLiteral("cannot create the mount point");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), path});
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            _reason = QStringLiteral("mount failed: ") +
                      QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() + mount.errorString();
            return;
        }
        _mounted = true;
#else
        Q_UNUSED(bytes);
        _reason = QStringLiteral("a tmpfs can only be mounted on Linux");
#endif
    }

    ~TmpfsMount()
    {
        if (!_mounted)
            return;
        // A lazy unmount still detaches the file system when a test left a file open on it.
        if (QProcess::execute(QStringLiteral("umount"), {_path}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), _path});
    }

    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const
    {
        return _mounted;
    }
    const QString &reason() const
    {
        return _reason;
    }

    // Fills the file system with one file until a write fails, then gives `leave` bytes of it back.
    bool fill(qint64 leave)
    {
        QFile filler(_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // The last write may have been short; write until nothing more fits.
        while (filler.write(block.constData(), 1) == 1) {
        }
        return filler.resize(filler.size() - leave);
    }

private:
    QString _path;
    QString _reason;
    bool _mounted = false;
};

#pragma once

#include <QObject>
#include <QString>

class NumbaraError;

// Tells the user, once per run, that what they change is not being saved: the data folder cannot be
// written, or the settings file could not be read at start and is left alone. Said once, not at every
// click; each failed operation still leaves the UI showing what is stored.
class StoreNotice : public QObject {
    Q_OBJECT

public:
    // The process's notice; the dashboard shows what it announces.
    static StoreNotice *instance();

    // A store operation failed with error: announces the notice if it was a failed write and none was
    // announced in this run.
    static void report(const NumbaraError &error);
    // A settings write that returned false (the language settings report so instead of throwing), or
    // a start whose settings file could not be read, so that nothing will be saved.
    static void reportNotSaved();

    // The message of the current language for the data folder dataDir.
    static QString message(const QString &dataDir);

    // For tests: the notice may be announced again.
    static void resetForTests();

signals:
    void announced(const QString &message);

private:
    void announce();

    bool _announced = false;
};

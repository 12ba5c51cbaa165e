#pragma once

#include "platform/errors.h"

#include <QObject>
#include <QString>

// Tells the user, once per run, that what they change is not being saved: the data folder cannot be
// written, or the settings file could not be read at start and is left alone. Said once, not at every
// click; each failed operation still leaves the UI showing what is stored. The process has one, made by
// the composition root (AppServices::storeNotice) and handed to what reports to it.
class StoreNotice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A store operation failed with error: announces the notice if it was a failed write and none was
    // announced in this run.
    void report(const NumbaraError &error);
    // A settings write that returned false (the language settings report so instead of throwing), or
    // a start whose settings file could not be read, so that nothing will be saved.
    void reportNotSaved();

    // Runs a store operation. Operations fail on unreadable stored data, or on a write that did not reach
    // the disk: then the diagnostic line what + the error's text is printed, the failure reported, and
    // false returned; what the operation would have filled keeps its value.
    template <typename Operation> bool attempt(const char *what, Operation &&operation);

    // The message of the current language for the data folder dataDir.
    static QString message(const QString &dataDir);

    // For tests: the notice may be announced again.
    void resetForTests() { _announced = false; }

signals:
    void announced(const QString &message);

private:
    void announce();
    static void printFailure(const char *what, const NumbaraError &error);

    bool _announced = false;
};

template <typename Operation> bool StoreNotice::attempt(const char *what, Operation &&operation)
{
    try {
        operation();
        return true;
    } catch (const NumbaraError &error) {
        printFailure(what, error);
        report(error);
        return false;
    }
}

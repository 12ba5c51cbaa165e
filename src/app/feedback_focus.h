#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// "Pindahkan fokus ke tanggapan": after a check, the activity's page moves the keyboard to its verdict
// and hint, so that a screen reader reads them as the newly focused line (the web view passes on no
// change of a live region to the screen reader, so without it they are heard only by moving there).
// Kept under "feedback_focus", off by default: the focus otherwise stays on the answer.
class FeedbackFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)

public:
    using QObject::QObject;

    static inline const QString kKey = QStringLiteral("feedback_focus");
    // The kept choice; false when none is kept or the kept value is no boolean.
    static bool on();
    // Keeps the choice; false when it could not be saved (then nothing changes; the failure is told once
    // as for every preference).
    static bool store(bool on);
    void setOn(bool on);
    // The script that tells an activity's page the choice.
    static QString pageScript(bool on);
    Q_INVOKABLE QString pageScript() const { return pageScript(on()); }

signals:
    void onChanged();
};

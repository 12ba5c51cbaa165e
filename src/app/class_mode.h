#pragma once

#include "classroom/classroom_store.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;
class StoreNotice;

// "Mode kelas": a class shares the machine, and every round a pupil finishes is kept with the pupil in
// the class's store (progress.sqlite beside the preferences). Off by default (the preference
// "class_mode"); while it is off nothing of it is opened and the app keeps its single best rounds as
// always. The store is opened at the first use in class mode; the single-user progress kept before is
// taken over into it once, as the rounds of "Tanpa nama" / "No name", which is also the pupil rounds go
// to until one is chosen. The process has one, made by the composition root (AppServices::classMode).
class ClassMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(qint64 pupilId READ pupilId NOTIFY pupilChanged)
    Q_PROPERTY(QString pupilName READ pupilName NOTIFY pupilChanged)
    Q_PROPERTY(QString pupilPicture READ pupilPicture NOTIFY pupilChanged)

public:
    static inline const QString kKey = QStringLiteral("class_mode");

    // Failed saves of the switch are reported to notice.
    explicit ClassMode(StoreNotice &notice, QObject *parent = nullptr);
    ~ClassMode() override;
    static ClassMode *create(QQmlEngine *, QJSEngine *);

    bool on() const;
    void setOn(bool on);

    // The class's store, opened (and the old progress taken over) at the first call; null when class
    // mode is off or no store can be opened in the data folder.
    ClassroomStore *store();
    // The pupil rounds go to; 0 before the store is open.
    qint64 pupilId() const { return _pupil.id; }
    QString pupilName() const { return _pupil.name; }
    QString pupilPicture() const { return _pupil.picture; }
    // Makes a pupil of the store (not a removed one) the one rounds go to.
    Q_INVOKABLE bool choosePupil(qint64 id);

    // A round the activity's page reported ("numbara:round" with its answers, as JSON), for the catalogue
    // activity id: kept for the current pupil when class mode is on. False when it is off, when the
    // report is no round, or when it waits in memory because the file cannot be written now (said once).
    bool recordRound(const QString &activityId, const QString &reportJson);

    // The round a page's report describes, for pupil; nullopt for anything that is no such report
    // (texts are cut to kMaxText characters).
    static std::optional<RoundRecord> roundFromReport(const QString &reportJson, const QString &activityId,
                                                      qint64 pupilId);
    static constexpr int kMaxText = 2000;

    // For tests: forgets the open store (the next use opens the file again).
    void closeForTests();

signals:
    void onChanged();
    void pupilChanged();
    // A message for the user about the class's store (it was damaged and set aside).
    void notice(const QString &message);

private:
    StoreNotice &_notice;
    std::unique_ptr<ClassroomStore> _store;
    PupilRecord _pupil;
    bool _toldKept = false;
};

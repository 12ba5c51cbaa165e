#pragma once

#include "catalogue/ruzar_models.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// State of the dashboard shared by its views. Loads the catalogue off the UI thread at start.
class DashboardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY catalogueChanged)
    // One map per phase, in phase order: code, title, color, count.
    Q_PROPERTY(QVariantList phaseCounts READ phaseCounts NOTIFY catalogueChanged)

public:
    explicit DashboardState(QObject *parent = nullptr);

    bool isLoading() const { return _isLoading; }
    QVariantList phaseCounts() const;

signals:
    void catalogueChanged();

private:
    void _loadAllMateri();

    QList<RuzarMateri> _allMateri;
    bool _isLoading = true;
};

#pragma once

#include "platform/app_paths.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the About view shows: the version, where the app keeps its data and finds its assets, and the
// third-party components it ships with their licence texts.
class AboutInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // "0.1.0 (v0.1.0-3-gd28708b)": the project's version and the git description of the build.
    Q_PROPERTY(QString version READ version CONSTANT)
    // The application-support directory (the folder of the preferences file).
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    // The folder that holds "assets/", or when none was found the folders that were searched.
    Q_PROPERTY(QString assetFolder READ assetFolder CONSTANT)
    Q_PROPERTY(bool assetsFound READ assetsFound CONSTANT)
    // One map per component the platform's package ships: name, version (may be empty), licence (SPDX
    // names).
    Q_PROPERTY(QVariantList components READ components CONSTANT)

public:
    explicit AboutInfo(QObject *parent = nullptr);

    QString version() const;
    QString dataFolder() const;
    QString assetFolder() const;
    bool assetsFound() const;
    QVariantList components() const;
    // The same for the package of platform.
    static QVariantList componentsFor(AppPaths::Platform platform);

    // The full licence texts of component index, one after the other, each under its file's name;
    // empty for an index out of range.
    Q_INVOKABLE QString licenceText(int index) const;

    // Creates the data folder when missing and asks the desktop to show it; false when it could not.
    Q_INVOKABLE bool openDataFolder() const;
};

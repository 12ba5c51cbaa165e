// The Numbara module's plugin. Beyond registering the module's types it tells the engine that imports the
// module where the web part (Numbara.Web, a plugin of its own) lies, so that the activity page finds it,
// and gives it the icons' image provider, in an engine that AppServices::setupEngine has not seen. Qt
// calls this for the first engine of the process only; setupEngine covers the others.

#include "app_services.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Numbara();
Q_GHS_KEEP_REFERENCE(qml_register_types_Numbara)

class NumbaraPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit NumbaraPlugin(QObject *parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_Numbara;
        Q_UNUSED(registration)
    }

    void initializeEngine(QQmlEngine *engine, const char *uri) override
    {
        Q_UNUSED(uri)
        AppServices::addWebPartImportPath(*engine);
        AppServices::addIconProvider(*engine);
    }
};

#include "numbara_plugin.moc"

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The dashboard's side menu: the app's name and one entry per view; an entry shows its view and
// closes the menu.
Drawer {
    id: drawer

    required property RuzarDashboardPageState dashboard
    property color accent: "#0F766E"

    objectName: "drawer"
    // As large as the layer popups live in (the window).
    width: Math.min(320, (Overlay.overlay ? Overlay.overlay.width : 400) * 0.8)
    height: Overlay.overlay ? Overlay.overlay.height : 0

    // The entries scroll where the window is too low for them.
    Flickable {
        anchors.fill: parent
        contentHeight: entries.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: entries

            width: parent.width
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                color: drawer.accent

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    spacing: 6

                    Label {
                        textFormat: Text.PlainText
                        text: "NUMBARA " + qsTr("math")
                        color: "white"
                        font.pixelSize: 24
                        font.bold: true
                    }

                    Label {
                        textFormat: Text.PlainText
                        text: Lang.uiLang === "id" ? "Belajar interaktif menyenangkan" : "Fun interactive learning"
                        color: "white"
                        opacity: 0.9
                        font.pixelSize: 15
                    }
                }
            }

            Repeater {
                model: [
                    { view: DashboardView.Home, key: "menu_home", icon: "home" },
                    { view: DashboardView.Collections, key: "menu_collections", icon: "folder_special" },
                    { view: DashboardView.External, key: "menu_external", icon: "add_to_home_screen" },
                    { view: DashboardView.Favorites, key: "menu_favorites", icon: "favorite" },
                    { view: DashboardView.Recent, key: "menu_recent", icon: "history" },
                    { view: DashboardView.Archive, key: "menu_archive", icon: "archive" },
                    { view: DashboardView.Settings, key: "menu_settings", icon: "settings" },
                    { view: DashboardView.About, key: "menu_about", icon: "info" }
                ]

                ItemDelegate {
                    required property var modelData

                    readonly property bool current: drawer.dashboard.currentView === modelData.view

                    objectName: "drawerEntry_" + modelData.key
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    text: qsTr(modelData.key)
                    font.pixelSize: 16
                    font.bold: current
                    icon.source: "image://icon/" + modelData.icon
                    icon.color: current ? drawer.accent : "#4B5563"
                    Material.foreground: current ? drawer.accent : "#1F2937"
                    highlighted: current
                    onClicked: {
                        drawer.dashboard.switchView(modelData.view);
                        drawer.close();
                    }
                }
            }
        }
    }
}

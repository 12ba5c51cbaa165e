import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The dashboard's side menu: the app's name and one entry per view; an entry shows its view and
// closes the menu. From the keyboard: the entry of the current view has the focus when it opens, Tab,
// Shift+Tab and the arrow keys move between entries, Enter or Space opens one, Escape closes the menu;
// closed, the focus goes back to the control it came from (the menu button).
Drawer {
    id: drawer

    required property RuzarDashboardPageState dashboard
    property color accent: "#0F766E"
    // The item that had the focus before the menu opened, and whether the keyboard had brought it there
    // (then the entries show the focus ring; opened by a click they take the focus without it).
    property Item returnFocusTo: null
    property bool byKeyboard: false

    // The entry after (step 1) or before (-1) the focused one, wrapping round.
    function moveFocus(step) {
        const count = entryRepeater.count;
        for (let i = 0; i < count; ++i) {
            const entry = entryRepeater.itemAt(i);
            if (entry && entry.activeFocus) {
                entryRepeater.itemAt((i + step + count) % count).forceActiveFocus(Qt.TabFocusReason);
                return;
            }
        }
    }

    objectName: "drawer"
    // As large as the layer popups live in (the window).
    width: Math.min(320, (Overlay.overlay ? Overlay.overlay.width : 400) * 0.8)
    height: Overlay.overlay ? Overlay.overlay.height : 0
    focus: true
    onAboutToShow: {
        const window = drawer.parent ? drawer.parent.Window.window : null;
        returnFocusTo = window ? window.activeFocusItem : null;
        byKeyboard = returnFocusTo !== null && returnFocusTo.visualFocus === true;
    }
    onOpened: {
        for (let i = 0; i < entryRepeater.count; ++i) {
            const entry = entryRepeater.itemAt(i);
            if (entry && entry.current) {
                entry.forceActiveFocus(drawer.byKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
                return;
            }
        }
    }
    onClosed: {
        if (returnFocusTo)
            returnFocusTo.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
        returnFocusTo = null;
    }

    // Ctrl+1 ... Ctrl+8 work in the open drawer as on the dashboard, whose own shortcuts a modal popup
    // switches off.
    Repeater {
        model: entryRepeater.model

        Item {
            required property int index
            required property var modelData

            Shortcut {
                sequence: "Ctrl+" + (index + 1)
                enabled: drawer.opened
                onActivated: {
                    drawer.dashboard.switchView(modelData.view);
                    drawer.close();
                }
            }
        }
    }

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
                id: entryRepeater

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
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    Keys.onDownPressed: drawer.moveFocus(1)
                    Keys.onUpPressed: drawer.moveFocus(-1)
                    Keys.onTabPressed: drawer.moveFocus(1)
                    Keys.onBacktabPressed: drawer.moveFocus(-1)
                    onClicked: {
                        drawer.dashboard.switchView(modelData.view);
                        drawer.close();
                    }
                }
            }
        }
    }
}

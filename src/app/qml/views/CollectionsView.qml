import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The user's collections as a list of cards, or the activities of the open collection in playlist
// order (catalogue order until the teacher moves one), each tile with buttons to move it up or down.
// Dialogs belong to the page; this view asks for them.
Item {
    id: view

    required property RuzarDashboardPageState dashboard

    signal openRequested(int entry)
    signal detailRequested(int entry)
    signal renameRequested(string id, string name)
    signal deleteRequested(string id, string name)
    signal exportRequested(string id)

    objectName: "collectionsView"

    EmptyState {
        objectName: "collectionsEmpty"
        visible: !view.dashboard.hasSelectedCollection && view.dashboard.collections.count === 0
        symbol: "folder"
        title: "Belum ada Koleksi"
        hint: "Buat kategori khusus Anda sendiri untuk mengelompokkan aktivitas matematika."
    }

    ListView {
        id: list

        objectName: "collectionsList"
        anchors.fill: parent
        anchors.margins: 16
        visible: !view.dashboard.hasSelectedCollection && view.dashboard.collections.count > 0
        clip: true
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        model: view.dashboard.collections
        ScrollBar.vertical: ScrollBar {}
        footer: Item {
            width: list.width
            height: 96
        }

        TabOrder {
            id: tabOrder

            container: list.contentItem
        }

        delegate: Rectangle {
            id: collectionCard

            required property var model
            required property int index

            objectName: "collectionCard"
            width: list.width
            height: 76
            radius: 12
            color: "white"
            // A ring in the text colour while the keyboard is on the card.
            border.color: activeFocus ? "#111827" : "#E5E7EB"
            border.width: activeFocus ? 3 : 1
            onIndexChanged: tabOrder.update()
            Component.onCompleted: tabOrder.update()

            // The keyboard reaches the card with Tab: Enter or Space opens the collection, the Menu key
            // or Shift+F10 its menu.
            property string focusKey: "collection:" + model.id
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: model.name + ", " + qsTr("collection_kind") + ", " + model.count + " Aktivitas"
            Accessible.onPressAction: view.dashboard.selectCollection(collectionCard.model.id)
            Keys.onPressed: event => {
                const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier;
                if (plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
                    view.dashboard.selectCollection(collectionCard.model.id);
                else if ((plain && event.key === Qt.Key_Menu)
                         || (event.modifiers === Qt.ShiftModifier && event.key === Qt.Key_F10))
                    menu.open();
                else
                    return;
                event.accepted = true;
            }

            MouseArea {
                objectName: "collectionCardBody"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: view.dashboard.selectCollection(collectionCard.model.id)
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 4
                spacing: 14

                Rectangle {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 24
                    color: Qt.rgba(0.059, 0.463, 0.431, 0.12)

                    Icon {
                        anchors.centerIn: parent
                        symbol: "folder"
                        color: "#0F766E"
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        objectName: "collectionName"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: collectionCard.model.name
                        font.pixelSize: 17
                        font.bold: true
                        color: "#111827"
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "collectionCount"
                        textFormat: Text.PlainText
                        text: collectionCard.model.count + " Aktivitas"
                        font.pixelSize: 14
                        color: "#6B7280"
                    }
                }

                ToolButton {
                    objectName: "collectionMenuButton"
                    property string focusKey: "collectionMenu:" + collectionCard.model.id
                    icon.source: "image://icon/more_vert"
                    icon.color: "#4B5563"
                    Accessible.name: qsTr("more_options") + " " + collectionCard.model.name
                    ToolTip.visible: hovered || visualFocus
                    ToolTip.text: qsTr("more_options")
                    ToolTip.delay: 400
                    onClicked: menu.open()

                    Menu {
                        id: menu

                        objectName: "collectionMenu"
                        y: parent.height

                        MenuItem {
                            objectName: "collectionMenuRename"
                            text: "Ubah Nama"
                            onTriggered: view.renameRequested(collectionCard.model.id, collectionCard.model.name)
                        }

                        MenuItem {
                            objectName: "collectionMenuExport"
                            text: qsTr("export")
                            onTriggered: view.exportRequested(collectionCard.model.id)
                        }

                        MenuItem {
                            objectName: "collectionMenuDelete"
                            text: "Hapus"
                            Material.foreground: "#DC2626"
                            onTriggered: view.deleteRequested(collectionCard.model.id, collectionCard.model.name)
                        }
                    }
                }
            }
        }
    }

    EmptyState {
        objectName: "collectionEmpty"
        visible: view.dashboard.hasSelectedCollection && view.dashboard.collectionTiles.count === 0
        symbol: "folder_open"
        title: "Koleksi Kosong"
        hint: "Tambahkan aktivitas ke koleksi \"" + view.dashboard.selectedCollectionName
              + "\" melalui tombol \"Koleksi\" pada detail aktivitas di Beranda."
    }

    ActivityGrid {
        id: collectionGridItem

        objectName: "collectionGrid"
        visible: view.dashboard.hasSelectedCollection && view.dashboard.collectionTiles.count > 0
        dashboard: view.dashboard
        tiles: view.dashboard.collectionTiles
        headerText: view.dashboard.collectionTiles.count + " Aktivitas dalam Koleksi"
        onOpenRequested: entry => view.openRequested(entry)
        onDetailRequested: entry => view.detailRequested(entry)
        tileAccessory: Component {
            RowLayout {
                readonly property int position: parent.tileIndex
                // Empty for a moment while the tile of a row that left goes.
                readonly property string badge: parent && parent.tileData ? parent.tileData.badge : ""
                readonly property int count: view.dashboard.collectionTiles.count

                spacing: 4

                // The buttons keep to the picture's right edge: the middle of the tile stays free for the
                // tap that opens it.
                Item {
                    Layout.fillWidth: true
                }

                RoundButton {
                    objectName: "moveUp_" + parent.badge
                    implicitWidth: 40
                    implicitHeight: 40
                    enabled: parent.position > 0
                    icon.source: "image://icon/arrow_upward"
                    Material.background: "white"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("move_up")
                    Accessible.name: qsTr("move_up") + " " + parent.badge
                    onClicked: view.moveAndKeepFocus(parent.position, -1, "moveUp_" + parent.badge)
                }

                RoundButton {
                    objectName: "moveDown_" + parent.badge
                    implicitWidth: 40
                    implicitHeight: 40
                    enabled: parent.position < parent.count - 1
                    icon.source: "image://icon/arrow_downward"
                    Material.background: "white"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("move_down")
                    Accessible.name: qsTr("move_down") + " " + parent.badge
                    onClicked: view.moveAndKeepFocus(parent.position, 1, "moveDown_" + parent.badge)
                }
            }
        }
    }

    // Moves a tile and gives the keyboard back to the same button of the moved tile, so that a
    // tile can be carried several places with repeated presses.
    function moveAndKeepFocus(position, delta, buttonName) {
        if (!view.dashboard.moveInCollection(position, delta))
            return;
        Qt.callLater(() => {
            const button = view.findByName(collectionGridItem, buttonName);
            if (button && button.enabled)
                button.forceActiveFocus(Qt.TabFocusReason);
        });
    }
    function findByName(root, name) {
        if (!root)
            return null;
        if (root.objectName === name)
            return root;
        for (let i = 0; i < root.children.length; ++i) {
            const found = view.findByName(root.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// Ticks and unticks collections for one activity; every box shows the stored membership. The "+" row
// asks for a new collection, which joins the list unticked.
Drawer {
    id: sheet

    required property RuzarDashboardPageState dashboard
    // The catalogue entry the sheet works for.
    property int entry: -1
    property var rows: []
    // Set while one toggle runs, so a second activation waits for the stored state.
    property bool busy: false

    signal createRequested()

    function showFor(catalogueEntry) {
        entry = catalogueEntry;
        busy = false;
        rebuild();
        open();
    }

    // Stores the change and shows what the store holds now, whatever the box was clicked to. The
    // rebuild replaces the rows, so this runs here rather than in the row.
    function toggle(collectionId) {
        if (!busy) {
            busy = true;
            dashboard.toggleInCollection(collectionId, entry);
            busy = false;
        }
        rebuild();
    }

    function rebuild() {
        rows = entry >= 0 ? dashboard.collectionChecks(entry) : [];
    }

    objectName: "addToCollectionSheet"
    edge: Qt.BottomEdge
    modal: true
    width: parent ? parent.width : 600
    height: Math.min(content.implicitHeight + 40 + Qt.inputMethod.keyboardRectangle.height,
                     parent ? parent.height * 0.9 : 600)
    background: Rectangle {
        radius: 16
        color: "white"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    Connections {
        target: sheet.dashboard

        function onCollectionsChanged() {
            if (sheet.visible)
                sheet.rebuild();
        }
    }

    ColumnLayout {
        id: content

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 20
        }
        spacing: 8

        Label {
            textFormat: Text.PlainText
            text: "Tambah ke Koleksi"
            font.pixelSize: 22
            font.bold: true
            color: "#111827"
        }

        Label {
            objectName: "sheetNoCollections"
            visible: sheet.rows.length === 0
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: "Belum ada koleksi. Buat baru di bawah!"
            color: "#6B7280"
            font.pixelSize: 15
        }

        ListView {
            id: list

            visible: sheet.rows.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.rows
            ScrollBar.vertical: ScrollBar {}

            delegate: CheckDelegate {
                id: checkRow

                required property var modelData

                objectName: "collectionCheck_" + modelData.name
                width: list.width
                text: modelData.name
                font.pixelSize: 16
                checked: modelData.checked
                Material.accent: "#0F766E"
                onToggled: sheet.toggle(modelData.id)
                // A collection's name is the user's text: shown as it is, never as markup.
                contentItem: Label {
                    text: checkRow.text
                    textFormat: Text.PlainText
                    font: checkRow.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        MenuSeparator {
            Layout.fillWidth: true
        }

        ItemDelegate {
            objectName: "sheetCreateCollection"
            Layout.fillWidth: true
            text: qsTr("create_collection_title")
            font.pixelSize: 16
            icon.source: "image://icon/add"
            icon.color: "#0F766E"
            Material.foreground: "#0F766E"
            onClicked: sheet.createRequested()
        }
    }
}

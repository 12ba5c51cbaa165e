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
    // Set while one toggle runs, so a second activation waits for the stored state.
    property bool busy: false

    signal createRequested()

    function showFor(catalogueEntry) {
        entry = catalogueEntry;
        busy = false;
        dashboard.checkCollectionsFor(entry);
        open();
    }

    // Stores the change; the row's box then shows what the store holds, whatever it was clicked to.
    function toggle(collectionId) {
        if (!busy) {
            busy = true;
            dashboard.toggleInCollection(collectionId, entry);
            busy = false;
        }
    }

    objectName: "addToCollectionSheet"
    edge: Qt.BottomEdge
    modal: true
    // The sheet takes the keyboard when it opens: Tab moves through its rows, Space or Enter ticks one,
    // Enter on the last row asks for a new collection, Escape closes it.
    focus: true
    onOpened: sheet.focusRow(0)

    // Tab and Shift+Tab go round the rows and the "+" row (row count): the list would keep them inside.
    function focusRow(row) {
        const rows = list.visible ? list.count : 0;
        const at = (row + rows + 1) % (rows + 1);
        if (at === rows) {
            createRow.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        list.positionViewAtIndex(at, ListView.Contain);
        const item = list.itemAtIndex(at);
        if (item)
            item.forceActiveFocus(Qt.TabFocusReason);
    }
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
            visible: sheet.dashboard.collections.count === 0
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

            visible: sheet.dashboard.collections.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 320)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.dashboard.collections
            ScrollBar.vertical: ScrollBar {}

            delegate: CheckDelegate {
                id: checkRow

                required property var model
                required property int index

                objectName: "collectionCheck_" + model.name
                width: list.width
                Keys.onTabPressed: sheet.focusRow(index + 1)
                Keys.onBacktabPressed: sheet.focusRow(index - 1)
                Keys.onReturnPressed: { toggle(); toggled(); }
                Keys.onEnterPressed: { toggle(); toggled(); }
                Accessible.name: model.name
                text: model.name
                font.pixelSize: 16
                checked: model.checked
                Material.accent: "#0F766E"
                onToggled: {
                    sheet.toggle(model.id);
                    // The click set the box; the stored state decides it, also when the change failed.
                    checked = Qt.binding(() => checkRow.model.checked);
                }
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
            id: createRow

            objectName: "sheetCreateCollection"
            Keys.onTabPressed: sheet.focusRow(0)
            Keys.onBacktabPressed: sheet.focusRow(-2)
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

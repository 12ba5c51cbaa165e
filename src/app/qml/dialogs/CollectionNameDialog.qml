import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// Creates a collection or renames one. A blank name is refused silently: the dialog stays open.
Dialog {
    id: dialog

    required property RuzarDashboardPageState dashboard
    property bool renaming: false
    property string collectionId
    // Runs after a successful creation.
    property var createdCallback: null
    // Set while the store works and after success, so a second press of the confirm button does nothing.
    property bool busy: false

    function openCreate(callback) {
        renaming = false;
        collectionId = "";
        createdCallback = callback || null;
        nameField.text = "";
        busy = false;
        open();
    }

    function openRename(id, name) {
        renaming = true;
        collectionId = id;
        createdCallback = null;
        nameField.text = name;
        busy = false;
        open();
    }

    function confirm() {
        if (busy)
            return;
        busy = true;
        const ok = renaming ? dashboard.renameCollection(collectionId, nameField.text)
                            : dashboard.createCollection(nameField.text);
        if (!ok) {
            busy = false;
            return;
        }
        if (!renaming && createdCallback)
            createdCallback();
        close();
    }

    objectName: "collectionNameDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 440, 440)
    modal: true
    title: renaming ? qsTr("rename_collection_title") : qsTr("create_collection_title")
    onOpened: nameField.forceActiveFocus()

    TextField {
        id: nameField

        objectName: "collectionNameField"
        Accessible.name: qsTr("collection_name_label")
        width: parent.width
        placeholderText: qsTr("collection_name_label")
        selectByMouse: true
        font.pixelSize: 16
        onAccepted: dialog.confirm()
    }

    footer: DialogButtonBox {
        Button {
            objectName: "collectionNameCancel"
            text: qsTr("cancel")
            flat: true
            onClicked: dialog.close()
        }

        Button {
            objectName: "collectionNameConfirm"
            text: dialog.renaming ? qsTr("save") : qsTr("create")
            flat: true
            Material.foreground: "#0F766E"
            onClicked: dialog.confirm()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbara

// Asks before deleting something. The owner handles confirmed() and reports back with finish(ok);
// a second press while that runs, or after success, does nothing.
Dialog {
    id: dialog

    property string message
    // The confirming button's label.
    property string confirmText: qsTr("delete")
    // What is to be deleted, for the owner's handler and texts.
    property string subjectId
    property string subjectName
    property bool busy: false

    signal confirmed()

    function ask(id, name) {
        subjectId = id;
        subjectName = name;
        busy = false;
        open();
    }

    // The confirming button's action: Enter does the same.
    function confirm() {
        if (dialog.busy)
            return;
        dialog.busy = true;
        dialog.confirmed();
    }

    function finish(ok) {
        if (ok)
            close();
        else
            busy = false;
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.max(Math.min(parent ? parent.width - 48 : 460, 460), 240)
    modal: true
    // Keys reach the dialog while it is open: Enter confirms, Escape cancels (its close policy).
    focus: true

    // Without a width of its own, the wrapped message would size the popup from its unwrapped width.
    contentWidth: width - leftPadding - rightPadding

    Label {
        objectName: "confirmMessage"
        width: dialog.contentWidth
        textFormat: Text.PlainText
        text: dialog.message
        font.pixelSize: 16
        color: "#374151"
        wrapMode: Text.WordWrap
        focus: true
        Keys.onReturnPressed: dialog.confirm()
        Keys.onEnterPressed: dialog.confirm()
    }

    footer: DialogButtonBox {
        Button {
            objectName: "confirmCancel"
            text: qsTr("cancel")
            flat: true
            onClicked: dialog.close()
        }

        Button {
            objectName: "confirmDelete"
            text: dialog.confirmText
            highlighted: true
            Material.accent: "#DC2626"
            // No Material.foreground here: on a filled button an explicit foreground turns its label dark.
            onClicked: dialog.confirm()
        }
    }
}

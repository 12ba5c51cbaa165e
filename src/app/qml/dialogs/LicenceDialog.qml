import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The full licence texts of one component, scrollable and selectable; Escape or the button closes it.
Dialog {
    id: dialog

    property string text
    property string closeText

    function show(name, licenceText) {
        title = name;
        text = licenceText;
        open();
        body.cursorPosition = 0;
    }

    objectName: "licenceDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 820) : 600
    height: parent ? parent.height - 48 : 480
    modal: true
    focus: true

    ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            id: body

            objectName: "licenceText"
            // Read as the licence of the component the dialog is titled with.
            Accessible.name: dialog.title
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: "monospace"
            font.pixelSize: 13
            text: dialog.text
            background: null
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "licenceClose"
            text: dialog.closeText
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}

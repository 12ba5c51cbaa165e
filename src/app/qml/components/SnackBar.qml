import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A short message at the bottom of the window, above whatever page is shown.
Popup {
    id: snack

    property alias text: label.text

    // The action offered beside the message ("Urungkan" / "Undo"), and what it runs.
    property string actionText: ""
    property var action: null

    // Shows message for duration milliseconds, replacing any message on screen; with actionText and
    // onAction, a button beside the message runs onAction once and closes the bar.
    function show(message, duration, actionText, onAction) {
        label.text = message;
        snack.actionText = actionText || "";
        snack.action = onAction || null;
        timer.interval = duration || 4000;
        snack.open();
        timer.restart();
    }

    parent: Overlay.overlay
    // Without a window (a view made on its own) there is no overlay to sit on.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    width: Math.min(parent ? parent.width - 32 : 320, Math.max(320, label.implicitWidth + 48 + (actionText !== "" ? 120 : 0)))
    padding: 16
    // It goes by itself and takes no keys: a popup that closes on Escape would hold back every shortcut
    // of the window (Ctrl+D, Escape to leave a page) while it is shown.
    closePolicy: Popup.NoAutoClose
    modal: false
    focus: false
    background: Rectangle {
        radius: 8
        color: "#1F2937"
    }

    RowLayout {
        width: parent.width
        spacing: 8

        Label {
            id: label

            objectName: "snackBarText"
            Layout.fillWidth: true
            // Messages can carry what a link or a file held: never read as markup.
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
        }

        Button {
            objectName: "snackBarAction"
            visible: snack.actionText !== ""
            text: snack.actionText
            flat: true
            Material.foreground: "#5EEAD4"
            font.bold: true
            onClicked: {
                const run = snack.action;
                snack.action = null;
                snack.actionText = "";
                snack.close();
                if (run)
                    run();
            }
        }
    }

    Timer {
        id: timer

        onTriggered: snack.close()
    }
}

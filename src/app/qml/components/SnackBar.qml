import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A short message at the bottom of the window, above whatever page is shown.
Popup {
    id: snack

    property alias text: label.text

    // Shows message for duration milliseconds, replacing any message on screen.
    function show(message, duration) {
        label.text = message;
        timer.interval = duration || 4000;
        snack.open();
        timer.restart();
    }

    parent: Overlay.overlay
    // Without a window (a view made on its own) there is no overlay to sit on.
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    width: Math.min(parent ? parent.width - 32 : 320, Math.max(320, label.implicitWidth + 48))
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

    Label {
        id: label

        objectName: "snackBarText"
        width: parent.width
        // Messages can carry what a link or a file held: never read as markup.
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 16
        wrapMode: Text.WordWrap
    }

    Timer {
        id: timer

        onTriggered: snack.close()
    }
}

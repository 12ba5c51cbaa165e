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
    x: (parent.width - width) / 2
    y: parent.height - height - 24
    width: Math.min(parent.width - 32, Math.max(320, label.implicitWidth + 48))
    padding: 16
    closePolicy: Popup.CloseOnEscape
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
        color: "white"
        font.pixelSize: 16
        wrapMode: Text.WordWrap
    }

    Timer {
        id: timer

        onTriggered: snack.close()
    }
}

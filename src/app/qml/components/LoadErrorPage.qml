import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The app's own page for a web page that could not be loaded (no connection, an unknown host, an
// error status), in the UI language, instead of the web engine's: what happened, the address, and
// "Coba lagi" / "Try again".
Rectangle {
    id: errorPage

    // The address that failed.
    property string address
    // An HTTP status (400 and more) when the server answered with an error, else 0.
    property int httpStatus: 0

    signal retryRequested()

    objectName: "loadErrorPage"
    color: "white"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 14

        Icon {
            Layout.alignment: Qt.AlignHCenter
            width: 80
            height: 80
            symbol: "public"
            color: "#9CA3AF"
        }

        Label {
            objectName: "loadErrorTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("page_load_failed_title") + (errorPage.httpStatus >= 400 ? " (HTTP " + errorPage.httpStatus + ")" : "")
            font.pixelSize: 22
            font.bold: true
            color: "#111827"
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "loadErrorAddress"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            // The address is what the user or a page gave: never read as markup.
            textFormat: Text.PlainText
            text: errorPage.address
            font.pixelSize: 15
            color: "#0F766E"
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        Label {
            objectName: "loadErrorHint"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("page_load_failed_desc")
            font.pixelSize: 16
            color: "#4B5563"
            wrapMode: Text.WordWrap
        }

        Button {
            objectName: "loadErrorRetry"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("try_again")
            icon.source: "image://icon/refresh"
            highlighted: true
            Material.accent: "#0F766E"
            focus: true
            onClicked: errorPage.retryRequested()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Numbara

// A centred empty state: a large grey icon, a bold title and a hint below it.
ColumnLayout {
    id: state

    property string symbol
    property string title
    property string hint

    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 520)
    spacing: 12

    Icon {
        Layout.alignment: Qt.AlignHCenter
        width: 80
        height: 80
        symbol: state.symbol
        color: "#9CA3AF"
    }

    Label {
        objectName: "emptyStateTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: state.title
        font.pixelSize: 20
        font.bold: true
        color: "#374151"
        wrapMode: Text.WordWrap
    }

    Label {
        objectName: "emptyStateHint"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: state.hint
        font.pixelSize: 15
        color: "#6B7280"
        wrapMode: Text.WordWrap
    }
}

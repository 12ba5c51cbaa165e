import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A choice chip: filled with its colour when selected, tinted otherwise; no check mark.
AbstractButton {
    id: chip

    property color chipColor: "#0F766E"
    property bool selected: false
    property bool showBorder: false
    property bool boldAlways: false
    property string iconName: ""

    implicitHeight: 44
    implicitWidth: contentRow.implicitWidth + 32
    hoverEnabled: true
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: Rectangle {
        radius: 22
        color: chip.selected ? chip.chipColor : Qt.rgba(chip.chipColor.r, chip.chipColor.g, chip.chipColor.b,
                                                         chip.hovered ? 0.14 : 0.08)
        border.width: chip.showBorder && !chip.selected ? 1 : 0
        border.color: Qt.rgba(chip.chipColor.r, chip.chipColor.g, chip.chipColor.b, 0.3)
    }

    contentItem: Item {
        implicitWidth: contentRow.implicitWidth
        implicitHeight: contentRow.implicitHeight

        RowLayout {
            id: contentRow

            anchors.centerIn: parent
            spacing: 8

            Icon {
                visible: chip.iconName !== ""
                symbol: chip.iconName
                width: 22
                height: 22
                color: chip.selected ? "white" : chip.chipColor
            }

            Label {
                textFormat: Text.PlainText
                text: chip.text
                font.pixelSize: 16
                font.bold: chip.selected || chip.boldAlways
                color: chip.selected ? "white" : chip.chipColor
            }
        }
    }
}

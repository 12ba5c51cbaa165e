import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Numbara

// A choice chip: filled with its colour when selected, tinted otherwise; no check mark. A radio button
// underneath, so that assistive technology hears one choice of several and whether it is the chosen one.
T.RadioButton {
    id: chip

    property color chipColor: "#0F766E"
    property bool selected: false
    property bool showBorder: false
    property bool boldAlways: false
    property string iconName: ""

    // The chip's colour as given; with high contrast, the fill behind white text and the text on the
    // tint are that colour made dark enough to read at 4.5:1 where it is not already.
    readonly property color fillColor: TextContrast.highContrast ? TextContrast.readable(chipColor, "white") : chipColor
    readonly property color inkColor: TextContrast.highContrast
                                      ? TextContrast.readable(chipColor, Qt.tint("#F8FAFC", Qt.rgba(chipColor.r, chipColor.g,
                                                                                                     chipColor.b, 0.14)))
                                      : chipColor

    implicitHeight: 44
    implicitWidth: contentRow.implicitWidth + 32
    hoverEnabled: true
    // The owner decides: a click asks it to select, and the chip shows what it decided.
    checkable: false
    checked: selected
    indicator: null

    background: Rectangle {
        radius: 22
        color: chip.selected ? chip.fillColor : Qt.rgba(chip.chipColor.r, chip.chipColor.g, chip.chipColor.b,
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
                color: chip.selected ? "white" : chip.inkColor
            }

            Label {
                textFormat: Text.PlainText
                text: chip.text
                font.pixelSize: 16
                font.bold: chip.selected || chip.boldAlways
                color: chip.selected ? "white" : chip.inkColor
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The round "+" button that floats over the views offering to add something.
RoundButton {
    property color accent: "#0F766E"
    // What the button adds, for screen readers.
    property string name

    objectName: "floatingAddButton"
    width: 64
    height: 64
    highlighted: true
    Material.accent: accent
    icon.source: "image://icon/add"
    icon.color: "white"
    icon.width: 30
    icon.height: 30
    Accessible.name: name
}

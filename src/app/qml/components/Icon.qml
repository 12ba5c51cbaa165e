import QtQuick
import QtQuick.Controls.impl

// A Material Symbols icon from the module's icons/, drawn in one colour.
IconImage {
    id: icon

    // Icon file name without ".svg", e.g. "home" or "favorite-fill".
    property string symbol

    source: symbol ? "image://icon/" + symbol : ""
    sourceSize.width: width
    sourceSize.height: height
    width: 24
    height: 24
    color: "#1F2937"
}

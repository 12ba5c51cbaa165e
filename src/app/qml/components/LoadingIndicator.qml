import QtQuick

// A ring of dots whose bright dot steps round eight times a second. Material's busy indicator asks
// for a frame 60 times a second; on a machine without a graphics driver each frame redraws the
// window on the processor while a page loads, so this one asks for eight.
Item {
    id: indicator

    property bool running: true
    property color color: "#0F766E"
    property int step: 0
    readonly property int dots: 8

    implicitWidth: 48
    implicitHeight: 48
    visible: running
    Accessible.role: Accessible.Indicator
    Accessible.name: "Memuat"

    Repeater {
        model: indicator.dots

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / indicator.dots

            width: indicator.width / 6
            height: width
            radius: width / 2
            x: indicator.width / 2 + (indicator.width / 2 - width / 2) * Math.sin(angle) - width / 2
            y: indicator.height / 2 - (indicator.height / 2 - height / 2) * Math.cos(angle) - height / 2
            color: indicator.color
            // The bright dot and a short tail behind it.
            opacity: [1, 0.6, 0.35][(indicator.step - index + indicator.dots) % indicator.dots] || 0.15
        }
    }

    Timer {
        interval: 125
        repeat: true
        running: indicator.running && indicator.visible
        onTriggered: indicator.step = (indicator.step + 1) % indicator.dots
    }
}

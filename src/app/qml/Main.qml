import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Numbara"
    Material.theme: Material.Light
    Material.accent: "#0F766E"
    Material.primary: "#0F766E"

    DashboardState {
        id: dashboard
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "NUMBARA"
            font.pixelSize: 40
            font.bold: true
            color: "#0F766E"
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: dashboard.isLoading
            visible: running
        }

        Repeater {
            model: dashboard.isLoading ? [] : dashboard.phaseCounts

            Label {
                required property var modelData

                objectName: "phaseCount" + modelData.code
                Layout.alignment: Qt.AlignHCenter
                text: modelData.title + ": " + modelData.count
                font.pixelSize: 24
                color: modelData.color
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Numbara

// The archived activities in catalogue order; they open as anywhere else, and each tile has a
// restore button (the detail sheet offers it too).
Item {
    id: view

    required property RuzarDashboardPageState dashboard

    signal openRequested(int entry)
    signal detailRequested(int entry)
    signal restoreRequested(int entry)

    objectName: "archiveView"

    EmptyState {
        objectName: "archiveEmpty"
        visible: view.dashboard.archiveTiles.count === 0
        symbol: "archive"
        title: qsTr("no_archived_activities")
        hint: qsTr("archived_desc")
    }

    ActivityGrid {
        objectName: "archiveGrid"
        visible: view.dashboard.archiveTiles.count > 0
        dashboard: view.dashboard
        tiles: view.dashboard.archiveTiles
        headerText: view.dashboard.archiveTiles.count + " " + qsTr("archived_activities_count")
        onOpenRequested: entry => view.openRequested(entry)
        onDetailRequested: entry => view.detailRequested(entry)
        tileAccessory: Component {
            Item {
                // The tile's data; null for a moment while the tile of a restored row goes.
                readonly property var tile: parent ? parent.tileData : null

                implicitHeight: restoreButton.implicitHeight

                // Drawn from the templates as the style's raised button looks, without its shadow and ripple
                // layers: a screenful of archived tiles is made at once when the view first opens.
                T.Button {
                    id: restoreButton

                    objectName: parent.tile ? "restoreButton_" + parent.tile.badge : ""
                    anchors.left: parent.left
                    implicitWidth: restoreLabel.implicitWidth + 56
                    implicitHeight: 36
                    focusPolicy: Qt.StrongFocus
                    hoverEnabled: true
                    text: qsTr("restore")
                    Accessible.name: qsTr("restore") + " " + (parent.tile ? parent.tile.title : "")
                    onClicked: view.restoreRequested(parent.tile.entry)

                    background: Rectangle {
                        radius: 4
                        color: restoreButton.down ? "#0B5E58" : restoreButton.hovered ? "#0D6B64" : "#0F766E"
                    }

                    contentItem: Item {
                        Icon {
                            id: restoreIcon

                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            width: 18
                            height: 18
                            symbol: "unarchive"
                            color: "white"
                        }

                        Text {
                            id: restoreLabel

                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: restoreIcon.right
                            anchors.leftMargin: 8
                            textFormat: Text.PlainText
                            text: restoreButton.text
                            color: "white"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
    }
}

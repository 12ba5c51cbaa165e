import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

                Button {
                    id: restoreButton

                    objectName: parent.tile ? "restoreButton_" + parent.tile.badge : ""
                    anchors.left: parent.left
                    text: qsTr("restore")
                    icon.source: "image://icon/unarchive"
                    highlighted: true
                    Material.accent: "#0F766E"
                    Accessible.name: qsTr("restore") + " " + (parent.tile ? parent.tile.title : "")
                    onClicked: view.restoreRequested(parent.tile.entry)
                }
            }
        }
    }
}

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
        visible: view.dashboard.archiveTiles.length === 0
        symbol: "archive"
        title: qsTr("no_archived_activities")
        hint: qsTr("archived_desc")
    }

    ActivityGrid {
        objectName: "archiveGrid"
        visible: view.dashboard.archiveTiles.length > 0
        dashboard: view.dashboard
        tiles: view.dashboard.archiveTiles
        headerText: view.dashboard.archiveTiles.length + " " + qsTr("archived_activities_count")
        onOpenRequested: entry => view.openRequested(entry)
        onDetailRequested: entry => view.detailRequested(entry)
        tileAccessory: Component {
            Item {
                implicitHeight: restoreButton.implicitHeight

                Button {
                    id: restoreButton

                    objectName: "restoreButton_" + parent.parent.tileData.badge
                    anchors.left: parent.left
                    text: qsTr("restore")
                    icon.source: "image://icon/unarchive"
                    highlighted: true
                    Material.accent: "#0F766E"
                    Accessible.name: qsTr("restore") + " " + parent.parent.tileData.title
                    onClicked: view.restoreRequested(parent.parent.tileData.entry)
                }
            }
        }
    }
}

import QtQuick
import Numbara

// The archived activities in catalogue order; they open as anywhere else and their detail sheet
// offers to restore them.
Item {
    id: view

    required property RuzarDashboardPageState dashboard

    signal openRequested(int entry)
    signal detailRequested(int entry)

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
    }
}

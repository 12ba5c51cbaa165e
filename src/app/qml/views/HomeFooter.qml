import QtQuick
import QtQuick.Controls
import Numbara

// The home view's footer: the progress indicator while the catalogue loads, and the text shown when
// no row is.
Item {
    id: footer

    property RuzarDashboardPageState dashboard
    // Whether the view shows no row.
    property bool empty: false

    BusyIndicator {
        objectName: "homeProgress"
        anchors.centerIn: parent
        running: footer.dashboard ? footer.dashboard.isLoading : false
        visible: running
    }

    Label {
        objectName: "homeEmptyText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: footer.dashboard !== null && !footer.dashboard.isLoading && footer.empty
        color: "#6B7280"
        font.pixelSize: 17
        textFormat: Text.PlainText
        text: !footer.dashboard ? ""
              : footer.dashboard.searching
                ? (footer.dashboard.favoritesOnly ? "Belum ada aktivitas favorit." : qsTr("no_activities_found"))
                : qsTr("no_materials_available")
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The activities and contents opened last, newest first, each once, as cards like the favourites';
// a tap opens the page again. "Hapus riwayat" / "Clear history" empties the list after a question.
Item {
    id: view

    required property RuzarDashboardPageState dashboard
    readonly property int margin: 16
    readonly property int spacingBetweenCards: 12

    // row: a row of recentCards.
    signal openRequested(int row)
    signal clearRequested()

    objectName: "recentView"

    EmptyState {
        objectName: "recentEmpty"
        visible: view.dashboard.recentCards.count === 0
        symbol: "history"
        title: qsTr("no_recent")
        hint: qsTr("recent_desc")
    }

    GridView {
        id: grid

        objectName: "recentGrid"
        anchors.fill: parent
        anchors.leftMargin: view.margin
        anchors.rightMargin: view.margin - view.spacingBetweenCards
        visible: view.dashboard.recentCards.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.dashboard.recentCards
        cellWidth: width / view.dashboard.columnCount
        cellHeight: (cellWidth - view.spacingBetweenCards) / 0.85 + view.spacingBetweenCards
        ScrollBar.vertical: ScrollBar {}

        TabOrder {
            id: tabOrder

            container: grid.contentItem
        }

        header: Item {
            width: grid.width
            height: 56

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: view.spacingBetweenCards

                Label {
                    objectName: "recentCountLine"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: view.dashboard.recentCards.count + " " + qsTr("recent_count_label")
                    font.pixelSize: 17
                    font.bold: true
                    color: "#0F766E"
                    elide: Text.ElideRight
                }

                Button {
                    objectName: "clearHistoryButton"
                    text: qsTr("clear_history")
                    flat: true
                    icon.source: "image://icon/delete"
                    Material.foreground: "#DC2626"
                    onClicked: view.clearRequested()
                }
            }
        }

        delegate: Item {
            required property var model
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight
            onIndexChanged: tabOrder.update()
            Component.onCompleted: tabOrder.update()

            FavoriteCard {
                objectName: "recentCard"
                width: parent.width - view.spacingBetweenCards
                height: parent.height - view.spacingBetweenCards
                cardData: parent.model
                removable: false
                onOpenRequested: row => view.openRequested(row)
            }
        }

        footer: Item {
            width: grid.width
            height: 24
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Numbara

// The bookmarks as cards, newest first: catalogue activities with their picture and phase line,
// contents with the gradient of their kind. A tap reopens the page, the heart removes the bookmark.
Item {
    id: view

    required property RuzarDashboardPageState dashboard
    readonly property int margin: 16
    readonly property int spacingBetweenCards: 12

    // row: a row of favoriteCards.
    signal openRequested(int row)

    objectName: "favoritesView"

    ColumnLayout {
        objectName: "favoritesEmpty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: view.dashboard.favoriteCards.count === 0
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            width: 80
            height: 80
            symbol: "favorite"
            color: "#9CA3AF"
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("no_favorites")
            font.pixelSize: 20
            font.bold: true
            color: "#374151"
            wrapMode: Text.WordWrap
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr("favorites_desc")
            font.pixelSize: 15
            color: "#6B7280"
            wrapMode: Text.WordWrap
        }
    }

    GridView {
        id: grid

        objectName: "favoritesGrid"
        anchors.fill: parent
        anchors.leftMargin: view.margin
        anchors.rightMargin: view.margin - view.spacingBetweenCards
        visible: view.dashboard.favoriteCards.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.dashboard.favoriteCards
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

            Label {
                objectName: "favoritesCountLine"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: view.dashboard.favoriteCards.count + " " + qsTr("favorites_count_label")
                font.pixelSize: 17
                font.bold: true
                color: "#0F766E"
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
                width: parent.width - view.spacingBetweenCards
                height: parent.height - view.spacingBetweenCards
                cardData: parent.model
                onOpenRequested: row => view.openRequested(row)
                onRemoveRequested: key => view.dashboard.removeFavorite(key)
            }
        }

        footer: Item {
            width: grid.width
            height: 24
        }
    }
}

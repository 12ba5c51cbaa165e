import QtQuick
import QtQuick.Controls
import Numbara

// A header line and a grid of activity tiles, laid out as on the home view; cells are created only
// while visible.
GridView {
    id: grid

    required property RuzarDashboardPageState dashboard
    // The tiles to show: a model whose roles are the fields of a tile map.
    required property var tiles
    property string headerText
    // Optional controls laid over each tile's picture (the archive's restore button, a playlist's
    // move buttons); the made item reads tileData and tileIndex from its parent, the loader.
    property Component tileAccessory: null
    readonly property int margin: 16
    readonly property int spacingBetweenTiles: 10

    signal openRequested(int entry)
    signal detailRequested(int entry)

    anchors.fill: parent
    anchors.leftMargin: margin
    anchors.rightMargin: margin - spacingBetweenTiles
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: tiles
    cellWidth: width / dashboard.columnCount
    cellHeight: (cellWidth - spacingBetweenTiles) / 0.9 + spacingBetweenTiles
    ScrollBar.vertical: ScrollBar {}

    TabOrder {
        id: tabOrder

        container: grid.contentItem
    }

    header: Item {
        width: grid.width
        height: 56

        Label {
            objectName: "gridHeader"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: grid.headerText
            font.pixelSize: 17
            font.bold: true
            color: "#374151"
        }
    }

    delegate: Item {
        id: cell

        required property var model
        required property int index

        width: grid.cellWidth
        height: grid.cellHeight
        onIndexChanged: tabOrder.update()
        Component.onCompleted: tabOrder.update()

        ActivityTile {
            id: cellTile

            width: parent.width - grid.spacingBetweenTiles
            height: parent.height - grid.spacingBetweenTiles
            tileData: parent.model
            onOpenRequested: entry => grid.openRequested(entry)
            onDetailRequested: entry => grid.detailRequested(entry)
            onFavoriteToggled: entry => grid.dashboard.toggleFavorite(entry)
        }

        Loader {
            readonly property var tileData: cell.model
            readonly property int tileIndex: cell.index

            active: grid.tileAccessory !== null
            sourceComponent: grid.tileAccessory
            anchors.left: cellTile.left
            anchors.right: cellTile.right
            anchors.bottom: cellTile.bottom
            anchors.margins: 8
            anchors.bottomMargin: 92
        }
    }

    footer: Item {
        width: grid.width
        height: 24
    }
}

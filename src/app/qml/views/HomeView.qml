import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The catalogue browser: phase chips, phase description, count line, search row, element chips and
// the chapters of the selected element (or one grid of search results), in one scrolling column.
// Rows are created only while visible, however many activities match.
ListView {
    id: view

    required property RuzarDashboardPageState dashboard
    readonly property int margin: 16
    readonly property int spacingBetweenTiles: 10
    readonly property real tileWidth: (width - 2 * margin - (dashboard.columnCount - 1) * spacingBetweenTiles)
                                      / dashboard.columnCount
    readonly property real tileHeight: tileWidth / 0.9

    // True for the dashboard's first frame, which needs only the phase chips and the rows in view:
    // the rest of the header, the footer and the rows below the window are made once it turns false.
    property bool firstFrameOnly: false

    signal openRequested(int entry)
    signal detailRequested(int entry)

    objectName: "homeList"
    clip: true
    model: dashboard.homeRows
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    // The rows are not selectable. Without this, a view whose rows come back after an empty result
    // makes its first row current and hands it the focus, taking it from the search field.
    currentIndex: -1
    cacheBuffer: firstFrameOnly ? 0 : 400
    ScrollBar.vertical: ScrollBar {}

    header: Column {
        id: headerColumn

        property real lastHeight: 0

        width: view.width
        padding: view.margin
        spacing: 14
        // A list view keeps its first row in place when the header grows or shrinks, which would
        // push the phase chips out of sight; while the header is in view, keep its top in view.
        onHeightChanged: {
            const headerInView = view.contentY < view.originY + lastHeight;
            lastHeight = height;
            if (headerInView)
                Qt.callLater(view.positionViewAtBeginning);
        }

        // Phase selector.
        RowLayout {
            width: parent.width - 2 * view.margin
            spacing: 10

            Repeater {
                model: view.dashboard.phases

                Chip {
                    required property var modelData

                    objectName: "phaseChip_" + modelData.code
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("phase") + " " + modelData.code
                    chipColor: modelData.color
                    selected: view.dashboard.selectedPhaseCode === modelData.code
                    showBorder: true
                    boldAlways: true
                    onClicked: view.dashboard.selectPhase(modelData.code)
                }
            }
        }

        // The rest of the header, from its own file (see firstFrameOnly). Until then it keeps its room
        // (its height with a one-line description), so that the first frame makes only the rows that
        // stay in view.
        // Ctrl+F goes to the search field while the home view is on screen.
        Shortcut {
            sequence: StandardKey.Find
            enabled: view.visible && filters.item !== null
            onActivated: filters.item.focusSearch()
        }

        Loader {
            id: filters

            width: parent.width - 2 * view.margin
            height: item ? item.implicitHeight : 224

            function load() {
                if (!item && !view.firstFrameOnly)
                    setSource(Qt.resolvedUrl("HomeFilters.qml"), { dashboard: view.dashboard });
            }

            Component.onCompleted: load()

            Connections {
                target: view

                function onFirstFrameOnlyChanged() { filters.load(); }
            }
        }
    }

    delegate: Item {
        id: row

        required property string header
        required property bool isHeader
        required property var tiles

        width: view.width
        height: isHeader ? 44 : view.tileHeight + view.spacingBetweenTiles

        Label {
            objectName: "chapterHeader"
            visible: row.isHeader
            anchors.left: parent.left
            anchors.leftMargin: view.margin
            anchors.right: parent.right
            anchors.rightMargin: view.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            textFormat: Text.PlainText
            text: row.header
            font.pixelSize: 18
            font.bold: true
            color: "#111827"
            elide: Text.ElideRight
        }

        Row {
            visible: !row.isHeader
            x: view.margin
            spacing: view.spacingBetweenTiles

            Repeater {
                model: row.isHeader ? [] : row.tiles

                ActivityTile {
                    required property var modelData

                    width: view.tileWidth
                    height: view.tileHeight
                    tileData: modelData
                    onOpenRequested: entry => view.openRequested(entry)
                    onDetailRequested: entry => view.detailRequested(entry)
                    onFavoriteToggled: entry => view.dashboard.toggleFavorite(entry)
                }
            }
        }
    }

    // Below the rows: the progress indicator while the catalogue loads and the text shown when no
    // row is. Loaded after the first frame as the header's filters are.
    footer: Loader {
        width: view.width
        height: 200
        active: !view.firstFrameOnly
        source: Qt.resolvedUrl("HomeFooter.qml")
        onLoaded: {
            item.dashboard = view.dashboard;
            item.empty = Qt.binding(() => view.count === 0);
        }
    }
}

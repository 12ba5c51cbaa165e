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

    // Whether rows below the window are made ahead; the dashboard turns it on after its first frame,
    // which needs only the rows in view.
    property bool rowsAhead: true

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
    cacheBuffer: rowsAhead ? 400 : 0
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

        Rectangle {
            objectName: "phaseDescription"
            visible: !view.dashboard.searching
            width: parent.width - 2 * view.margin
            height: descriptionLabel.implicitHeight + 24
            radius: 12
            color: Qt.rgba(view.dashboard.activePhaseColor.r, view.dashboard.activePhaseColor.g,
                           view.dashboard.activePhaseColor.b, 0.12)

            Label {
                id: descriptionLabel

                anchors.fill: parent
                anchors.margins: 12
                textFormat: Text.PlainText
                text: view.dashboard.activePhaseDescription
                color: "#1F2937"
                font.pixelSize: 16
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }

        RowLayout {
            width: parent.width - 2 * view.margin
            height: 36
            spacing: 8

            Label {
                objectName: "countLine"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: (view.dashboard.searching ? view.dashboard.resultCount : view.dashboard.phaseCount) + " "
                      + qsTr("activities_found")
                color: "#4B5563"
                font.pixelSize: 15
                font.bold: true
            }

            Label {
                visible: view.dashboard.searching
                textFormat: Text.PlainText
                text: Lang.uiLang === "id" ? "Semua Fase" : "All Phases"
                color: "#4B5563"
                font.pixelSize: 15
            }

            Switch {
                objectName: "allPhasesSwitch"
                visible: view.dashboard.searching
                checked: view.dashboard.searchAllPhases
                Material.accent: view.dashboard.activePhaseColor
                onToggled: view.dashboard.searchAllPhases = checked
            }
        }

        // Its identity never changes, so the field keeps focus and caret while the rows above change.
        RowLayout {
            objectName: "search_input_row"
            width: parent.width - 2 * view.margin
            spacing: 10

            TextField {
                id: searchField

                objectName: "search_text_field"
                Layout.fillWidth: true
                text: view.dashboard.searchQuery
                placeholderText: qsTr("search_hint")
                font.pixelSize: 16
                leftPadding: 44
                rightPadding: clearButton.visible ? 48 : 12
                selectByMouse: true
                onTextEdited: view.dashboard.searchQuery = text

                Icon {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "search"
                    color: "#6B7280"
                }

                ToolButton {
                    id: clearButton

                    objectName: "searchClearButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.dashboard.searchQuery !== ""
                    icon.source: "qrc:/Numbara/icons/close.svg"
                    icon.color: "#6B7280"
                    onClicked: {
                        view.dashboard.clearSearch();
                        searchField.forceActiveFocus();
                    }
                }
            }

            AbstractButton {
                id: favoritesFilter

                objectName: "favoritesFilterButton"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: "Filter Favorit"
                onClicked: view.dashboard.favoritesOnly = !view.dashboard.favoritesOnly

                background: Rectangle {
                    radius: 14
                    color: view.dashboard.favoritesOnly ? Qt.rgba(0.937, 0.267, 0.267, 0.1) : "white"
                    border.color: view.dashboard.favoritesOnly ? Qt.rgba(0.937, 0.267, 0.267, 0.3) : "#E5E7EB"
                }

                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        symbol: view.dashboard.favoritesOnly ? "favorite-fill" : "favorite"
                        color: view.dashboard.favoritesOnly ? "#EF4444" : "#9CA3AF"
                    }
                }
            }
        }

        ListView {
            objectName: "elementChips"
            visible: !view.dashboard.searching && !view.dashboard.isLoading && count > 0
            width: parent.width - 2 * view.margin
            height: visible ? 48 : 0
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.dashboard.elementGroups

            delegate: Chip {
                required property var modelData

                objectName: "elementChip_" + modelData.key
                text: modelData.key
                iconName: modelData.icon
                chipColor: view.dashboard.activePhaseColor
                selected: view.dashboard.selectedElement === modelData.key
                onClicked: view.dashboard.selectElement(modelData.key)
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

    footer: Item {
        width: view.width
        height: 200

        BusyIndicator {
            objectName: "homeProgress"
            anchors.centerIn: parent
            running: view.dashboard.isLoading
            visible: running
        }

        Label {
            objectName: "homeEmptyText"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: !view.dashboard.isLoading && view.count === 0
            color: "#6B7280"
            font.pixelSize: 17
            textFormat: Text.PlainText
            text: view.dashboard.searching
                  ? (view.dashboard.favoritesOnly ? "Belum ada aktivitas favorit." : qsTr("no_activities_found"))
                  : qsTr("no_materials_available")
        }
    }
}

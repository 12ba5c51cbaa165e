import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The part of the home view's header below the phase chips: phase description, count line, search
// row and element chips. A file of its own, loaded by the home view after the dashboard's first
// frame, so that neither it nor the controls it uses are loaded for that frame.
Column {
    id: filters

    required property RuzarDashboardPageState dashboard

    // Puts the keyboard in the search field with its text selected, so that typing replaces it.
    function focusSearch() {
        searchField.forceActiveFocus(Qt.ShortcutFocusReason);
        searchField.selectAll();
    }

    spacing: 14

    Rectangle {
        objectName: "phaseDescription"
        visible: !filters.dashboard.searching
        width: parent.width
        height: descriptionLabel.implicitHeight + 24
        radius: 12
        color: Qt.rgba(filters.dashboard.activePhaseColor.r, filters.dashboard.activePhaseColor.g,
                       filters.dashboard.activePhaseColor.b, 0.12)

        Label {
            id: descriptionLabel

            anchors.fill: parent
            anchors.margins: 12
            textFormat: Text.PlainText
            text: filters.dashboard.activePhaseDescription
            color: "#1F2937"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    RowLayout {
        width: parent.width
        height: 36
        spacing: 8

        Label {
            objectName: "countLine"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: (filters.dashboard.searching ? filters.dashboard.resultCount : filters.dashboard.phaseCount) + " "
                  + qsTr("activities_found")
            color: "#4B5563"
            font.pixelSize: 15
            font.bold: true
        }

        Label {
            id: allPhasesLabel

            visible: filters.dashboard.searching
            textFormat: Text.PlainText
            text: qsTr("all_phases")
            color: "#4B5563"
            font.pixelSize: 15
        }

        Switch {
            objectName: "allPhasesSwitch"
            // The label beside it is its name.
            Accessible.name: allPhasesLabel.text
            visible: filters.dashboard.searching
            checked: filters.dashboard.searchAllPhases
            Material.accent: filters.dashboard.activePhaseColor
            onToggled: filters.dashboard.searchAllPhases = checked
        }
    }

    // Its identity never changes, so the field keeps focus and caret while the rows above change.
    RowLayout {
        objectName: "search_input_row"
        width: parent.width
        spacing: 10

        TextField {
            id: searchField

            objectName: "search_text_field"
            Accessible.name: qsTr("search_hint")
            Layout.fillWidth: true
            text: filters.dashboard.searchQuery
            placeholderText: qsTr("search_hint")
            // The style's placeholder grey is too faint to read from the back of a classroom.
            placeholderTextColor: "#6B7280"
            font.pixelSize: 16
            leftPadding: 44
            rightPadding: clearButton.visible ? 48 : 12
            selectByMouse: true
            onTextEdited: filters.dashboard.searchQuery = text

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
                Accessible.name: qsTr("clear_search")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: filters.dashboard.searchQuery !== ""
                icon.source: "image://icon/close"
                icon.color: "#6B7280"
                onClicked: {
                    filters.dashboard.clearSearch();
                    searchField.forceActiveFocus();
                }
            }
        }

        AbstractButton {
            id: favoritesFilter

            objectName: "favoritesFilterButton"
            Accessible.name: qsTr("favorites_only")
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: "Filter Favorit"
            // A toggle button to assistive technology, on while only favourites show.
            checkable: true
            checked: filters.dashboard.favoritesOnly
            onToggled: {
                filters.dashboard.favoritesOnly = checked;
                // The toggle broke the binding; the filter's state is what the button shows.
                checked = Qt.binding(() => filters.dashboard.favoritesOnly);
            }

            background: Rectangle {
                radius: 14
                color: filters.dashboard.favoritesOnly ? Qt.rgba(0.937, 0.267, 0.267, 0.1) : "white"
                border.color: filters.dashboard.favoritesOnly ? Qt.rgba(0.937, 0.267, 0.267, 0.3) : "#E5E7EB"
            }

            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    symbol: filters.dashboard.favoritesOnly ? "favorite-fill" : "favorite"
                    color: filters.dashboard.favoritesOnly ? "#EF4444" : "#9CA3AF"
                }
            }
        }
    }

    ListView {
        objectName: "elementChips"
        visible: !filters.dashboard.searching && !filters.dashboard.isLoading && count > 0
        width: parent.width
        height: visible ? 48 : 0
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: filters.dashboard.elementGroups

        delegate: Chip {
            required property var modelData

            objectName: "elementChip_" + modelData.key
            text: modelData.key
            iconName: modelData.icon
            chipColor: filters.dashboard.activePhaseColor
            selected: filters.dashboard.selectedElement === modelData.key
            onClicked: filters.dashboard.selectElement(modelData.key)
        }
    }
}

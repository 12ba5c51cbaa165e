import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The user's own contents: web addresses and local files as tiles in the look of their kind. A tap
// opens the content in the activity page; the menu edits or deletes it.
Item {
    id: view

    required property RuzarDashboardPageState dashboard
    readonly property int margin: 16
    readonly property int spacingBetweenTiles: 12

    signal editRequested(var content)
    signal deleteRequested(var content)

    objectName: "externalView"

    EmptyState {
        objectName: "externalEmpty"
        visible: view.dashboard.externalTiles.count === 0
        symbol: "add_to_home_screen"
        title: qsTr("no_external_content")
        hint: qsTr("add_external_desc")
    }

    GridView {
        id: grid

        objectName: "externalGrid"
        anchors.fill: parent
        anchors.leftMargin: view.margin
        anchors.rightMargin: view.margin - view.spacingBetweenTiles
        visible: view.dashboard.externalTiles.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.dashboard.externalTiles
        cellWidth: width / view.dashboard.columnCount
        // A little wider than tall.
        cellHeight: (cellWidth - view.spacingBetweenTiles) / 1.1 + view.spacingBetweenTiles
        ScrollBar.vertical: ScrollBar {}

        TabOrder {
            id: tabOrder

            container: grid.contentItem
        }

        header: Item {
            width: grid.width
            height: 56

            Label {
                objectName: "externalCountLine"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: view.dashboard.externalTiles.count + " " + qsTr("external_content_count")
                font.pixelSize: 17
                font.bold: true
                color: "#374151"
            }
        }

        footer: Item {
            width: grid.width
            height: 104
        }

        delegate: Item {
            id: cell

            required property var model
            required property int index

            // The content as the dialogs take it, a copy that stays as it is while they are open.
            function content() {
                return { id: model.id, title: model.title, type: model.type, path: model.path };
            }

            width: grid.cellWidth
            height: grid.cellHeight
            onIndexChanged: tabOrder.update()
            Component.onCompleted: tabOrder.update()

            Rectangle {
                id: tile

                objectName: "externalTile"
                width: parent.width - view.spacingBetweenTiles
                height: parent.height - view.spacingBetweenTiles
                radius: 12
                color: "white"
                // A ring in the text colour while the keyboard is on the tile.
                border.color: activeFocus ? "#111827" : "#E5E7EB"
                border.width: activeFocus ? 3 : 1

                // The keyboard reaches the tile with Tab: Enter or Space opens the content, the Menu key
                // or Shift+F10 its menu.
                property string focusKey: "content:" + cell.model.id
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: [cell.model.title, externalType.text, cell.model.badge].filter(part => !!part).join(", ")
                Accessible.onPressAction: view.dashboard.openExternalContent(cell.model.id)
                Keys.onPressed: event => {
                    const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier;
                    if (plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
                        view.dashboard.openExternalContent(cell.model.id);
                    else if ((plain && event.key === Qt.Key_Menu)
                             || (event.modifiers === Qt.ShiftModifier && event.key === Qt.Key_F10))
                        menu.open();
                    else
                        return;
                    event.accepted = true;
                }

                MouseArea {
                    objectName: "externalTileBody"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.dashboard.openExternalContent(cell.model.id)
                }

                GradientBox {
                    id: picture

                    x: 1
                    y: 1
                    width: parent.width - 2
                    height: (parent.height - 2) * 0.6
                    radius: 11
                    roundTopOnly: true
                    startColor: cell.model.startColor
                    endColor: cell.model.endColor

                    Icon {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) * 0.42
                        height: width
                        symbol: cell.model.icon
                        color: "white"
                    }

                    Rectangle {
                        anchors {
                            top: parent.top
                            right: parent.right
                            margins: 8
                        }
                        width: Math.min(badgeLabel.implicitWidth + 12, parent.width - 16)
                        height: badgeLabel.implicitHeight + 6
                        radius: 6
                        color: Qt.rgba(1, 1, 1, 0.25)

                        Text {
                            id: badgeLabel

                            objectName: "externalBadge"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width - 12)
                            textFormat: Text.PlainText
                            text: cell.model.badge
                            color: "white"
                            font.pixelSize: 11
                            font.bold: true
                            elide: Text.ElideMiddle
                        }
                    }
                }

                RowLayout {
                    anchors {
                        top: picture.bottom
                        left: parent.left
                        right: parent.right
                        bottom: parent.bottom
                        leftMargin: 12
                        rightMargin: 2
                    }
                    spacing: 4

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            objectName: "externalTitle"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: cell.model.title
                            font.pixelSize: 16
                            font.bold: true
                            color: "#111827"
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }

                        Label {
                            id: externalType

                            objectName: "externalType"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: cell.model.type === "url" ? qsTr("web_url_type") : qsTr("local_file_type")
                            font.pixelSize: 13
                            color: "#6B7280"
                            elide: Text.ElideRight
                        }
                    }

                    ToolButton {
                        objectName: "externalMenuButton"
                        property string focusKey: "contentMenu:" + cell.model.id
                        icon.source: "image://icon/more_vert"
                        icon.color: "#4B5563"
                        Accessible.name: qsTr("more_options") + " " + cell.model.title
                        ToolTip.visible: hovered || visualFocus
                        ToolTip.text: qsTr("more_options")
                        ToolTip.delay: 400
                        onClicked: menu.open()

                        Menu {
                            id: menu

                            objectName: "externalMenu"
                            y: parent.height

                            MenuItem {
                                objectName: "externalMenuEdit"
                                text: Lang.uiLang === "id" ? "Ubah" : "Edit"
                                onTriggered: view.editRequested(cell.content())
                            }

                            MenuItem {
                                objectName: "externalMenuDelete"
                                text: qsTr("delete")
                                Material.foreground: "#DC2626"
                                onTriggered: view.deleteRequested(cell.content())
                            }
                        }
                    }
                }
            }
        }
    }
}

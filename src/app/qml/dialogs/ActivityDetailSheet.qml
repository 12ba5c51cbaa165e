import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The activity detail sheet: five rows of data, the start button and the archive and collection
// buttons. It shows the data as they were when it opened and closes before any action runs.
Drawer {
    id: sheet

    property var detail: ({})
    property color startColor: "#16A34A"

    signal startRequested(int entry)
    signal archiveRequested(int entry)
    signal collectionRequested(int entry)

    // Opens the sheet for one detail map of the dashboard state.
    function showDetail(data) {
        detail = data;
        open();
    }

    objectName: "activityDetailSheet"
    edge: Qt.BottomEdge
    modal: true
    width: parent ? parent.width : 600
    height: Math.min(content.implicitHeight + 48, parent ? parent.height * 0.9 : 600)
    background: Rectangle {
        radius: 16
        color: "white"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    ColumnLayout {
        id: content

        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 24
        }
        width: Math.min(sheet.width - 48, 720)
        spacing: 12

        Label {
            textFormat: Text.PlainText
            text: qsTr("activity_detail")
            font.pixelSize: 24
            font.bold: true
            color: "#111827"
        }

        Repeater {
            model: sheet.detail.rows || []

            RowLayout {
                required property var modelData
                required property int index

                objectName: "detailRow" + index
                Layout.fillWidth: true
                spacing: 12

                Label {
                    Layout.preferredWidth: 120
                    Layout.alignment: Qt.AlignTop
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: "#6B7280"
                    font.pixelSize: 16
                }

                Label {
                    objectName: "detailValue"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: modelData.value
                    color: "#111827"
                    font.pixelSize: 16
                    wrapMode: Text.WordWrap
                }
            }
        }

        Label {
            objectName: "goalLine"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            text: sheet.detail.goal || ""
            color: "#1E3A8A"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "progressLine"
            Layout.fillWidth: true
            visible: text !== ""
            textFormat: Text.PlainText
            text: sheet.detail.progress || ""
            color: "#92400E"
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }

        Button {
            objectName: "startActivityButton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.preferredHeight: 52
            text: qsTr("start_activity")
            font.bold: true
            font.pixelSize: 16
            highlighted: true
            Material.accent: TextContrast.highContrast ? TextContrast.readable(sheet.startColor, "white") : sheet.startColor
            // No Material.foreground here: on a filled button an explicit foreground turns its label dark.
            onClicked: {
                const entry = sheet.detail.entry;
                sheet.close();
                sheet.startRequested(entry);
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Button {
                objectName: "archiveButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 48
                flat: true
                text: sheet.detail.archived ? (Lang.uiLang === "id" ? "Pulihkan" : "Restore")
                                            : (Lang.uiLang === "id" ? "Arsipkan" : "Archive")
                icon.source: "image://icon/" + (sheet.detail.archived ? "unarchive" : "archive")
                icon.color: "#4B5563"
                Material.foreground: "#4B5563"
                background: Rectangle {
                    radius: 24
                    color: "transparent"
                    border.color: "#9CA3AF"
                }
                onClicked: {
                    const entry = sheet.detail.entry;
                    sheet.close();
                    sheet.archiveRequested(entry);
                }
            }

            Button {
                objectName: "collectionButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 48
                flat: true
                text: "Koleksi"
                icon.source: "image://icon/folder_open"
                icon.color: "#0F766E"
                Material.foreground: "#0F766E"
                background: Rectangle {
                    radius: 24
                    color: "transparent"
                    border.color: "#0F766E"
                }
                onClicked: {
                    const entry = sheet.detail.entry;
                    sheet.close();
                    sheet.collectionRequested(entry);
                }
            }
        }
    }
}

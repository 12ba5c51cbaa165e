import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// What runs and under which licences: the version, the size of the catalogue, where the app keeps its
// data (with a button that shows that folder) and every shipped component with its licence texts.
Flickable {
    id: view

    required property RuzarDashboardPageState dashboard
    property color accent: "#0F766E"

    objectName: "aboutView"
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    AboutInfo {
        id: about
    }

    component Card: Pane {
        Layout.fillWidth: true
        padding: 20
        Material.elevation: 0
        background: Rectangle {
            radius: 16
            color: "white"
            border.color: "#E5E7EB"
        }
    }

    // One line of facts: a caption above its value, which can be selected and copied.
    component Fact: ColumnLayout {
        property alias caption: captionLabel.text
        property alias value: valueField.text
        property alias valueName: valueField.objectName
        property color valueColor: "#111827"

        Layout.fillWidth: true
        spacing: 2

        Label {
            id: captionLabel

            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#6B7280"
        }

        TextEdit {
            id: valueField

            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: 17
            color: parent.valueColor
        }
    }

    ColumnLayout {
        id: column

        x: 16
        y: 24
        width: Math.min(view.width - 32, 760)
        spacing: 16

        RowLayout {
            spacing: 16

            Image {
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                source: "qrc:/Numbara/appicon/numbara.svg"
                sourceSize: Qt.size(144, 144)
            }

            ColumnLayout {
                spacing: 2

                Label {
                    textFormat: Text.PlainText
                    text: "Numbara"
                    font.pixelSize: 26
                    font.bold: true
                    color: "#111827"
                }

                Label {
                    textFormat: Text.PlainText
                    text: Lang.uiLang === "id" ? "Belajar interaktif menyenangkan" : "Fun interactive learning"
                    font.pixelSize: 16
                    color: "#4B5563"
                }
            }
        }

        Card {
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 14

                Fact {
                    caption: qsTr("about_version")
                    value: about.version
                    valueName: "aboutVersion"
                }

                Fact {
                    caption: qsTr("about_activities")
                    value: view.dashboard.isLoading ? "…" : String(view.dashboard.catalogueCount)
                    valueName: "aboutActivityCount"
                }

                Fact {
                    caption: qsTr("about_asset_folder")
                    value: about.assetsFound ? about.assetFolder : qsTr("about_assets_missing").arg(about.assetFolder)
                    valueName: "aboutAssetFolder"
                    valueColor: about.assetsFound ? "#111827" : "#B91C1C"
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Fact {
                        caption: qsTr("about_data_folder")
                        value: about.dataFolder
                        valueName: "aboutDataFolder"
                    }

                    Button {
                        objectName: "aboutOpenFolderButton"
                        text: qsTr("about_open_folder")
                        icon.source: "image://icon/folder_open"
                        icon.color: view.accent
                        flat: true
                        font.pixelSize: 15
                        Material.foreground: view.accent
                        onClicked: openFailed.visible = !about.openDataFolder()
                    }
                }

                Label {
                    id: openFailed

                    objectName: "aboutOpenFolderFailed"
                    Layout.fillWidth: true
                    visible: false
                    textFormat: Text.PlainText
                    text: qsTr("about_open_folder_failed").arg(about.dataFolder)
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: "#B91C1C"
                }
            }
        }

        Card {
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 6

                Label {
                    textFormat: Text.PlainText
                    text: qsTr("about_licenses")
                    font.pixelSize: 17
                    font.bold: true
                    color: "#374151"
                }

                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("about_licenses_note")
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: "#4B5563"
                }

                Repeater {
                    model: about.components

                    ItemDelegate {
                        id: row

                        required property var modelData
                        required property int index

                        objectName: "aboutLicence_" + index
                        Layout.fillWidth: true
                        Accessible.name: modelData.name + ", " + modelData.licence
                        onClicked: licenceDialog.show(modelData.name, about.licenceText(index))

                        contentItem: RowLayout {
                            spacing: 12

                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: row.modelData.version ? row.modelData.name + " " + row.modelData.version
                                                            : row.modelData.name
                                elide: Text.ElideRight
                                font.pixelSize: 16
                                color: "#111827"
                            }

                            Label {
                                textFormat: Text.PlainText
                                text: row.modelData.licence
                                font.pixelSize: 15
                                color: view.accent
                            }
                        }
                    }
                }
            }
        }
    }

    LicenceDialog {
        id: licenceDialog

        closeText: qsTr("about_close")
    }
}

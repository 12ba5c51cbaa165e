import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// Adds an external content (title, type, address or picked file) or edits one (title and address;
// the type stays). Empty values after trimming keep the dialog open with a snack bar.
Dialog {
    id: dialog

    required property RuzarDashboardPageState dashboard
    property bool editing: false
    property string contentId
    // "url" or "file".
    property string contentType: "url"
    property alias titleText: titleField.text
    property alias addressText: addressField.text
    // Set while the store works and after success, so a second press of save does nothing.
    property bool busy: false
    // The file picker's component; a build without a working file dialog falls back to a typed path.
    property url pickerSource: Qt.resolvedUrl("FilePicker.qml")
    // Set once the picker could not be loaded: the address field then takes a typed path.
    property bool typedPath: false
    property var picker: null

    function openAdd() {
        editing = false;
        contentId = "";
        contentType = "url";
        titleField.text = "";
        addressField.text = "";
        busy = false;
        open();
    }

    function openEdit(content) {
        editing = true;
        contentId = content.id;
        contentType = content.type;
        titleField.text = content.title;
        addressField.text = content.path;
        busy = false;
        open();
    }

    // The radio buttons: another type empties the address and keeps the title.
    function selectType(type) {
        if (editing || type === contentType)
            return;
        contentType = type;
        addressField.text = "";
    }

    // A file the picker returned (a URL); the add dialog also takes its title when it has none.
    function applyPickedFile(fileUrl) {
        const picked = dashboard.pickedFile(fileUrl);
        addressField.text = picked.path;
        if (!editing && titleField.text === "")
            titleField.text = picked.title;
    }

    // The "Choose" button: the file picker, made at its first use, or where none can be loaded, a
    // typed path with a message. A local component loads at once, so its status is known here.
    function chooseFile() {
        if (!picker) {
            const component = Qt.createComponent(pickerSource);
            if (component.status === Component.Ready)
                picker = component.createObject(dialog.contentItem);
            if (!picker) {
                console.warn("File picker unavailable:", component.errorString());
                typedPath = true;
                addressField.forceActiveFocus();
                return;
            }
            picker.accepted.connect(() => dialog.applyPickedFile(picker.selectedFile));
        }
        picker.nameFilters = dashboard.fileNameFilters(Lang.uiLang);
        picker.open();
    }

    function save() {
        if (busy)
            return;
        busy = true;
        const ok = editing ? dashboard.updateExternalContent(contentId, titleField.text, addressField.text)
                           : dashboard.addExternalContent(titleField.text, contentType, addressField.text);
        if (ok)
            close();
        else
            busy = false;
    }

    objectName: "externalContentDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 520, 520)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : 600)
    modal: true
    title: editing ? qsTr("edit_external_title") : qsTr("add_external_title")
    onOpened: titleField.forceActiveFocus()

    ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 6

            Label {
                id: titleLabel

                textFormat: Text.PlainText
                text: qsTr("content_title_label")
                font.pixelSize: 14
                color: "#4B5563"
            }

            TextField {
                id: titleField

                objectName: "contentTitleField"
                Accessible.name: titleLabel.text
                // Enter saves, as the dialog's save button does.
                onAccepted: dialog.save()
                Layout.fillWidth: true
                placeholderText: dialog.editing ? "" : (Lang.uiLang === "id" ? "Masukkan nama konten..."
                                                                              : "Enter content name...")
                selectByMouse: true
                font.pixelSize: 16
            }

            Label {
                visible: !dialog.editing
                Layout.topMargin: 8
                textFormat: Text.PlainText
                text: qsTr("content_type")
                font.pixelSize: 14
                font.bold: true
                color: "#374151"
            }

            RowLayout {
                visible: !dialog.editing
                spacing: 12

                RadioButton {
                    objectName: "typeUrlRadio"
                    text: qsTr("web_url_type")
                    checked: dialog.contentType === "url"
                    Material.accent: "#0F766E"
                    onClicked: dialog.selectType("url")
                }

                RadioButton {
                    objectName: "typeFileRadio"
                    text: qsTr("local_file_type")
                    checked: dialog.contentType === "file"
                    Material.accent: "#0F766E"
                    onClicked: dialog.selectType("file")
                }
            }

            Label {
                id: addressLabel

                Layout.topMargin: 8
                textFormat: Text.PlainText
                text: dialog.contentType === "url" ? qsTr("url_address") : qsTr("selected_file")
                font.pixelSize: 14
                color: "#4B5563"
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TextField {
                    id: addressField

                    objectName: "contentAddressField"
                    Accessible.name: addressLabel.text
                    // Enter saves, as the dialog's save button does.
                    onAccepted: dialog.save()
                    Layout.fillWidth: true
                    readOnly: dialog.contentType !== "url" && !dialog.typedPath
                    rightPadding: infoButton.visible ? 44 : 12
                    placeholderText: dialog.editing ? ""
                                     : dialog.contentType === "url" ? "https://..."
                                     : (Lang.uiLang === "id" ? "Pilih file dari perangkat..." : "Select file from device...")
                    inputMethodHints: dialog.contentType === "url" ? Qt.ImhUrlCharactersOnly : Qt.ImhNone
                    selectByMouse: true
                    font.pixelSize: 16

                    ToolButton {
                        id: infoButton

                        objectName: "supportedFormatsInfo"
                        Accessible.name: qsTr("supported_formats")
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: dialog.contentType !== "url"
                        icon.source: "image://icon/info"
                        icon.color: "#6B7280"
                        onClicked: formatsTip.visible = !formatsTip.visible

                        ToolTip {
                            id: formatsTip

                            objectName: "supportedFormatsTip"
                            // Below the icon; wide enough for the longest line, since a wrapping label
                            // would otherwise take the whole window.
                            x: parent.width - width
                            y: parent.height + 4
                            width: 380
                            text: dialog.dashboard.supportedFormatsText(Lang.uiLang)
                            timeout: 8000
                        }
                    }
                }

                Button {
                    objectName: "chooseFileButton"
                    visible: dialog.contentType !== "url"
                    text: qsTr("choose_file")
                    icon.source: "image://icon/folder_open"
                    icon.color: "white"
                    highlighted: true
                    Material.accent: "#0F766E"
                    // No Material.foreground here: on a filled button an explicit foreground turns its label dark.
                    onClicked: dialog.chooseFile()
                }
            }

            Label {
                objectName: "filePickerUnavailable"
                visible: dialog.typedPath && dialog.contentType !== "url"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("file_picker_unavailable")
                font.pixelSize: 13
                color: "#B91C1C"
                wrapMode: Text.WordWrap
            }

            Label {
                objectName: "supportedFormatsHint"
                visible: dialog.contentType !== "url"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: Lang.uiLang === "id" ? "Mendukung: HTML, PDF, Video, Audio, Gambar, Teks/Data"
                                           : "Supports: HTML, PDF, Video, Audio, Image, Text/Data"
                font.pixelSize: 13
                color: "#6B7280"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "externalCancel"
            text: qsTr("cancel")
            flat: true
            onClicked: dialog.close()
        }

        Button {
            objectName: "externalSave"
            text: qsTr("save")
            flat: true
            Material.foreground: "#0F766E"
            onClicked: dialog.save()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// Language and translation settings: the UI language, the machine-translation target and whether the
// UI and the running activities follow it. Every change is stored at once; the view keeps no state.
Flickable {
    id: view

    // The active phase colour is the view's accent.
    property color accent: "#16A34A"
    readonly property bool english: Lang.uiLang === "en"

    objectName: "settingsView"
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // The control the keyboard reaches is scrolled into view, also below the fold of a low window.
    Connections {
        target: view.Window.window

        function onActiveFocusItemChanged() {
            const focused = view.Window.activeFocusItem;
            let inside = focused;
            while (inside && inside !== view.contentItem)
                inside = inside.parent;
            if (!view.visible || !inside)
                return;
            const top = focused.mapToItem(view.contentItem, 0, 0).y;
            const bottom = top + focused.height;
            if (top < view.contentY)
                view.contentY = Math.max(0, top - 16);
            else if (bottom > view.contentY + view.height)
                view.contentY = Math.min(bottom - view.height + 16, view.contentHeight - view.height);
        }
    }

    ColumnLayout {
        id: column

        x: 16
        y: 24
        width: Math.min(view.width - 32, 760)
        spacing: 16

        Label {
            objectName: "settingsHeading"
            textFormat: Text.PlainText
            text: qsTr("lang_and_translation")
            font.pixelSize: 22
            font.bold: true
            color: "#111827"
        }

        Pane {
            Layout.fillWidth: true
            padding: 20
            Material.elevation: 0
            Material.accent: view.accent
            background: Rectangle {
                radius: 16
                color: "white"
                border.color: "#E5E7EB"
            }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 14

                Label {
                    textFormat: Text.PlainText
                    text: qsTr("app_lang")
                    font.pixelSize: 17
                    font.bold: true
                    color: "#374151"
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Chip {
                        objectName: "uiLangChip_id"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: "Bahasa Indonesia"
                        chipColor: view.accent
                        selected: Lang.uiLang === "id"
                        onClicked: if (!selected) Lang.setUiLang("id")
                    }

                    Chip {
                        objectName: "uiLangChip_en"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: "English"
                        chipColor: view.accent
                        selected: Lang.uiLang === "en"
                        onClicked: if (!selected) Lang.setUiLang("en")
                    }
                }

                Label {
                    Layout.topMargin: 8
                    textFormat: Text.PlainText
                    text: view.english ? "Translate to" : "Terjemahkan ke"
                    font.pixelSize: 15
                    color: "#4B5563"
                }

                ComboBox {
                    id: target

                    objectName: "targetLanguageBox"
                    Accessible.name: view.english ? "Translate to" : "Terjemahkan ke"
                    Layout.fillWidth: true
                    model: Lang.targetLanguages
                    textRole: "label"
                    valueRole: "code"
                    currentIndex: Lang.targetIndex
                    font.pixelSize: 16
                    // Arrow keys on the closed box step through the languages: only the one the user
                    // stops at is stored (Enter, leaving the box, or a pause), not every one passed.
                    onActivated: index => {
                        if (popup.visible)
                            commit(index);
                        else
                            pendingCommit.restart();
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            commitPending();
                    }
                    Keys.onReturnPressed: event => {
                        event.accepted = commitPending();
                    }
                    Keys.onEnterPressed: event => {
                        event.accepted = commitPending();
                    }

                    function commit(index) {
                        pendingCommit.stop();
                        if (index >= 0 && index < Lang.targetLanguages.length)
                            Lang.chooseTarget(Lang.targetLanguages[index].code);
                        // Keys broke the binding; the stored choice is what the box shows.
                        currentIndex = Qt.binding(() => Lang.targetIndex);
                    }

                    // Stores a choice made with the arrow keys, if one waits; true when it did.
                    function commitPending() {
                        if (!pendingCommit.running)
                            return false;
                        commit(currentIndex);
                        return true;
                    }

                    Timer {
                        id: pendingCommit

                        interval: 1500
                        onTriggered: target.commit(target.currentIndex)
                    }
                }

                CheckBox {
                    objectName: "translateUiBox"
                    text: view.english ? "Translate UI" : "Terjemahkan UI"
                    font.pixelSize: 16
                    checked: Lang.translateUiEnabled
                    enabled: Lang.translateToLang !== "none"
                    onToggled: Lang.setTranslateUi(checked)
                }

                CheckBox {
                    objectName: "translateContentBox"
                    text: view.english ? "Translate content language" : "Terjemahkan bahasa konten"
                    font.pixelSize: 16
                    checked: Lang.translateContentEnabled
                    enabled: Lang.translateToLang !== "none"
                    onToggled: Lang.setTranslateContent(checked)
                }

                // Said while the UI is to be translated and the service cannot be reached: what is shown
                // instead, and the translations kept for this language.
                ColumnLayout {
                    objectName: "translationOfflineBox"
                    Layout.fillWidth: true
                    visible: Lang.translateUiEnabled && Lang.translateToLang !== "none" && !Lang.translationReachable
                    spacing: 6

                    Label {
                        objectName: "translationOfflineLine"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTr("translation_unreachable_status")
                        wrapMode: Text.Wrap
                        font.pixelSize: 15
                        color: "#B45309"
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Label {
                            objectName: "keptTranslationsLabel"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: Lang.keptTranslationsText
                            wrapMode: Text.Wrap
                            font.pixelSize: 15
                            color: "#4B5563"
                        }

                        Button {
                            objectName: "clearKeptTranslationsButton"
                            text: qsTr("clear_kept_translations")
                            flat: true
                            font.pixelSize: 15
                            Material.foreground: TextContrast.highContrast ? TextContrast.readable(view.accent, "white")
                                                                           : view.accent
                            onClicked: Lang.clearKeptTranslations()
                        }
                    }
                }
            }
        }

        // The display size, for projectors (Ctrl+= / Ctrl+- / Ctrl+0 on the dashboard too).
        Pane {
            Layout.fillWidth: true
            padding: 20
            Material.elevation: 0
            background: Rectangle {
                radius: 16
                color: "white"
                border.color: "#E5E7EB"
            }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 14

                Label {
                    objectName: "displaySizeHeading"
                    textFormat: Text.PlainText
                    text: qsTr("display_size")
                    font.pixelSize: 17
                    font.bold: true
                    color: "#374151"
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: DisplaySize.choices

                        Chip {
                            required property int modelData

                            objectName: "displaySizeChip_" + modelData
                            text: modelData + " %"
                            chipColor: view.accent
                            selected: DisplaySize.percent === modelData
                            onClicked: DisplaySize.setPercent(modelData)
                        }
                    }
                }
            }
        }

        // Darker phase colours for text, for a pale projector or a sunny room; off by default, when the
        // phases' colours show as they are.
        Pane {
            Layout.fillWidth: true
            padding: 20
            Material.elevation: 0
            background: Rectangle {
                radius: 16
                color: "white"
                border.color: "#E5E7EB"
            }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 4

                Switch {
                    id: highContrastSwitch

                    objectName: "highContrastSwitch"
                    Layout.fillWidth: true
                    text: qsTr("high_contrast")
                    font.pixelSize: 16
                    Material.accent: view.accent
                    checked: TextContrast.highContrast
                    onToggled: {
                        TextContrast.setHighContrast(checked);
                        // The toggle broke the binding; the stored choice is what the switch shows.
                        checked = Qt.binding(() => TextContrast.highContrast);
                    }
                }

                Label {
                    Layout.fillWidth: true
                    // Under the switch's own text.
                    leftPadding: highContrastSwitch.leftPadding
                                 + (highContrastSwitch.indicator ? highContrastSwitch.indicator.width + highContrastSwitch.spacing : 0)
                    textFormat: Text.PlainText
                    text: qsTr("high_contrast_hint")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    color: "#4B5563"
                }
            }
        }

        // Reading aloud without a press: off, for phase A (the default) or for every activity.
        Pane {
            Layout.fillWidth: true
            padding: 20
            Material.elevation: 0
            background: Rectangle {
                radius: 16
                color: "white"
                border.color: "#E5E7EB"
            }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 14

                Label {
                    objectName: "autoReadHeading"
                    textFormat: Text.PlainText
                    text: qsTr("auto_read")
                    font.pixelSize: 17
                    font.bold: true
                    color: "#374151"
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: ["off", "phase_a", "all"]

                        Chip {
                            required property string modelData

                            objectName: "autoReadChip_" + modelData
                            text: qsTr("auto_read_" + modelData)
                            chipColor: view.accent
                            selected: AutoReading.mode === modelData
                            onClicked: AutoReading.mode = modelData
                        }
                    }
                }

                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("auto_read_hint")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    color: "#4B5563"
                }

                Switch {
                    id: feedbackFocusSwitch

                    objectName: "feedbackFocusSwitch"
                    Layout.fillWidth: true
                    text: qsTr("feedback_focus")
                    font.pixelSize: 16
                    Material.accent: view.accent
                    checked: FeedbackFocus.on
                    onToggled: {
                        FeedbackFocus.on = checked;
                        // The toggle broke the binding; the kept choice is what the switch shows.
                        checked = Qt.binding(() => FeedbackFocus.on);
                    }
                }

                Label {
                    Layout.fillWidth: true
                    leftPadding: feedbackFocusSwitch.leftPadding
                                 + (feedbackFocusSwitch.indicator ? feedbackFocusSwitch.indicator.width + feedbackFocusSwitch.spacing : 0)
                    textFormat: Text.PlainText
                    text: qsTr("feedback_focus_hint")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 15
                    color: "#4B5563"
                }
            }
        }

        // The pupils' progress (best rounds and days played) can be forgotten, after a question.
        Pane {
            Layout.fillWidth: true
            padding: 20
            Material.elevation: 0
            background: Rectangle {
                radius: 16
                color: "white"
                border.color: "#E5E7EB"
            }

            Button {
                objectName: "resetProgressButton"
                text: qsTr("reset_progress")
                enabled: Progress.any
                font.pixelSize: 16
                Material.foreground: "#B91C1C"
                flat: true
                onClicked: resetProgressQuestion.open()
            }
        }
    }

    Dialog {
        id: resetProgressQuestion

        objectName: "resetProgressQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 420, 460)
        modal: true
        focus: true
        title: qsTr("reset_progress")
        onAccepted: Progress.reset()

        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("reset_progress_question")
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            // Holds the dialog's focus: Enter confirms, as the default button would; Escape cancels
            // through the dialog's own close policy.
            focus: true
            Keys.onReturnPressed: resetProgressQuestion.accept()
            Keys.onEnterPressed: resetProgressQuestion.accept()
        }

        footer: DialogButtonBox {
            Button {
                objectName: "resetProgressCancel"
                text: qsTr("cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "resetProgressConfirm"
                text: qsTr("delete")
                flat: true
                Material.foreground: "#B91C1C"
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}

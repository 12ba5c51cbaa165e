import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The full-window page of one activity or external content: app bar with back arrow and title, and
// the web view with its toolbar below.
Page {
    id: page

    // The page's title (Page.title) is the activity's title.
    required property string url
    required property string assetPath

    // Emitted when the page has left the stack.
    signal closed

    objectName: "aktivitasPage"
    StackView.onRemoved: page.closed()

    header: ToolBar {
        Material.background: "white"
        Material.foreground: "#111827"

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "aktivitasBack"
                icon.source: "qrc:/Numbara/icons/arrow_back.svg"
                icon.color: "#111827"
                onClicked: page.StackView.view.pop()
            }

            Label {
                objectName: "aktivitasTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: page.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#E5E7EB"
        }
    }

    // Escape or Alt+Left leaves the page, like its back arrow.
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        enabled: page.StackView.status === StackView.Active
        onActivated: page.StackView.view.pop()
    }

    MobileWebView {
        anchors.fill: parent
        title: page.title
        url: page.url
        assetPath: page.assetPath
        // The embedded web view is drawn above everything else; hide it while a page lies above.
        covered: page.StackView.status !== StackView.Active
    }
}

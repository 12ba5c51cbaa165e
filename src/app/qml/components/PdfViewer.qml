import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Pdf
import Numbara

// A local PDF shown page by page with Qt PDF (its own renderer, the same on Debian and Windows): a bar
// with the previous and next page, "Halaman 2 / 5" / "Page 2 / 5", zoom out, the zoom level and zoom in,
// and the pages below. PageUp / PageDown turn pages while the page is on screen.
Item {
    id: viewer

    // The file URL of the document.
    property url source
    property bool shortcutsEnabled: true
    readonly property int pageCount: document.pageCount
    readonly property int currentPage: pages.currentPage
    readonly property bool ready: document.status === PdfDocument.Ready
    readonly property bool failed: document.status === PdfDocument.Error

    function goToPage(page) {
        pages.goToPage(Math.max(0, Math.min(page, document.pageCount - 1)));
    }
    function zoomBy(factor) {
        pages.renderScale = Math.max(0.25, Math.min(4, pages.renderScale * factor));
    }

    objectName: "pdfViewer"

    PdfDocument {
        id: document

        source: viewer.source
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 2
            visible: viewer.ready

            ToolButton {
                objectName: "pdfPreviousPage"
                icon.source: "qrc:/Numbara/icons/arrow_upward.svg"
                enabled: pages.currentPage > 0
                ToolTip.visible: hovered
                ToolTip.text: Lang.uiLang === "id" ? "Halaman sebelumnya" : "Previous page"
                Accessible.name: ToolTip.text
                onClicked: viewer.goToPage(pages.currentPage - 1)
            }

            Label {
                objectName: "pdfPageLabel"
                textFormat: Text.PlainText
                text: (Lang.uiLang === "id" ? "Halaman " : "Page ") + (pages.currentPage + 1) + " / " + document.pageCount
                font.pixelSize: 15
                color: "#374151"
            }

            ToolButton {
                objectName: "pdfNextPage"
                icon.source: "qrc:/Numbara/icons/arrow_downward.svg"
                enabled: pages.currentPage < document.pageCount - 1
                ToolTip.visible: hovered
                ToolTip.text: Lang.uiLang === "id" ? "Halaman berikutnya" : "Next page"
                Accessible.name: ToolTip.text
                onClicked: viewer.goToPage(pages.currentPage + 1)
            }

            Item {
                Layout.preferredWidth: 16
            }

            ToolButton {
                objectName: "pdfZoomOut"
                icon.source: "qrc:/Numbara/icons/zoom_out.svg"
                Accessible.name: "Zoom Out"
                onClicked: viewer.zoomBy(1 / 1.25)
            }

            Label {
                objectName: "pdfZoomLabel"
                textFormat: Text.PlainText
                text: Math.round(pages.renderScale * 100) + " %"
                font.pixelSize: 15
                color: "#374151"
            }

            ToolButton {
                objectName: "pdfZoomIn"
                icon.source: "qrc:/Numbara/icons/zoom_in.svg"
                Accessible.name: "Zoom In"
                onClicked: viewer.zoomBy(1.25)
            }

            Item {
                Layout.fillWidth: true
            }
        }

        PdfMultiPageView {
            id: pages

            objectName: "pdfPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            document: document
            visible: viewer.ready
        }
    }

    Label {
        objectName: "pdfError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: viewer.failed
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: Lang.uiLang === "id" ? "File PDF ini tidak dapat dibuka." : "This PDF file cannot be opened."
        font.pixelSize: 17
        color: "#374151"
        wrapMode: Text.WordWrap
    }

    Shortcut {
        sequence: StandardKey.MoveToNextPage
        enabled: viewer.shortcutsEnabled && viewer.ready
        onActivated: viewer.goToPage(pages.currentPage + 1)
    }
    Shortcut {
        sequence: StandardKey.MoveToPreviousPage
        enabled: viewer.shortcutsEnabled && viewer.ready
        onActivated: viewer.goToPage(pages.currentPage - 1)
    }
}

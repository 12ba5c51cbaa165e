import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara
import Numbara.Pdf

// A local PDF shown page by page with Qt PDF (its own renderer, the same on Debian and Windows): a bar
// with the previous and next page and "Halaman 2 / 5" / "Page 2 / 5", and the pages below, drawn at the
// page toolbar's zoom. PageUp / PageDown turn pages while the page is on screen. Pages are drawn off the
// GUI thread by our own PDF part, which keeps the document alive until a drawing under way is done.
Item {
    id: viewer

    // The file URL of the document.
    property url source
    property bool shortcutsEnabled: true
    // The pages' scale: 1 draws them at their own size.
    property real zoom: 1
    readonly property int pageCount: document.pageCount
    readonly property int currentPage: pages.currentPage
    readonly property bool ready: document.status === PdfFile.Ready
    readonly property bool failed: document.status === PdfFile.Error

    function goToPage(page) {
        pages.goToPage(Math.max(0, Math.min(page, document.pageCount - 1)));
    }
    // Opens the file again.
    function reload() {
        document.reload();
    }

    // The document has loaded, or failed to (at the start and after every reload).
    signal loadFinished(bool succeeded)

    onZoomChanged: {
        // The page in view stays in view, shown from its top.
        const page = pages.currentPage;
        pages.turning = true;
        pages.renderScale = zoom;
        pages.goToPage(page);
    }

    objectName: "pdfViewer"

    PdfFile {
        id: document

        source: viewer.source
        onStatusChanged: {
            if (status === PdfFile.Ready || status === PdfFile.Error)
                viewer.loadFinished(status === PdfFile.Ready);
        }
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
                icon.source: "image://icon/arrow_upward"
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
                icon.source: "image://icon/arrow_downward"
                enabled: pages.currentPage < document.pageCount - 1
                ToolTip.visible: hovered
                ToolTip.text: Lang.uiLang === "id" ? "Halaman berikutnya" : "Next page"
                Accessible.name: ToolTip.text
                onClicked: viewer.goToPage(pages.currentPage + 1)
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Flickable {
            id: pages

            // The page in view: set by page turns, and by scrolling.
            property int currentPage: 0
            property real renderScale: 1
            property bool turning: false
            readonly property int gap: 12

            // Where a page starts, from the pages' sizes (the page after the last gives the end).
            function pageY(page) {
                return gap + Math.round(document.pageTop(page) * renderScale) + page * gap;
            }
            function goToPage(page) {
                currentPage = page;
                turning = true;
                contentY = Math.max(0, Math.min(pageY(page), contentHeight - height));
                turning = false;
            }
            // The last page starting above the upper third of the view.
            function pageInView() {
                const y = contentY + height / 3;
                let low = 0;
                let high = document.pageCount - 1;
                while (low < high) {
                    const middle = Math.ceil((low + high) / 2);
                    if (pageY(middle) <= y)
                        low = middle;
                    else
                        high = middle - 1;
                }
                return low;
            }

            objectName: "pdfPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: viewer.ready
            clip: true
            contentWidth: Math.max(width, Math.round(document.widestPage * renderScale) + 2 * gap)
            contentHeight: pageY(document.pageCount) + gap
            boundsBehavior: Flickable.StopAtBounds
            onContentYChanged: {
                if (!turning && document.pageCount > 0)
                    currentPage = pageInView();
            }

            Repeater {
                model: document.pageCount

                delegate: Rectangle {
                    id: page

                    required property int index
                    // Only pages in or near the view are drawn; the others hold no image.
                    readonly property bool near: y + height > pages.contentY - pages.height &&
                                                 y < pages.contentY + 2 * pages.height

                    x: Math.round((pages.contentWidth - width) / 2)
                    y: pages.pageY(index)
                    width: Math.round(document.pageSize(index).width * pages.renderScale)
                    height: pages.pageY(index + 1) - y - pages.gap
                    color: "white"
                    border.color: "#D1D5DB"

                    Image {
                        anchors.fill: parent
                        asynchronous: true
                        cache: false
                        sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                        source: page.near && document.pageSourcePrefix !== "" ? document.pageSourcePrefix + page.index : ""
                    }
                }
            }

            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {}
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

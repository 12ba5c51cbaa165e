import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The full-window page of one activity or external content: app bar with back arrow and title, and
// the web view with its toolbar below. In present mode the activity fills the screen alone; moving the
// mouse shows a small bar to leave, move through the list it was opened from, blank the screen and zoom.
Page {
    id: page

    // The page's title (Page.title) is the activity's title.
    required property string url
    required property string assetPath
    // The list the activity was opened from (previous / next); null when it has none.
    property ActivitySequence sequence: null
    readonly property bool hasList: sequence !== null && sequence.count > 1
    readonly property bool presenting: {
        const window = page.ApplicationWindow.window;
        return window !== null && window.presenting === true;
    }
    // The screen is black until a key is pressed (present mode's "B").
    property bool blanked: false
    readonly property bool active: page.StackView.status === StackView.Active

    // Emitted when the page has left the stack.
    signal closed
    // Previous (-1) or next (+1) activity of the list the page was opened from.
    signal neighbourRequested(int step)

    function setPresenting(on) {
        const window = page.ApplicationWindow.window;
        if (window && window.setPresenting)
            window.setPresenting(on);
        if (!on)
            page.blanked = false;
    }

    function moveBy(step) {
        if (step < 0 ? page.sequence && page.sequence.hasPrevious : page.sequence && page.sequence.hasNext)
            page.neighbourRequested(step);
    }

    // Back to the page below, at once as the page came (see RuzarDashboardPage).
    function leave() {
        page.StackView.view.pop(StackView.Immediate);
    }

    function blank() {
        page.blanked = true;
        blackout.forceActiveFocus();
    }

    // A key the activity's page left unused while nothing in it had the focus.
    function pageKey(key) {
        if (!page.active)
            return;
        if (key === "r" || key === "R") {
            content.toggleReading();
            return;
        }
        if (!page.presenting)
            return;
        if (key === "PageDown" || key === "ArrowRight")
            page.moveBy(1);
        else if (key === "PageUp" || key === "ArrowLeft")
            page.moveBy(-1);
        else if (key === "b" || key === "B")
            page.blank();
    }

    objectName: "aktivitasPage"
    // Drawn at its real size whatever the dashboard's display size (the pages' parent is scaled by it).
    width: page.StackView.view ? page.StackView.view.width * DisplaySize.factor : implicitWidth
    height: page.StackView.view ? page.StackView.view.height * DisplaySize.factor : implicitHeight
    scale: 1 / DisplaySize.factor
    transformOrigin: Item.TopLeft
    StackView.onRemoved: {
        // Present mode ends with the activity pages; the next activity of the list takes this page's
        // place and keeps it.
        const stack = page.StackView.view;
        const top = stack ? stack.currentItem : null;
        if (page.presenting && !(top && top.objectName === "aktivitasPage"))
            page.setPresenting(false);
        page.closed();
    }

    header: ToolBar {
        visible: !page.presenting
        Material.background: "white"
        Material.foreground: "#111827"
        // The style's shadow is a layer with a shader effect, drawn again when the page comes up: on a
        // machine without a graphics driver it cost the tap about 25 ms. The strip below draws the same
        // soft edge with a plain gradient.
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent
            spacing: 4

            ToolButton {
                objectName: "aktivitasBack"
                icon.source: "image://icon/arrow_back"
                icon.color: "#111827"
                Accessible.name: qsTr("back")
                onClicked: page.leave()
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

        Rectangle {
            objectName: "aktivitasHeaderShadow"
            anchors.top: parent.bottom
            width: parent.width
            height: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.31) }
                GradientStop { position: 0.1875; color: Qt.rgba(0, 0, 0, 0.228) }
                GradientStop { position: 0.3125; color: Qt.rgba(0, 0, 0, 0.168) }
                GradientStop { position: 0.4375; color: Qt.rgba(0, 0, 0, 0.116) }
                GradientStop { position: 0.5625; color: Qt.rgba(0, 0, 0, 0.08) }
                GradientStop { position: 0.6875; color: Qt.rgba(0, 0, 0, 0.052) }
                GradientStop { position: 0.8125; color: Qt.rgba(0, 0, 0, 0.032) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
            }
        }
    }

    // Escape or Alt+Left leaves the page, like its back arrow; in present mode Escape leaves that mode.
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        enabled: page.active
        onActivated: {
            if (page.presenting)
                page.setPresenting(false);
            else
                page.leave();
        }
    }
    Shortcut {
        sequence: "F11"
        enabled: page.active
        onActivated: page.setPresenting(!page.presenting)
    }
    // Presentation clickers send PageDown and PageUp. The arrows and B reach the program here only while
    // the web page does not hold the focus; with the focus in the page, the page passes them on itself
    // when nothing in it uses them (see pageKey).
    Shortcut {
        sequence: "PgDown"
        enabled: page.active && page.presenting && !page.blanked
        onActivated: page.moveBy(1)
    }
    Shortcut {
        sequence: "PgUp"
        enabled: page.active && page.presenting && !page.blanked
        onActivated: page.moveBy(-1)
    }
    Shortcut {
        sequence: "Right"
        enabled: page.active && page.presenting && !page.blanked && !content.webView.activeFocus
        onActivated: page.moveBy(1)
    }
    Shortcut {
        sequence: "Left"
        enabled: page.active && page.presenting && !page.blanked && !content.webView.activeFocus
        onActivated: page.moveBy(-1)
    }
    Shortcut {
        sequence: "B"
        enabled: page.active && page.presenting && !page.blanked && !content.webView.activeFocus
        onActivated: page.blank()
    }

    Shortcut {
        sequence: "R"
        enabled: page.active && !page.blanked && !content.webView.activeFocus
        onActivated: content.toggleReading()
    }

    MobileWebView {
        id: content

        anchors.fill: parent
        title: page.title
        url: page.url
        assetPath: page.assetPath
        presenting: page.presenting
        hasList: page.hasList
        sequence: page.sequence
        // The embedded web view is drawn above everything else; hide it while a page lies above.
        covered: !page.active
        onPresentRequested: page.setPresenting(true)
        onNeighbourRequested: step => page.moveBy(step)
        onPageKeyPressed: key => page.pageKey(key)
    }

    // A loaded page has the keyboard, so that the first key reaches its answer control (the page
    // focuses that control itself) instead of the tool bar's buttons.
    Connections {
        target: content.webView

        function onLoadingChanged() {
            if (!content.webView.loading && content.webView.loadProgress === 100 && page.active && !page.blanked) {
                content.webView.forceActiveFocus(Qt.OtherFocusReason);
                // The activity engine focuses its answer control again now that the view has the keyboard.
                content.webView.runJavaScript(
                    "if (window.Numbara && typeof window.Numbara.focusAnswer === 'function') window.Numbara.focusAnswer();");
            }
        }
    }

    // Moving the mouse in present mode shows the bar for a few seconds.
    HoverHandler {
        id: hover

        enabled: page.presenting
        onPointChanged: {
            if (presentBarLoader.item)
                presentBarLoader.item.reveal();
        }
    }

    // Made in present mode only: a page opened outside it does not pay for these buttons.
    Loader {
        id: presentBarLoader

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        z: 10
        active: page.presenting
        sourceComponent: presentBarComponent
    }

    Component {
        id: presentBarComponent

        Rectangle {
            id: presentBar

            property bool shown: false

            function reveal() {
                shown = true;
                hideTimer.restart();
            }

            objectName: "presentBar"
            width: barRow.implicitWidth + 16
            height: barRow.implicitHeight + 8
            radius: height / 2
            color: "#E6111827"
            // Made only while presenting.
            visible: !page.blanked && (shown || barHover.hovered || barRow.activeFocus)

            Timer {
                id: hideTimer

                interval: 3000
                onTriggered: presentBar.shown = false
            }

            HoverHandler {
                id: barHover
            }

            component BarButton: ToolButton {
                property string tip

                icon.color: enabled ? "white" : "#6B7280"
                icon.width: 26
                icon.height: 26
                focusPolicy: Qt.StrongFocus
                ToolTip.visible: hovered || visualFocus
                ToolTip.text: tip
                ToolTip.delay: 400
                Accessible.name: tip
            }

            RowLayout {
                id: barRow

                anchors.centerIn: parent
                spacing: 2

                BarButton {
                    objectName: "leavePresentButton"
                    tip: qsTr("leave_present")
                    icon.source: "image://icon/close"
                    onClicked: page.setPresenting(false)
                }
                BarButton {
                    objectName: "presentPreviousButton"
                    visible: page.hasList
                    enabled: page.sequence !== null && page.sequence.hasPrevious
                    tip: qsTr("previous_activity")
                    icon.source: "image://icon/skip_previous"
                    onClicked: page.moveBy(-1)
                }
                Label {
                    objectName: "presentPosition"
                    visible: page.hasList
                    textFormat: Text.PlainText
                    text: page.sequence ? page.sequence.position + " / " + page.sequence.count : ""
                    color: "white"
                    font.pixelSize: 16
                }
                BarButton {
                    objectName: "presentNextButton"
                    visible: page.hasList
                    enabled: page.sequence !== null && page.sequence.hasNext
                    tip: qsTr("next_activity")
                    icon.source: "image://icon/skip_next"
                    onClicked: page.moveBy(1)
                }
                BarButton {
                    objectName: "presentZoomOutButton"
                    tip: "Zoom Out"
                    enabled: content.activity.controllerReady
                    icon.source: "image://icon/zoom_out"
                    onClicked: content.activity._zoomOut()
                }
                Label {
                    textFormat: Text.PlainText
                    text: Math.round(content.activity.zoomLevel) + " %"
                    color: "white"
                    font.pixelSize: 16
                }
                BarButton {
                    objectName: "presentZoomInButton"
                    tip: "Zoom In"
                    enabled: content.activity.controllerReady
                    icon.source: "image://icon/zoom_in"
                    onClicked: content.activity._zoomIn()
                }
                BarButton {
                    objectName: "blankButton"
                    tip: qsTr("blank_screen")
                    icon.source: "image://icon/blank_screen"
                    onClicked: page.blank()
                }
            }
        }
    }

    // "B" in present mode: a black screen until any key (or a click) brings the activity back.
    Rectangle {
        id: blackout

        objectName: "blackout"
        anchors.fill: parent
        color: "black"
        visible: page.blanked
        z: 20
        Accessible.name: qsTr("blank_hint")

        Keys.onPressed: event => {
            page.blanked = false;
            content.webView.forceActiveFocus();
            event.accepted = true;
        }

        TapHandler {
            onTapped: {
                page.blanked = false;
                content.webView.forceActiveFocus();
            }
        }
    }
}

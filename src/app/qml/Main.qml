import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Numbara

ApplicationWindow {
    id: window

    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight)
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Numbara"
    color: "#F8FAFC"
    // The Material style writes button labels in capitals; ours keep their own letter case.
    font.capitalization: Font.MixedCase
    Material.theme: Material.Light
    Material.accent: "#0F766E"
    Material.primary: "#0F766E"

    // Present mode: an activity fills the screen. It belongs to the window, not to one page, so that
    // moving to the next activity keeps it; leaving the activity pages ends it.
    property bool presenting: false
    property int visibilityBeforePresenting: Window.Windowed

    function setPresenting(on) {
        if (on === presenting)
            return;
        if (on) {
            visibilityBeforePresenting = visibility === Window.FullScreen ? Window.Windowed : visibility;
            presenting = true;
            showFullScreen();
        } else {
            presenting = false;
            visibility = visibilityBeforePresenting;
        }
    }

    // Removes every page and shows a new dashboard (initialPhaseCode empty for phase A).
    function openDashboard(initialPhaseCode) {
        pages.replace(null, dashboardComponent, { initialPhaseCode: initialPhaseCode }, StackView.Immediate);
    }

    // The display size for projectors: the pages lay out in the window's width divided by the size and
    // are drawn that much larger. Activity pages undo it (see AktivitasPage): they have their own zoom,
    // and the web view stays sharp at its real size.
    Item {
        id: scaled

        objectName: "displayScaled"
        width: parent.width / DisplaySize.factor
        height: parent.height / DisplaySize.factor
        scale: DisplaySize.factor
        transformOrigin: Item.TopLeft

        StackView {
            id: pages

            objectName: "pages"
            anchors.fill: parent
            // A component, not an item: the stack owns what it creates and destroys it when replaced, so
            // that only one dashboard lives (and handles links) at a time.
            initialItem: dashboardComponent
        }
    }

    // One ring for every control the keyboard reaches (Tab, Shift+Tab): it follows the focused control,
    // in the pages and in popups alike, drawn above them. Tiles draw their own; the web view's page
    // shows its own focus.
    Rectangle {
        id: focusRing

        readonly property Item target: window.activeFocusItem
        readonly property bool keyboardFocus: target !== null
            && (target.visualFocus === true
                || ((target.focusReason === Qt.TabFocusReason || target.focusReason === Qt.BacktabFocusReason)
                    && target.cursorVisible !== undefined))
            && !target.objectName.startsWith("activityTile_")

        function follow() {
            if (!keyboardFocus || !target.visible)
                return;
            const rect = target.mapToItem(parent, 0, 0, target.width, target.height);
            x = rect.x - 3;
            y = rect.y - 3;
            width = rect.width + 6;
            height = rect.height + 6;
        }

        objectName: "focusRing"
        parent: Overlay.overlay
        z: 10000
        visible: keyboardFocus && target.visible
        color: "transparent"
        radius: 10
        border.width: 3
        border.color: "#111827"
        onTargetChanged: follow()
        onKeyboardFocusChanged: follow()

        // Controls move while views scroll and popups slide in: the ring follows frame by frame.
        Connections {
            target: window
            enabled: focusRing.visible

            function onAfterAnimating() { focusRing.follow(); }
        }

        // A white inner edge keeps the ring visible on dark and coloured controls.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 7
            color: "transparent"
            border.width: 1
            border.color: "white"
        }
    }

    ButtonEnterKey {
        window: window
    }

    Component {
        id: dashboardComponent

        RuzarDashboardPage {}
    }
}

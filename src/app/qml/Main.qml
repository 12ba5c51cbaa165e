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

    Component {
        id: dashboardComponent

        RuzarDashboardPage {}
    }
}

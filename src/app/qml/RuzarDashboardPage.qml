import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Numbara

// The dashboard: app bar, drawer, the body of the current view and the floating "+" button. Its state
// object holds everything the views share; views stay alive once shown, so their scroll positions
// and fields survive view switches.
Page {
    id: page

    // The phase to select first; empty for phase A.
    property string initialPhaseCode: ""
    readonly property RuzarDashboardPageState dashboard: dashboardState
    readonly property color accent: "#0F766E"
    // Set once the window has shown its first frame: what that frame does not need is made after it.
    property bool firstFrameShown: false

    // The dialogs and sheets are made at their first use, so that start-up does not pay for them.
    function loaded(loader) {
        loader.active = true;
        return loader.item;
    }

    // Opens the detail sheet of one catalogue entry.
    function showActivityDetail(entry) {
        const sheet = page.loaded(detailSheetLoader);
        sheet.startColor = dashboardState.activePhaseColor;
        sheet.showDetail(dashboardState.detail(entry));
    }

    // Create dialog; onCreated runs after a successful creation.
    function showCreateCollectionDialog(onCreated) {
        page.loaded(collectionNameLoader).openCreate(onCreated);
    }
    function showRenameCollectionDialog(id, name) {
        page.loaded(collectionNameLoader).openRename(id, name);
    }
    function showConfirmDeleteDialog(id, name) {
        page.loaded(deleteCollectionLoader).ask(id, name);
    }
    function showAddToCollectionSheet(entry) {
        page.loaded(addToCollectionLoader).showFor(entry);
    }
    function showAddExternalContentDialog() {
        page.loaded(externalContentLoader).openAdd();
    }
    function showEditExternalContentDialog(content) {
        page.loaded(externalContentLoader).openEdit(content);
    }
    function showConfirmDeleteExternalContentDialog(content) {
        page.loaded(deleteContentLoader).ask(content.id, content.title);
    }

    // Closes the drawer and every sheet and dialog, so that none of them acts on what lies beneath a
    // page opened meanwhile (a link can open an activity at any moment).
    function closePopups() {
        const loaders = [drawerLoader, detailSheetLoader, addToCollectionLoader, collectionNameLoader,
                         deleteCollectionLoader, externalContentLoader, deleteContentLoader];
        for (const loader of loaders) {
            if (loader.item)
                loader.item.close();
        }
    }

    objectName: "dashboardPage"

    RuzarDashboardPageState {
        id: dashboardState

        initialPhaseCode: page.initialPhaseCode
        topPageUrl: {
            const stack = page.StackView.view;
            const top = stack ? stack.currentItem : null;
            return top && top !== page && top.url !== undefined ? top.url : "";
        }
        windowWidth: page.ApplicationWindow.window ? page.ApplicationWindow.window.width : page.width
        onSnackBar: message => page.loaded(snackBarLoader).show(message)
        onStoreNotice: message => page.loaded(snackBarLoader).show(message, 10000)
        onTranslationNotice: message => page.loaded(snackBarLoader).show(message, 8000)
        onActivityPageRequested: (title, url, assetPath, replace, reloadFavoritesOnClose) => {
            const stack = page.StackView.view;
            page.closePopups();
            const properties = { title: title, url: url, assetPath: assetPath };
            // By URL: the web engine's QML types are loaded with the first activity, not at start-up.
            const activityPage = replace ? stack.replace(Qt.resolvedUrl("AktivitasPage.qml"), properties)
                                         : stack.push(Qt.resolvedUrl("AktivitasPage.qml"), properties);
            if (reloadFavoritesOnClose && activityPage)
                activityPage.closed.connect(dashboardState.activityPageClosed);
        }
        onDashboardRequested: initialPhaseCode => page.ApplicationWindow.window.openDashboard(initialPhaseCode)
    }


    header: ToolBar {
        Material.background: "white"
        Material.foreground: "#111827"
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 8
            spacing: 4

            ToolButton {
                objectName: dashboardState.hasSelectedCollection ? "appBarBack" : "appBarMenu"
                icon.source: dashboardState.hasSelectedCollection ? "qrc:/Numbara/icons/arrow_back.svg"
                                                         : "qrc:/Numbara/icons/menu.svg"
                icon.color: "#111827"
                onClicked: dashboardState.hasSelectedCollection ? dashboardState.clearSelectedCollection() : page.loaded(drawerLoader).open()
            }

            Label {
                objectName: "appBarTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: {
                    switch (dashboardState.currentView) {
                    case DashboardView.Home:
                        return "NUMBARA " + qsTr("math");
                    case DashboardView.Collections:
                        return dashboardState.hasSelectedCollection ? dashboardState.selectedCollectionName : qsTr("menu_collections");
                    case DashboardView.External:
                        return qsTr("menu_external");
                    case DashboardView.Favorites:
                        return qsTr("menu_favorites");
                    case DashboardView.Archive:
                        return qsTr("menu_archive");
                    default:
                        return qsTr("menu_settings");
                    }
                }
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }

            ToolButton {
                objectName: "appBarEdit"
                visible: dashboardState.currentView === DashboardView.Collections && dashboardState.hasSelectedCollection
                icon.source: "qrc:/Numbara/icons/edit.svg"
                icon.color: page.accent
                onClicked: page.showRenameCollectionDialog(dashboardState.selectedCollectionId,
                                                           dashboardState.selectedCollectionName)
            }

            ToolButton {
                objectName: "appBarDelete"
                visible: dashboardState.currentView === DashboardView.Collections && dashboardState.hasSelectedCollection
                icon.source: "qrc:/Numbara/icons/delete.svg"
                icon.color: "#DC2626"
                onClicked: page.showConfirmDeleteDialog(dashboardState.selectedCollectionId,
                                                        dashboardState.selectedCollectionName)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#E5E7EB"
        }
    }

    // The drawer and its entries are not part of the first frame: made right after it, or at once when
    // the menu is used before.
    Loader {
        id: drawerLoader

        active: page.firstFrameShown
        sourceComponent: Component {
            Drawer {
                id: drawer

                objectName: "drawer"
                width: Math.min(320, page.width * 0.8)
                height: page.ApplicationWindow.window ? page.ApplicationWindow.window.height : page.height

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 140
                        color: page.accent

                        Column {
                            anchors.left: parent.left
                            anchors.leftMargin: 20
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 20
                            spacing: 6

                            Label {
                                textFormat: Text.PlainText
                                text: "NUMBARA " + qsTr("math")
                                color: "white"
                                font.pixelSize: 24
                                font.bold: true
                            }

                            Label {
                                textFormat: Text.PlainText
                                text: Lang.uiLang === "id" ? "Belajar interaktif menyenangkan" : "Fun interactive learning"
                                color: "white"
                                opacity: 0.9
                                font.pixelSize: 15
                            }
                        }
                    }

                    Repeater {
                        model: [
                            { view: DashboardView.Home, key: "menu_home", icon: "home" },
                            { view: DashboardView.Collections, key: "menu_collections", icon: "folder_special" },
                            { view: DashboardView.External, key: "menu_external", icon: "add_to_home_screen" },
                            { view: DashboardView.Favorites, key: "menu_favorites", icon: "favorite" },
                            { view: DashboardView.Archive, key: "menu_archive", icon: "archive" },
                            { view: DashboardView.Settings, key: "menu_settings", icon: "settings" }
                        ]

                        ItemDelegate {
                            required property var modelData

                            readonly property bool current: dashboardState.currentView === modelData.view

                            objectName: "drawerEntry_" + modelData.key
                            Layout.fillWidth: true
                            Layout.preferredHeight: 56
                            text: qsTr(modelData.key)
                            font.pixelSize: 16
                            font.bold: current
                            icon.source: "qrc:/Numbara/icons/" + modelData.icon + ".svg"
                            icon.color: current ? page.accent : "#4B5563"
                            Material.foreground: current ? page.accent : "#1F2937"
                            highlighted: current
                            onClicked: {
                                dashboardState.switchView(modelData.view);
                                drawer.close();
                            }
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }

    Connections {
        target: page.Window.window
        enabled: !page.firstFrameShown

        function onFrameSwapped() {
            Qt.callLater(() => page.firstFrameShown = true);
        }
    }

    StackLayout {
        id: views

        anchors.fill: parent
        currentIndex: dashboardState.currentView

        // Index order is the order of DashboardView. Each view is loaded the first time it is
        // shown, which is told from the page state rather than StackLayout.isCurrentItem: in Qt 6.4
        // StackLayout makes its attached object without a parent and never deletes it, so every
        // page would leave five of them behind.
        Loader {
            active: true
            sourceComponent: HomeView {
                dashboard: dashboardState
                rowsAhead: page.firstFrameShown
                onOpenRequested: entry => dashboardState.openActivity(entry)
                onDetailRequested: entry => page.showActivityDetail(entry)
            }
        }

        Loader {
            active: dashboardState.currentView === DashboardView.Collections || item !== null
            sourceComponent: CollectionsView {
                dashboard: dashboardState
                onOpenRequested: entry => dashboardState.openActivity(entry)
                onDetailRequested: entry => page.showActivityDetail(entry)
                onRenameRequested: (id, name) => page.showRenameCollectionDialog(id, name)
                onDeleteRequested: (id, name) => page.showConfirmDeleteDialog(id, name)
            }
        }

        Loader {
            active: dashboardState.currentView === DashboardView.Archive || item !== null
            sourceComponent: ArchiveView {
                dashboard: dashboardState
                onOpenRequested: entry => dashboardState.openActivity(entry)
                onDetailRequested: entry => page.showActivityDetail(entry)
            }
        }

        Loader {
            active: dashboardState.currentView === DashboardView.External || item !== null
            sourceComponent: ExternalContentView {
                dashboard: dashboardState
                onEditRequested: content => page.showEditExternalContentDialog(content)
                onDeleteRequested: content => page.showConfirmDeleteExternalContentDialog(content)
            }
        }

        Loader {
            active: dashboardState.currentView === DashboardView.Settings || item !== null
            sourceComponent: SettingsView {
                accent: dashboardState.activePhaseColor
            }
        }

        Loader {
            active: dashboardState.currentView === DashboardView.Favorites || item !== null
            sourceComponent: FavoritesView {
                dashboard: dashboardState
                onOpenRequested: index => dashboardState.openFavorite(index)
            }
        }
    }

    // The floating "+" button exists only in the views that offer it.
    Loader {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        active: (dashboardState.currentView === DashboardView.Collections && !dashboardState.hasSelectedCollection)
                || dashboardState.currentView === DashboardView.External
        sourceComponent: Component {
            RoundButton {
                objectName: "floatingAddButton"
                width: 64
                height: 64
                highlighted: true
                Material.accent: page.accent
                icon.source: "qrc:/Numbara/icons/add.svg"
                icon.color: "white"
                icon.width: 30
                icon.height: 30
                onClicked: dashboardState.currentView === DashboardView.Collections
                           ? page.showCreateCollectionDialog() : page.showAddExternalContentDialog()
            }
        }
    }

    Loader {
        id: detailSheetLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ActivityDetailSheet {
                onStartRequested: entry => dashboardState.openActivity(entry)
                onArchiveRequested: entry => dashboardState.toggleArchive(entry)
                onCollectionRequested: entry => page.showAddToCollectionSheet(entry)
            }
        }
    }

    Loader {
        id: addToCollectionLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            AddToCollectionSheet {
                id: addToCollectionSheet

                dashboard: dashboardState
                onCreateRequested: page.showCreateCollectionDialog(addToCollectionSheet.rebuild)
            }
        }
    }

    Loader {
        id: collectionNameLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            CollectionNameDialog {
                id: collectionNameDialog

                dashboard: dashboardState
            }
        }
    }

    Loader {
        id: deleteCollectionLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ConfirmDialog {
                id: deleteCollectionDialog

                objectName: "deleteCollectionDialog"
                title: qsTr("delete_collection_title")
                message: Lang.uiLang === "id"
                         ? "Apakah Anda yakin ingin menghapus koleksi \"" + subjectName + "\"? Aktivitas di dalamnya tidak akan terhapus."
                         : "Are you sure you want to delete collection \"" + subjectName + "\"? The activities inside will not be deleted."
                onConfirmed: finish(dashboardState.deleteCollection(subjectId))
            }
        }
    }

    Loader {
        id: externalContentLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ExternalContentDialog {
                id: externalContentDialog

                dashboard: dashboardState
            }
        }
    }

    Loader {
        id: deleteContentLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ConfirmDialog {
                id: deleteContentDialog

                objectName: "deleteContentDialog"
                title: Lang.uiLang === "id" ? "Hapus Konten" : "Delete Content"
                message: Lang.uiLang === "id" ? "Apakah Anda yakin ingin menghapus \"" + subjectName + "\"?"
                                              : "Are you sure you want to delete \"" + subjectName + "\"?"
                onConfirmed: finish(dashboardState.deleteExternalContent(subjectId))
            }
        }
    }

    Loader {
        id: snackBarLoader

        active: false
        sourceComponent: Component {
            SnackBar {}
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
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

    // The drawer, the views other than home, the sheets and the dialogs are made from their files the
    // first time they are wanted, and kept. They are loaded by URL: naming their types in this file
    // would load and compile them, and the controls they use, with the page.
    function loaded(loader) {
        if (!loader.item)
            loader.setSource(Qt.resolvedUrl(loader.file), loader.initialProperties);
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
    // Sharing collections: the file dialog, made at its first use.
    function exportCollection(id) {
        page.loaded(collectionFileLoader).openExport(id, dashboardState.exportFileName(id),
                                                     dashboardState.documentsFolder());
    }
    function importCollection() {
        page.loaded(collectionFileLoader).openImport();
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
                         deleteCollectionLoader, externalContentLoader, deleteContentLoader, clearHistoryLoader];
        for (const loader of loaders) {
            if (loader.item)
                loader.item.close();
        }
    }

    objectName: "dashboardPage"

    // A loader of one of those files (see loaded()): the file, beside this one, and the properties it
    // is made with.
    component FileLoader: Loader {
        property string file
        property var initialProperties: ({})
    }

    // Ctrl+1 ... Ctrl+8 open the views in the drawer's order, while the dashboard is the page on screen.
    Repeater {
        model: [DashboardView.Home, DashboardView.Collections, DashboardView.External, DashboardView.Favorites,
                DashboardView.Recent, DashboardView.Archive, DashboardView.Settings, DashboardView.About]

        Item {
            required property int index
            required property int modelData

            Shortcut {
                sequence: "Ctrl+" + (index + 1)
                enabled: page.StackView.status === StackView.Active
                onActivated: {
                    if (drawerLoader.item)
                        drawerLoader.item.close();
                    dashboardState.switchView(modelData);
                }
            }
        }
    }

    // The display size from the keyboard, while the dashboard is the page on screen.
    Shortcut {
        sequences: ["Ctrl+=", "Ctrl++"]
        enabled: page.StackView.status === StackView.Active
        onActivated: DisplaySize.larger()
    }
    Shortcut {
        sequence: "Ctrl+-"
        enabled: page.StackView.status === StackView.Active
        onActivated: DisplaySize.smaller()
    }
    Shortcut {
        sequence: "Ctrl+0"
        enabled: page.StackView.status === StackView.Active
        onActivated: DisplaySize.reset()
    }

    RuzarDashboardPageState {
        id: dashboardState

        initialPhaseCode: page.initialPhaseCode
        topPageUrl: {
            const stack = page.StackView.view;
            const top = stack ? stack.currentItem : null;
            return top && top !== page && top.url !== undefined ? top.url : "";
        }
        pagesAbove: page.StackView.view ? Math.max(0, page.StackView.view.depth - 1 - page.StackView.index) : 0
        typingDialogOpen: (collectionNameLoader.item !== null && collectionNameLoader.item.visible)
                          || (externalContentLoader.item !== null && externalContentLoader.item.visible)
        // The width the views really have: the window's, less the display size.
        windowWidth: page.ApplicationWindow.window ? page.ApplicationWindow.window.width / DisplaySize.factor
                                                   : page.width
        onSnackBar: message => page.loaded(snackBarLoader).show(message)
        onArchivedWithUndo: (message, entry) => page.loaded(snackBarLoader).show(message, 6000, qsTr("undo"),
                                                                                 () => dashboardState.restoreArchived(entry))
        onStoreNotice: message => page.loaded(snackBarLoader).show(message, 10000)
        onTranslationNotice: message => page.loaded(snackBarLoader).show(message, 8000)
        onActivityPageRequested: (title, url, assetPath, replace, reloadFavoritesOnClose) => {
            const stack = page.StackView.view;
            // The control the activity was opened from gets the keyboard back when the page is left.
            if (stack.currentItem === page)
                focusKeeper.remember();
            page.closePopups();
            const sequence = dashboardState.activitySequence;
            const properties = { title: title, url: url, assetPath: assetPath,
                                 sequence: sequence.count > 0 ? sequence : null };
            // By URL: the web engine's QML types are loaded with the first activity, not at start-up.
            // At once, without the style's slide: the window's frames for it would compete with the
            // activity's loading on a machine without a graphics card, and the pupil waits for the page.
            const activityPage = replace
                ? stack.replace(Qt.resolvedUrl("AktivitasPage.qml"), properties, StackView.Immediate)
                : stack.push(Qt.resolvedUrl("AktivitasPage.qml"), properties, StackView.Immediate);
            if (reloadFavoritesOnClose && activityPage)
                activityPage.closed.connect(dashboardState.activityPageClosed);
            if (activityPage)
                activityPage.neighbourRequested.connect(step => dashboardState.openNeighbour(step));
        }
        onDashboardRequested: initialPhaseCode => page.ApplicationWindow.window.openDashboard(initialPhaseCode)
    }

    FocusKeeper {
        id: focusKeeper

        window: page.Window.window
    }

    // Back from the pages above: the tile or card they were opened from has the keyboard again.
    StackView.onActivated: Qt.callLater(focusKeeper.restore)


    // The tool bar template with a plain white background: the style's tool bar would bring its
    // shadow effect's types into the first frame, for a bar that shows no shadow.
    header: T.ToolBar {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                contentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 contentHeight + topPadding + bottomPadding)
        Material.foreground: "#111827"

        background: Rectangle {
            implicitHeight: 48
            color: "white"
        }

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 8
            spacing: 4

            ToolButton {
                objectName: dashboardState.hasSelectedCollection ? "appBarBack" : "appBarMenu"
                Accessible.name: dashboardState.hasSelectedCollection ? qsTr("back") : qsTr("open_menu")
                icon.source: dashboardState.hasSelectedCollection ? "image://icon/arrow_back"
                                                         : "image://icon/menu"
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
                    case DashboardView.About:
                        return qsTr("menu_about");
                    case DashboardView.Recent:
                        return qsTr("menu_recent");
                    default:
                        return qsTr("menu_settings");
                    }
                }
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }

            ToolButton {
                objectName: "appBarImport"
                visible: dashboardState.currentView === DashboardView.Collections && !dashboardState.hasSelectedCollection
                // Hidden, the buttons lay out no text: its font (14 px medium) would be matched for the
                // first frame, which shows neither button.
                text: visible ? qsTr("import") : ""
                display: AbstractButton.TextBesideIcon
                icon.source: visible ? "image://icon/download" : ""
                icon.color: page.accent
                Material.foreground: page.accent
                onClicked: page.importCollection()
            }

            ToolButton {
                objectName: "appBarExport"
                visible: dashboardState.currentView === DashboardView.Collections && dashboardState.hasSelectedCollection
                text: visible ? qsTr("export") : ""
                display: AbstractButton.TextBesideIcon
                icon.source: visible ? "image://icon/upload" : ""
                icon.color: page.accent
                Material.foreground: page.accent
                onClicked: page.exportCollection(dashboardState.selectedCollectionId)
            }

            ToolButton {
                objectName: "appBarEdit"
                Accessible.name: qsTr("rename_collection_title")
                visible: dashboardState.currentView === DashboardView.Collections && dashboardState.hasSelectedCollection
                // Hidden buttons load no icon: the picture is drawn when the button first shows.
                icon.source: visible ? "image://icon/edit" : ""
                icon.color: page.accent
                onClicked: page.showRenameCollectionDialog(dashboardState.selectedCollectionId,
                                                           dashboardState.selectedCollectionName)
            }

            ToolButton {
                objectName: "appBarDelete"
                Accessible.name: qsTr("delete_collection_title")
                visible: dashboardState.currentView === DashboardView.Collections && dashboardState.hasSelectedCollection
                icon.source: visible ? "image://icon/delete" : ""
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

    // The drawer is not part of the first frame: made right after it, or at once when the menu is used
    // before.
    FileLoader {
        id: drawerLoader

        file: "DashboardDrawer.qml"
        initialProperties: ({ dashboard: dashboardState, accent: page.accent })
    }

    Connections {
        target: page.Window.window
        enabled: !page.firstFrameShown

        function onFrameSwapped() {
            Qt.callLater(() => page.firstFrameShown = true);
        }
    }

    onFirstFrameShownChanged: page.loaded(drawerLoader)

    Connections {
        target: dashboardState

        function onCurrentViewChanged() {
            const loader = views.children[dashboardState.currentView];
            if (loader.file)
                page.loaded(loader);
        }
    }

    StackLayout {
        id: views

        anchors.fill: parent
        currentIndex: dashboardState.currentView

        // Index order is the order of DashboardView. Home is part of the first frame; each other
        // view is loaded the first time it is shown (see the Connections below), which is told
        // from the page state rather than StackLayout.isCurrentItem: in Qt 6.4 StackLayout makes
        // its attached object without a parent and never deletes it, so every page would leave
        // five of them behind.
        Loader {
            active: true
            sourceComponent: HomeView {
                dashboard: dashboardState
                firstFrameOnly: !page.firstFrameShown
                onOpenRequested: entry => dashboardState.openActivity(entry)
                onDetailRequested: entry => page.showActivityDetail(entry)
            }
        }

        FileLoader {
            id: collectionsLoader

            file: "CollectionsView.qml"
            initialProperties: ({ dashboard: dashboardState })

            Connections {
                target: collectionsLoader.item

                function onOpenRequested(entry) { dashboardState.openActivity(entry); }
                function onDetailRequested(entry) { page.showActivityDetail(entry); }
                function onRenameRequested(id, name) { page.showRenameCollectionDialog(id, name); }
                function onDeleteRequested(id, name) { page.showConfirmDeleteDialog(id, name); }
                function onExportRequested(id) { page.exportCollection(id); }
            }
        }

        FileLoader {
            id: archiveLoader

            file: "ArchiveView.qml"
            initialProperties: ({ dashboard: dashboardState })

            Connections {
                target: archiveLoader.item

                function onOpenRequested(entry) { dashboardState.openActivity(entry); }
                function onDetailRequested(entry) { page.showActivityDetail(entry); }
                function onRestoreRequested(entry) { dashboardState.restoreArchived(entry); }
            }
        }

        FileLoader {
            id: externalLoader

            file: "ExternalContentView.qml"
            initialProperties: ({ dashboard: dashboardState })

            Connections {
                target: externalLoader.item

                function onEditRequested(content) { page.showEditExternalContentDialog(content); }
                function onDeleteRequested(content) { page.showConfirmDeleteExternalContentDialog(content); }
            }
        }

        FileLoader {
            file: "SettingsView.qml"
            initialProperties: ({ accent: Qt.binding(() => dashboardState.activePhaseColor) })
        }

        FileLoader {
            id: favoritesLoader

            file: "FavoritesView.qml"
            initialProperties: ({ dashboard: dashboardState })

            Connections {
                target: favoritesLoader.item

                function onOpenRequested(row) { dashboardState.openFavorite(dashboardState.favoriteCards.storedIndex(row)); }
            }
        }

        FileLoader {
            file: "AboutView.qml"
            initialProperties: ({ dashboard: dashboardState, accent: page.accent })
        }

        FileLoader {
            id: recentLoader

            file: "RecentView.qml"
            initialProperties: ({ dashboard: dashboardState })

            Connections {
                target: recentLoader.item

                function onOpenRequested(row) { dashboardState.openRecent(row); }
                function onClearRequested() { page.loaded(clearHistoryLoader).ask("", ""); }
            }
        }
    }

    // The floating "+" button exists only in the views that offer it.
    Loader {
        id: addButtonLoader

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        active: (dashboardState.currentView === DashboardView.Collections && !dashboardState.hasSelectedCollection)
                || dashboardState.currentView === DashboardView.External
        source: Qt.resolvedUrl("FloatingAddButton.qml")
        onLoaded: {
            item.accent = page.accent;
            item.name = Qt.binding(() => dashboardState.currentView === DashboardView.Collections
                                   ? qsTr("create_collection_title") : qsTr("add_external_title"));
        }

        Connections {
            target: addButtonLoader.item

            function onClicked() {
                if (dashboardState.currentView === DashboardView.Collections)
                    page.showCreateCollectionDialog();
                else
                    page.showAddExternalContentDialog();
            }
        }
    }

    FileLoader {
        id: detailSheetLoader

        anchors.fill: parent
        file: "ActivityDetailSheet.qml"

        Connections {
            target: detailSheetLoader.item

            function onStartRequested(entry) { dashboardState.openActivity(entry); }
            function onArchiveRequested(entry) { dashboardState.toggleArchive(entry); }
            function onCollectionRequested(entry) { page.showAddToCollectionSheet(entry); }
        }
    }

    FileLoader {
        id: addToCollectionLoader

        anchors.fill: parent
        file: "AddToCollectionSheet.qml"
        initialProperties: ({ dashboard: dashboardState })

        Connections {
            target: addToCollectionLoader.item

            // The new collection joins the sheet's rows by itself, unticked.
            function onCreateRequested() { page.showCreateCollectionDialog(); }
        }
    }

    FileLoader {
        id: collectionNameLoader

        anchors.fill: parent
        file: "CollectionNameDialog.qml"
        initialProperties: ({ dashboard: dashboardState })
    }

    FileLoader {
        id: deleteCollectionLoader

        anchors.fill: parent
        file: "ConfirmDialog.qml"
        initialProperties: ({ objectName: "deleteCollectionDialog" })
        onLoaded: {
            item.title = Qt.binding(() => qsTr("delete_collection_title"));
            item.message = Qt.binding(() => Lang.uiLang === "id"
                ? "Apakah Anda yakin ingin menghapus koleksi \"" + item.subjectName + "\"? Aktivitas di dalamnya tidak akan terhapus."
                : "Are you sure you want to delete collection \"" + item.subjectName + "\"? The activities inside will not be deleted.");
        }

        Connections {
            target: deleteCollectionLoader.item

            function onConfirmed() {
                const dialog = deleteCollectionLoader.item;
                dialog.finish(dashboardState.deleteCollection(dialog.subjectId));
            }
        }
    }

    FileLoader {
        id: externalContentLoader

        anchors.fill: parent
        file: "ExternalContentDialog.qml"
        initialProperties: ({ dashboard: dashboardState })
    }

    FileLoader {
        id: deleteContentLoader

        anchors.fill: parent
        file: "ConfirmDialog.qml"
        initialProperties: ({ objectName: "deleteContentDialog" })
        onLoaded: {
            item.title = Qt.binding(() => Lang.uiLang === "id" ? "Hapus Konten" : "Delete Content");
            item.message = Qt.binding(() => Lang.uiLang === "id" ? "Apakah Anda yakin ingin menghapus \"" + item.subjectName + "\"?"
                                                                 : "Are you sure you want to delete \"" + item.subjectName + "\"?");
        }

        Connections {
            target: deleteContentLoader.item

            function onConfirmed() {
                const dialog = deleteContentLoader.item;
                dialog.finish(dashboardState.deleteExternalContent(dialog.subjectId));
            }
        }
    }

    FileLoader {
        id: collectionFileLoader

        file: "CollectionFileDialog.qml"

        Connections {
            target: collectionFileLoader.item

            function onExportChosen(id, file) { dashboardState.exportCollection(id, file); }
            function onImportChosen(file) { dashboardState.importCollection(file); }
        }
    }

    FileLoader {
        id: clearHistoryLoader

        anchors.fill: parent
        file: "ConfirmDialog.qml"
        initialProperties: ({ objectName: "clearHistoryDialog" })
        onLoaded: {
            item.title = Qt.binding(() => qsTr("clear_history"));
            item.message = Qt.binding(() => qsTr("clear_history_question"));
            item.confirmText = Qt.binding(() => qsTr("clear_history"));
        }

        Connections {
            target: clearHistoryLoader.item

            function onConfirmed() { clearHistoryLoader.item.finish(dashboardState.clearRecent()); }
        }
    }

    FileLoader {
        id: snackBarLoader

        file: "SnackBar.qml"
    }
}

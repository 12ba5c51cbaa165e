import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtWebEngine
import QtWebChannel
import Numbara
import Numbara.Web

// Toolbar (reload, favourite, zoom, share) above the embedded web view of one activity or content.
Item {
    id: root

    required property string title
    required property string url
    required property string assetPath
    property bool covered: false
    // Present mode hides the toolbar: the page fills the screen.
    property bool presenting: false
    // The list the activity was opened from, for the previous / next buttons.
    property bool hasList: false
    property ActivitySequence sequence: null
    readonly property ActivityView activity: activityView
    readonly property WebEngineView webView: web
    // A local PDF is shown by the app's PDF viewer (Qt PDF); where that cannot be loaded, by the web view.
    readonly property bool isPdf: /^file:/i.test(root.url) && /\.pdf$/i.test(root.url.split(/[?#]/)[0])
    readonly property bool showsPdf: isPdf && pdfLoader.status !== Loader.Error

    // Toolbar requests the page carries out.
    signal presentRequested
    signal neighbourRequested(int step)
    // A key the activity's page left unused (see TranslationBridge::pageKey).
    signal pageKeyPressed(string key)

    objectName: "mobileWebView"

    ActivityView {
        id: activityView

        title: root.title
        url: root.url
        assetPath: root.assetPath
        // A PDF is zoomed by its viewer (bound to shownZoom), not by a script in the empty web view.
        onScriptRequested: script => { if (!root.showsPdf) web.runJavaScript(script); }
        onScriptRunRequested: (runId, script) => web.runJavaScript(script, result => activityView.scriptFinished(runId, result))
        onReloadRequested: root.showsPdf ? pdfLoader.item.reload() : web.reload()
        onSnackBar: (message, duration) => snackBar.show(message, duration)
        onPageKeyPressed: key => root.pageKeyPressed(key)
        onNextActivityRequested: {
            if (root.sequence && root.sequence.hasNext)
                root.neighbourRequested(1);
        }
        onLoadUrlChanged: {
            if (bridge)
                channel.registerObject("HostTranslationChannel", bridge);
        }
        Component.onCompleted: start()
    }

    WebChannel {
        id: channel
    }

    ReadAloud {
        id: reader

        activity: activityView
    }

    Connections {
        target: Lang

        function onSettingsChanged() { reader.refresh(); }
        function onUiLangChanged() { reader.refresh(); }
    }

    // The activity's summary offers the next activity of the list when there is one.
    function offerNextActivity() {
        if (root.assetPath === "" || root.showsPdf)
            return;
        const next = root.sequence !== null && root.sequence.hasNext;
        web.runJavaScript("window.numbaraNextActivity = " + next + ";"
                          + " if (window.Numbara && window.Numbara.nextActivityChanged) window.Numbara.nextActivityChanged();");
    }

    // Whether the page moves the keyboard to its feedback after a check (a setting for screen readers).
    function tellFeedbackFocus() {
        if (root.assetPath !== "" && !root.showsPdf)
            web.runJavaScript(FeedbackFocus.pageScript());
    }

    Connections {
        target: FeedbackFocus

        function onOnChanged() { root.tellFeedbackFocus(); }
    }

    Connections {
        target: root.sequence

        function onChanged() { root.offerNextActivity(); }
    }

    // Reads the current question aloud, or stops reading.
    function toggleReading() {
        if (readButton.visible && readButton.enabled)
            reader.toggle();
    }

    // Reading stops when the page leaves the screen.
    onCoveredChanged: if (covered) reader.stop()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            objectName: "activityToolbar"
            visible: !root.presenting
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 2

            component ToolbarButton: ToolButton {
                property string tip
                property color iconColor: "#374151"

                // A disabled button must look disabled: the icon colour is set, so the style's own
                // dimming does not reach it.
                icon.color: enabled ? iconColor : "#C4C9D0"
                icon.width: 26
                icon.height: 26
                ToolTip.visible: hovered
                ToolTip.text: tip
                Accessible.name: tip
                ToolTip.delay: 400
            }

            ToolbarButton {
                objectName: "reloadButton"
                tip: "Reload"
                enabled: activityView.controllerReady
                icon.source: "image://icon/refresh"
                onClicked: activityView._reload()
            }

            ToolbarButton {
                objectName: "favoriteToggle"
                tip: "Favorit"
                icon.source: activityView.isBookmarked ? "image://icon/favorite-fill"
                                                       : "image://icon/favorite"
                iconColor: activityView.isBookmarked ? "#EF4444" : "#374151"
                onClicked: activityView._toggleBookmark()
            }

            ToolbarButton {
                objectName: "zoomInButton"
                tip: "Zoom In"
                enabled: activityView.controllerReady
                icon.source: "image://icon/zoom_in"
                onClicked: activityView._zoomIn()
            }

            ToolbarButton {
                objectName: "zoomOutButton"
                tip: "Zoom Out"
                enabled: activityView.controllerReady
                icon.source: "image://icon/zoom_out"
                onClicked: activityView._zoomOut()
            }

            ToolbarButton {
                objectName: "zoomResetButton"
                tip: "Reset Zoom"
                enabled: activityView.controllerReady
                icon.source: "image://icon/zoom_out_map"
                onClicked: activityView._zoomReset()
            }

            Label {
                objectName: "zoomLevelLabel"
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                textFormat: Text.PlainText
                text: Math.round(activityView.shownZoom) + " %"
                font.pixelSize: 15
                color: "#374151"
                Accessible.name: "Zoom " + text
            }

            ToolbarButton {
                id: readButton

                objectName: "readAloudButton"
                // Only the catalogue's activities say what to read.
                visible: root.assetPath !== ""
                enabled: activityView.controllerReady && reader.available
                tip: !reader.available ? reader.unavailableReason
                                       : reader.speaking ? qsTr("stop_reading") : qsTr("read_aloud") + " (R)"
                // A disabled button shows no tooltip of its own: its reason shows while hovered all the same.
                ToolTip.visible: readHover.hovered
                icon.source: reader.speaking ? "image://icon/stop" : "image://icon/volume_up"
                iconColor: reader.speaking ? "#0F766E" : "#374151"
                onClicked: reader.toggle()

                HoverHandler {
                    id: readHover
                }
            }

            ToolbarButton {
                objectName: "shareButton"
                tip: "Bagikan"
                visible: activityView.canShare
                icon.source: "image://icon/share"
                onClicked: activityView.share()
            }

            Item {
                Layout.fillWidth: true
            }

            ToolbarButton {
                objectName: "previousActivityButton"
                tip: qsTr("previous_activity")
                visible: root.hasList
                enabled: root.sequence !== null && root.sequence.hasPrevious
                icon.source: "image://icon/skip_previous"
                onClicked: root.neighbourRequested(-1)
            }

            Label {
                objectName: "sequencePosition"
                visible: root.hasList
                textFormat: Text.PlainText
                text: root.sequence ? root.sequence.position + " / " + root.sequence.count : ""
                font.pixelSize: 15
                color: "#374151"
            }

            ToolbarButton {
                objectName: "nextActivityButton"
                tip: qsTr("next_activity")
                visible: root.hasList
                enabled: root.sequence !== null && root.sequence.hasNext
                icon.source: "image://icon/skip_next"
                onClicked: root.neighbourRequested(1)
            }

            ToolbarButton {
                objectName: "presentButton"
                tip: qsTr("present")
                icon.source: "image://icon/present"
                onClicked: root.presentRequested()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // From the start of the load until the page (or the PDF) is up.
            LoadingIndicator {
                objectName: "activityProgress"
                anchors.centerIn: parent
                running: activityView.status === ActivityView.Loading && !root.covered
            }

            // The web view lets go of the bitmap of its frame before the last (3.5 MiB at 1280 x 800) only
            // when the window draws again. A page that comes up while nothing else moves in the window
            // would keep it for as long as it stays still: one more window frame, a moment after the page
            // is up, frees it.
            Timer {
                interval: 1000
                running: activityView.status === ActivityView.Ready
                onTriggered: {
                    const window = root.Window.window;
                    if (window)
                        window.update();
                }
            }

            Label {
                objectName: "activityError"
                anchors.fill: parent
                anchors.margins: 16
                visible: activityView.status === ActivityView.Failed
                textFormat: Text.PlainText
                text: "Gagal menyiapkan konten aktivitas.\n" + activityView.errorText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 17
                color: "#374151"
            }

            Loader {
                id: pdfLoader

                anchors.fill: parent
                active: root.isPdf
                visible: !root.covered
                source: active ? Qt.resolvedUrl("PdfViewer.qml") : ""
                onLoaded: {
                    item.source = root.url;
                    item.shortcutsEnabled = Qt.binding(() => !root.covered);
                    item.zoom = Qt.binding(() => activityView.shownZoom / 100);
                }

                // The document loaded (or failed to) counts as the page's load.
                Connections {
                    target: pdfLoader.item

                    function onLoadFinished(succeeded) { activityView.loadFinished(succeeded, ""); }
                }
            }

            WebEngineView {
                id: web

                objectName: "activityWebView"
                anchors.fill: parent
                // No page before the guard that keeps local pages in their folder is in place.
                url: LocalFileGuard.active && !root.showsPdf ? activityView.loadUrl : ""
                webChannel: activityView.bridge ? channel : null
                visible: activityView.status === ActivityView.Ready && !root.covered && !loadWatcher.failed && !root.showsPdf
                settings.javascriptEnabled: true
                // A page that cannot load is hidden behind the app's own page (below), not shown with the
                // engine's English one. The engine's page stays enabled: blocked frames of a page rely on
                // it to finish loading.
                // The bridge works only while the shown page lies inside the activity's own folder.
                onUrlChanged: activityView.pageUrl = url
                // Qt 6.4 cannot hand the loading details to QML; the view's own state says enough.
                onLoadingChanged: {
                    if (!loading && url.toString() !== "") {
                        activityView.pageUrl = url;
                        activityView.loadFinished(loadProgress === 100, "");
                        root.offerNextActivity();
                        root.tellFeedbackFocus();
                    }
                }
                // A catalogue activity's pages find HostTranslationChannel from their first script on;
                // in place before the first page is asked for.
                Component.onCompleted: {
                    if (root.assetPath !== "")
                        userScripts.collection = [{
                                name: "HostTranslationChannel",
                                sourceCode: activityView.channelScript,
                                injectionPoint: WebEngineScript.DocumentCreation,
                                worldId: WebEngineScript.MainWorld
                            }];
                }
            }
        }
    }

    LoadWatcher {
        id: loadWatcher

        view: web
    }

    Loader {
        anchors.fill: parent
        anchors.topMargin: web.parent.y
        active: loadWatcher.failed && activityView.status === ActivityView.Ready && !root.covered
        sourceComponent: LoadErrorPage {
            address: loadWatcher.failedUrl.toString() !== "" ? loadWatcher.failedUrl.toString() : root.url
            httpStatus: loadWatcher.errorKind === "http" ? loadWatcher.errorCode : 0
            onRetryRequested: {
                // The failed address was never shown, so a reload would repeat the page before it.
                const address = loadWatcher.failedUrl;
                web.url = "";
                web.url = address;
            }
        }
    }

    // Keys of the page while it is the one on screen: F5 reloads, Ctrl+= / Ctrl+- / Ctrl+0 zoom in, out
    // and back to 100 %, Ctrl+D adds to or removes from the favourites.
    Shortcut {
        // One entry per key: a key listed twice in one shortcut is ambiguous and triggers nothing.
        sequence: "F5"
        enabled: !root.covered
        onActivated: activityView._reload()
    }
    Shortcut {
        sequences: ["Ctrl+=", "Ctrl++"]
        enabled: !root.covered
        onActivated: activityView._zoomIn()
    }
    Shortcut {
        sequence: "Ctrl+-"
        enabled: !root.covered
        onActivated: activityView._zoomOut()
    }
    Shortcut {
        sequence: "Ctrl+0"
        enabled: !root.covered
        onActivated: activityView._zoomReset()
    }
    Shortcut {
        sequence: "Ctrl+D"
        enabled: !root.covered
        onActivated: activityView._toggleBookmark()
    }

    SnackBar {
        id: snackBar
    }
}

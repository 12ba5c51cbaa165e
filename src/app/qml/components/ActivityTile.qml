import QtQuick
import QtQuick.Controls
import Numbara

// The tile of one catalogue activity: picture, phase line, title, id badge and favourite heart.
// A tap opens the activity; a long press or a secondary click asks for its details.
Rectangle {
    id: tile

    // One tile map of the dashboard state: entry, badge, title, phaseLine, color, picture, favorite.
    required property var tileData
    // The tile colour of the phase line and the badge; with high contrast, made dark enough for text.
    readonly property color inkColor: !tileData.color ? "transparent"
                                                      : TextContrast.highContrast ? TextContrast.readable(tileData.color, "white")
                                                                                  : tileData.color

    signal openRequested(int entry)
    signal detailRequested(int entry)
    signal favoriteToggled(int entry)

    objectName: tileData.badge ? "activityTile_" + tileData.badge : ""
    radius: 12
    color: "white"
    // A ring in the text colour while the keyboard is on the tile.
    border.color: activeFocus ? "#111827" : "#E5E7EB"
    border.width: activeFocus ? 3 : 1

    // The tile in the row above (up) or below: the one nearest in x among the tiles of the closest row
    // in that direction, looked for along the focus chain (rows are laid out in chain order).
    function tileInNextRow(down) {
        const here = tile.mapToItem(null, tile.width / 2, tile.height / 2);
        let best = null;
        let rowY = NaN;
        let next = tile.nextItemInFocusChain(down);
        for (let hops = 0; next && next !== tile && hops < 40; ++hops) {
            if (next.objectName.startsWith("activityTile_") && next.visible) {
                const there = next.mapToItem(null, next.width / 2, next.height / 2);
                const beyond = down ? there.y > here.y + tile.height / 2 : there.y < here.y - tile.height / 2;
                if (beyond) {
                    if (isNaN(rowY))
                        rowY = there.y;
                    else if (Math.abs(there.y - rowY) > tile.height / 2)
                        break; // past that row
                    if (!best || Math.abs(there.x - here.x) < Math.abs(best.mapToItem(null, best.width / 2, 0).x - here.x))
                        best = next;
                }
            }
            next = next.nextItemInFocusChain(down);
        }
        return best;
    }

    // The keyboard reaches tiles with Tab: Enter or Space opens the activity, the Menu key or
    // Shift+F10 its details, Ctrl+D adds it to or removes it from the favourites, the arrows move to
    // the tile beside, above or below.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: (tileData.badge || "") + " " + (tileData.title || "")
    Accessible.onPressAction: tile.openRequested(tile.tileData.entry)
    Keys.onPressed: event => {
        const shiftOnly = event.modifiers === Qt.ShiftModifier;
        const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier;
        if (plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            tile.openRequested(tile.tileData.entry);
        } else if ((plain && event.key === Qt.Key_Menu) || (shiftOnly && event.key === Qt.Key_F10)) {
            tile.detailRequested(tile.tileData.entry);
        } else if (event.modifiers === Qt.ControlModifier && event.key === Qt.Key_D) {
            tile.favoriteToggled(tile.tileData.entry);
        } else if (plain && (event.key === Qt.Key_Down || event.key === Qt.Key_Up)) {
            const target = tile.tileInNextRow(event.key === Qt.Key_Down);
            if (target)
                target.forceActiveFocus(Qt.TabFocusReason);
        } else if (plain && (event.key === Qt.Key_Right || event.key === Qt.Key_Left)) {
            // Buttons laid over tiles (restore, move) sit between tiles in the chain: step over them.
            let next = tile.nextItemInFocusChain(event.key === Qt.Key_Right);
            for (let hops = 0; next && next !== tile && !next.objectName.startsWith("activityTile_") && hops < 4; ++hops)
                next = next.nextItemInFocusChain(event.key === Qt.Key_Right);
            if (next && next !== tile && next.objectName.startsWith("activityTile_"))
                next.forceActiveFocus(Qt.TabFocusReason);
        } else {
            event.accepted = false;
            return;
        }
        event.accepted = true;
    }

    MouseArea {
        id: body

        objectName: "tileBody"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                tile.detailRequested(tile.tileData.entry);
            else
                tile.openRequested(tile.tileData.entry);
        }
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton)
                tile.detailRequested(tile.tileData.entry);
        }
    }

    Image {
        id: picture

        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: caption.top
            margins: 1
        }
        source: tile.tileData.picture || ""
        sourceSize.width: Math.max(1, Math.round(width * Screen.devicePixelRatio))
        sourceSize.height: Math.max(1, Math.round(height * Screen.devicePixelRatio))
        asynchronous: true
        cache: true
    }

    Column {
        id: caption

        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 10
        }
        spacing: 2

        Text {
            objectName: "tilePhaseLine"
            width: parent.width
            textFormat: Text.PlainText
            text: tile.tileData.phaseLine || ""
            color: tile.inkColor
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }

        Text {
            objectName: "tileTitle"
            width: parent.width
            // Two lines of 16 px text whatever the font: every tile keeps the same picture height.
            height: 46
            textFormat: Text.PlainText
            text: tile.tileData.title || ""
            color: "#111827"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
        }
    }

    // The badge takes no touches: taps on it reach the body.
    Rectangle {
        id: idBadge

        objectName: "tileBadge"
        anchors {
            top: parent.top
            left: parent.left
            margins: 8
        }
        width: badgeLabel.implicitWidth + 12
        height: badgeLabel.implicitHeight + 6
        radius: 6
        color: tile.inkColor

        Text {
            id: badgeLabel

            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: tile.tileData.badge || ""
            color: "white"
            font.pixelSize: 13
            font.bold: true
        }
    }

    // A played activity: its best round's stars. Takes no touches, like the badge.
    Rectangle {
        objectName: "progressMark"
        readonly property int stars: tile.tileData.stars === undefined ? -1 : tile.tileData.stars

        visible: stars >= 0
        anchors {
            right: parent.right
            bottom: caption.top
            margins: 8
        }
        width: starsLabel.implicitWidth + 12
        height: starsLabel.implicitHeight + 4
        radius: 6
        color: Qt.rgba(1, 1, 1, 0.94)
        border.color: "#E5E7EB"
        Accessible.role: Accessible.StaticText
        Accessible.name: Math.max(0, stars) + " / 3"

        Text {
            id: starsLabel

            objectName: "progressStars"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            // No text on unplayed tiles: the star glyphs would still be laid out (and a font found for them).
            text: parent.stars < 0 ? "" : "\u2605".repeat(parent.stars) + "\u2606".repeat(3 - parent.stars)
            color: "#B45309"
            font.pixelSize: 16
        }
    }

    // For mouse users: a small button that opens the details, shown while the tile is hovered or has
    // the keyboard (which opens them with the Menu key). It sits in the corner beside the heart, off the
    // body's open area; a tile too narrow for it between the badge and the heart has it below the heart.
    Item {
        id: detailsButton

        // Room beside the heart: its circle (4 px inside its 40 px) keeps 4 px clear of the badge.
        readonly property bool besideHeart: idBadge.x + idBadge.width + 4
                                            <= tile.width - favoriteButton.anchors.margins - favoriteButton.width - 40 + 4

        // Shown while the pointer or the keyboard is on the tile; always there for assistive technology,
        // which offers it as the tile's second button.
        readonly property bool shown: body.containsMouse || detailsArea.containsMouse || tile.activeFocus

        objectName: "tileDetailsAction"
        anchors {
            top: besideHeart ? favoriteButton.top : favoriteButton.bottom
            right: besideHeart ? favoriteButton.left : undefined
            horizontalCenter: besideHeart ? undefined : favoriteButton.horizontalCenter
        }
        width: 40
        height: 48
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("activity_details")
        Accessible.onPressAction: tile.detailRequested(tile.tileData.entry)

        // Made when first shown: no tile in view pays for it before.
        Loader {
            objectName: "tileDetailsButton"
            anchors.fill: parent
            visible: parent.shown
            active: parent.shown
            sourceComponent: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.9)
                    border.color: "#D1D5DB"

                    Icon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        symbol: "info"
                        color: "#374151"
                    }
                }
            }
        }

        MouseArea {
            id: detailsArea

            anchors.fill: parent
            enabled: parent.shown
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.detailRequested(tile.tileData.entry)
        }

        ToolTip.visible: shown && detailsArea.containsMouse
        ToolTip.text: qsTr("activity_details")
        ToolTip.delay: 400
    }

    Item {
        id: favoriteButton

        objectName: "favoriteButton"
        anchors {
            top: parent.top
            right: parent.right
            margins: 2
        }
        width: 48
        height: 48
        // The keyboard toggles it with Ctrl+D on the tile; assistive technology sees a toggle (a check
        // box: Qt's bridge has no toggle button role).
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: !!tile.tileData.favorite
        Accessible.name: qsTr("favorite_toggle") + " " + (tile.tileData.title || "")
        Accessible.onPressAction: tile.favoriteToggled(tile.tileData.entry)
        Accessible.onToggleAction: tile.favoriteToggled(tile.tileData.entry)

        Rectangle {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: 36
            height: 36
            radius: 18
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        Rectangle {
            anchors.centerIn: parent
            width: 34
            height: 34
            radius: 17
            color: Qt.rgba(1, 1, 1, 0.9)

            Icon {
                objectName: "favoriteIcon"
                anchors.centerIn: parent
                width: 22
                height: 22
                symbol: tile.tileData.favorite ? "favorite-fill" : "favorite"
                color: "#EF4444"
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.favoriteToggled(tile.tileData.entry)
        }
    }
}

import QtQuick
import QtQuick.Controls
import Numbara

// One favourite: an activity with its picture, or a content with its kind's gradient, icon and badge;
// a phase or kind line and the title below. The heart in the corner removes the bookmark.
Rectangle {
    id: card

    // One row of the dashboard's favoriteCards or recentCards: its roles, and index, the row.
    required property var cardData
    // Whether the heart in the corner is shown (the recently opened view has none).
    property bool removable: true

    signal openRequested(int row)
    signal removeRequested(string key)

    objectName: "favoriteCard"
    radius: 12
    color: "white"
    // A ring in the text colour while the keyboard is on the card.
    border.color: activeFocus ? "#111827" : "#E5E7EB"
    border.width: activeFocus ? 3 : 1

    // The keyboard reaches cards with Tab: Enter or Space opens the page; on a favourite, Delete or
    // Ctrl+D removes the bookmark, as the heart does.
    property string focusKey: "card:" + (cardData.key || "")
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: [cardData.title, cardData.phaseLine, cardData.badge].filter(part => !!part).join(", ")
    Accessible.onPressAction: card.openRequested(card.cardData.index)
    Keys.onPressed: event => {
        const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier;
        if (plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
            card.openRequested(card.cardData.index);
        else if (card.removable && ((plain && event.key === Qt.Key_Delete)
                                    || (event.modifiers === Qt.ControlModifier && event.key === Qt.Key_D)))
            card.removeRequested(card.cardData.key);
        else
            return;
        event.accepted = true;
    }

    MouseArea {
        objectName: "favoriteCardBody"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.openRequested(card.cardData.index)
    }

    Image {
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: caption.top
            bottomMargin: 8
            margins: 1
        }
        visible: card.cardData.isActivity
        source: card.cardData.isActivity ? card.cardData.picture : ""
        sourceSize.width: Math.max(1, Math.round(width * Screen.devicePixelRatio))
        sourceSize.height: Math.max(1, Math.round(height * Screen.devicePixelRatio))
        asynchronous: true
    }

    GradientBox {
        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            bottom: caption.top
            bottomMargin: 8
            margins: 1
        }
        visible: !card.cardData.isActivity
        radius: 11
        roundTopOnly: true
        startColor: card.cardData.startColor || "#64748B"
        endColor: card.cardData.endColor || "#475569"

        Icon {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.4
            height: width
            symbol: card.cardData.icon || ""
            color: "white"
        }

        Rectangle {
            anchors {
                top: parent.top
                right: parent.right
                topMargin: 8
                rightMargin: 52
            }
            // A badge can be a whole file URL: it is cut to the room left of the heart, never wider.
            width: Math.max(0, Math.min(badgeLabel.implicitWidth + 12, parent.width - 52 - 8))
            height: badgeLabel.implicitHeight + 6
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.25)

            Text {
                id: badgeLabel

                objectName: "favoriteBadge"
                anchors.centerIn: parent
                width: Math.max(0, Math.min(implicitWidth, parent.width - 12))
                textFormat: Text.PlainText
                text: card.cardData.badge || ""
                color: "white"
                font.pixelSize: 11
                font.bold: true
                elide: Text.ElideMiddle
            }
        }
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
            objectName: "favoritePhaseLine"
            width: parent.width
            textFormat: Text.PlainText
            text: card.cardData.phaseLine || ""
            color: card.cardData.color || "#0F766E"
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }

        Text {
            id: titleText

            objectName: "favoriteTitle"
            width: parent.width
            // Room for exactly two lines of this font, so the second line shows and a third is cut.
            height: Math.ceil(titleMetrics.lineSpacing * 2)
            textFormat: Text.PlainText
            text: card.cardData.title || ""
            color: "#111827"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop

            FontMetrics {
                id: titleMetrics

                font: titleText.font
            }
        }
    }

    Item {
        id: removeButton

        objectName: "favoriteRemoveButton"
        visible: card.removable
        anchors {
            top: parent.top
            right: parent.right
            margins: 2
        }
        width: 48
        height: 48
        // A toggle that is on (a check box to assistive technology): pressing it takes the favourite away.
        property string focusKey: "heart:" + (card.cardData.key || "")
        activeFocusOnTab: card.removable
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: true
        Accessible.name: qsTr("remove_favorite") + " " + (card.cardData.title || "")
        Accessible.onPressAction: card.removeRequested(card.cardData.key)
        Accessible.onToggleAction: card.removeRequested(card.cardData.key)
        Keys.onPressed: event => {
            const plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier;
            if (plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                card.removeRequested(card.cardData.key);
                event.accepted = true;
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 34
            height: 34
            radius: 17
            color: "white"
            border.color: removeButton.activeFocus ? "#111827" : "#E5E7EB"
            border.width: removeButton.activeFocus ? 3 : 1

            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                symbol: "favorite-fill"
                color: "#EF4444"
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.removeRequested(card.cardData.key)
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// The avatar picker: a card over the player list with one cell per avatar of
// the table, a close button and the button that takes the marked avatar. The
// grid takes as many columns as the card's width allows, and scrolls when
// the window is too short for all its rows.
PlayerAvatarPanelManager {
    id: root

    PanelGroup {
        anchors.fill: parent
        panelState: root.thisGroup

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }

        Rectangle {
            id: card

            readonly property real margin: Theme.px(48)
            readonly property real cell: Math.max(Theme.touch, Theme.px(200))
            // Room for the whole card around the grid: heading, gaps, button.
            readonly property real chrome: heading.height + submit.height + 4 * card.margin

            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.px(40), Theme.px(1900))
            height: Math.min(parent.height - 2 * Theme.px(40), card.chrome + grid.height)
            radius: Theme.radius + Theme.px(12)
            color: Theme.surface

            GameText {
                id: heading
                anchors.top: parent.top
                anchors.topMargin: card.margin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: close.width + card.margin
                anchors.rightMargin: close.width + card.margin
                height: Math.max(close.height, heading.implicitHeight)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Velmo.term("Avatar/title")
                font.pixelSize: Theme.fontTitle - Theme.fontPx(10)
                font.bold: true
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontBody
                Accessible.role: Accessible.Heading
            }

            IconButton {
                id: close
                focusPolicy: Qt.NoFocus
                anchors.verticalCenter: heading.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(28)
                size: Theme.touch
                glyph: "✕"
                accessibleName: Velmo.term("Avatar/close")
                BackKey.enabled: true
                onClicked: root.ClosePanel()
            }

            Flickable {
                id: cells
                anchors.top: heading.bottom
                anchors.topMargin: card.margin
                anchors.bottom: submit.top
                anchors.bottomMargin: card.margin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: card.margin
                anchors.rightMargin: card.margin
                contentWidth: width
                contentHeight: grid.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Grid {
                    id: grid
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.px(28)
                    // As many columns as fit, up to seven (two rows of the
                    // fourteen avatars on a wide window).
                    columns: Math.max(1, Math.min(7, Math.floor((cells.width + grid.spacing) / (card.cell + grid.spacing))))

                    // The cells are drawn while the picker shows: a list on
                    // which nobody changes an avatar never makes them.
                    Repeater {
                        model: root.thisGroup.opacity > 0 || root.thisGroup.fadingIn ? root.selectAvatarEntries : null
                        delegate: AvatarCell {}
                    }
                }
            }

            ActionButton {
                id: submit
                focusPolicy: Qt.NoFocus
                anchors.bottom: parent.bottom
                anchors.bottomMargin: card.margin
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * card.margin, Theme.px(900))
                text: Velmo.term("Avatar/submit")
                accentColor: Theme.accentStrong
                onClicked: root.Submit()
            }
        }
    }
}

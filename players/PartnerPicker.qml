import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// The partner picker: a card over the player list that offers every other
// player, each with their avatar, as the partner of one player, and "no
// partner". The list scrolls when the window is too short for it.
PlayerPartnerPanelManager {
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
            // Room for the whole card around the list: heading, gaps, button.
            readonly property real chrome: heading.height + none.height + 4 * card.margin

            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.px(40), Theme.px(1100))
            height: Math.min(parent.height - 2 * Theme.px(40), card.chrome + choiceList.height)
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
                text: Velmo.term("Partner/title").arg(root.playerName !== "" ? root.playerName : Velmo.term("Player/new player"))
                font.pixelSize: Theme.fontTitle - Theme.fontPx(10)
                font.bold: true
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 11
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
                accessibleName: Velmo.term("Partner/close")
                BackKey.enabled: true
                onClicked: root.ClosePanel()
            }

            Flickable {
                id: choices
                anchors.top: heading.bottom
                anchors.topMargin: card.margin
                anchors.bottom: none.top
                anchors.bottomMargin: card.margin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: card.margin
                anchors.rightMargin: card.margin
                contentWidth: width
                contentHeight: choiceList.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Column {
                    id: choiceList
                    width: choices.width
                    spacing: Theme.px(24)

                    Repeater {
                        model: root.choices
                        delegate: PartnerChoice {
                            onPicked: (row) => root.Choose(row)
                        }
                    }
                }
            }

            ActionButton {
                id: none
                focusPolicy: Qt.NoFocus
                anchors.bottom: parent.bottom
                anchors.bottomMargin: card.margin
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * card.margin, Theme.px(900))
                text: Velmo.term("Partner/none")
                accentColor: root.hasPartner ? Theme.surfaceHigh : Theme.accentStrong
                onClicked: root.ChooseNone()
            }
        }
    }
}

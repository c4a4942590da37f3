import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// The player list's warning: too few players, or players without a gender.
// The screen component decides the message and when the panel shows.
PanelGroup {
    id: root

    required property PlayerScreenManager screen

    panelState: root.screen.warningPanelGroup

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
    Rectangle {
        id: card

        readonly property real margin: Theme.px(60)

        anchors.centerIn: parent
        // Wider on wide windows, whose height is short for the long message.
        width: Math.min(parent.width - 2 * Theme.px(60), Math.max(Theme.px(1100), parent.width * 0.6))
        height: Math.min(parent.height - 2 * Theme.px(40), column.height + 2 * card.margin)
        radius: Theme.radius + Theme.px(12)
        color: Theme.surface
        border.color: Theme.accent2
        border.width: Theme.px(4)

        // Scrolls should a short window not hold the whole message.
        Flickable {
            anchors.fill: parent
            anchors.margins: card.margin
            contentWidth: width
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: Theme.px(40)

                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Velmo.term("Player/warning title")
                    color: Theme.accent2
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                    text: root.screen.warningText
                }
                ActionButton {
                    id: close
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, Math.max(close.implicitWidth, Theme.px(500)))
                    text: Velmo.term("Player/warning ok")
                    accentColor: Theme.accentStrong
                    BackKey.enabled: true
                    onClicked: root.screen.CloseWarningPanel()
                }
            }
        }
    }
}

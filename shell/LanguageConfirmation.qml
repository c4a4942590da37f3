import QtQuick
import Velmo.Platform
import Velmo.Shell

// The box over the language panel that asks before the game closes to
// change its language.
PanelGroup {
    id: root

    // The picked language, as it calls itself.
    property string languageName: ""
    // The change is confirmed (the game closes), or the current language kept.
    signal confirmed()
    signal kept()

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
    Rectangle {
        id: box

        // Side by side when the window is wider than tall.
        readonly property bool wide: root.width > root.height

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.px(60), Theme.px(box.wide ? 1700 : 1000))
        height: Math.min(parent.height - 2 * Theme.px(40), column.height + 2 * Theme.px(60))
        radius: Theme.radius + Theme.px(12)
        color: Theme.surfaceHigh
        border.color: Theme.accent2
        border.width: Theme.px(4)

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.px(60)
            spacing: Theme.px(40)

            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Velmo.term("Language/confirm question").arg(root.languageName)
                lineHeight: 1.15
            }
            Flow {
                id: buttons
                width: parent.width
                spacing: Theme.px(32)

                readonly property real buttonWidth: box.wide ? (width - spacing) / 2 : width

                ActionButton {
                    width: buttons.buttonWidth
                    text: Velmo.term("Language/confirm")
                    accentColor: Theme.accentStrong
                    onClicked: root.confirmed()
                }
                ActionButton {
                    width: buttons.buttonWidth
                    text: Velmo.term("Language/keep")
                    accentColor: Theme.surface
                    BackKey.enabled: true
                    onClicked: root.kept()
                }
            }
        }
    }
}

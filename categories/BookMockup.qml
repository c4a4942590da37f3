import QtQuick
import Velmo.Platform

// The decorative picture behind a block of tiles on phones: two tilted cards
// peeking out from under the rows, like the pages of a book of dares.
PanelGroup {
    id: root

    property color tint: Theme.accent

    interactive: false
    catchesTouches: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.px(10)
        radius: Theme.radius + Theme.px(8)
        rotation: -2.2
        antialiasing: true
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.16)
        border.width: Theme.px(3)
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.px(18)
        radius: Theme.radius + Theme.px(8)
        rotation: 1.6
        antialiasing: true
        color: Qt.rgba(1, 1, 1, 0.05)
        border.width: Theme.px(3)
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
}

import QtQuick
import Velmo.Platform

// A player's large avatar on a round disc in the avatar's colour, with a ring
// around it; the picture is cut to the disc. The game sets `source` and `discColor`.
Item {
    id: root

    property url source: ""
    property color discColor: Theme.surfaceHigh
    property color ringColor: Theme.text
    property real ringWidth: Theme.px(14)

    implicitWidth: Theme.px(420)
    implicitHeight: Theme.px(420)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.ringColor
    }
    Rectangle {
        id: disc
        anchors.fill: parent
        anchors.margins: root.ringWidth
        radius: width / 2
        color: root.discColor

        // The bust fills the disc and meets its round edge.
        RoundPicture {
            anchors.fill: parent
            source: root.source
        }
    }
}

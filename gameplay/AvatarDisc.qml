import QtQuick
import Velmo.Platform

// A player's large avatar on a round disc in the avatar's colour, with a ring
// around it. The game sets `source` and `discColor`.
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
        clip: true

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.86
            height: width
            source: root.source
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 512
            sourceSize.height: 512
            smooth: true
        }
    }
}

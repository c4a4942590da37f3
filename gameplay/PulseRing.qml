import QtQuick
import Velmo.Platform

// A ring that grows out of a round button and fades: the sign that a press
// was taken. `pulse` runs from 0 to 1; at 0 nothing is drawn.
Rectangle {
    id: root

    property real pulse: 0
    property real size: 0
    property color ringColor: Theme.text

    anchors.centerIn: parent
    visible: root.pulse > 0
    width: root.size * (1 + 0.7 * root.pulse)
    height: width
    radius: width / 2
    color: "transparent"
    border.width: Math.max(2, Theme.px(14) * (1 - root.pulse))
    border.color: root.ringColor
    opacity: 1 - root.pulse
}

import QtQuick

// Tints the area under it with a two-colour gradient, top to bottom. The code
// sets the second colour; a disabled effect is not drawn.
Item {
    id: root

    property color firstColor: "transparent"
    property color secondColor: "transparent"
    property real radius: 0

    visible: root.enabled

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.firstColor }
            GradientStop { position: 1.0; color: root.secondColor }
        }
    }
}

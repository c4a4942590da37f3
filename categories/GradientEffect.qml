import QtQuick

// Tints the area under it with a two-colour gradient, top to bottom (or left
// to right when horizontal). The code's second colour is where it runs out; a
// disabled effect is not drawn. With an opaque base the gradient is laid over
// the base rather than over what lies beneath, so a translucent second colour
// meets a picture of that same colour (over the same base) without a seam.
Item {
    id: root

    property color firstColor: "transparent"
    property color secondColor: "transparent"
    property real radius: 0
    property bool horizontal: false
    property color baseColor: "transparent"
    // How far along the gradient reaches the second colour (0 to 1); the
    // rest is the second colour.
    property real reach: 1.0

    visible: root.enabled

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.baseColor
        visible: root.baseColor.a > 0
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            orientation: root.horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0.0; color: root.firstColor }
            GradientStop { position: Math.max(0.01, Math.min(1.0, root.reach)); color: root.secondColor }
            GradientStop { position: 1.0; color: root.secondColor }
        }
    }
}

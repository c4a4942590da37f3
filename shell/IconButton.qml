import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// A round button that shows a picture or a short glyph; its accessible name
// says what it does ("Add player", "Rate the app").
Button {
    id: root

    property string glyph: ""
    property url iconSource: ""
    property color discColor: Theme.surfaceHigh
    property color glyphColor: Theme.text
    property string accessibleName: ""
    property real size: Theme.touch + Theme.px(24)

    implicitWidth: size
    implicitHeight: size
    hoverEnabled: false
    padding: 0

    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.darker(root.discColor, 1.3) : root.discColor
        opacity: root.enabled ? 1 : 0.45
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: parent.width * 0.62
            height: width
            source: root.iconSource
            visible: root.iconSource != ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
        }
        GameText {
            anchors.centerIn: parent
            visible: root.iconSource == ""
            text: root.glyph
            color: root.glyphColor
            font.pixelSize: root.size * 0.45
            font.bold: true
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.clicked()
}

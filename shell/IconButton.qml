import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// A round button that shows a picture or a short glyph; its accessible name
// says what it does ("Add player", "Rate the app"). However small `size` is
// set, the button takes taps over at least 48 px. A press sounds as
// ClickSound says.
Button {
    id: root

    property string glyph: ""
    property url iconSource: ""
    property color discColor: Theme.surfaceHigh
    property color glyphColor: Theme.text
    property string accessibleName: ""
    property real size: Theme.touch + Theme.px(24)
    // What a press sounds: the screen's tap unless the button has its own.
    property AudioSource clickSound: null

    implicitWidth: Math.max(48, root.size)
    implicitHeight: Math.max(48, root.size)
    hoverEnabled: false
    padding: 0

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height, root.size)
            height: width
            radius: width / 2
            color: root.down ? Qt.darker(root.discColor, 1.3) : root.discColor
            opacity: root.enabled ? 1 : 0.45
        }
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height, root.size) * 0.62
            height: width
            source: root.iconSource
            visible: root.iconSource != ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * Theme.pixelRatio)
            sourceSize.height: Math.ceil(height * Theme.pixelRatio)
            smooth: true
        }
        GameText {
            anchors.centerIn: parent
            visible: root.iconSource == ""
            text: root.glyph
            color: root.glyphColor
            font.pixelSize: Math.round(Math.min(parent.width, parent.height, root.size) * 0.45)
            font.bold: true
            // The glyph is a picture of what the button does, which its name says.
            Accessible.ignored: true
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.clicked()

    onClicked: ClickSound.play(root, root.clickSound)
}

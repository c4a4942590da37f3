import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// The sound switch: a round badge that shows whether the game's sounds are
// on; a press turns them off or on. Only the badge takes taps, not the
// transparent corners of its square. The screen names its audio sources in
// `objsound`.
Managesound {
    id: root

    property real size: Theme.touch + Theme.px(24)

    implicitWidth: Math.max(48, root.size)
    implicitHeight: Math.max(48, root.size)
    spriteon: "qrc:/resources/Art/SoundOn.svg"
    spriteoff: "qrc:/resources/Art/SoundOff.svg"

    Button {
        id: control
        anchors.fill: parent
        padding: 0
        hoverEnabled: false
        containmentMask: badge
        background: Image {
            source: root.picture
            sourceSize.width: 256
            sourceSize.height: 256
            fillMode: Image.PreserveAspectFit
            smooth: true
            opacity: control.down ? 0.75 : 1
        }
        contentItem: Item {}

        Accessible.role: Accessible.CheckBox
        Accessible.name: Velmo.term("Sound/switch")
        Accessible.checkable: true
        Accessible.checked: root.sound
        Accessible.onPressAction: control.clicked()
        Accessible.onToggleAction: control.clicked()

        onClicked: root.clicksound()
    }

    CustomButtonArea {
        id: badge
        anchors.fill: control
        source: root.spriteon
    }
}

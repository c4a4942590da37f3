// The spinner's dots are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Shell

// The waiting overlay: a shade over the whole window that swallows taps, a
// spinner, a short line and the cancel button. It is drawn while its
// component says it is shown, and the screens beneath are inert meanwhile.
Waiting {
    id: root

    anchors.fill: parent
    z: 100
    visible: root.shown
    Modal.active: root.shown

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
    // Taps on the shade go nowhere.
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onWheel: (wheel) => { wheel.accepted = true }
    }

    // Sizes in whole pixels: a screen reader reports whole-pixel extents.
    Rectangle {
        anchors.centerIn: parent
        width: Math.round(Math.min(parent.width - 2 * Theme.px(90), Theme.px(820)))
        height: Math.round(cardColumn.implicitHeight + 2 * Theme.px(70))
        radius: Theme.radius
        color: Theme.surface

        Column {
            id: cardColumn
            anchors.centerIn: parent
            width: Math.round(parent.width - 2 * Theme.px(70))
            spacing: Theme.px(48)

            // A ring of dots that turns while the overlay is up.
            Item {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(Theme.px(150))
                height: width

                Repeater {
                    model: 8
                    Rectangle {
                        id: dot
                        required property int index
                        readonly property real angle: dot.index * Math.PI / 4
                        readonly property real orbit: (spinner.width - dot.width) / 2
                        width: spinner.width / 6
                        height: dot.width
                        radius: dot.width / 2
                        x: dot.orbit + Math.cos(dot.angle) * dot.orbit
                        y: dot.orbit + Math.sin(dot.angle) * dot.orbit
                        color: Theme.accent2
                        opacity: 0.2 + 0.8 * dot.index / 7
                    }
                }
                RotationAnimation on rotation {
                    running: root.shown
                    from: 0
                    to: 360
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Velmo.term("Waiting/text")
            }
            ActionButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.round(Math.min(parent.width, Math.max(implicitWidth, Theme.px(480))))
                height: Math.round(Math.max(Theme.touch, Theme.px(150)))
                text: Velmo.term("Waiting/cancel")
                accentColor: Theme.surfaceHigh
                BackKey.enabled: true
                onClicked: root.Cancel()
            }
        }
    }
}

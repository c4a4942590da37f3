import QtQuick
import Velmo.Platform
import Velmo.Shell

// One content warning inside the warning overlay: the category's picture
// (set by the code), a heading, the explanation and two choices.
PanelGroup {
    id: root

    property color tint: Theme.accent
    property string heading: ""
    property string body: ""
    readonly property alias image: picture
    readonly property alias okButton: ok
    readonly property alias closeButton: notNow

    opacity: 0
    interactive: false
    catchesTouches: false

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.px(120)
        spacing: Theme.px(44)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.px(300)
            height: Theme.px(300)
            radius: Theme.px(150)
            color: root.tint
            border.width: Theme.px(8)
            border.color: Qt.rgba(1, 1, 1, 0.3)
            Image {
                id: picture
                anchors.centerIn: parent
                width: Theme.px(190)
                height: Theme.px(190)
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 256
                sourceSize.height: 256
                smooth: true
            }
        }
        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.heading
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.body
            color: Theme.textDim
            lineHeight: 1.15
        }
        Item { width: 1; height: Theme.px(10) }
        ActionButton {
            id: ok
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            accentColor: root.tint
            text: Velmo.term("Level/warning accept")
        }
        ActionButton {
            id: notNow
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            accentColor: Theme.surfaceHigh
            text: Velmo.term("Level/warning decline")
        }
    }
}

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
        width: parent.width - 120
        spacing: 44

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
            radius: 150
            color: root.tint
            border.width: 8
            border.color: Qt.rgba(1, 1, 1, 0.3)
            Image {
                id: picture
                anchors.centerIn: parent
                width: 190
                height: 190
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 256
                sourceSize.height: 256
                smooth: true
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.heading
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.body
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            lineHeight: 1.15
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 10 }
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

import QtQuick
import Velmo.Platform
import Velmo.Shell

// The card of the loader's fatal-error panel: what went wrong and the button
// that starts the loader again (retry). The panel makes it when it is shown
// and places it; the card is as tall as its texts.
Rectangle {
    id: root
    implicitHeight: errorColumn.implicitHeight + Theme.px(120)
    radius: Theme.radius * 1.5
    color: Theme.surface
    border.width: Theme.px(4)
    border.color: Theme.surfaceHigh

    signal retry()

    Column {
        id: errorColumn
        anchors.centerIn: parent
        width: parent.width - Theme.px(120)
        spacing: Theme.px(44)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.px(240)
            height: Theme.px(240)
            radius: Theme.px(120)
            color: Theme.danger
            Image {
                anchors.fill: parent
                anchors.margins: Theme.px(22)
                source: "qrc:/resources/Avatars/Ghost_small.svg"
                sourceSize.width: 256
                sourceSize.height: 256
            }
        }
        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Velmo.term("Loader/error title")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Velmo.term("Loader/error text")
            color: Theme.textDim
        }
        ActionButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.px(640))
            text: Velmo.term("Loader/retry")
            accentColor: Theme.accentStrong
            onClicked: root.retry()
        }
    }
}

import QtQuick
import Velmo.Platform
import Velmo.Shell

// One content warning inside the warning overlay: the category's picture, a
// heading, the explanation and two choices. When a long text does not fit the
// card, the warning scrolls.
PanelGroup {
    id: root

    property color tint: Theme.accent
    property url picture: ""
    property string heading: ""
    property string body: ""
    // The warning's two choices.
    signal accepted()
    signal declined()
    // The height the warning needs to show everything without scrolling.
    readonly property real neededHeight: column.height + 2 * Theme.px(60)

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 2 * column.y)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.px(60)
            y: Math.max(Theme.px(60), (scroll.height - height) / 2)
            width: scroll.width - Theme.px(120)
            spacing: Theme.px(40)

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.px(280)
                height: Theme.px(280)
                radius: width / 2
                color: root.tint
                border.width: Theme.px(8)
                border.color: Qt.rgba(1, 1, 1, 0.3)
                Image {
                    objectName: "warningPicture"
                    anchors.centerIn: parent
                    width: Theme.px(180)
                    height: Theme.px(180)
                    source: root.picture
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
            Item { width: 1; height: Theme.px(4) }
            ActionButton {
                id: ok
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Theme.px(760))
                accentColor: root.tint
                text: Velmo.term("Level/warning accept")
                onClicked: root.accepted()
            }
            ActionButton {
                id: notNow
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Theme.px(760))
                accentColor: Theme.surfaceHigh
                text: Velmo.term("Level/warning decline")
                BackKey.enabled: true
                onClicked: root.declined()
            }
        }
    }
}

import QtQuick
import Velmo.Platform
import Velmo.Shell

// The look of a daily prompt: the screen dimmed and, in the middle, a card with
// a picture on a coloured disc, a heading, the text, a smaller note and one
// button. The card takes the height its text needs and scrolls only when the
// window is too short for it.
Item {
    id: root

    property url picture
    property color tint: Theme.accent
    property string heading: ""
    property string body: ""
    property string note: ""
    property string okText: ""
    // The button (or the back key) acknowledged the prompt.
    signal ok()

    readonly property real margin: Math.max(Theme.px(48), 12)
    readonly property real padding: Math.max(Theme.px(64), 16)

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
    // Touches on the dimmed screen go nowhere.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        // Wider where the window is wide, so the text keeps to a few lines.
        width: Math.min(parent.width - 2 * root.margin, Math.max(Theme.px(960), Theme.landscape ? parent.width * 0.5 : 0))
        height: Math.min(parent.height - 2 * root.margin, content.implicitHeight + 2 * root.padding)
        radius: Theme.radius + Theme.px(12)
        color: Theme.surface
        border.width: Math.max(1, Theme.px(3))
        border.color: Qt.rgba(1, 1, 1, 0.08)

        Flickable {
            anchors.fill: parent
            anchors.margins: root.padding
            contentWidth: width
            contentHeight: content.implicitHeight
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: parent.width
                spacing: Theme.px(44)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.px(240)
                    height: width
                    radius: width / 2
                    color: root.tint
                    Image {
                        anchors.fill: parent
                        anchors.margins: parent.width * 0.16
                        source: root.picture
                        sourceSize.width: 256
                        sourceSize.height: 256
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.heading
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.body
                    lineHeight: 1.15
                }
                GameText {
                    width: parent.width
                    visible: root.note !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.note
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
                ActionButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, Math.max(implicitWidth, Theme.px(600)))
                    accentColor: root.tint
                    text: root.okText
                    // The back key acknowledges the prompt as its button does.
                    BackKey.enabled: true
                    onClicked: root.ok()
                }
            }
        }
    }
}

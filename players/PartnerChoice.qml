import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// One player the partner picker offers, a delegate of its choices: their
// avatar and name, and a heart while they are the partner.
Button {
    id: choice

    required property int index
    required property string strname
    required property url avatarSprite
    required property color avatarBgColor
    required property bool isPartner

    signal picked(int row)

    width: parent ? parent.width : 0
    height: Math.max(Theme.touch, Theme.px(150), choiceName.height + Theme.px(30))
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    padding: 0
    background: Rectangle {
        radius: Theme.radius
        color: choice.down ? Theme.surfaceHigh : Theme.background
        border.color: choice.isPartner ? Theme.accent2 : Theme.surfaceHigh
        border.width: Theme.px(choice.isPartner ? 6 : 3)
    }
    // Declared here and handed to the button: the ids inside
    // would make a deferred contentItem immediate.
    contentItem: face
    Item {
        id: face
        Rectangle {
            id: disc
            anchors.left: parent.left
            anchors.leftMargin: Theme.px(20)
            anchors.verticalCenter: parent.verticalCenter
            height: Math.max(Theme.touch, Theme.px(150)) - Theme.px(30)
            width: height
            radius: width / 2
            color: choice.avatarBgColor.valid ? choice.avatarBgColor : Theme.surfaceHigh
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: width
                source: choice.avatarSprite
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                smooth: true
            }
        }
        PlayerName {
            id: choiceName
            anchors.left: disc.right
            anchors.leftMargin: Theme.px(28)
            anchors.right: mark.left
            anchors.rightMargin: Theme.px(12)
            anchors.verticalCenter: parent.verticalCenter
            text: choice.strname !== "" ? choice.strname : Velmo.term("Player/new player")
            fullSize: Theme.fontBody + Theme.fontPx(6)
            Accessible.ignored: true
        }
        GameText {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: Theme.px(30)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.px(60)
            horizontalAlignment: Text.AlignHCenter
            text: choice.isPartner ? "♥" : ""
            color: Theme.accent
            font.pixelSize: Theme.fontTitle
            Accessible.ignored: true
        }
    }
    onClicked: choice.picked(choice.index)
    Accessible.role: Accessible.Button
    Accessible.name: choice.strname !== "" ? choice.strname : Velmo.term("Player/new player")
    Accessible.description: choice.isPartner ? Velmo.term("Partner/current") : ""
    Accessible.onPressAction: choice.clicked()
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// One avatar of the picker, a delegate of its cells: the picture on its
// disc, a cover while it is not the marked one and a check mark while it is.
Item {
    id: root

    required property SelectAvatarEntry entry
    required property int avatarIndex
    required property url avatarSprite
    required property color avatarBgColor
    required property bool isSelected
    // What the cell draws, read by the picker's tests.
    readonly property bool coverShown: cover.visible
    readonly property bool checkShown: checkMark.visible

    width: Math.max(Theme.touch, Theme.px(200))
    height: width

    Button {
        id: tap
        focusPolicy: Qt.NoFocus
        anchors.fill: parent
        padding: 0
        hoverEnabled: false
        background: Rectangle {
            radius: width / 2
            color: root.avatarBgColor
            border.color: root.isSelected ? Theme.accent2 : "transparent"
            border.width: Theme.px(10)
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.78
                height: width
                source: root.avatarSprite
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                smooth: true
            }
        }
        onClicked: root.entry.SelectThisAvatar()
        Accessible.role: Accessible.Button
        Accessible.name: (root.isSelected ? Velmo.term("Avatar/cell selected") : Velmo.term("Avatar/cell")).arg(root.avatarIndex + 1)
        Accessible.onPressAction: tap.clicked()
    }

    // The cover over a cell that is not the marked one.
    Rectangle {
        id: cover
        anchors.fill: parent
        radius: width / 2
        color: "#8C1B1530"
        visible: !root.isSelected
    }

    // The check mark on the marked cell.
    Rectangle {
        id: checkMark
        width: Math.round(root.width * 0.38)
        height: width
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.isSelected
        radius: width / 2
        color: Theme.accent2
        border.color: Theme.background
        border.width: Theme.px(6)
        GameText {
            anchors.centerIn: parent
            text: "✓"
            color: Theme.background
            font.pixelSize: Math.round(root.width * 0.24)
            font.bold: true
            // The cell's name says it is the selected one.
            Accessible.ignored: true
        }
    }
}

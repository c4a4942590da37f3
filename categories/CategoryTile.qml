import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Categories

// One category tile: the category colour with a light gradient, its picture,
// name and description, a dimming cover while it is not selected and a tap
// area on top (the cover never takes the tap). The code fills it in.
LevelElement {
    id: root

    // 0: picture above left-aligned text; 1: picture left of the text (wide
    // rows); 2: everything centred (tall tiles).
    property int tileStyle: 0
    readonly property bool wide: root.tileStyle === 1
    readonly property bool centred: root.tileStyle === 2
    readonly property real pad: Theme.px(34)

    bg: bgRect
    gradient: tint
    icon: picture
    title: nameText
    description: descriptionText
    notSelectedGroup: cover
    selectedArea: tap

    Item {
        id: face
        anchors.fill: parent
        scale: tap.down ? 0.97 : 1.0

        Rectangle {
            id: bgRect
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surfaceHigh
            antialiasing: true
        }
        GradientEffect {
            id: tint
            anchors.fill: parent
            radius: Theme.radius
            firstColor: Qt.rgba(1, 1, 1, 0.38)
            secondColor: "transparent"
        }
        // A soft shade at the bottom keeps white text readable on light colours.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.55
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.28) }
            }
        }

        Rectangle {
            id: disc
            width: root.wide ? Math.min(root.height - 2 * root.pad, Theme.px(250)) : Theme.px(root.centred ? 190 : 140)
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.16)
            border.width: Theme.px(4)
            border.color: Qt.rgba(1, 1, 1, 0.35)
            x: root.wide ? root.pad + Theme.px(10) : (root.centred ? (root.width - width) / 2 : root.pad)
            y: root.wide ? (root.height - height) / 2 : root.pad

            Image {
                id: picture
                anchors.centerIn: parent
                width: parent.width * 0.66
                height: width
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 256
                sourceSize.height: 256
                smooth: true
                asynchronous: false
            }
        }

        Column {
            id: texts
            spacing: Theme.px(8)
            x: root.wide ? disc.x + disc.width + Theme.px(40) : root.pad
            width: root.wide ? root.width - x - root.pad : root.width - 2 * root.pad
            y: root.wide ? (root.height - height) / 2 : disc.y + disc.height + Theme.px(root.centred ? 26 : 22)

            GameText {
                id: nameText
                width: parent.width
                font.pixelSize: Theme.fontPx(root.wide ? 64 : 50)
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.25)
            }
            GameText {
                id: descriptionText
                width: parent.width
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: Theme.fontPx(root.wide ? 40 : 35)
                wrapMode: Text.Wrap
                maximumLineCount: root.wide ? 3 : 2
                elide: Text.ElideRight
                lineHeight: 1.05
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
            }
        }

        // The dimming cover; its opacity is tweened by the code (1: not selected).
        PanelGroup {
            id: cover
            anchors.fill: parent
            opacity: 1
            interactive: false
            catchesTouches: false

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Qt.rgba(0.07, 0.05, 0.14, 0.68)
                border.width: Theme.px(4)
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            // The "off" mark, where a selected tile shows its tick.
            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.px(26)
                width: Theme.px(84)
                height: Theme.px(84)
                radius: Theme.px(42)
                color: "transparent"
                border.width: Theme.px(5)
                border.color: Qt.rgba(1, 1, 1, 0.55)
                GameText {
                    anchors.centerIn: parent
                    text: "+"
                    color: Qt.rgba(1, 1, 1, 0.8)
                    font.pixelSize: Theme.fontPx(56)
                    font.bold: true
                }
            }
        }

        // The "on" mark of a selected tile.
        Rectangle {
            visible: root.isSelect
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.px(26)
            width: Theme.px(84)
            height: Theme.px(84)
            radius: Theme.px(42)
            color: Theme.text
            GameText {
                anchors.centerIn: parent
                text: "\u2713"
                color: Theme.background
                font.pixelSize: Theme.fontPx(50)
                font.bold: true
            }
        }
    }

    Button {
        id: tap
        anchors.fill: parent
        hoverEnabled: false
        focusPolicy: Qt.NoFocus
        padding: 0
        background: Item {}
        contentItem: Item {}
        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleLabel
        Accessible.checkable: true
        Accessible.checked: root.isSelect
        Accessible.onPressAction: tap.clicked()
    }
}

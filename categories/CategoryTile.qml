import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// One category tile, drawn from its row of the block's tiles model
// (LevelElement): the category colour with a light sheen behind its picture,
// the name and description in the ink that reads on that colour, a dark cover
// while it is not selected and a tap area on top (the cover never takes the
// tap). Where the tile sits and which look it takes (tileStyle) is the
// block's business.
Item {
    id: root

    required property int index
    required property int old_id
    required property string name
    required property string description
    required property color color
    required property url sprite
    required property bool isSelect
    required property string accessibleLabel
    required property PanelState notSelectedGroup
    required property color inkColor
    required property color shadeColor

    // A tap on the tile.
    signal tapped()

    // 0: picture above left-aligned text (tiles of a pair); 1: picture left of
    // the text (rows of one); 2: everything centred (tall tiles).
    property int tileStyle: 0
    // The opaque colour under a translucent category colour (the one its ink
    // was chosen on).
    property color baseColor: Theme.background
    readonly property bool wide: root.tileStyle === 1
    readonly property bool centred: root.tileStyle === 2
    readonly property real pad: Theme.px(root.wide ? 40 : 30)
    readonly property real markSize: Theme.px(80)
    // The texts sit on the category colour while the tile is on and on the
    // dark cover while it is off; they change ink as the cover passes half.
    readonly property color textColor: cover.opacity < 0.5 ? root.inkColor : Theme.text

    objectName: "categoryTile"

    Item {
        id: face
        anchors.fill: parent
        scale: tap.down ? 0.97 : 1.0

        // A translucent category colour is drawn over the theme's background,
        // the colour its ink was chosen on.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.baseColor
            antialiasing: true
        }
        Rectangle {
            id: bgRect
            objectName: "tileColour"
            anchors.fill: parent
            radius: Theme.radius
            color: root.color
            antialiasing: true
        }
        // The sheen lightens the picture's side of the tile and runs out in
        // the category colour where the texts begin, so they sit on the
        // colour alone. It covers the whole tile so that its rounded corners
        // are the tile's own.
        GradientEffect {
            id: sheen
            objectName: "tileSheen"
            anchors.fill: parent
            reach: root.wide ? texts.x / Math.max(1, width) : texts.y / Math.max(1, height)
            radius: Theme.radius
            horizontal: root.wide
            baseColor: root.baseColor
            firstColor: Qt.tint(root.color, Qt.rgba(1, 1, 1, 0.3))
            secondColor: root.color
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.shadeColor
            visible: root.shadeColor.a > 0
        }

        Rectangle {
            id: disc
            width: root.wide ? Math.min(root.height - 2 * root.pad, Theme.px(240))
                             : Theme.px(root.centred ? 160 : 112)
            height: width
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.16)
            border.width: Theme.px(4)
            border.color: Qt.rgba(1, 1, 1, 0.4)
            x: root.wide ? root.pad : (root.centred ? (root.width - width) / 2 : root.pad)
            y: root.wide ? (root.height - height) / 2 : root.pad

            Image {
                id: picture
                objectName: "tilePicture"
                anchors.centerIn: parent
                width: parent.width * 0.66
                height: width
                source: root.sprite
                fillMode: Image.PreserveAspectFit
                // Decoded at the size it is drawn, not at the icon's own 256 × 256.
                sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                smooth: true
                asynchronous: false
            }
        }

        // The dimming cover (1: not selected), edged in the category colour
        // so an off tile still shows which it is.
        Item {
            id: cover
            objectName: "tileCover"
            anchors.fill: parent
            opacity: root.notSelectedGroup ? root.notSelectedGroup.opacity : 1

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Qt.rgba(0.07, 0.05, 0.14, 0.74)
                border.width: Theme.px(5)
                border.color: root.color
                antialiasing: true
            }
            // The "off" mark, where a selected tile shows its tick.
            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.px(24)
                width: root.markSize
                height: root.markSize
                radius: width / 2
                color: "transparent"
                border.width: Theme.px(5)
                border.color: Qt.rgba(1, 1, 1, 0.7)
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    height: width
                    source: "marks/plus.svg"
                    sourceSize.width: 96
                    sourceSize.height: 96
                    smooth: true
                }
            }
        }

        // The "on" mark of a selected tile.
        Rectangle {
            visible: root.isSelect
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.px(24)
            width: root.markSize
            height: root.markSize
            radius: width / 2
            color: Theme.text
            border.width: Theme.px(3)
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.66
                height: width
                source: "marks/tick.svg"
                sourceSize.width: 96
                sourceSize.height: 96
                smooth: true
            }
        }

        // Name and description. Long names shrink a little to stay on one
        // line; descriptions wrap, and shrink only if their box is full.
        Item {
            id: texts
            x: root.wide ? disc.x + disc.width + Theme.px(36) : root.pad
            y: root.wide ? (root.height - height) / 2 : disc.y + disc.height + Theme.px(root.centred ? 20 : 16)
            width: root.wide ? root.width - x - root.pad : root.width - 2 * root.pad
            // A wide tile centres name and description beside the picture; the
            // others give the description all the room below the name.
            height: root.wide ? descriptionText.y + descriptionText.height
                              : root.height - y - Theme.px(root.centred ? 28 : 24)

            GameText {
                id: nameText
                objectName: "tileName"
                width: parent.width
                // Clear of the mark in the top corner of a wide tile.
                rightPadding: root.wide ? root.markSize + Theme.px(24 + 16) - root.pad : 0
                text: root.name
                color: root.textColor
                font.pixelSize: Theme.fontPx(root.wide ? 62 : 46)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(10, Math.round(font.pixelSize * 0.7))
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                // The tap area carries the name for a screen reader.
                Accessible.ignored: true
            }
            GameText {
                id: descriptionText
                objectName: "tileDescription"
                y: nameText.height + Theme.px(root.wide ? 8 : 4)
                height: root.wide ? implicitHeight : parent.height - y
                width: parent.width
                text: root.description
                color: root.textColor
                font.pixelSize: Math.max(12, Theme.fontPx(root.wide ? 40 : 34))
                wrapMode: Text.Wrap
                lineHeight: 1.05
                // A wide tile has room for a description at its own size; the
                // smaller boxes shrink a text that would overflow them.
                fontSizeMode: root.wide ? Text.FixedSize : Text.Fit
                minimumPixelSize: 10
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignTop
                Accessible.ignored: true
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
        Accessible.description: root.description
        Accessible.checkable: true
        Accessible.checked: root.isSelect
        Accessible.onPressAction: tap.clicked()
        onClicked: root.tapped()
    }
}

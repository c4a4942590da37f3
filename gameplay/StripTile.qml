import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// One tile of the in-game category strip, drawn from its row of the strip's
// model (LevelElementInGame): name, icon, colour, tilt and whether it is the
// turn's tile. The tappable area is not tilted: it covers the tilted
// picture's bounding box upright, which is what a screen reader is told of it.
Item {
    id: root

    required property int index
    required property string name
    required property url sprite
    required property color color
    required property color bandColor
    required property real iconDrop
    required property real tilt
    required property bool glowOn
    required property real tileOpacity
    required property real veilOpacity
    required property string accessibleName
    required property string tileName

    // A tap on the tile.
    signal tapped()

    // The picture's tilt in radians.
    readonly property real tiltRadians: root.tilt * Math.PI / 180

    objectName: root.tileName
    width: Math.ceil(thisGroup.width * Math.cos(tiltRadians) + thisGroup.height * Math.sin(tiltRadians))
    height: Math.ceil(thisGroup.width * Math.sin(tiltRadians) + thisGroup.height * Math.cos(tiltRadians))

    // The tile's picture, dimmed as a whole when it is not the turn's.
    Item {
        id: thisGroup
        objectName: "tilePicture"
        anchors.centerIn: parent
        width: Theme.px(214)
        height: Theme.px(256)
        transformOrigin: Item.Center
        // Counter-clockwise as the player sees it.
        rotation: -root.tilt
        opacity: root.tileOpacity

        // The glow: soft white rings around the tile.
        Item {
            anchors.fill: parent
            visible: root.glowOn
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-22); radius: Theme.px(62); color: "#26FFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-12); radius: Theme.px(54); color: "#4DFFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-5); radius: Theme.px(46); color: "#FFFFFF" }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.px(40)
            color: Theme.background
        }
        Rectangle {
            id: bg
            anchors.fill: parent
            radius: Theme.px(40)
            color: root.color
        }
        Image {
            x: (parent.width - width) / 2
            y: Theme.px(18 + root.iconDrop)
            width: Theme.px(124)
            height: Theme.px(124)
            source: root.sprite
            fillMode: Image.PreserveAspectFit
            // Decoded at the size it is drawn, not at the icon's own 256 × 256.
            sourceSize.width: Math.ceil(width * Theme.pixelRatio)
            sourceSize.height: Math.ceil(height * Theme.pixelRatio)
            smooth: true
        }
        // The veil dims the picture of the tiles that are not the turn's; the
        // name band lies above it and stays readable.
        Item {
            id: grayBlock
            anchors.fill: parent
            opacity: root.veilOpacity
            Rectangle { anchors.fill: parent; radius: Theme.px(40); color: "#8C2A2A3A" }
        }
        // The name on a band of the tile's colour under the dark shade.
        Item {
            id: band
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.px(100)

            Rectangle { anchors.fill: parent; radius: Theme.px(40); color: root.bandColor }
            // Square top corners: the band meets the picture in a straight line.
            Rectangle { width: parent.width; height: parent.height / 2; color: root.bandColor }
            GameText {
                anchors.fill: parent
                anchors.leftMargin: Theme.px(12)
                anchors.rightMargin: Theme.px(12)
                anchors.topMargin: Theme.px(6)
                anchors.bottomMargin: Theme.px(8)
                text: root.name
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Whole words on at most two lines, shrunk to fit the band.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontPx(24)
                font.pixelSize: Theme.fontPx(34)
                font.bold: true
                // The tile's button carries the name; this tilted text would
                // be reported at an upright box.
                Accessible.ignored: true
            }
        }
    }
    AbstractButton {
        id: btnArea
        anchors.fill: parent
        hoverEnabled: false
        background: Item {}

        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName
        Accessible.onPressAction: btnArea.clicked()
        onClicked: root.tapped()
    }
}

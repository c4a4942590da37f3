import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Gameplay

// One tile of the in-game category strip. The game fills it (name, icon,
// colour), tilts its picture and marks the turn's tile. The tappable area is
// not tilted: it covers the tilted picture's bounding box upright, which is
// what a screen reader is told of it.
LevelElementInGame {
    id: root

    // The picture's tilt as the game set it, in radians.
    readonly property real tilt: Math.abs(group.rotation) * Math.PI / 180

    width: Math.ceil(group.width * Math.cos(tilt) + group.height * Math.sin(tilt))
    height: Math.ceil(group.width * Math.sin(tilt) + group.height * Math.cos(tilt))

    thisGroup: group
    picture: group
    btnArea: area
    grayBlock: veil
    shadeColor: Theme.background
    textColor: Theme.text

    PanelGroup {
        id: group
        anchors.centerIn: parent
        width: Theme.px(214)
        height: Theme.px(256)
        transformOrigin: Item.Center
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
            color: root.categoryColor
        }
        Image {
            x: (parent.width - width) / 2
            y: Theme.px(18) + root.iconDrop
            width: Theme.px(124)
            height: Theme.px(124)
            source: root.iconSource
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
        }
        // The veil dims the picture of the tiles that are not the turn's; the
        // name band lies above it and stays readable.
        PanelGroup {
            id: veil
            anchors.fill: parent
            opacity: root.veilOpacity
            interactive: false
            catchesTouches: false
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
                text: root.categoryName
                color: root.textColor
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
        id: area
        anchors.fill: parent
        hoverEnabled: false
        background: Item {}

        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName
        Accessible.onPressAction: area.clicked()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Gameplay

// One tile of the in-game category strip. The game fills it (name, icon,
// colour), tilts it and marks the turn's tile.
LevelElementInGame {
    id: root

    width: Theme.px(230)
    height: Theme.px(270)
    transformOrigin: Item.Center

    thisGroup: group
    levelName: nameText
    icon: iconImage
    btnArea: area
    background: bg
    highLight: glow
    grayBlock: veil

    PanelGroup {
        id: group
        anchors.fill: parent

        // The glow: soft white rings around the tile.
        Item {
            id: glow
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-22); radius: Theme.px(62); color: "#26FFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-12); radius: Theme.px(54); color: "#4DFFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: Theme.px(-5); radius: Theme.px(46); color: "#FFFFFF" }
        }
        Rectangle {
            id: bg
            anchors.fill: parent
            radius: Theme.px(40)
            color: Theme.surfaceHigh
        }
        Image {
            id: iconImage
            x: (parent.width - width) / 2
            y: Theme.px(26)
            width: Theme.px(130)
            height: Theme.px(130)
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
        }
        GameText {
            id: nameText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.px(14)
            anchors.bottomMargin: Theme.px(16)
            height: Theme.px(92)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Whole words on at most two lines, shrunk to fit the tile.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontPx(24)
            elide: Text.ElideRight
            style: Text.Raised
            styleColor: "#55000000"
            font.pixelSize: Theme.fontPx(34)
            font.bold: true
        }
        PanelGroup {
            id: veil
            anchors.fill: parent
            opacity: 0
            interactive: false
            catchesTouches: false
            Rectangle { anchors.fill: parent; radius: Theme.px(40); color: "#8C2A2A3A" }
        }
        AbstractButton {
            id: area
            anchors.fill: parent
            hoverEnabled: false
            background: Item {}

            Accessible.role: Accessible.Button
            Accessible.name: "Category " + root.categoryName + (root.isCurrentCat ? ", current" : "")
            Accessible.onPressAction: area.clicked()
        }
    }
}

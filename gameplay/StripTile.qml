import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Gameplay

// One tile of the in-game category strip. The game fills it (name, icon,
// colour), tilts it and marks the turn's tile.
LevelElementInGame {
    id: root

    width: 230
    height: 270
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
            Rectangle { anchors.fill: parent; anchors.margins: -22; radius: 62; color: "#26FFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: -12; radius: 54; color: "#4DFFFFFF" }
            Rectangle { anchors.fill: parent; anchors.margins: -5; radius: 46; color: "#FFFFFF" }
        }
        Rectangle {
            id: bg
            anchors.fill: parent
            radius: 40
            color: Theme.surfaceHigh
        }
        Image {
            id: iconImage
            x: (parent.width - width) / 2
            y: 26
            width: 130
            height: 130
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 256
            sourceSize.height: 256
            smooth: true
        }
        Text {
            id: nameText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 14
            anchors.bottomMargin: 16
            height: 92
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            // Whole words on at most two lines, shrunk to fit the tile.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 24
            elide: Text.ElideRight
            color: "#FFFFFF"
            style: Text.Raised
            styleColor: "#55000000"
            font.pixelSize: 34
            font.family: Theme.fontFamily
            font.bold: true
        }
        PanelGroup {
            id: veil
            anchors.fill: parent
            opacity: 0
            interactive: false
            catchesTouches: false
            Rectangle { anchors.fill: parent; radius: 40; color: "#8C2A2A3A" }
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

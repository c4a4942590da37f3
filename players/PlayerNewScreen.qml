import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// The player list screen: the player canvas, shown.
Screen {
    name: "Player_New"
    anchors.fill: parent

    PlayerCanvas {
        id: canvas
        anchors.fill: parent
    }

    // Said when the content of this start came from the backup of an earlier one.
    GameText {
        objectName: "offlineNote"
        visible: canvas.contentOffline
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.px(16)
        width: parent.width - Theme.px(96)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: Velmo.term("Player/offline")
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
    }
}

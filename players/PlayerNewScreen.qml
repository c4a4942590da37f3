import QtQuick
import Velmo.Platform
import Velmo.Players

// The player list screen: the player canvas, shown. Under its play button it
// says when the content of this start came from the backup of an earlier one.
Screen {
    name: "Player_New"
    anchors.fill: parent
    tapSound: canvas.tapSound

    PlayerCanvas {
        id: canvas
        anchors.fill: parent
        note: canvas.contentOffline ? Velmo.term("Player/offline") : ""
    }
}

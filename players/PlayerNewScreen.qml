import QtQuick
import Velmo.Platform
import Velmo.Players

// The player list screen: the player canvas, shown.
Screen {
    name: "Player_New"
    anchors.fill: parent

    PlayerCanvas {
        anchors.fill: parent
    }
}

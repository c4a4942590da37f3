import QtQuick
import QtQuick.Window
import Velmo.Platform
import Velmo.Shell

// The game's window. Screens fill it and lay out in window pixels: their
// numbers are written for a 1080 × 1920 reference screen and turned into
// pixels by Theme.px(), with the one unit the window's size gives.
Window {
    id: root

    width: 432
    height: 936
    visible: true
    color: Theme.background
    title: "Velmo"

    // The stage leaves what lies beneath a cover out of the accessibility tree.
    Stage {
        anchors.fill: parent
        screenHost: screenHost
        persistentLayer: persistentLayer

        Item {
            id: screenHost
            anchors.fill: parent
        }

        GameText {
            objectName: "missingScreenText"
            visible: Velmo.missingScreen !== ""
            anchors.centerIn: parent
            width: parent.width - Theme.px(160)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "No screen named \"" + Velmo.missingScreen + "\" is built yet."
        }

        Item {
            id: persistentLayer
            anchors.fill: parent
            z: 10
        }
    }
}

import QtQuick
import QtQuick.Window
import Velmo.Platform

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

        Item {
            id: persistentLayer
            anchors.fill: parent
            z: 10
        }
    }
}

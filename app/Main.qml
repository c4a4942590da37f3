import QtQuick
import QtQuick.Window
import Velmo.Platform

// The game's window. Screens are laid out in units of a 1080 wide reference
// screen; the stage scales that to the window and takes the height that the
// window's shape gives.
Window {
    id: root

    property string missingScreen: ""

    width: 432
    height: 936
    visible: true
    color: Theme.background
    title: "Velmo"

    Item {
        id: stage
        objectName: "stage"
        width: 1080
        height: root.height * 1080 / Math.max(1, root.width)
        scale: root.width / 1080
        transformOrigin: Item.TopLeft

        Item {
            id: screenHost
            objectName: "screenHost"
            anchors.fill: parent
        }

        Text {
            objectName: "missingScreenText"
            visible: root.missingScreen !== ""
            anchors.centerIn: parent
            width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.family: Theme.fontFamily
            text: "No screen named \"" + root.missingScreen + "\" is built yet."
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            id: persistentLayer
            objectName: "persistentLayer"
            anchors.fill: parent
            z: 10
        }
    }
}

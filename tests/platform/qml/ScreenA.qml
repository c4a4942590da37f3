import QtQuick
import Velmo.Platform
import VelmoTest

Screen {
    id: root
    name: "A"
    anchors.fill: parent

    property int backPresses: 0
    property int closePresses: 0
    property alias later: later
    property alias panel: panel

    Rectangle { anchors.fill: parent; color: "#FF0000" }
    LoggingComponent { objectName: "one" }
    Item {
        LoggingComponent { objectName: "two" }
    }
    property Component rowTemplate: Component { LoggingComponent { objectName: "row" } }
    // A component QML makes while the screen runs.
    Loader {
        id: later
        active: false
        sourceComponent: Component { LoggingComponent { objectName: "loaded" } }
    }

    // A screen's back control and a panel's close control, both answering the back key.
    Item {
        objectName: "backControl"
        signal clicked()
        width: 50; height: 50
        BackKey.enabled: true
        onClicked: root.backPresses++
    }
    PanelGroup {
        id: panel
        anchors.fill: parent
        opacity: 0
        interactive: false
        catchesTouches: false
        Item {
            signal clicked()
            width: 50; height: 50
            BackKey.enabled: true
            onClicked: root.closePresses++
        }
    }
}

import QtQuick
import Velmo.Platform
import VelmoTest

Screen {
    name: "B"
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#0000FF" }
    LoggingComponent { objectName: "three" }
}

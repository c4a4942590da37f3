import QtQuick
import Velmo.Platform
import VelmoTest

Screen {
    name: "B"
    anchors.fill: parent
    LoggingComponent { objectName: "three" }
}

import QtQuick
import Velmo.Platform
import VelmoTest

Screen {
    name: "A"
    anchors.fill: parent
    LoggingComponent { objectName: "one" }
    Item {
        LoggingComponent { objectName: "two" }
    }
    property Component rowTemplate: Component { LoggingComponent { objectName: "row" } }
}

import QtQuick
import Velmo.Platform

// The strip's tile container: a row of tiles. With `fitToContent` on it takes
// the width of its tiles (and the strip scrolls); off, it keeps the width of
// the strip and centres its tiles. Tiles go under `holder`.
Item {
    id: root

    property bool fitToContent: false
    property real stripWidth: 0
    property alias spacing: row.spacing
    property alias leftPadding: row.leftPadding
    property alias rightPadding: row.rightPadding
    readonly property Item holder: row

    width: fitToContent ? row.implicitWidth : stripWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        x: root.fitToContent ? 0 : Math.max(0, (root.width - implicitWidth) / 2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(24)
        leftPadding: Theme.px(40)
        rightPadding: Theme.px(40)
    }
}

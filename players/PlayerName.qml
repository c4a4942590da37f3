import QtQuick
import Velmo.Platform
import Velmo.Shell

// A player's name, exactly as typed (no markup is read from it), at most
// `fullSize` px and never cut: a name a little too wide for its line shrinks
// on it; one far too wide (up to 30 characters on a small phone) wraps at a
// size that fills about two lines, and is as tall as its lines are.
GameText {
    id: root

    property int fullSize: Theme.fontBody
    property int smallestSize: 11
    // The size at which the name fills one line, and whether that would be
    // too small to read well (less than about two thirds of the full size).
    readonly property real oneLineSize: metrics.advanceWidth > 0
                                        ? root.fullSize * Math.min(1, 0.97 * root.width / metrics.advanceWidth)
                                        : root.fullSize
    readonly property bool wraps: root.oneLineSize < Math.max(root.smallestSize, 0.62 * root.fullSize)

    font.bold: true
    font.pixelSize: root.wraps
                    ? Math.max(root.smallestSize, Math.min(root.fullSize, Math.floor(1.8 * root.oneLineSize)))
                    : Math.max(root.smallestSize, Math.floor(root.oneLineSize))
    wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
    verticalAlignment: Text.AlignVCenter

    TextMetrics {
        id: metrics
        font.family: root.font.family
        font.bold: true
        font.pixelSize: root.fullSize
        text: root.text
    }
}

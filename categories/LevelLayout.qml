pragma Singleton
import QtQuick
import Velmo.Platform

// Where the category screen puts its blocks: one column on phones and tablets
// held upright; side by side where the window has room for two blocks of about
// a phone's width (landscape). Every size is in window pixels.
QtObject {
    // A block is drawn for about 1100 reference units of width.
    readonly property int columns: Math.max(1, Math.floor((Theme.widthUnits + 60) / 1160))
    // Inside a block, between its edge and its tiles.
    readonly property real sideMargin: Theme.px(columns > 1 ? 60 : 40)
    // One block's width; a very wide single column stays a readable width.
    readonly property real blockWidth: Math.min(Theme.px(Theme.widthUnits) / columns, Theme.px(1600))
}

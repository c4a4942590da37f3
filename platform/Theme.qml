pragma Singleton
import QtQuick

// The game's shared look: colours, type sizes and touch sizes, in units of
// the 1080 × 1920 reference screen.
QtObject {
    readonly property color background: "#1B1530"
    readonly property color surface: "#2A2145"
    readonly property color surfaceHigh: "#3A2F5E"
    readonly property color text: "#FFFFFF"
    readonly property color textDim: "#B9B2D6"
    readonly property color accent: "#FF4F81"
    readonly property color accent2: "#FFC145"
    readonly property color truth: "#3EC1F3"
    readonly property color dare: "#FF5A5F"
    readonly property color danger: "#E5484D"
    readonly property color shade: "#B0000000"

    readonly property int touch: 132          // 44 pt at the reference scale
    readonly property int radius: 36
    readonly property int fontSmall: 38
    readonly property int fontBody: 48
    readonly property int fontTitle: 72
    readonly property int fontHuge: 110
    readonly property string fontFamily: "DejaVu Sans"
}

pragma Singleton
import QtQuick
import Velmo.Platform

// The game's shared look: colours, type sizes and touch sizes in window
// pixels. Layout numbers are written in units of the 1080 × 1920 reference
// screen and turned into pixels by px(); the window decides the unit
// (Metrics.unit), so no scale transform sits above the controls.
QtObject {
    readonly property color background: "#1B1530"
    readonly property color surface: "#2A2145"
    readonly property color surfaceHigh: "#3A2F5E"
    readonly property color text: "#FFFFFF"
    readonly property color textDim: "#B9B2D6"
    readonly property color accent: "#FF4F81"
    // The accent deep enough to carry white text of any size (4.6:1).
    readonly property color accentStrong: "#D6336C"
    readonly property color accent2: "#FFC145"
    readonly property color truth: "#3EC1F3"
    readonly property color dare: "#FF5A5F"
    readonly property color danger: "#E5484D"
    readonly property color shade: "#B0000000"

    // Window pixels per reference unit.
    readonly property real unit: Metrics.unit
    readonly property bool landscape: Metrics.landscape
    // The window's size in reference units (at least 1080 × 1920).
    readonly property real widthUnits: Metrics.widthUnits
    readonly property real heightUnits: Metrics.heightUnits
    // Device pixels per window pixel, for the size pictures are decoded at.
    readonly property real pixelRatio: Metrics.pixelRatio

    function px(units: real): real { return units * Metrics.unit }
    // A font size in whole pixels, rounded (a fractional size would be cut).
    function fontPx(units: real): int { return Math.round(units * Metrics.unit) }

    // A finger needs 48 px whatever the window: 132 units is 44 pt at the
    // reference scale, and never less than 48 px.
    readonly property real touch: Math.max(48, 132 * unit)
    readonly property real radius: 36 * unit
    readonly property int fontSmall: Math.max(12, Math.round(38 * unit))
    readonly property int fontBody: Math.max(14, Math.round(48 * unit))
    readonly property int fontTitle: Math.round(72 * unit)
    readonly property int fontHuge: Math.round(110 * unit)
    readonly property string fontFamily: "DejaVu Sans"
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// The game's big rounded text button; a press sounds as ClickSound says.
// Its label reads on any fill: white where white reaches 4.5:1 on the fill
// (Theme.accentStrong, Theme.surfaceHigh), the theme's dark otherwise
// (Theme.accent, Theme.accent2). A label too long for the button (a longer
// language) shrinks down to minimumFontSize before it would be cut.
Button {
    id: root

    property color accentColor: Theme.accent
    property color labelColor: Contrast.readableOn(root.accentColor, Theme.text, Theme.background)
    property string accessibleName: text
    property int fontSize: Theme.fontBody
    property int minimumFontSize: Math.max(12, Math.round(root.fontSize * 0.7))
    // Lines the label may take before it shrinks (a narrow window, a long label).
    property int maximumLines: 1
    // What a press sounds: the screen's tap unless the button has its own.
    property AudioSource clickSound: null

    implicitHeight: Math.max(Theme.touch, Theme.px(150), label.implicitHeight + Theme.px(40))
    implicitWidth: Math.max(Theme.touch * 3, label.implicitWidth + Theme.px(120))
    leftPadding: Theme.px(36)
    rightPadding: Theme.px(36)
    hoverEnabled: false

    background: Rectangle {
        radius: Math.min(height / 2, Theme.px(75))
        color: root.down ? Qt.darker(root.accentColor, 1.25) : root.accentColor
        opacity: root.enabled ? 1 : 0.45
        border.width: 0
    }
    // Declared here and handed to the button: an id inside a deferred
    // contentItem would make it immediate.
    contentItem: label
    GameText {
        id: label
        text: root.text
        color: root.labelColor
        font.pixelSize: root.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.maximumLines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: root.maximumLines
        fontSizeMode: Text.Fit
        minimumPixelSize: root.minimumFontSize
        elide: Text.ElideRight
        // The button says it; its label is not read a second time.
        Accessible.ignored: true
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.clicked()

    onClicked: ClickSound.play(root, root.clickSound)
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// The game's big rounded text button. Game code binds its clicked() in C++.
Button {
    id: root

    property color accentColor: Theme.accent
    property color labelColor: Theme.text
    property string accessibleName: text
    property int fontSize: Theme.fontBody

    implicitHeight: Math.max(Theme.touch, Theme.px(150))
    implicitWidth: Math.max(Theme.touch * 3, contentItem.implicitWidth + Theme.px(120))
    hoverEnabled: false

    background: Rectangle {
        radius: height / 2
        color: root.down ? Qt.darker(root.accentColor, 1.25) : root.accentColor
        opacity: root.enabled ? 1 : 0.45
        border.width: 0
    }
    contentItem: GameText {
        text: root.text
        color: root.labelColor
        font.pixelSize: root.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.onPressAction: root.clicked()
}

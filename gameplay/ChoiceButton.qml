import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// One of the two big choice buttons: a tall rounded card in the truth or dare
// tint with a large glyph and the label. Tint and label are set by the game.
Button {
    id: root

    property color accentColor: Theme.truth
    property string glyph: "?"
    property alias label: labelText

    implicitWidth: Theme.px(460)
    implicitHeight: Theme.px(420)
    hoverEnabled: false
    padding: 0

    background: Rectangle {
        radius: Theme.px(64)
        color: root.down ? Qt.darker(root.accentColor, 1.25) : root.accentColor
        border.width: Theme.px(8)
        border.color: Qt.lighter(root.accentColor, 1.35)

        // A soft shade at the foot of the card gives it some depth.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.35
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00000000" }
                GradientStop { position: 1.0; color: "#33000000" }
            }
        }
    }
    // Declared here and handed to the button, so that the label's id does
    // not make the deferred contentItem immediate.
    contentItem: face
    Item {
        id: face
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: root.height * 0.07
            text: root.glyph
            font.pixelSize: Math.round(Math.min(Theme.px(190), root.height * 0.42))
            font.bold: true
        }
        GameText {
            id: labelText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.height * 0.1
            width: parent.width - Theme.px(40)
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
            elide: Text.ElideRight
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: labelText.text
    Accessible.onPressAction: root.clicked()
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// One of the two big choice buttons: a tall rounded card in the truth or dare
// tint with a large glyph and the label (`text`). The game sets tint and label.
Button {
    id: root

    property color accentColor: Theme.truth
    property string glyph: "?"

    implicitWidth: Theme.px(460)
    implicitHeight: Theme.px(420)
    hoverEnabled: false
    padding: 0

    background: Rectangle {
        radius: Theme.px(64)
        color: root.down ? Qt.darker(root.accentColor, 1.25) : root.accentColor
        border.width: Theme.px(8)
        border.color: Qt.lighter(root.accentColor, 1.5)

        // A soft shade at the foot of the card gives it some depth.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.px(8)
            height: parent.height * 0.35
            radius: parent.radius - Theme.px(8)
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
        // The glyph above the label, the two centred in the card.
        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.px(40)
            spacing: root.height * 0.02

            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.glyph
                font.pixelSize: Math.round(Math.min(Theme.px(190), root.height * 0.42))
                font.bold: true
                // The button's label says it; the glyph is only a picture.
                Accessible.ignored: true
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
}

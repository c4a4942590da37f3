import QtQuick
import Velmo.Platform
import Velmo.Shell

// The truth and dare words of the logo, each on its colour, in the order of
// the current language. The words are filled in when the screen first runs.
LogoManager {
    id: root

    property int fontSize: Theme.fontBody
    // The rim keeps each word's colour apart from whatever it stands on.
    property color rimColor: "#2A1550"
    readonly property real gap: Math.round(root.fontSize * 0.35)

    implicitWidth: leftImage.width + root.gap + rightImage.width
    implicitHeight: Math.round(root.fontSize * 1.9)

    Accessible.role: Accessible.StaticText
    Accessible.name: root.leftText + " · " + root.rightText

    Rectangle {
        id: leftImage
        objectName: "leftImage"
        height: root.height
        width: leftWord.implicitWidth + root.height
        radius: height / 2
        color: root.leftColor
        border.width: Math.max(1, Math.round(root.height * 0.07))
        border.color: root.rimColor
        // Plain texts: the logo as a whole is what a screen reader reads.
        Text {
            id: leftWord
            objectName: "leftText"
            anchors.centerIn: parent
            text: root.leftText
            font.pixelSize: root.fontSize
            font.bold: true
            font.family: Theme.fontFamily
            color: Theme.text
            textFormat: Text.PlainText
        }
    }
    Rectangle {
        id: rightImage
        objectName: "rightImage"
        x: leftImage.width + root.gap
        height: root.height
        width: rightWord.implicitWidth + root.height
        radius: height / 2
        color: root.rightColor
        border.width: Math.max(1, Math.round(root.height * 0.07))
        border.color: root.rimColor
        Text {
            id: rightWord
            objectName: "rightText"
            anchors.centerIn: parent
            text: root.rightText
            font.pixelSize: root.fontSize
            font.bold: true
            font.family: Theme.fontFamily
            color: Theme.text
            textFormat: Text.PlainText
        }
    }
}

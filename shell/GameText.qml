import QtQuick
import Velmo.Platform

// The game's text: the theme's font, colour and body size, shown exactly as
// written (names and challenges never turn into markup), and read out by a
// screen reader as what it shows. A place that must render markup (the bold
// placeholders of own questions) uses a Text with Text.StyledText instead.
Text {
    id: root

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}

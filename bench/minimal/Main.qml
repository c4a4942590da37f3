import QtQuick

// The floor: a window the size of the game's, with one line of text.
Window {
    width: 432
    height: 936
    visible: true
    color: "#1B1530"
    title: "Minimal"

    Text {
        anchors.centerIn: parent
        text: "Velmo"
        color: "white"
        font.pixelSize: 32
    }
}

import QtQuick
import Velmo.Platform
import Velmo.Shell

// The editor's line while the server cannot be reached: the list is the copy
// saved on this device, and changes need a connection. It stands out once a
// change was refused.
GameText {
    property bool refused: false

    text: Velmo.term("Own/offline")
    wrapMode: Text.WordWrap
    color: refused ? Theme.accent2 : Theme.textDim
    font.bold: refused
}

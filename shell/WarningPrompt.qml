import QtQuick
import Velmo.Platform
import Velmo.Shell

// The daily warning over its screen: everyone plays by choice. Its OK button
// stores the day and asks for the notification permission.
ManageWarning {
    id: root
    anchors.fill: parent
    z: 100
    // While it is up, nothing beneath takes a tap or the back key.
    Modal.active: root.visible

    PromptCard {
        anchors.fill: parent
        picture: "qrc:/resources/Art/PromptChoice.svg"
        tint: Theme.accent2
        heading: Velmo.term("Prompt/warning title")
        body: Velmo.term("Prompt/warning text")
        note: Velmo.term("Prompt/warning permission")
        okText: Velmo.term("Prompt/warning ok")
        onOk: root.clickok()
    }
}

import QtQuick
import Velmo.Platform
import Velmo.Shell

// The daily tip over its screen, shown at the first opening of the day.
ManagetipsObj {
    id: root
    anchors.fill: parent
    z: 100
    visible: root.shown
    // While it is up, nothing beneath takes a tap or the back key.
    Modal.active: root.visible

    property string heading: Velmo.term("Prompt/tip title")
    property string body: Velmo.term("Prompt/tip text")

    PromptCard {
        anchors.fill: parent
        picture: "qrc:/resources/Art/PromptTip.svg"
        tint: Theme.truth
        heading: root.heading
        body: root.body
        okText: Velmo.term("Prompt/tip ok")
        onOk: root.clickok()
    }
}

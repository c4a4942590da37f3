import QtQuick
import Velmo.Platform

// Covers over a screen: `outer` over the whole screen (with content of its
// own beside `inner`), `inner` inside it beneath a control painted above it,
// and `overlay`, which the test moves to the layer kept above every screen.
Screen {
    id: root
    name: "Modal"
    anchors.fill: parent

    property alias beneath: beneath
    property alias outer: outer
    property alias outerBeneath: outerBeneath
    property alias inner: inner
    property alias above: above
    property alias overlay: overlay
    property bool outerActive: false
    property bool innerActive: false
    property bool overlayActive: false

    Item { id: beneath; width: 100; height: 100 }
    Item {
        id: outer
        anchors.fill: parent
        Modal.active: root.outerActive
        Item { id: outerBeneath; width: 100; height: 100 }
        Item {
            id: inner
            anchors.fill: parent
            Modal.active: root.innerActive
        }
        Item { id: above; z: 1; width: 100; height: 100 }
    }
    Item {
        id: overlay
        anchors.fill: parent
        Modal.active: root.overlayActive
    }
}

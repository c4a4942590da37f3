import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform

// Panel groups over a button: what takes a tap while groups fade, nest and
// leave touches through; two covers over the whole window (a panel and a
// plain catching area), both away at first.
Screen {
    id: root
    name: "Panels"
    anchors.fill: parent

    property int beneathClicks: 0
    property int outerClicks: 0
    property int innerClicks: 0

    property alias beneath: beneath
    property alias outer: outer
    property alias outerButton: outerButton
    property alias inner: inner
    property alias innerButton: innerButton
    property alias cover: cover
    property alias scrim: scrim

    Button {
        id: beneath
        anchors.fill: parent
        Accessible.name: "Beneath"
        onClicked: root.beneathClicks++
    }

    PanelGroup {
        id: outer
        x: 0; y: 0; width: 400; height: 600

        Button {
            id: outerButton
            x: 20; y: 20; width: 160; height: 80
            text: "Outer"
            Accessible.name: "Outer button"
            onClicked: root.outerClicks++
        }

        PanelGroup {
            id: inner
            x: 0; y: 300; width: 400; height: 300

            Button {
                id: innerButton
                x: 20; y: 20; width: 160; height: 80
                text: "Inner"
                Accessible.name: "Inner button"
                onClicked: root.innerClicks++
            }
            // A picture's caption that a control beside it already says.
            Text {
                y: 120
                text: "Caption"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: true
            }
        }
    }

    PanelGroup {
        id: cover
        anchors.fill: parent
        z: 5
        opacity: 0
        interactive: false
        catchesTouches: false

        Button {
            x: 20; y: 20; width: 160; height: 80
            text: "Cover"
            Accessible.name: "Cover button"
        }
    }
    MouseArea {
        id: scrim
        anchors.fill: parent
        z: 6
        visible: false
    }
}

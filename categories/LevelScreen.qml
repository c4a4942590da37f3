// Delegates here are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Categories
import Velmo.Shell
import Velmo.OwnQuestions

// The category selection screen: one block per category group (side by side
// where the window is wide), a play control while something is selected (a
// bar at the foot, or in the header in landscape) and in its place a line
// that asks for a category while nothing is, and the warning overlay for the
// couple and outdoor categories. LevelManager keeps the state and the rules.
Screen {
    id: root

    name: "Level"
    anchors.fill: parent

    // In landscape the play control joins the header, which leaves the whole
    // height below it to the list.
    readonly property bool playInHeader: Theme.landscape
    readonly property real edge: Theme.px(36)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2B1F52" }
            GradientStop { position: 0.45; color: Theme.background }
            GradientStop { position: 1.0; color: "#120E22" }
        }
    }

    Flickable {
        id: scroll
        objectName: "levelScroll"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: root.playInHeader ? parent.bottom : playPlace.top
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroll.width

            GameText {
                x: Theme.px(48)
                width: parent.width - Theme.px(96)
                height: implicitHeight + Theme.px(20)
                wrapMode: Text.Wrap
                text: Velmo.term("Level/subtitle")
                color: Theme.textDim
            }
            Grid {
                id: groupColumn
                anchors.horizontalCenter: parent.horizontalCenter
                columns: LevelLayout.columns

                Repeater {
                    model: manager.levelGroups
                    delegate: LevelGroupView {
                        id: block
                        onSelectAllPressed: manager.SelectAll(block.index)
                        onTileTapped: (tile) => manager.ClickOnCat(block.index, tile)
                    }
                }
            }
            Item { width: 1; height: Theme.px(48) }
        }
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.px(root.playInHeader ? 210 : 230)

        IconButton {
            id: backBtn
            anchors.left: parent.left
            anchors.leftMargin: root.edge
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u2190"
            accessibleName: Velmo.term("Level/back")
            BackKey.enabled: true
            onClicked: manager.Back()
        }
        GameText {
            anchors.left: backBtn.right
            anchors.right: ownBtn.left
            anchors.leftMargin: Theme.px(24)
            // Clear of the play place when it sits in the header.
            anchors.rightMargin: Theme.px(24) + (root.playInHeader ? ownBtn.x - playPlace.x : 0)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: root.playInHeader ? Text.AlignLeft : Text.AlignHCenter
            text: Velmo.term("Level/title")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.fontTitle * 0.6)
            Accessible.role: Accessible.Heading
        }
        IconButton {
            id: ownBtn
            anchors.right: parent.right
            anchors.rightMargin: root.edge
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u270E"
            discColor: Theme.accent2
            glyphColor: Theme.background
            accessibleName: Velmo.term("Level/own question")
            // A new editor over the screen each time; it removes itself when closed.
            onClicked: canvasOwnQuestion.createObject(root)
        }
    }

    // Where play is: a bar across the foot of the screen, or a place in the
    // header beside the own-question button. While nothing is selected the
    // play control is gone and a line says why in its place.
    Item {
        id: playPlace
        x: root.playInHeader ? ownBtn.x - root.edge - width : 0
        y: root.playInHeader ? header.y + (header.height - height) / 2 : root.height - height
        width: root.playInHeader ? Theme.px(560) : root.width
        height: root.playInHeader ? Theme.px(150) : Theme.px(160 + 44 + 56)

        Rectangle {
            anchors.fill: parent
            visible: !root.playInHeader
            color: "#120E22"
            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: Math.max(1, Theme.px(3))
                color: Qt.rgba(1, 1, 1, 0.06)
            }
        }
        PanelGroup {
            id: playGroup
            anchors.fill: parent
            visible: manager.canPlay

            ActionButton {
                id: playBtn
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.playInHeader ? 0 : Theme.px(44)
                width: root.playInHeader ? parent.width : Math.min(Theme.px(720), root.width - 2 * root.edge)
                height: root.playInHeader ? parent.height : Theme.px(160)
                fontSize: Theme.fontPx(root.playInHeader ? 56 : 62)
                accentColor: Theme.accentStrong
                text: Velmo.term("Level/play")
                onClicked: manager.GoGame()
            }
        }
        GameText {
            id: pickHint
            visible: !manager.canPlay
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.playInHeader ? 0 : Theme.px(44)
            width: playBtn.width
            height: playBtn.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            // A long language takes two lines, then shrinks rather than being cut.
            fontSizeMode: Text.Fit
            font.pixelSize: Theme.fontPx(root.playInHeader ? 48 : 54)
            minimumPixelSize: Math.max(12, Math.round(font.pixelSize * 0.6))
            font.bold: true
            color: Theme.accent2
            text: Velmo.term("Level/pick one")
        }
    }

    PanelGroup {
        id: warningOverlay
        objectName: "warningOverlay"
        anchors.fill: parent
        z: 20
        panelState: manager.warningGroup

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.px(100), Theme.px(1100))
            // As tall as the open warning needs, scrolling within the window.
            height: Math.min(parent.height - Theme.px(120),
                             Math.max(Theme.px(400), coupleWarning.opacity > 0 ? coupleWarning.neededHeight : 0,
                                      outdoorWarning.opacity > 0 ? outdoorWarning.neededHeight : 0))
            radius: Theme.radius + Theme.px(12)
            color: Theme.surface
            border.width: Theme.px(3)
            border.color: Qt.rgba(1, 1, 1, 0.08)

            ContentWarning {
                id: coupleWarning
                anchors.fill: parent
                panelState: manager.coupleWarningGroup
                tint: "#C2185B"
                picture: manager.couplePicture
                heading: Velmo.term("Level/couple warning title")
                body: Velmo.term("Level/couple warning text")
                onAccepted: manager.AcceptWarning()
                onDeclined: manager.CloseWarning()
            }
            ContentWarning {
                id: outdoorWarning
                anchors.fill: parent
                panelState: manager.outdoorWarningGroup
                tint: "#00796B"
                picture: manager.outdoorPicture
                heading: Velmo.term("Level/outdoor warning title")
                body: Velmo.term("Level/outdoor warning text")
                onAccepted: manager.AcceptWarning()
                onDeclined: manager.CloseWarning()
            }
            IconButton {
                id: closeWarningBtn
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.px(30)
                glyph: "\u2715"
                accessibleName: Velmo.term("Level/close warning")
                BackKey.enabled: true
                onClicked: manager.CloseWarning()
            }
        }
    }

    LevelManager {
        id: manager
        lightInk: Theme.text
        darkInk: Theme.background
        baseColor: Theme.background
    }

    Component {
        id: canvasOwnQuestion
        OwnQuestionPanel {}
    }

    // The daily warning: everyone plays by choice (at each opening until its OK, then not that day).
    WarningPrompt {}
}

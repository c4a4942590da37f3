import QtQuick
import Velmo.Platform
import Velmo.Categories
import Velmo.Shell

// The category selection screen: one block per category group, a play
// control that appears while something is selected, and the warning overlay
// for the couple and outdoor categories. LevelManager does the work.
Screen {
    id: root

    name: "Level"
    anchors.fill: parent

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
        anchors.bottom: parent.bottom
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
            Column {
                id: groupColumn
                objectName: "groupParent"
                width: parent.width
            }
            // Room under the last block for the play control.
            Item { width: 1; height: playGroup.height + Theme.px(20) }
        }
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.px(230)

        IconButton {
            id: backBtn
            anchors.left: parent.left
            anchors.leftMargin: Theme.px(36)
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u2190"
            accessibleName: Velmo.term("Level/back")
        }
        GameText {
            anchors.left: backBtn.right
            anchors.right: ownBtn.left
            anchors.margins: Theme.px(24)
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: Velmo.term("Level/title")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        IconButton {
            id: ownBtn
            anchors.right: parent.right
            anchors.rightMargin: Theme.px(36)
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u270E"
            discColor: Theme.accent2
            glyphColor: Theme.background
            accessibleName: Velmo.term("Level/own question")
        }
    }

    PanelGroup {
        id: playGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.px(300)
        swallowsTouches: false

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0.07, 0.05, 0.13, 0.0) }
                GradientStop { position: 0.55; color: Qt.rgba(0.07, 0.05, 0.13, 0.92) }
                GradientStop { position: 1.0; color: "#120E22" }
            }
        }
        ActionButton {
            id: playBtn
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.px(60)
            width: Theme.px(720)
            height: Theme.px(170)
            fontSize: Theme.fontPx(64)
            text: Velmo.term("Level/play")
        }
    }

    PanelGroup {
        id: warningOverlay
        anchors.fill: parent
        z: 20
        opacity: 0
        interactive: false
        catchesTouches: false

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: parent.width - Theme.px(100)
            height: Math.min(parent.height - Theme.px(200), Theme.px(1500))
            radius: Theme.radius + Theme.px(12)
            color: Theme.surface
            border.width: Theme.px(3)
            border.color: Qt.rgba(1, 1, 1, 0.08)

            ContentWarning {
                id: coupleWarning
                anchors.fill: parent
                tint: "#EC407A"
                heading: Velmo.term("Level/couple warning title")
                body: Velmo.term("Level/couple warning text")
            }
            ContentWarning {
                id: outdoorWarning
                anchors.fill: parent
                tint: "#26A69A"
                heading: Velmo.term("Level/outdoor warning title")
                body: Velmo.term("Level/outdoor warning text")
            }
            IconButton {
                id: closeWarningBtn
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.px(30)
                glyph: "\u2715"
                accessibleName: Velmo.term("Level/close warning")
            }
        }
    }

    LevelManager {
        id: manager
        groupParent: groupColumn
        levelGroupTemplate: Component { LevelGroupView {} }
        playButtonGroup: playGroup
        playButton: playBtn
        backButton: backBtn
        customChallengeBtn: ownBtn
        warningGroup: warningOverlay
        coupleWarningGroup: coupleWarning
        outdoorWarningGroup: outdoorWarning
        coupleImage: coupleWarning.image
        outdoorImage: outdoorWarning.image
        okCouple: coupleWarning.okButton
        okOutdoor: outdoorWarning.okButton
        closeCoupleWarning: coupleWarning.closeButton
        closeOutdoorWarning: outdoorWarning.closeButton
        closeWarning: closeWarningBtn
    }
}

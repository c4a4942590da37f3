import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// The player canvas: the list of players with its rows, the add and play
// buttons, the warning panel, the avatar picker, the language panel and the
// contact, rate and own-question buttons. The "Player_New" screen shows it;
// the game screen holds it as its in-game player canvas.
PlayerScreenManager {
    id: root

    thisCanvas: canvas
    addNewPlayerBtn: addButton
    customChallengeBtn: ownQuestionButton
    playBtn: playButton
    rectPlayerContainer: listContainer
    scrollArea: listView
    playerParent: listHolder
    playerEntry: rowTemplate
    selectAvatarCanvas: avatarCanvas
    selectAvatarManager: avatarManager
    languageSelectionBtn: languageButton
    languageSelectionPanel: languagePanel
    closeWarningButton: warningClose
    warningPanelGroup: warningPanel
    warningTitle: warningTitleText
    warningDesc: warningDescText
    mailBtn: contactButton
    rateBtn: rateButton

    Component {
        id: rowTemplate
        PlayerRow {}
    }

    PanelGroup {
        id: canvas
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2B1D4F" }
                GradientStop { position: 0.55; color: Theme.background }
                GradientStop { position: 1.0; color: "#140F24" }
            }
        }
        // Two soft discs behind the title, the game's party lights.
        Rectangle {
            x: -180; y: -220
            width: 620; height: 620
            radius: width / 2
            color: Theme.accent
            opacity: 0.16
        }
        Rectangle {
            x: 760; y: 40
            width: 460; height: 460
            radius: width / 2
            color: Theme.truth
            opacity: 0.12
        }

        Item {
            id: header

            // Tablet shapes (about 1730 units tall) put the title beside the
            // top buttons, leaving the height to the list.
            readonly property bool compact: canvas.height < 2000

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: header.compact ? 330 : 430

            IconButton {
                id: languageButton
                anchors.left: parent.left
                anchors.leftMargin: 48
                anchors.top: parent.top
                anchors.topMargin: 64
                discColor: Theme.surfaceHigh
                accessibleName: Velmo.term("Player/language")
            }

            Row {
                id: topButtons
                anchors.right: parent.right
                anchors.rightMargin: 48
                anchors.top: parent.top
                anchors.topMargin: 64
                spacing: 28

                IconButton {
                    id: contactButton
                    glyph: "✉"
                    accessibleName: Velmo.term("Player/contact")
                }
                IconButton {
                    id: rateButton
                    glyph: "★"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/rate")
                }
            }

            Text {
                id: title
                // Beside the top buttons when compact, below them otherwise.
                x: header.compact ? languageButton.x + languageButton.width + 24 : 48
                width: header.compact ? topButtons.x - 24 - title.x : parent.width - 96
                height: header.compact ? Theme.touch + 24 : 110
                verticalAlignment: Text.AlignVCenter
                anchors.top: parent.top
                anchors.topMargin: header.compact ? 64 : 240
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Player/title")
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 12
                font.family: Theme.fontFamily
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 48
                Accessible.role: Accessible.Heading
                Accessible.name: title.text
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: title.bottom
                anchors.topMargin: header.compact ? 24 : 12
                width: parent.width - 96
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Player/subtitle")
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall + 2
                font.family: Theme.fontFamily
                wrapMode: Text.WordWrap
            }
        }

        // The area the visible list may fill; the viewport inside it is only
        // as tall as the rows until they outgrow it, then it scrolls.
        Item {
            id: listContainer
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.bottomMargin: 32
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 40
            anchors.rightMargin: 40

            Flickable {
                id: listView
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                contentWidth: width
                contentHeight: listHolder.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Column {
                    id: listHolder
                    width: listView.width
                    spacing: 28
                }
            }

            Text {
                anchors.centerIn: parent
                width: parent.width - 80
                visible: listHolder.height <= 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Velmo.term("Player/empty")
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                font.family: Theme.fontFamily
            }
        }

        Column {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 72
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 48
            anchors.rightMargin: 48
            spacing: 32

            Row {
                width: parent.width
                spacing: 28

                ActionButton {
                    id: addButton
                    width: parent.width - (ownQuestionButton.visible ? ownQuestionButton.width + parent.spacing : 0)
                    text: "+  " + Velmo.term("Player/add")
                    accessibleName: Velmo.term("Player/add")
                    accentColor: Theme.surfaceHigh
                }
                IconButton {
                    id: ownQuestionButton
                    size: 150
                    glyph: "✎"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/own questions")
                }
            }

            ActionButton {
                id: playButton
                width: parent.width
                implicitHeight: 170
                text: Velmo.term("Player/play")
                fontSize: Theme.fontTitle - 8
                accentColor: Theme.accent
            }
        }

        // Warnings: too few players, or players without gender.
        PanelGroup {
            id: warningPanel
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                color: Theme.shade
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 120
                height: warningColumn.height + 120
                radius: Theme.radius + 12
                color: Theme.surface
                border.color: Theme.accent2
                border.width: 4

                Column {
                    id: warningColumn
                    anchors.centerIn: parent
                    width: parent.width - 120
                    spacing: 44

                    Text {
                        id: warningTitleText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Velmo.term("Player/warning title")
                        color: Theme.accent2
                        font.pixelSize: Theme.fontTitle
                        font.family: Theme.fontFamily
                        font.bold: true
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: warningTitleText.text
                    }
                    Text {
                        id: warningDescText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                        font.pixelSize: Theme.fontBody
                        font.family: Theme.fontFamily
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        lineHeight: 1.15
                        Accessible.role: Accessible.StaticText
                        Accessible.name: warningDescText.text
                    }
                    ActionButton {
                        id: warningClose
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Velmo.term("Player/warning ok")
                        accentColor: Theme.accent
                    }
                }
            }
        }

        // The avatar picker's canvas; the picker's own panel decides whether
        // it shows and takes touches.
        PanelGroup {
            id: avatarCanvas
            anchors.fill: parent
            catchesTouches: false

            PlayerAvatarPanelManager {
                id: avatarManager
                anchors.fill: parent
                thisGroup: avatarGroup
                closeButton: avatarClose
                submitButton: avatarSubmit
                selectAvatarEntry: cellTemplate
                avatarHolder: avatarGrid

                Component {
                    id: cellTemplate
                    AvatarCell {}
                }

                PanelGroup {
                    id: avatarGroup
                    anchors.fill: parent

                    Rectangle {
                        anchors.fill: parent
                        color: Theme.shade
                    }
                    Rectangle {
                        id: avatarCard
                        anchors.centerIn: parent
                        width: parent.width - 80
                        height: Math.min(parent.height - 160, avatarCardColumn.height + 110)
                        radius: Theme.radius + 12
                        color: Theme.surface

                        IconButton {
                            id: avatarClose
                            focusPolicy: Qt.NoFocus
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 28
                            size: Theme.touch
                            glyph: "✕"
                            accessibleName: Velmo.term("Avatar/close")
                        }

                        Column {
                            id: avatarCardColumn
                            anchors.top: parent.top
                            anchors.topMargin: 56
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 96
                            spacing: 44

                            Text {
                                width: parent.width - 2 * Theme.touch
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: Velmo.term("Avatar/title")
                                color: Theme.text
                                font.pixelSize: Theme.fontTitle - 10
                                font.family: Theme.fontFamily
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            Flickable {
                                width: parent.width
                                height: Math.min(avatarGrid.height, avatarCard.parent.height - 640)
                                contentWidth: width
                                contentHeight: avatarGrid.height
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                Grid {
                                    id: avatarGrid
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    columns: 4
                                    spacing: 24
                                }
                            }
                            ActionButton {
                                id: avatarSubmit
                                focusPolicy: Qt.NoFocus
                                width: parent.width
                                text: Velmo.term("Avatar/submit")
                                accentColor: Theme.accent
                            }
                        }
                    }
                }
            }
        }

        LanguagePanel {
            id: languagePanel
            anchors.fill: parent
        }
    }
}

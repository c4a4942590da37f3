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
    languageSelectionPanel: languagePanel.panel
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
            x: Theme.px(-180); y: Theme.px(-220)
            width: Theme.px(620); height: Theme.px(620)
            radius: width / 2
            color: Theme.accent
            opacity: 0.16
        }
        Rectangle {
            x: Theme.px(760); y: Theme.px(40)
            width: Theme.px(460); height: Theme.px(460)
            radius: width / 2
            color: Theme.truth
            opacity: 0.12
        }

        Item {
            id: header

            // Shapes squarer than a tall phone (tablets and landscape windows
            // are 1920 units tall) put the title beside the top buttons,
            // leaving the height to the list.
            readonly property bool compact: canvas.height < Theme.px(2000)

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.px(header.compact ? 330 : 430)

            IconButton {
                id: languageButton
                anchors.left: parent.left
                anchors.leftMargin: Theme.px(48)
                anchors.top: parent.top
                anchors.topMargin: Theme.px(64)
                discColor: Theme.surfaceHigh
                accessibleName: Velmo.term("Player/language")
            }

            Row {
                id: topButtons
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(48)
                anchors.top: parent.top
                anchors.topMargin: Theme.px(64)
                spacing: Theme.px(28)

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

            GameText {
                id: title
                // Beside the top buttons when compact, below them otherwise.
                x: header.compact ? languageButton.x + languageButton.width + Theme.px(24) : Theme.px(48)
                width: header.compact ? topButtons.x - Theme.px(24) - title.x : parent.width - Theme.px(96)
                height: header.compact ? Theme.touch + Theme.px(24) : Theme.px(110)
                verticalAlignment: Text.AlignVCenter
                anchors.top: parent.top
                anchors.topMargin: Theme.px(header.compact ? 64 : 240)
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Player/title")
                font.pixelSize: Theme.fontTitle + Theme.fontPx(12)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontPx(48)
                Accessible.role: Accessible.Heading
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: title.bottom
                anchors.topMargin: Theme.px(header.compact ? 24 : 12)
                width: parent.width - Theme.px(96)
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Player/subtitle")
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall + Theme.fontPx(2)
                wrapMode: Text.WordWrap
            }
        }

        // The area the visible list may fill; the viewport inside it is only
        // as tall as the rows until they outgrow it, then it scrolls.
        Item {
            id: listContainer
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.bottomMargin: Theme.px(32)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.px(40)
            anchors.rightMargin: Theme.px(40)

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
                    spacing: Theme.px(28)
                }
            }

            GameText {
                anchors.centerIn: parent
                width: parent.width - Theme.px(80)
                visible: listHolder.height <= 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Velmo.term("Player/empty")
                color: Theme.textDim
            }
        }

        Column {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.px(72)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.px(48)
            anchors.rightMargin: Theme.px(48)
            spacing: Theme.px(32)

            Row {
                width: parent.width
                spacing: Theme.px(28)

                ActionButton {
                    id: addButton
                    width: parent.width - (ownQuestionButton.visible ? ownQuestionButton.width + parent.spacing : 0)
                    text: "+  " + Velmo.term("Player/add")
                    accessibleName: Velmo.term("Player/add")
                    accentColor: Theme.surfaceHigh
                }
                IconButton {
                    id: ownQuestionButton
                    size: Theme.px(150)
                    glyph: "✎"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/own questions")
                }
            }

            ActionButton {
                id: playButton
                width: parent.width
                implicitHeight: Theme.px(170)
                text: Velmo.term("Player/play")
                fontSize: Theme.fontTitle - Theme.fontPx(8)
                accentColor: Theme.accentStrong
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
                width: parent.width - Theme.px(120)
                height: warningColumn.height + Theme.px(120)
                radius: Theme.radius + Theme.px(12)
                color: Theme.surface
                border.color: Theme.accent2
                border.width: Theme.px(4)

                Column {
                    id: warningColumn
                    anchors.centerIn: parent
                    width: parent.width - Theme.px(120)
                    spacing: Theme.px(44)

                    GameText {
                        id: warningTitleText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Velmo.term("Player/warning title")
                        color: Theme.accent2
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                    }
                    GameText {
                        id: warningDescText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        lineHeight: 1.15
                    }
                    ActionButton {
                        id: warningClose
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Velmo.term("Player/warning ok")
                        accentColor: Theme.accentStrong
                    }
                }
            }
        }

        // The avatar picker's canvas; the picker's own panel decides whether
        // it shows and takes touches.
        PanelGroup {
            id: avatarCanvas
            anchors.fill: parent
            swallowsTouches: false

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
                        width: parent.width - Theme.px(80)
                        height: Math.min(parent.height - Theme.px(160), avatarCardColumn.height + Theme.px(110))
                        radius: Theme.radius + Theme.px(12)
                        color: Theme.surface

                        IconButton {
                            id: avatarClose
                            focusPolicy: Qt.NoFocus
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: Theme.px(28)
                            size: Theme.touch
                            glyph: "✕"
                            accessibleName: Velmo.term("Avatar/close")
                        }

                        Column {
                            id: avatarCardColumn
                            anchors.top: parent.top
                            anchors.topMargin: Theme.px(56)
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - Theme.px(96)
                            spacing: Theme.px(44)

                            GameText {
                                width: parent.width - 2 * Theme.touch
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: Velmo.term("Avatar/title")
                                font.pixelSize: Theme.fontTitle - Theme.fontPx(10)
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            Flickable {
                                width: parent.width
                                height: Math.min(avatarGrid.height, avatarCard.parent.height - Theme.px(640))
                                contentWidth: width
                                contentHeight: avatarGrid.height
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                Grid {
                                    id: avatarGrid
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    columns: 4
                                    spacing: Theme.px(24)
                                }
                            }
                            ActionButton {
                                id: avatarSubmit
                                focusPolicy: Qt.NoFocus
                                width: parent.width
                                text: Velmo.term("Avatar/submit")
                                accentColor: Theme.accentStrong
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

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players
import Velmo.OwnQuestions

// The player canvas: the list of players with its rows, the add and play
// buttons, the warning panel, the avatar picker, the language panel and the
// contact, rate and own-question buttons. The "Player_New" screen shows it;
// the game screen holds it as its in-game player canvas.
//
// Tall windows stack the header, the list and the buttons; windows wider than
// tall put the header and the buttons in a column on the left and the list on
// the right, so the list keeps the whole height. The top bar's button row and
// the title column take more items (a sound switch, a logo) and the rest of
// the screen makes room for them.
PlayerScreenManager {
    id: root

    // A line under the play button (the list screen's offline note); none when empty.
    property string note: ""

    thisCanvas: canvas
    addNewPlayerBtn: addButton
    customChallengeBtn: ownQuestionButton
    playBtn: playButton
    rectPlayerContainer: listContainer
    scrollArea: listView
    playerParent: listHolder
    playerEntry: rowTemplate
    selectAvatarCanvas: avatarCanvas
    selectAvatarManager: avatarPicker
    languageSelectionBtn: languageButton
    languageSelectionPanel: languagePanel.panel
    closeWarningButton: warningPanel.closeButton
    warningPanelGroup: warningPanel
    warningTitle: warningPanel.title
    warningDesc: warningPanel.messageText
    mailBtn: contactButton
    rateBtn: rateButton
    canvasOwnQuestion: ownQuestionTemplate

    // The tap of the buttons of the player list screen (its Screen plays it);
    // the sound switch mutes it. Over the game the game screen's tap sounds.
    readonly property AudioSource tapSound: tap
    AudioSource {
        id: tap
        sound: "tap"
    }

    Component {
        id: rowTemplate
        PlayerRow {}
    }
    Component {
        id: ownQuestionTemplate
        OwnQuestionPanel {}
    }

    PanelGroup {
        id: canvas
        anchors.fill: parent

        readonly property bool wide: canvas.width > canvas.height
        readonly property real margin: Math.max(8, Theme.px(48))
        readonly property real gap: Math.max(6, Theme.px(32))
        // The header and button column: the full width on tall windows, the
        // left part on wide ones; never wider than a comfortable reading width.
        readonly property real sideWidth: canvas.wide ? Math.min(canvas.width * 0.42, Theme.px(1300))
                                                      : Math.min(canvas.width - 2 * canvas.margin, Theme.px(1500))
        readonly property real sideX: canvas.wide ? canvas.margin : (canvas.width - canvas.sideWidth) / 2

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
            x: canvas.sideX + canvas.sideWidth - Theme.px(320); y: Theme.px(40)
            width: Theme.px(460); height: Theme.px(460)
            radius: width / 2
            color: Theme.truth
            opacity: 0.12
        }

        // The language flag on the left; contact and rate on the right. Without
        // the flag (the canvas over the game) the buttons stand in the middle,
        // above the title, rather than beside an empty corner.
        Item {
            id: topBar
            x: canvas.sideX
            y: canvas.margin
            width: canvas.sideWidth
            height: Math.max(languageButton.height, topButtons.height)

            IconButton {
                id: languageButton
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: root.offersEditorAndLanguage
                iconSource: root.flagSource
                discColor: Theme.surfaceHigh
                accessibleName: Velmo.term("Player/language")
            }
            Row {
                id: topButtons
                x: languageButton.visible ? parent.width - width : (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.px(28)

                SoundSwitch {
                    id: soundSwitch
                    objsound: [tap]
                }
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
        }

        // On wide windows the title stands in the middle of the left column.
        Column {
            id: titleBlock
            x: canvas.sideX
            y: canvas.wide ? Math.max(topBar.y + topBar.height + canvas.gap,
                                      (topBar.y + topBar.height + footer.y - titleBlock.height) / 2)
                           : topBar.y + topBar.height + canvas.gap
            width: canvas.sideWidth
            spacing: Theme.px(16)

            TruthDareLogo {
                id: logo
                objectName: "playerLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: implicitWidth
                height: implicitHeight
                fontSize: Math.max(12, Theme.fontSmall)
            }
            GameText {
                id: title
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Player/title")
                font.pixelSize: Math.max(Theme.fontBody + 6, Theme.fontTitle + Theme.fontPx(12))
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                Accessible.role: Accessible.Heading
            }
            GameText {
                width: parent.width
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
            x: canvas.wide ? canvas.sideX + canvas.sideWidth + 2 * canvas.gap : canvas.sideX
            y: canvas.wide ? canvas.margin : titleBlock.y + titleBlock.height + 1.5 * canvas.gap
            width: canvas.wide ? canvas.width - listContainer.x - canvas.margin : canvas.sideWidth
            height: Math.max(0, (canvas.wide ? canvas.height - canvas.margin : footer.y - canvas.gap) - listContainer.y)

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
            // A soft edge where more rows wait below.
            Rectangle {
                anchors.left: listView.left
                anchors.right: listView.right
                anchors.bottom: listView.bottom
                height: Theme.px(90)
                visible: listView.contentY + listView.height < listView.contentHeight - 1
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: 1.0; color: Theme.background }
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
            x: canvas.sideX
            y: canvas.height - canvas.margin - footer.height
            width: canvas.sideWidth
            spacing: canvas.gap

            Row {
                width: parent.width
                spacing: Theme.px(28)

                ActionButton {
                    id: addButton
                    width: parent.width - (ownQuestionButton.visible ? ownQuestionButton.width + parent.spacing : 0)
                    height: Math.max(Theme.touch, Theme.px(150))
                    text: "+  " + Velmo.term("Player/add")
                    accessibleName: Velmo.term("Player/add")
                    accentColor: Theme.surfaceHigh
                }
                IconButton {
                    id: ownQuestionButton
                    visible: root.offersEditorAndLanguage
                    size: Math.max(Theme.touch, Theme.px(150))
                    glyph: "✎"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/own questions")
                }
            }

            ActionButton {
                id: playButton
                width: parent.width
                height: Math.max(Theme.touch, Theme.px(170))
                text: Velmo.term("Player/play")
                fontSize: Math.max(Theme.fontBody + 4, Theme.fontTitle - Theme.fontPx(8))
                accentColor: Theme.accentStrong
            }

            GameText {
                objectName: "canvasNote"
                width: parent.width
                visible: root.note !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.note
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
        }

        PlayerWarningPanel {
            id: warningPanel
            anchors.fill: parent
            message: root.warningText
        }

        // The avatar picker's canvas; the picker's own panel decides whether
        // it shows and takes touches.
        PanelGroup {
            id: avatarCanvas
            anchors.fill: parent
            swallowsTouches: false

            AvatarPicker {
                id: avatarPicker
                anchors.fill: parent
            }
        }

        LanguagePanel {
            id: languagePanel
            anchors.fill: parent
        }
    }
}

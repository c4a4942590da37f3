import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players
import Velmo.OwnQuestions

// The player canvas: the list of players with its rows, the add and play
// buttons, the warning panel, the avatar and partner pickers, the language
// panel and the contact, rate and own-question buttons. The "Player_New"
// screen shows it; the game screen holds it as its in-game player canvas.
//
// Tall windows stack the header, the list and the buttons; windows wider than
// tall put the header and the buttons in a column on the left and the list on
// the right, so the list keeps the whole height. Neither grows wider than a
// readable width: the rest of a wide window is an even margin around them.
PlayerScreenManager {
    id: root

    // A line under the play button (the list screen's offline note); none when empty.
    property string note: ""

    selectAvatarManager: avatarPicker
    partnerPanelManager: partnerPicker
    languagePanel: languagePanel

    // The tap of the buttons of the player list screen (its Screen plays it);
    // the sound switch mutes it. Over the game the game screen's tap sounds.
    readonly property AudioSource tapSound: tap
    AudioSource {
        id: tap
        sound: "tap"
    }

    onSnapToBottom: {
        listHolder.forceLayout()
        listView.contentY = Math.max(0, listView.contentHeight - listView.height)
    }
    onScrollToTop: listView.contentY = 0
    onOwnQuestionEditorWanted: ownQuestionTemplate.createObject(root)

    Component {
        id: ownQuestionTemplate
        OwnQuestionPanel {}
    }

    PanelGroup {
        id: canvas
        anchors.fill: parent
        panelState: root.thisCanvas

        readonly property bool wide: canvas.width > canvas.height
        readonly property real margin: Math.max(8, Theme.px(48))
        readonly property real gap: Math.max(6, Theme.px(32))
        // About the width a phone gives the layout in reference units, and
        // never less than a large phone's width: rows and buttons wider than
        // this only spread their few words apart.
        readonly property real readableWidth: Math.max(Theme.px(1000), 560)
        // The header and button column: the full width on tall windows, the
        // left part on wide ones.
        readonly property real sideWidth: Math.min(canvas.readableWidth,
                                                   canvas.wide ? Math.min(canvas.width * 0.42, Theme.px(1300))
                                                               : canvas.width - 2 * canvas.margin)
        readonly property real listWidth: canvas.wide ? Math.min(canvas.readableWidth,
                                                                 canvas.width - canvas.sideWidth - 2 * canvas.gap - 2 * canvas.margin)
                                                      : canvas.sideWidth
        // The column (and on wide windows the list beside it) centred.
        readonly property real sideX: (canvas.width - (canvas.wide ? canvas.sideWidth + 2 * canvas.gap + canvas.listWidth
                                                                   : canvas.sideWidth)) / 2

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
                visible: !root.inGame
                iconSource: root.flagSource
                discColor: Theme.surfaceHigh
                accessibleName: Velmo.term("Player/language")
                onClicked: root.OpenLanguageSelectionPanel()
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
                    onClicked: root.Contact()
                }
                IconButton {
                    id: rateButton
                    glyph: "★"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/rate")
                    onClicked: root.Rate()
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

        // The area the visible list may fill. The viewport inside it is only
        // as tall as the rows until they outgrow it; from then on it ends
        // halfway down a row, so the cut row says that the list scrolls. On
        // wide windows it stands in the middle of the height, level with the
        // title beside it.
        Item {
            id: listContainer

            readonly property real rowPitch: Math.max(Theme.px(196), Theme.touch + Theme.px(40)) + listHolder.spacing
            readonly property real scrollingHeight: Math.max(listContainer.rowPitch,
                Math.floor((listContainer.height - listContainer.rowPitch / 2) / listContainer.rowPitch) * listContainer.rowPitch
                + listContainer.rowPitch / 2)

            x: canvas.wide ? canvas.sideX + canvas.sideWidth + 2 * canvas.gap : canvas.sideX
            y: canvas.wide ? canvas.margin : titleBlock.y + titleBlock.height + 1.5 * canvas.gap
            width: canvas.listWidth
            height: Math.max(0, (canvas.wide ? canvas.height - canvas.margin : footer.y - canvas.gap) - listContainer.y)

            Flickable {
                id: listView
                objectName: "playerList"
                y: canvas.wide ? (listContainer.height - listView.height) / 2 : 0
                width: parent.width
                height: listHolder.height > listContainer.height
                        ? Math.min(listContainer.height, listContainer.scrollingHeight) : listHolder.height
                contentWidth: width
                contentHeight: listHolder.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}
                // A list that got shorter (a row deleted) never stays scrolled past its end.
                onContentHeightChanged: listView.contentY = Math.min(listView.contentY,
                                                                     Math.max(0, listView.contentHeight - listView.height))

                Column {
                    id: listHolder
                    width: listView.width
                    spacing: Theme.px(28)

                    Repeater {
                        model: root.rows
                        delegate: PlayerRow {}
                    }
                }
            }
            // Soft edges where more rows wait above or below.
            Rectangle {
                anchors.left: listView.left
                anchors.right: listView.right
                anchors.top: listView.top
                height: Theme.px(60)
                visible: listView.contentY > 1
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.background }
                    GradientStop { position: 1.0; color: "transparent" }
                }
            }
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
                    onClicked: root.InitNewPlayerElement()
                }
                IconButton {
                    id: ownQuestionButton
                    visible: !root.inGame
                    size: Math.max(Theme.touch, Theme.px(150))
                    glyph: "✎"
                    glyphColor: Theme.accent2
                    accessibleName: Velmo.term("Player/own questions")
                    onClicked: root.OpenCustomChallenge()
                }
            }

            ActionButton {
                id: playButton
                width: parent.width
                height: Math.max(Theme.touch, Theme.px(170))
                text: Velmo.term("Player/play")
                fontSize: Math.max(Theme.fontBody + 4, Theme.fontTitle - Theme.fontPx(8))
                accentColor: Theme.accentStrong
                // Over the game, play is what closes the canvas.
                BackKey.enabled: root.inGame
                onClicked: root.GoToLevel()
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
            anchors.fill: parent
            screen: root
        }

        PanelGroup {
            anchors.fill: parent
            panelState: root.selectAvatarCanvas
            swallowsTouches: false

            AvatarPicker {
                id: avatarPicker
                anchors.fill: parent
            }
        }

        PartnerPicker {
            id: partnerPicker
            anchors.fill: parent
        }

        LanguagePanel {
            id: languagePanel
            anchors.fill: parent
        }
    }
}

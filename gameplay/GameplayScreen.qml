import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Players
import Velmo.Gameplay
import Velmo.OwnQuestions

// The game screen: turn after turn, the choice panel (whose turn it is, truth
// or dare, the category strip) and the challenge panel (the challenge, its
// counts, like, dislike and done). The player canvas opens over the game.
Screen {
    id: root
    name: "Gameplay"
    anchors.fill: parent

    readonly property real cardMargin: Theme.px(36)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2B1D4F" }
            GradientStop { position: 0.6; color: Theme.background }
            GradientStop { position: 1.0; color: "#140F24" }
        }
    }

    // ---- top bar: back, own questions, rate, add players -------------------
    Item {
        id: topBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(40)
        anchors.leftMargin: root.cardMargin
        anchors.rightMargin: root.cardMargin
        height: Theme.touch + Theme.px(40)

        IconButton {
            id: backButton
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u2039"
            accessibleName: Velmo.term("Gameplay/back")
        }
        GameText {
            id: categoryName
            anchors.left: backButton.right
            anchors.right: buttonRow.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.px(28)
            anchors.rightMargin: Theme.px(20)
            text: game.currentCategoryName
            color: Theme.textDim
            font.bold: true
            elide: Text.ElideRight
            Accessible.name: Velmo.term("Gameplay/category") + " " + categoryName.text
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.px(24)

            IconButton {
                id: ownQuestionButton
                glyph: "\u270E"
                accessibleName: Velmo.term("Gameplay/own questions")
            }
            IconButton {
                id: rateButton
                glyph: "\u2605"
                glyphColor: Theme.accent2
                accessibleName: Velmo.term("Gameplay/rate")
            }
            IconButton {
                id: addPlayerButton
                glyph: "+"
                discColor: Theme.accent
                accessibleName: Velmo.term("Gameplay/add players")
            }
        }
    }

    // ---- the choice panel -------------------------------------------------
    PanelGroup {
        id: choicePanel
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.cardMargin
        opacity: 0
        interactive: false
        catchesTouches: false

        Rectangle {
            id: choiceBackground
            anchors.fill: parent
            radius: Theme.px(72)
            color: Theme.surface
        }
        // Darkens the colour towards the foot, so white text and the strip
        // stay readable on any category colour.
        Rectangle {
            anchors.fill: parent
            radius: Theme.px(72)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1A000000" }
                GradientStop { position: 0.55; color: "#33000000" }
                GradientStop { position: 1.0; color: "#8C000000" }
            }
        }

        // Whose turn it is and the two choices, centred above the strip.
        Item {
            id: upperArea
            anchors.top: parent.top
            anchors.bottom: stripHint.top
            anchors.left: parent.left
            anchors.right: parent.right

            Column {
                id: playerColumn
                anchors.centerIn: parent
                width: parent.width - Theme.px(80)
                spacing: Theme.px(24)

                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Velmo.term("Gameplay/your turn")
                    opacity: 0.85
                    font.bold: true
                }
                AvatarDisc {
                    id: choiceAvatar
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(Theme.px(220), Math.min(Theme.px(440), upperArea.height - Theme.px(700)))
                    height: width
                }
                GameText {
                    id: choiceName
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    style: Text.Raised
                    styleColor: "#66000000"
                    font.pixelSize: Theme.fontHuge
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontTitle
                    elide: Text.ElideRight
                    Accessible.name: Velmo.term("Gameplay/turn of") + " " + choiceName.text
                }
                Item { width: 1; height: Theme.px(26) }
                Row {
                    id: choiceRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.px(40)

                    ChoiceButton {
                        id: leftChoice
                        width: (choicePanel.width - Theme.px(80 + 40)) / 2
                        height: Math.max(Theme.px(300), Math.min(Theme.px(420), upperArea.height * 0.3))
                        glyph: Velmo.language === "French" || Velmo.language === "Italian" ? "!" : "?"
                    }
                    ChoiceButton {
                        id: rightChoice
                        width: leftChoice.width
                        height: leftChoice.height
                        glyph: Velmo.language === "French" || Velmo.language === "Italian" ? "?" : "!"
                    }
                }
            }
        }

        GameText {
            id: stripHint
            anchors.bottom: levelList.top
            anchors.bottomMargin: Theme.px(4)
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            text: Velmo.term("Gameplay/strip hint")
            opacity: 0.75
            font.pixelSize: Theme.fontSmall
        }

        // The category strip: its outer rectangle is put at the top of this
        // area and given its width when the screen first runs.
        Item {
            id: levelList
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.px(10)
            anchors.rightMargin: Theme.px(10)
            anchors.bottomMargin: Theme.px(30)
            height: Theme.px(360)

            Item {
                id: levelListParent
                height: Theme.px(360)

                Flickable {
                    id: stripView
                    anchors.fill: parent
                    contentWidth: tileRow.width
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    TileRow {
                        id: tileRow
                        stripWidth: stripView.width
                        height: stripView.height
                    }
                }
            }
        }
    }

    // ---- the challenge panel ----------------------------------------------
    PanelGroup {
        id: challengePanel
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.cardMargin
        opacity: 0
        interactive: false
        catchesTouches: false

        Column {
            id: challengeHead
            anchors.top: parent.top
            anchors.topMargin: Theme.px(20)
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: Theme.px(16)

            Rectangle {
                id: challengeAvatarBg
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(Theme.px(320), Math.max(Theme.px(220), challengePanel.height - Theme.px(1560)))
                height: width
                radius: width / 2
                color: Theme.surfaceHigh

                AvatarDisc {
                    id: challengeAvatar
                    anchors.fill: parent
                    anchors.margins: Theme.px(16)
                    ringWidth: 0
                }
            }
            GameText {
                id: challengeName
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Rectangle {
            id: challengeCard
            anchors.top: challengeHead.bottom
            anchors.topMargin: Theme.px(30)
            anchors.bottom: controls.top
            anchors.bottomMargin: Theme.px(40)
            anchors.left: parent.left
            anchors.right: parent.right
            radius: Theme.px(72)
            color: Theme.surface

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#14000000" }
                    GradientStop { position: 1.0; color: "#66000000" }
                }
            }
            Rectangle {
                id: kindBadge
                anchors.top: parent.top
                anchors.topMargin: Theme.px(48)
                anchors.horizontalCenter: parent.horizontalCenter
                width: kindLabel.implicitWidth + Theme.px(90)
                height: Theme.px(96)
                radius: height / 2
                // Opaque: translucent round shapes show seams in the software renderer.
                color: Qt.darker(challengeCard.color, 1.4)

                GameText {
                    id: kindLabel
                    anchors.centerIn: parent
                    font.bold: true
                    font.letterSpacing: Theme.px(6)
                    font.capitalization: Font.AllUppercase
                }
            }
            // Challenge texts and names show exactly as written.
            GameText {
                id: challengeText
                anchors.top: kindBadge.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.px(60)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                style: Text.Raised
                styleColor: "#55000000"
                font.pixelSize: Theme.fontPx(76)
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontPx(44)
                lineHeight: 1.1
            }
        }

        Item {
            id: controls
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.px(30)
            height: Theme.px(420)

            Row {
                id: reviewRow
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.px(120)

                Column {
                    spacing: Theme.px(8)
                    IconButton {
                        id: likeButton
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.px(180)
                        glyph: "\u263A"
                        discColor: "#2E7D5B"
                        accessibleName: Velmo.term("Gameplay/like")
                    }
                    GameText {
                        id: likeCount
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Theme.px(60)
                        color: Theme.textDim
                        font.bold: true
                        Accessible.name: Velmo.term("Gameplay/likes") + " " + likeCount.text
                    }
                }
                Column {
                    spacing: Theme.px(8)
                    IconButton {
                        id: dislikeButton
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.px(180)
                        glyph: "\u2639"
                        discColor: "#8E3443"
                        accessibleName: Velmo.term("Gameplay/dislike")
                    }
                    GameText {
                        id: dislikeCount
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Theme.px(60)
                        color: Theme.textDim
                        font.bold: true
                        Accessible.name: Velmo.term("Gameplay/dislikes") + " " + dislikeCount.text
                    }
                }
            }
            Item {
                id: rateGroup
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: reviewRow.height
                visible: false

                ActionButton {
                    id: rateNowButton
                    anchors.centerIn: parent
                    width: parent.width - Theme.px(160)
                    height: Theme.px(180)
                    text: Velmo.term("Gameplay/rate now")
                    accentColor: Theme.accent2
                    labelColor: "#2A1A00"
                }
            }
            ActionButton {
                id: doneButton
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - Theme.px(160)
                height: Theme.px(160)
                text: Velmo.term("Gameplay/done")
                accentColor: Theme.accent
            }
        }
    }

    // ---- the player canvas (over the game) ---------------------------------
    PlayerCanvas {
        id: playerCanvas
        anchors.fill: parent
        z: 20
    }

    // ---- components ---------------------------------------------------------
    GameplayManager {
        id: game
        playerScreenManager: playerCanvas
        zibPanelManager: zib
        contentPanelManager: content
        backBtn: backButton
        rateBtn: rateButton
        customChallengeBtn: ownQuestionButton
        addPlayerButton: addPlayerButton
        canvasOwnQuestion: Component { OwnQuestionPanel {} }
    }
    ZibPanelManager {
        id: zib
        thisGroup: choicePanel
        tmpPlayerName: choiceName
        avatarImage: choiceAvatar
        backgroundColor: choiceBackground
        leftBtn: leftChoice
        rightBtn: rightChoice
        truthColor: Theme.truth
        dareColor: Theme.dare
        leftText: leftChoice.label
        rightText: rightChoice.label
        levelList: levelList
        levellistparent: levelListParent
        levelPanelManager: strip
        lvlContainerParent: tileRow
        lvlChild: tileTemplate
    }
    LevelPanelInGameManager {
        id: strip
        scrollRect: stripView
        contentPanel: stripView.contentItem
    }
    ContentPanelManager {
        id: content
        thisGroup: challengePanel
        contentText: challengeText
        nameText: challengeName
        avatarImage: challengeAvatar
        avatarBg: challengeAvatarBg
        contentBg: challengeCard
        likeDislikeObject: reviewRow
        likeBtn: likeButton
        dislikeBtn: dislikeButton
        likeCountText: likeCount
        dislikeCountText: dislikeCount
        doneBtn: doneButton
        rateObject: rateGroup
        rateBtn: rateNowButton
        kindText: kindLabel
    }

    Component {
        id: tileTemplate
        StripTile {}
    }
}

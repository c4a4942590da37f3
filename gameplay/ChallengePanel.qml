import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Gameplay

// The challenge panel: the player, the challenge card (truth or dare, the
// category, the text) and the reviews (like and dislike with their counts, or
// the rate control of the rate-the-app dare) above done. Tall windows stack
// them; wide ones put the player and the reviews beside the card. "Another"
// beside done puts a new challenge on the card. A dare with a time shows its
// countdown at the foot of the card: the time and a start/pause/resume
// control, then the time's-up sign, which pulses, and "Again". The panel
// follows the game it is handed: ContentPanelManager says what it shows and when.
ContentPanelManager {
    id: root

    // The name of the turn's category, shown on the card.
    property string categoryName: ""
    readonly property bool wide: width > height * 1.15
    // What like and dislike sound when pressed.
    property AudioSource likeSound: null
    property AudioSource dislikeSound: null

    shadeColor: Theme.background
    textColor: Theme.text

    PanelGroup {
        id: thisGroup
        anchors.fill: parent
        panelState: root.panel

        readonly property real gap: Theme.px(30)
        // Wide: the column of the player and the reviews.
        readonly property real sideWidth: root.wide ? width * 0.34 : width
        readonly property real doneHeight: Theme.px(160)
        readonly property real reviewHeight: Theme.px(180 + 8 + 60)
        readonly property real sideHeight: avatarBg.height + Theme.px(16) + challengeName.height + Theme.px(40)
                                           + reviewArea.height

        Rectangle {
            id: avatarBg
            x: (thisGroup.sideWidth - width) / 2
            y: root.wide ? (thisGroup.height - thisGroup.sideHeight) / 2 : Theme.px(20)
            width: root.wide ? Math.max(Theme.px(260), Math.min(Theme.px(480), thisGroup.height * 0.3))
                             : Math.min(Theme.px(320), Math.max(Theme.px(200), thisGroup.height - Theme.px(1560)))
            height: width
            radius: width / 2
            color: root.backgroundColor

            AvatarDisc {
                anchors.fill: parent
                anchors.margins: Theme.px(16)
                ringWidth: 0
                source: root.avatarSource
                discColor: root.avatarColor
            }
        }
        GameText {
            id: challengeName
            x: 0
            y: avatarBg.y + avatarBg.height + Theme.px(16)
            width: thisGroup.sideWidth
            horizontalAlignment: Text.AlignHCenter
            text: root.playerName
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }

        Rectangle {
            id: challengeCard
            objectName: "challengeCard"
            x: root.wide ? thisGroup.sideWidth + thisGroup.gap : 0
            y: root.wide ? 0 : challengeName.y + challengeName.height + thisGroup.gap
            width: root.wide ? thisGroup.width - x : thisGroup.width
            height: root.wide ? thisGroup.height - thisGroup.gap - thisGroup.doneHeight - Theme.px(30) - y
                              : reviewArea.y - thisGroup.gap - y
            radius: Theme.px(72)
            color: root.backdropColor
            border.width: Theme.px(10)
            border.color: root.backgroundColor
            // Comes in from below as the challenge appears: a move, not a
            // scale, so a screen reader is told where the card is drawn.
            opacity: 0.25 + 0.75 * root.cardReveal
            transform: Translate { y: (1 - root.cardReveal) * Theme.px(240) }

            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.px(10)
                radius: Theme.px(62)
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#00000000" }
                    GradientStop { position: 1.0; color: "#40000000" }
                }
            }
            Rectangle {
                id: kindBadge
                anchors.top: parent.top
                anchors.topMargin: Theme.px(44)
                anchors.horizontalCenter: parent.horizontalCenter
                width: kindLabel.implicitWidth + Theme.px(90)
                height: Math.max(Theme.px(92), kindLabel.implicitHeight + Theme.px(24))
                radius: height / 2
                // Opaque: translucent round shapes show seams in the software renderer.
                color: Qt.darker(root.backdropColor, 1.45)

                GameText {
                    id: kindLabel
                    anchors.centerIn: parent
                    text: root.kindLabel
                    font.bold: true
                    font.letterSpacing: Theme.px(6)
                    font.capitalization: Font.AllUppercase
                }
            }
            GameText {
                id: cardCategory
                anchors.top: kindBadge.bottom
                anchors.topMargin: Theme.px(12)
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.px(60)
                anchors.rightMargin: Theme.px(60)
                horizontalAlignment: Text.AlignHCenter
                text: root.categoryName
                font.pixelSize: Theme.fontSmall
                font.bold: true
                elide: Text.ElideRight
                Accessible.name: Velmo.term("Gameplay/category") + " " + cardCategory.text
            }
            // Challenge texts and names show exactly as written; an own
            // question is styled text whose names alone are bold.
            GameText {
                id: challengeText
                objectName: "challengeText"
                textFormat: root.styledContent ? Text.StyledText : Text.PlainText
                Accessible.name: root.spokenContent
                anchors.top: cardCategory.bottom
                anchors.bottom: root.countdown.shown ? countdownRow.top : parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.topMargin: Theme.px(24)
                anchors.bottomMargin: Theme.px(50)
                anchors.leftMargin: Theme.px(60)
                anchors.rightMargin: Theme.px(60)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.challengeText
                wrapMode: Text.Wrap
                style: Text.Raised
                styleColor: "#55000000"
                font.pixelSize: Theme.fontPx(root.wide ? 92 : 76)
                font.bold: !root.styledContent
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontPx(44)
                lineHeight: 1.1
            }

            Item {
                id: countdownRow
                visible: root.countdown.shown
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottomMargin: Theme.px(50)
                anchors.leftMargin: Theme.px(60)
                anchors.rightMargin: Theme.px(60)
                height: visible ? Math.max(countdownBtn.height, countdownTime.implicitHeight) : 0

                readonly property real spacing: Theme.px(40)
                readonly property real buttonWidth: countdownBtn.visible ? countdownBtn.width + spacing : 0

                GameText {
                    id: countdownTime
                    // Beside its control, the two centred together on the card.
                    x: (parent.width - countdownRow.buttonWidth - width) / 2
                    // The whole row's height: a sign that had to shrink still
                    // stands level with the control.
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    // Room for the pulse at the end: at its peak it still stays on the card.
                    width: Math.min(implicitWidth, (parent.width - countdownRow.buttonWidth) / root.countdown.pulsePeak)
                    horizontalAlignment: Text.AlignHCenter
                    text: root.countdown.text
                    font.pixelSize: Theme.fontPx(root.wide ? 104 : 96)
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontPx(48)
                    scale: root.countdown.pulse
                    Accessible.name: root.countdown.spokenText
                }
                // A light pill on the card, with the sign of what it does:
                // nothing else there looks like it, so it reads as a button.
                ActionButton {
                    id: countdownBtn
                    x: countdownTime.x + countdownTime.width + countdownRow.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Theme.px(440), countdownRow.width * 0.55)
                    height: Math.max(Theme.touch, Theme.px(120))
                    visible: root.countdown.actionShown
                    text: (root.countdown.state === Countdown.Running ? "\u275A\u275A  "
                           : root.countdown.state === Countdown.Over ? "\u21BB  " : "\u25B6  ")
                          + root.countdown.actionLabel
                    accessibleName: root.countdown.actionName
                    accentColor: Theme.text
                    onClicked: root.countdown.toggle()
                }
            }
        }

        // Like and dislike with their counts, or the rate control.
        Item {
            id: reviewArea
            x: 0
            y: root.wide ? challengeName.y + challengeName.height + Theme.px(40)
                         : closeRow.y - Theme.px(24) - height
            width: thisGroup.sideWidth
            height: thisGroup.reviewHeight

            Row {
                id: reviewRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.px(120)
                visible: !root.rateDareShown

                Column {
                    spacing: Theme.px(8)
                    IconButton {
                        id: likeBtn
                        readonly property bool pulsing: root.pulsed === ContentPanelManager.Like
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.px(180)
                        glyph: "\u263A"
                        discColor: pulsing ? Qt.lighter("#2E7D5B", 1.4) : "#2E7D5B"
                        PulseRing {
                            size: likeBtn.size
                            pulse: likeBtn.pulsing ? root.reviewPulse : 0
                        }
                        accessibleName: Velmo.term("Gameplay/like")
                        clickSound: root.likeSound
                        onClicked: root.LikeDislike(true)
                    }
                    GameText {
                        id: likeCount
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Theme.px(60)
                        text: root.likeCount
                        color: likeBtn.pulsing ? Theme.text : Theme.textDim
                        font.bold: true
                        Accessible.name: Velmo.term("Gameplay/likes") + " " + likeCount.text
                    }
                }
                Column {
                    spacing: Theme.px(8)
                    IconButton {
                        id: dislikeBtn
                        readonly property bool pulsing: root.pulsed === ContentPanelManager.Dislike
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.px(180)
                        glyph: "\u2639"
                        discColor: pulsing ? Qt.lighter("#8E3443", 1.4) : "#8E3443"
                        PulseRing {
                            size: dislikeBtn.size
                            pulse: dislikeBtn.pulsing ? root.reviewPulse : 0
                        }
                        accessibleName: Velmo.term("Gameplay/dislike")
                        clickSound: root.dislikeSound
                        onClicked: root.LikeDislike(false)
                    }
                    GameText {
                        id: dislikeCount
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Theme.px(60)
                        text: root.dislikeCount
                        color: dislikeBtn.pulsing ? Theme.text : Theme.textDim
                        font.bold: true
                        Accessible.name: Velmo.term("Gameplay/dislikes") + " " + dislikeCount.text
                    }
                }
            }
            ActionButton {
                id: rateBtn
                anchors.centerIn: parent
                width: parent.width - Theme.px(root.wide ? 60 : 160)
                height: Theme.px(180)
                visible: root.rateDareShown
                text: Velmo.term("Gameplay/rate now")
                accentColor: Theme.accent2
                onClicked: root.ClickRate()
            }
        }

        // Another and done share the foot of the card's column; done alone
        // takes all of it.
        Item {
            id: closeRow
            x: root.wide ? challengeCard.x + Theme.px(80) : Theme.px(80)
            y: thisGroup.height - Theme.px(30) - height
            width: (root.wide ? challengeCard.width : thisGroup.width) - Theme.px(160)
            height: thisGroup.doneHeight

            ActionButton {
                id: anotherBtn
                width: visible ? (closeRow.width - Theme.px(30)) / 2 : 0
                height: parent.height
                visible: root.anotherShown
                text: Velmo.term("Gameplay/another")
                accessibleName: Velmo.term("Gameplay/another name")
                accentColor: Theme.surfaceHigh
                onClicked: root.ClickAnother()
            }
            ActionButton {
                id: doneBtn
                x: anotherBtn.visible ? anotherBtn.width + Theme.px(30) : 0
                width: closeRow.width - x
                height: parent.height
                text: Velmo.term("Gameplay/done")
                accentColor: Theme.accentStrong
                onClicked: root.ClickDone()
            }
        }
    }
}

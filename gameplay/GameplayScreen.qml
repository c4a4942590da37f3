import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Players
import Velmo.Gameplay
import Velmo.OwnQuestions

// The game screen: turn after turn, the choice panel (whose turn it is, truth
// or dare, the category strip) and the challenge panel (the challenge, its
// counts, like, dislike and done), under a bar with the screen's own buttons.
// The player canvas and the own-question editor open over the game.
Screen {
    id: root
    name: "Gameplay"
    anchors.fill: parent
    tapSound: tap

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
        objectName: "gameTopBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.px(40)
        anchors.leftMargin: root.cardMargin
        anchors.rightMargin: root.cardMargin
        height: Theme.touch + Theme.px(40)

        IconButton {
            id: backBtn
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u2039"
            accessibleName: Velmo.term("Gameplay/back")
            BackKey.enabled: true
            onClicked: game.Back()
        }
        SoundSwitch {
            id: soundSwitch
            anchors.left: backBtn.right
            anchors.leftMargin: Theme.px(24)
            anchors.verticalCenter: parent.verticalCenter
            objsound: [tap, truthSound, dareSound, likeSound, dislikeSound, turnSound, countdownSound]
        }
        // The own-question button keeps the corner; rate and add players,
        // offered while choosing only, sit beside it, so nothing moves when
        // they hide.
        IconButton {
            id: customChallengeBtn
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\u270E"
            accessibleName: Velmo.term("Gameplay/own questions")
            // OpenCustomChallengePanel: a new editor over the game each time;
            // it removes itself when closed, and the game then loads its own
            // questions again.
            onClicked: canvasOwnQuestion.createObject(root)
        }
        IconButton {
            id: addPlayerButton
            anchors.right: customChallengeBtn.left
            anchors.rightMargin: Theme.px(24)
            anchors.verticalCenter: parent.verticalCenter
            visible: game.rateAndAddPlayerShown
            glyph: "+"
            discColor: Theme.accent
            accessibleName: Velmo.term("Gameplay/add players")
            onClicked: game.OpenPlayerCanvas()
        }
        IconButton {
            id: rateBtn
            anchors.right: addPlayerButton.left
            anchors.rightMargin: Theme.px(24)
            anchors.verticalCenter: parent.verticalCenter
            visible: game.rateAndAddPlayerShown
            glyph: "\u2605"
            glyphColor: Theme.accent2
            accessibleName: Velmo.term("Gameplay/rate")
            onClicked: game.Rate()
        }
    }

    // ---- the player canvas (over the game) ---------------------------------
    PlayerCanvas {
        id: playerScreenManager
        anchors.fill: parent
        z: 20
    }

    GameplayManager {
        id: game
        playerScreenManager: playerScreenManager
        playerCanvasOpen: playerScreenManager.thisCanvas.interactive || playerScreenManager.thisCanvas.opacity > 0
    }

    // ---- the choice and the challenge panel ---------------------------------
    // After the game component: its first run (the first turn) comes before
    // the strip is built.
    ChoicePanel {
        id: zibPanelManager
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.cardMargin
        game: game
        categoryName: game.currentCategoryName
    }
    ChallengePanel {
        id: contentPanelManager
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: root.cardMargin
        game: game
        categoryName: game.currentCategoryName
        likeSound: likeSound
        dislikeSound: dislikeSound
    }

    Component {
        id: canvasOwnQuestion
        OwnQuestionPanel {}
    }

    // ---- sounds: the switch in the top bar mutes and unmutes them ---------
    AudioSource { id: tap; sound: "tap" }
    AudioSource { id: truthSound; sound: "truth" }
    AudioSource { id: dareSound; sound: "dare" }
    AudioSource { id: likeSound; sound: "like" }
    AudioSource { id: dislikeSound; sound: "dislike" }
    AudioSource { id: turnSound; sound: "turn" }
    AudioSource { id: countdownSound; sound: "countdown" }
    GameSounds {
        game: game
        content: contentPanelManager
        truthSound: truthSound
        dareSound: dareSound
        turnSound: turnSound
        countdownSound: countdownSound
    }

    // The daily tip on the category strip (at the first opening of the day).
    TipPrompt {}
}

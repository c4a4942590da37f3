// Templates and delegates here are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Loader
import Velmo.Push

// The first screen: the logo, a bar that fills while the content loads, and
// the fatal-error panel for a start without any content.
Screen {
    id: root
    name: "Loader"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3A2370" }
            GradientStop { position: 0.55; color: Theme.background }
            GradientStop { position: 1.0; color: "#100C1F" }
        }
    }

    // Confetti; it brightens and drifts when the logo takes its second pose.
    Repeater {
        model: [
            { "x": 90, "y": 210, "r": 22, "c": "#FFC145" }, { "x": 930, "y": 300, "r": 30, "c": "#3EC1F3" },
            { "x": 200, "y": 1150, "r": 16, "c": "#FF4F81" }, { "x": 860, "y": 1080, "r": 20, "c": "#FFC145" },
            { "x": 60, "y": 780, "r": 34, "c": "#7E57C2" }, { "x": 980, "y": 760, "r": 14, "c": "#FF4F81" },
            { "x": 520, "y": 120, "r": 12, "c": "#3EC1F3" }, { "x": 150, "y": 1500, "r": 26, "c": "#3EC1F3" },
            { "x": 900, "y": 1620, "r": 24, "c": "#7E57C2" }
        ]
        delegate: Rectangle {
            required property var modelData
            // Spread over the screen's height as on the 2340-unit tall phone.
            x: Theme.px(modelData.x - modelData.r)
            y: modelData.y * root.height / 2340 - Theme.px(modelData.r + anim.pose * 40)
            width: Theme.px(modelData.r * 2)
            height: width
            radius: width / 2
            color: modelData.c
            opacity: 0.25 + 0.45 * anim.pose
        }
    }

    LoaderAnimator {
        id: anim
    }

    // Set up from the first screen on and kept across every screen change.
    InitPushService {}

    Image {
        id: logo
        objectName: "logo"
        source: "qrc:/resources/Art/VelmoLogo.svg"
        // Drawn at the size of its first pose (the largest), not in units:
        // a phone's window is far smaller than the reference screen.
        sourceSize.width: Math.ceil(Theme.px(900) * Theme.pixelRatio)
        sourceSize.height: Math.ceil(Theme.px(560) * Theme.pixelRatio)
        width: Theme.px(900 - 140 * anim.pose)
        height: width * 560 / 900
        x: (root.width - width) / 2
        y: root.height * 0.36 - height / 2 - anim.pose * root.height * 0.09
        rotation: -6 + 9 * anim.pose
        smooth: true
        // Told through logoFrame: a tilted item reports its upright box.
        Accessible.ignored: true
    }
    // The upright box the tilted logo is drawn in, which a screen reader is
    // told of (and what a panel below the logo keeps clear of).
    Item {
        id: logoFrame
        readonly property real tilt: Math.abs(logo.rotation) * Math.PI / 180
        width: logo.width * Math.cos(tilt) + logo.height * Math.sin(tilt)
        height: logo.width * Math.sin(tilt) + logo.height * Math.cos(tilt)
        x: logo.x + (logo.width - width) / 2
        y: logo.y + (logo.height - height) / 2
        Accessible.role: Accessible.Graphic
        Accessible.name: "Velmo"

        // The truth and dare words under the word mark, in the order and the
        // words of the language: hidden when the screen starts, shown once
        // they are filled in.
        TruthDareLogo {
            fontSize: Math.max(12, Math.round(logo.width * 34 / 900))
            width: implicitWidth
            height: implicitHeight
            x: (logo.width * 908 / 900 - width) / 2
            y: logo.height * 362 / 560 - height / 2
            visible: !hider.hidden || activator.awake
            HideAndroid {
                id: hider
            }
        }
        ActivatorScript {
            id: activator
        }
    }

    // The crew that joins in the second pose.
    Row {
        id: crew
        objectName: "crew"
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.y + logo.height + Theme.px(30)
        spacing: Theme.px(26)
        opacity: anim.pose
        Repeater {
            model: Math.min(5, manager.avatarList.length)
            delegate: Rectangle {
                id: disc
                required property int index
                width: Theme.px(160)
                height: Theme.px(160)
                radius: Theme.px(80)
                color: manager.avatarList[disc.index].color
                scale: 0.4 + 0.6 * anim.pose
                border.width: Theme.px(6)
                border.color: Theme.text
                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.px(14)
                    source: "qrc:/resources/" + manager.avatarList[disc.index].picture + ".svg"
                    // Unseen until the second pose: decoded off the UI thread,
                    // at the size they are drawn.
                    asynchronous: true
                    sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                    sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                    smooth: true
                }
            }
        }
    }

    GameText {
        objectName: "tagline"
        anchors.horizontalCenter: parent.horizontalCenter
        y: crew.y + crew.height + Theme.px(50)
        width: parent.width - Theme.px(160)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Velmo.term("Loader/tagline")
        opacity: anim.pose
        font.pixelSize: Theme.fontTitle - Theme.fontPx(12)
        font.bold: true
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.12
        spacing: Theme.px(28)
        // Nothing loads any more once the error panel is up.
        visible: !manager.fatal_error

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Velmo.term("Loader/loading") + " " + Math.round(bar.fillAmount * 100) + "%"
            color: Theme.textDim
        }

        Item {
            id: bar
            readonly property real fillAmount: manager.progress.fillAmount
            width: Theme.px(820)
            height: Theme.px(56)

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.surface
                border.width: Theme.px(4)
                border.color: Theme.surfaceHigh
            }
            Rectangle {
                objectName: "progressFill"
                x: Theme.px(8)
                y: Theme.px(8)
                height: parent.height - Theme.px(16)
                width: (parent.width - Theme.px(16)) * Math.max(0, Math.min(1, bar.fillAmount))
                visible: bar.fillAmount > 0
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.accent }
                    GradientStop { position: 1.0; color: Theme.accent2 }
                }
            }

            Accessible.role: Accessible.ProgressBar
            Accessible.name: Velmo.term("Loader/progress")
            Accessible.description: Math.round(bar.fillAmount * 100) + "%"
        }
    }

    PanelGroup {
        anchors.fill: parent
        z: 5
        panelState: manager.fatalErrorPanel

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }

        // The card is made only once the panel is needed, so its button's
        // controls style and its picture cost the first frame nothing.
        Loader {
            readonly property real margin: Theme.px(70)
            active: manager.fatal_error
            source: "FatalErrorCard.qml"
            onLoaded: (item as FatalErrorCard).retry.connect(manager.Retry)
            // A dialog's width, not a banner's, in wide windows.
            width: Math.min(parent.width - 2 * margin, Theme.px(1000))
            x: (parent.width - width) / 2
            // Below the logo where the window has the room, else as low as
            // it fits, so the logo stays in sight above the message.
            y: Math.max(margin, Math.min(logoFrame.y + logoFrame.height + Theme.px(40),
                                         parent.height - height - margin))
        }
    }

    LoaderManager {
        id: manager
        // The content server wraps the category array as this text, the array and "}".
        strToRemove: "{\"result\":\"ok\",\"data\":"
        animeAnim: anim
        avatarList: [
            AvatarEntry { picture: "Avatars/Fox_small"; fullPicture: "Avatars/Fox"; color: "#3EC1F3" },
            AvatarEntry { picture: "Avatars/Cat_small"; fullPicture: "Avatars/Cat"; color: "#FFC145" },
            AvatarEntry { picture: "Avatars/Bear_small"; fullPicture: "Avatars/Bear"; color: "#66BB6A" },
            AvatarEntry { picture: "Avatars/Panda_small"; fullPicture: "Avatars/Panda"; color: "#FF7AA2" },
            AvatarEntry { picture: "Avatars/Frog_small"; fullPicture: "Avatars/Frog"; color: "#7E57C2" },
            AvatarEntry { picture: "Avatars/Owl_small"; fullPicture: "Avatars/Owl"; color: "#26C6DA" },
            AvatarEntry { picture: "Avatars/Penguin_small"; fullPicture: "Avatars/Penguin"; color: "#FFB74D" },
            AvatarEntry { picture: "Avatars/Bunny_small"; fullPicture: "Avatars/Bunny"; color: "#EC407A" },
            AvatarEntry { picture: "Avatars/Robot_small"; fullPicture: "Avatars/Robot"; color: "#FF7043" },
            AvatarEntry { picture: "Avatars/Alien_small"; fullPicture: "Avatars/Alien"; color: "#5C6BC0" },
            AvatarEntry { picture: "Avatars/Monkey_small"; fullPicture: "Avatars/Monkey"; color: "#9CCC65" },
            AvatarEntry { picture: "Avatars/Lion_small"; fullPicture: "Avatars/Lion"; color: "#AB47BC" },
            AvatarEntry { picture: "Avatars/Unicorn_small"; fullPicture: "Avatars/Unicorn"; color: "#29B6F6" },
            AvatarEntry { picture: "Avatars/Ghost_small"; fullPicture: "Avatars/Ghost"; color: "#FF5A5F" }
        ]
    }
}

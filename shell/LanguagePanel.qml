import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// The language panel: English, French, Italian, Spanish and German, each with
// its flag, and a confirmation box, since a new language takes effect on the
// next start.
PanelGroup {
    id: root

    // A language's name in that language.
    function nativeName(language: string): string {
        if (language === "French")
            return "Français"
        if (language === "Italian")
            return "Italiano"
        if (language === "Spanish")
            return "Español"
        if (language === "German")
            return "Deutsch"
        return language
    }

    LanguageSelectionPanelManager {
        id: manager
        anchors.fill: parent
        thisGroup: root
        closeLanguagePanel: closeButton
        confirmGroup: confirmBox
        confirmBtn: confirmButton
        noChangeBtn: keepButton
        languageButtons: [englishButton, frenchButton, italianButton, spanishButton, germanButton]
    }

    component LanguageButton: Button {
        id: button

        required property string language
        required property string nativeName
        readonly property bool current: Velmo.language === button.language

        width: parent ? parent.width : 0
        height: Theme.px(168)
        hoverEnabled: false
        padding: 0
        background: Rectangle {
            radius: Theme.radius
            color: button.down ? Theme.surfaceHigh : Theme.background
            border.color: button.current ? Theme.accent2 : Theme.surfaceHigh
            border.width: Theme.px(button.current ? 6 : 3)
        }
        // Declared here and handed to the button: the ids inside would make a
        // deferred contentItem immediate.
        contentItem: face
        Item {
            id: face
            Rectangle {
                id: flagFrame
                anchors.left: parent.left
                anchors.leftMargin: Theme.px(40)
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.px(150)
                height: Theme.px(100)
                radius: Theme.px(14)
                color: Theme.text
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.px(3)
                    source: "qrc:/resources/Flags/" + button.language + ".svg"
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 300
                    sourceSize.height: 200
                    smooth: true
                }
            }
            GameText {
                anchors.left: flagFrame.right
                anchors.leftMargin: Theme.px(40)
                anchors.right: tick.left
                anchors.verticalCenter: parent.verticalCenter
                text: button.nativeName
                font.pixelSize: Theme.fontBody + Theme.fontPx(8)
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                id: tick
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(44)
                anchors.verticalCenter: parent.verticalCenter
                text: button.current ? "✓" : ""
                color: Theme.accent2
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
        }
        Accessible.role: Accessible.Button
        Accessible.name: button.nativeName
        Accessible.description: button.current ? Velmo.term("Language/current") : ""
        Accessible.onPressAction: button.clicked()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width - Theme.px(120)
        height: cardColumn.height + Theme.px(120)
        radius: Theme.radius + Theme.px(12)
        color: Theme.surface

        IconButton {
            id: closeButton
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.px(28)
            size: Theme.touch
            glyph: "✕"
            accessibleName: Velmo.term("Language/close")
        }

        Column {
            id: cardColumn
            anchors.top: parent.top
            anchors.topMargin: Theme.px(60)
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.px(100)
            spacing: Theme.px(32)

            GameText {
                width: parent.width - 2 * Theme.touch
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Language/title")
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            Item { width: 1; height: Theme.px(8) }
            LanguageButton { id: englishButton; language: "English"; nativeName: root.nativeName("English") }
            LanguageButton { id: frenchButton; language: "French"; nativeName: root.nativeName("French") }
            LanguageButton { id: italianButton; language: "Italian"; nativeName: root.nativeName("Italian") }
            LanguageButton { id: spanishButton; language: "Spanish"; nativeName: root.nativeName("Spanish") }
            LanguageButton { id: germanButton; language: "German"; nativeName: root.nativeName("German") }
        }
    }

    // Shown over the panel once a language was picked.
    PanelGroup {
        id: confirmBox
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - Theme.px(160)
            height: confirmColumn.height + Theme.px(120)
            radius: Theme.radius + Theme.px(12)
            color: Theme.surfaceHigh
            border.color: Theme.accent2
            border.width: Theme.px(4)

            Column {
                id: confirmColumn
                anchors.centerIn: parent
                width: parent.width - Theme.px(110)
                spacing: Theme.px(40)

                GameText {
                    id: confirmText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Velmo.term("Language/confirm question").arg(root.nativeName(manager.selectedLanguage))
                    lineHeight: 1.15
                }
                ActionButton {
                    id: confirmButton
                    width: parent.width
                    text: Velmo.term("Language/confirm")
                    accentColor: Theme.accent
                }
                ActionButton {
                    id: keepButton
                    width: parent.width
                    text: Velmo.term("Language/keep")
                    accentColor: Theme.surface
                }
            }
        }
    }
}

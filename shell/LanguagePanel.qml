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
        height: 168
        hoverEnabled: false
        padding: 0
        background: Rectangle {
            radius: Theme.radius
            color: button.down ? Theme.surfaceHigh : Theme.background
            border.color: button.current ? Theme.accent2 : Theme.surfaceHigh
            border.width: button.current ? 6 : 3
        }
        contentItem: Item {
            Rectangle {
                id: flagFrame
                anchors.left: parent.left
                anchors.leftMargin: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 100
                radius: 14
                color: "#FFFFFF"
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: "qrc:/resources/Flags/" + button.language + ".svg"
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 300
                    sourceSize.height: 200
                    smooth: true
                }
            }
            Text {
                anchors.left: flagFrame.right
                anchors.leftMargin: 40
                anchors.right: tick.left
                anchors.verticalCenter: parent.verticalCenter
                text: button.nativeName
                color: Theme.text
                font.pixelSize: Theme.fontBody + 8
                font.family: Theme.fontFamily
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                id: tick
                anchors.right: parent.right
                anchors.rightMargin: 44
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
        width: parent.width - 120
        height: cardColumn.height + 120
        radius: Theme.radius + 12
        color: Theme.surface

        IconButton {
            id: closeButton
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 28
            size: Theme.touch
            glyph: "✕"
            accessibleName: Velmo.term("Language/close")
        }

        Column {
            id: cardColumn
            anchors.top: parent.top
            anchors.topMargin: 60
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 100
            spacing: 32

            Text {
                width: parent.width - 2 * Theme.touch
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: Velmo.term("Language/title")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.family: Theme.fontFamily
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: 8 }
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
            width: parent.width - 160
            height: confirmColumn.height + 120
            radius: Theme.radius + 12
            color: Theme.surfaceHigh
            border.color: Theme.accent2
            border.width: 4

            Column {
                id: confirmColumn
                anchors.centerIn: parent
                width: parent.width - 110
                spacing: 40

                Text {
                    id: confirmText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: Velmo.term("Language/confirm question").arg(root.nativeName(manager.selectedLanguage))
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.fontFamily
                    lineHeight: 1.15
                    Accessible.role: Accessible.StaticText
                    Accessible.name: confirmText.text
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

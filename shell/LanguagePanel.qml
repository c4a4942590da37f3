// The language buttons are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// The language panel: English, French, Italian, Spanish and German, each with
// its flag, and a confirmation box, since a new language takes effect on the
// next start. The languages stand in one column on tall windows and in two
// on wide ones; a window too short even for that scrolls the list.
LanguageSelectionPanelManager {
    id: root

    // The panel's group, which follows thisGroup.
    property alias panel: group

    component LanguageButton: Button {
        id: button

        required property string modelData
        readonly property string language: button.modelData
        property string nativeName: button.language
        readonly property bool current: Velmo.language === button.language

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
                anchors.leftMargin: Theme.px(36)
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(Theme.px(100), parent.height - Theme.px(24))
                width: height * 1.5
                radius: Theme.px(14)
                color: Theme.text
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.px(3)
                    source: "qrc:/resources/Flags/" + button.language + ".svg"
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                    sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                    smooth: true
                }
            }
            GameText {
                anchors.left: flagFrame.right
                anchors.leftMargin: Theme.px(36)
                anchors.right: tick.left
                anchors.rightMargin: Theme.px(12)
                anchors.verticalCenter: parent.verticalCenter
                text: button.nativeName
                font.pixelSize: Theme.fontBody + Theme.fontPx(6)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            GameText {
                id: tick
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(36)
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.px(60)
                horizontalAlignment: Text.AlignHCenter
                text: button.current ? "✓" : ""
                color: Theme.accent2
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.ignored: true
            }
        }
        Accessible.role: Accessible.Button
        Accessible.name: button.nativeName
        Accessible.description: button.current ? Velmo.term("Language/current") : ""
        Accessible.onPressAction: button.clicked()
    }

    PanelGroup {
        id: group
        anchors.fill: parent
        panelState: root.thisGroup

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }

        Rectangle {
            id: card

            // Two columns where the window is wider than tall.
            readonly property int columns: root.width > root.height ? 2 : 1
            readonly property real margin: Theme.px(48)

            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.px(40), Theme.px(card.columns > 1 ? 1900 : 1100))
            height: Math.min(parent.height - 2 * Theme.px(40),
                             heading.height + languageGrid.height + 3 * card.margin)
            radius: Theme.radius + Theme.px(12)
            color: Theme.surface

            GameText {
                id: heading
                anchors.top: parent.top
                anchors.topMargin: card.margin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: closeButton.width + card.margin
                anchors.rightMargin: closeButton.width + card.margin
                height: Math.max(closeButton.height, heading.implicitHeight)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: Velmo.term("Language/title")
                font.pixelSize: Theme.fontTitle
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                Accessible.role: Accessible.Heading
            }

            IconButton {
                id: closeButton
                anchors.verticalCenter: heading.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(28)
                size: Theme.touch
                glyph: "✕"
                accessibleName: Velmo.term("Language/close")
                BackKey.enabled: true
                onClicked: root.CloseLanguagePanel()
            }

            Flickable {
                id: languageList
                anchors.top: heading.bottom
                anchors.topMargin: card.margin
                anchors.bottom: parent.bottom
                anchors.bottomMargin: card.margin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: card.margin
                anchors.rightMargin: card.margin
                contentWidth: width
                contentHeight: languageGrid.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Grid {
                    id: languageGrid

                    readonly property real cellWidth: (languageList.width - (languageGrid.columns - 1) * languageGrid.columnSpacing) / languageGrid.columns
                    readonly property real cellHeight: Math.max(Theme.touch, Theme.px(150))

                    width: languageList.width
                    columns: card.columns
                    columnSpacing: Theme.px(32)
                    rowSpacing: Theme.px(28)

                    Repeater {
                        model: ["English", "French", "Italian", "Spanish", "German"]
                        delegate: LanguageButton {
                            id: languageButton
                            width: languageGrid.cellWidth
                            height: languageGrid.cellHeight
                            nativeName: root.nativeName(languageButton.language)
                            onClicked: root.SelectLanguage(languageButton.language)
                        }
                    }
                }
            }
        }

        // Shown over the panel once a language was picked.
        LanguageConfirmation {
            anchors.fill: parent
            panelState: root.confirmGroup
            languageName: root.nativeName(root.selectedLanguage)
            onConfirmed: root.Confirm()
            onKept: root.Cancel()
        }
    }
}

// The rows are delegates made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.OwnQuestions

// The own-question editor over the whole screen: the writer's questions with
// their switches, the add button, and the add screen where a new question is
// typed. Laid out in one column that keeps a readable width on tablets and in
// landscape; every control is at least a finger tall.
OwnQuestion {
    id: root

    anchors.fill: parent
    z: 100

    // The game's truth and dare colours (those of its choice panel); white
    // reads on both at 4.5:1 and more.
    colorTruth: "#1A78C2"
    colorDare: "#D6334A"
    colorTypeText: "#FFFFFF"
    colorNotChosen: "#E3F5FD"
    colorDareText: "#5C5680"
    // Dark text on the theme's warm accent: a chip stands out from the text
    // around it on every card.
    colorChip: Theme.accent2
    colorChipText: Theme.background

    readonly property real margin: Theme.px(60)
    readonly property real columnWidth: Math.min(width - 2 * margin, Theme.px(1300))
    readonly property real buttonHeight: Math.max(Theme.touch, Theme.px(150))

    onCaretToEnd: questionField.cursorPosition = questionField.length
    onFieldFocusWanted: questionField.forceActiveFocus()

    // Taps that hit no control go nowhere: the screen beneath is covered.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2B1D4F" }
            GradientStop { position: 0.55; color: Theme.background }
            GradientStop { position: 1.0; color: "#140F24" }
        }
    }

    // ---- the list ------------------------------------------------------------
    // Hidden under the add screen, so a finger or a screen reader meets
    // only the add screen's controls.
    Item {
        id: listPage
        visible: !root.addScreenShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.columnWidth

        Item {
            id: header
            anchors.top: parent.top
            anchors.topMargin: Theme.px(60)
            width: parent.width
            height: Math.max(backButton.height, title.implicitHeight)

            IconButton {
                id: backButton
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                glyph: "\u2039"
                accessibleName: Velmo.term("Own/back")
                BackKey.enabled: true
                onClicked: root.Back()
            }
            GameText {
                id: title
                anchors.left: backButton.right
                anchors.leftMargin: Theme.px(36)
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Velmo.term("Own/title")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }
        }

        OfflineLine {
            id: offlineLine
            anchors.top: header.bottom
            anchors.topMargin: Theme.px(36)
            width: parent.width
            visible: root.offline
            refused: root.changeRefused
        }

        Flickable {
            id: listView
            anchors.top: offlineLine.visible ? offlineLine.bottom : header.bottom
            anchors.topMargin: Theme.px(48)
            anchors.bottom: addButton.top
            anchors.bottomMargin: Theme.px(40)
            width: parent.width
            contentWidth: width
            contentHeight: list.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: list
                width: listView.width
                spacing: Theme.px(30 + root.spacingExtra)

                Repeater {
                    model: root.questions
                    delegate: OwnQuestionRow {
                        required property int index
                        width: list.width
                        onTypePressed: root.SwitchZib(index)
                        onOnOffPressed: root.SwitchOnOff(index)
                        onDeletePressed: root.RemoveChallenge(index)
                    }
                }
            }
        }

        GameText {
            anchors.centerIn: listView
            width: listView.width - Theme.px(80)
            visible: !root.loading && root.rowCount === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.loadFailed ? Velmo.term("Own/load failed") : Velmo.term("Own/empty")
            color: root.loadFailed ? "#FFB3B8" : Theme.textDim
        }

        ActionButton {
            id: addButton
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.px(60)
            width: parent.width
            height: root.buttonHeight
            text: "+  " + Velmo.term("Own/add")
            accessibleName: Velmo.term("Own/add")
            accentColor: Theme.accent
            onClicked: root.ClickAddChallenge()
        }
    }

    // ---- the add screen --------------------------------------------------------
    Item {
        id: addScreen
        anchors.fill: parent
        visible: root.addScreenShown

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        // Scrolls when the window is too short for all of it.
        Flickable {
            id: addView
            anchors.fill: parent
            contentWidth: width
            contentHeight: addColumn.implicitHeight + Theme.px(120)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: addColumn
                x: (addView.width - width) / 2
                y: Theme.px(60)
                width: root.columnWidth
                spacing: Theme.px(36)

                // Back to the list: what was typed stays for the next opening.
                Item {
                    width: parent.width
                    height: Math.max(leaveButton.height, newTitle.implicitHeight)

                    IconButton {
                        id: leaveButton
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "\u2039"
                        accessibleName: Velmo.term("Own/leave add")
                        BackKey.enabled: true
                        onClicked: root.LeaveAddScreen()
                    }
                    GameText {
                        id: newTitle
                        anchors.left: leaveButton.right
                        anchors.leftMargin: Theme.px(36)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Velmo.term("Own/new title")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        Accessible.role: Accessible.Heading
                    }
                }

                TextArea {
                    id: questionField
                    width: parent.width
                    height: Theme.px(480)
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    color: Theme.text
                    placeholderText: Velmo.term("Own/field hint")
                    placeholderTextColor: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    padding: Theme.px(36)
                    clip: true
                    background: Rectangle {
                        radius: Theme.radius
                        color: Theme.surface
                        border.color: questionField.activeFocus ? Theme.accent2 : Theme.surfaceHigh
                        border.width: Math.max(1, Theme.px(4))
                    }
                    text: root.fieldText
                    // The layout's character limit.
                    onTextChanged: {
                        if (length > root.maxLength)
                            remove(root.maxLength, length)
                        root.fieldText = text
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: Velmo.term("Own/field")
                }

                // How the question will read in the game: the placeholders as
                // chips that say who they stand for.
                Rectangle {
                    width: parent.width
                    height: previewColumn.implicitHeight + 2 * Theme.px(30)
                    visible: root.previewShown
                    radius: Theme.radius
                    color: Theme.surface

                    Column {
                        id: previewColumn
                        x: Theme.px(36)
                        y: Theme.px(30)
                        width: parent.width - 2 * Theme.px(36)
                        spacing: Theme.px(12)

                        GameText {
                            width: parent.width
                            text: Velmo.term("Own/preview")
                            wrapMode: Text.WordWrap
                            color: Theme.textDim
                            font.pixelSize: Theme.fontSmall
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.RichText
                            text: root.previewText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            Accessible.role: Accessible.StaticText
                            Accessible.name: root.previewSpoken
                        }
                    }
                }

                ActionButton {
                    id: addPlayerButton
                    width: parent.width
                    height: root.buttonHeight
                    enabled: root.addPlayerUsable
                    text: "+  " + Velmo.term("Own/insert player")
                    accessibleName: Velmo.term("Own/insert player")
                    accentColor: Theme.surfaceHigh
                    onClicked: root.AddPlayer()
                }

                GameText {
                    width: parent.width
                    text: Velmo.term("Own/choose type")
                    wrapMode: Text.WordWrap
                    color: Theme.textDim
                }

                // French and Italian name the dare first: the two change places.
                Item {
                    id: typeButtons
                    width: parent.width
                    height: root.buttonHeight

                    readonly property real gap: Theme.px(30)
                    readonly property real half: (width - gap) / 2

                    ActionButton {
                        id: truthButton
                        x: root.typeButtonsSwapped ? typeButtons.half + typeButtons.gap : 0
                        width: typeButtons.half
                        height: parent.height
                        text: root.truthCaption
                        accentColor: root.truthButtonColor
                        labelColor: root.truthCaptionColor
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: root.strType === "Truth"
                        onClicked: root.SelectZib(true)
                    }
                    ActionButton {
                        id: dareButton
                        x: root.typeButtonsSwapped ? 0 : typeButtons.half + typeButtons.gap
                        width: typeButtons.half
                        height: parent.height
                        text: root.dareCaption
                        accentColor: root.dareButtonColor
                        labelColor: root.dareCaptionColor
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: root.strType === "Dare"
                        onClicked: root.SelectZib(false)
                    }
                }

                GameText {
                    width: parent.width
                    visible: root.missingTypeShown
                    text: Velmo.term("Own/missing type")
                    wrapMode: Text.WordWrap
                    color: Theme.accent2
                    font.bold: true
                }
                GameText {
                    width: parent.width
                    visible: root.saveFailedShown
                    text: Velmo.term("Own/save failed")
                    wrapMode: Text.WordWrap
                    color: "#FFB3B8"
                }
                OfflineLine {
                    width: parent.width
                    visible: root.offline
                    refused: root.changeRefused
                }

                ActionButton {
                    id: saveButton
                    width: parent.width
                    height: root.buttonHeight
                    text: Velmo.term("Own/save")
                    accentColor: Theme.accent
                    onClicked: root.ValidQuestion()
                }
                ActionButton {
                    id: discardButton
                    width: parent.width
                    height: root.buttonHeight
                    text: Velmo.term("Own/discard")
                    accentColor: Theme.surfaceHigh
                    onClicked: root.DiscardNew()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// One player row, a delegate of the player list's rows: avatar on its
// coloured disc, the name (typed on a new row), the partner, the gender sign
// and the delete button. The row (`entry`) keeps the state and the rules.
Item {
    id: root

    required property PlayerEntry entry
    required property string strname
    required property string genderSign
    required property url avatarSprite
    required property color avatarBgColor
    required property string partner

    // The pictures of the gender signs.
    readonly property url maleSprite: "Gender/male.svg"
    readonly property url femaleSprite: "Gender/female.svg"
    readonly property url nullSprite: "Gender/none.svg"

    // The name a screen reader speaks for this row's controls.
    readonly property string spokenName: root.strname !== "" ? root.strname : Velmo.term("Player/new player")
    readonly property string spokenGender: root.genderSign === "M" ? Velmo.term("Player/man")
                                         : root.genderSign === "W" ? Velmo.term("Player/woman")
                                         : Velmo.term("Player/no gender")
    // Tall enough for its buttons' 48 px on the smallest windows.
    readonly property real barHeight: Math.max(Theme.px(196), Theme.touch + Theme.px(40))

    width: parent ? parent.width : 0
    height: bar.height + (nameHint.visible ? nameHint.height + Theme.px(20) : 0)

    // A new row's name takes the text focus (the device keyboard opens).
    Component.onCompleted: if (root.entry.nameEditable) nameInput.forceActiveFocus()

    PanelGroup {
        id: group
        anchors.fill: parent
        panelState: root.entry.thisGroup

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + Theme.px(8)
            color: Theme.surface
            border.color: nameInput.activeFocus ? Theme.accent : Theme.surfaceHigh
            border.width: Theme.px(4)
        }

        Item {
            id: bar
            width: parent.width
            height: Math.max(root.barHeight, nameBackground.height + Theme.px(40))

            Button {
                id: avatarButton
                // The row's buttons leave the text focus in the name field, so a
                // press on them does not end the editing of the name.
                focusPolicy: Qt.NoFocus
                anchors.left: parent.left
                anchors.leftMargin: Theme.px(18)
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(Theme.touch, Theme.px(160))
                height: width
                padding: 0
                hoverEnabled: false
                // Declared here and handed to the button: an id inside the
                // deferred background or contentItem would make it immediate.
                background: avatarDisc
                contentItem: avatarFace
                Rectangle {
                    id: avatarDisc
                    radius: width / 2
                    color: root.avatarBgColor.valid ? root.avatarBgColor : Theme.surfaceHigh
                    border.color: Qt.lighter(avatarDisc.color, 1.35)
                    border.width: Theme.px(5)
                    scale: avatarButton.down ? 0.94 : 1
                }
                Item {
                    id: avatarFace
                    Image {
                        anchors.centerIn: parent
                        source: root.avatarSprite
                        width: parent.width * 0.8
                        height: width
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                        sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                        smooth: true
                    }
                }
                onClicked: root.entry.OpenAvatarPicker()
                Accessible.role: Accessible.Button
                Accessible.name: Velmo.term("Player/avatar of").arg(root.spokenName)
                Accessible.onPressAction: avatarButton.clicked()
            }

            Rectangle {
                id: nameBackground
                anchors.left: avatarButton.right
                anchors.leftMargin: Theme.px(28)
                anchors.right: partnerButton.left
                anchors.rightMargin: Theme.px(12)
                anchors.verticalCenter: parent.verticalCenter
                // A long name with a partner under it makes the row taller.
                height: Math.max(Theme.touch, Theme.px(132), nameBlock.visible ? nameBlock.height + Theme.px(12) : 0)
                radius: Theme.px(28)
                color: nameInput.enabled ? Theme.background : "transparent"
                border.color: nameInput.activeFocus ? Theme.accent2 : "transparent"
                border.width: Theme.px(4)

                TextInput {
                    id: nameInput
                    anchors.fill: parent
                    anchors.leftMargin: Theme.px(28)
                    anchors.rightMargin: Theme.px(28)
                    verticalAlignment: TextInput.AlignVCenter
                    readOnly: !root.entry.nameEditable
                    enabled: root.entry.nameEditable
                    visible: nameInput.enabled
                    color: Theme.text
                    selectionColor: Theme.accent
                    font.pixelSize: Math.max(Theme.fontBody, Theme.fontPx(60))
                    font.family: Theme.fontFamily
                    font.bold: true
                    maximumLength: root.entry.nameLimit
                    clip: true
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextChanged: root.entry.typedName = nameInput.text
                    onEditingFinished: root.entry.CheckNameLength()
                    Accessible.role: Accessible.EditableText
                    Accessible.name: Velmo.term("Player/name field")
                    Accessible.description: root.entry.nameHint
                }
                GameText {
                    anchors.fill: nameInput
                    verticalAlignment: Text.AlignVCenter
                    visible: nameInput.visible && nameInput.text === ""
                    text: Velmo.term("Player/name placeholder")
                    color: Theme.textDim
                    font.pixelSize: Math.max(Theme.fontBody, Theme.fontPx(56))
                    elide: Text.ElideRight
                }
                // The accepted name, with the partner under it when there is one.
                Column {
                    id: nameBlock
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.px(8)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !nameInput.visible

                    PlayerName {
                        id: nameLabel
                        width: parent.width
                        text: root.strname
                        fullSize: Math.max(Theme.fontBody, Theme.fontPx(64))
                    }
                    PlayerName {
                        id: partnerLine
                        width: parent.width
                        visible: root.partner !== ""
                        text: "♥ " + root.partner
                        color: Theme.accent2
                        font.bold: false
                        fullSize: Theme.fontSmall
                        smallestSize: 10
                        // The partner button says whose partner this is.
                        Accessible.ignored: true
                    }
                }
            }

            IconButton {
                id: partnerButton
                focusPolicy: Qt.NoFocus
                anchors.right: genderButton.left
                anchors.rightMargin: Theme.px(10)
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.touch
                glyph: root.partner !== "" ? "♥" : "♡"
                discColor: root.partner !== "" ? Theme.surfaceHigh : "transparent"
                glyphColor: root.partner !== "" ? Theme.accent : Theme.textDim
                accessibleName: Velmo.term("Player/partner of").arg(root.spokenName)
                                .arg(root.partner !== "" ? root.partner : Velmo.term("Player/partner none"))
                onClicked: root.entry.OpenPartnerPicker()
            }

            Button {
                id: genderButton
                focusPolicy: Qt.NoFocus
                anchors.right: deleteButton.left
                anchors.rightMargin: Theme.px(10)
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touch + Theme.px(12)
                height: Theme.touch + Theme.px(12)
                padding: 0
                hoverEnabled: false
                background: Rectangle {
                    radius: width / 2
                    color: genderButton.down ? Theme.surfaceHigh : Theme.background
                }
                contentItem: genderFace
                Item {
                    id: genderFace
                    Image {
                        anchors.centerIn: parent
                        source: root.genderSign === "M" ? root.maleSprite
                              : root.genderSign === "W" ? root.femaleSprite : root.nullSprite
                        width: parent.width * 0.66
                        height: width
                        sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                        sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                    }
                }
                onClicked: root.entry.SelectGender()
                Accessible.role: Accessible.Button
                Accessible.name: Velmo.term("Player/gender of").arg(root.spokenName).arg(root.spokenGender)
                Accessible.onPressAction: genderButton.clicked()
            }

            IconButton {
                id: deleteButton
                focusPolicy: Qt.NoFocus
                anchors.right: parent.right
                anchors.rightMargin: Theme.px(18)
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.touch
                glyph: "✕"
                discColor: "transparent"
                glyphColor: Theme.textDim
                accessibleName: Velmo.term("Player/delete").arg(root.spokenName)
                onClicked: root.entry.DeleteThisElement()
            }
        }

        // How many characters the name may still take, once few are left.
        GameText {
            id: nameHint
            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.px(46) + avatarButton.width
            anchors.rightMargin: Theme.px(28)
            visible: text !== ""
            text: root.entry.nameHint
            color: root.entry.charactersLeft === 0 ? Theme.accent2 : Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
    }
}

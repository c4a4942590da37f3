import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell
import Velmo.Players

// One player row: avatar on its coloured disc, the name, the gender sign and
// the delete button. PlayerEntry binds and drives every control.
PlayerEntry {
    id: root

    // The name a screen reader speaks for this row's controls.
    readonly property string spokenName: root.playerName !== "" ? root.playerName : Velmo.term("Player/new player")
    readonly property string spokenGender: root.genderSign === "M" ? Velmo.term("Player/man")
                                         : root.genderSign === "W" ? Velmo.term("Player/woman")
                                         : Velmo.term("Player/no gender")

    width: parent ? parent.width : 0
    // Tall enough for its buttons' 48 px on the smallest windows.
    height: Math.max(Theme.px(196), Theme.touch + Theme.px(40))

    thisGroup: group
    nameInputField: nameInput
    nameText: nameLabel
    nameInputImg: nameBackground
    selectAvatarBtn: avatarButton
    selectGenderBtn: genderButton
    deleteBtn: deleteButton
    avatarImg: avatarPicture
    avatarBg: avatarDisc
    genderImg: genderPicture
    maleSprite: "Gender/male.svg"
    femaleSprite: "Gender/female.svg"
    nullSprite: "Gender/none.svg"

    PanelGroup {
        id: group
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + Theme.px(8)
            color: Theme.surface
            border.color: nameInput.activeFocus ? Theme.accent : Theme.surfaceHigh
            border.width: Theme.px(4)
        }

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
            // The disc and the picture are declared here and handed to the
            // button: the row's code reaches them by id, and an id inside the
            // deferred background or contentItem would make it immediate.
            background: avatarDisc
            contentItem: avatarFace
            Rectangle {
                id: avatarDisc
                radius: width / 2
                color: root.avatarColor.valid ? root.avatarColor : Theme.surfaceHigh
                border.color: Qt.lighter(avatarDisc.color, 1.35)
                border.width: Theme.px(5)
                scale: avatarButton.down ? 0.94 : 1
            }
            Item {
                id: avatarFace
                Image {
                    id: avatarPicture
                    anchors.centerIn: parent
                    source: root.avatarSource
                    width: parent.width * 0.8
                    height: width
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                    sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                    smooth: true
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: Velmo.term("Player/avatar of").arg(root.spokenName)
            Accessible.onPressAction: avatarButton.clicked()
        }

        Rectangle {
            id: nameBackground
            anchors.left: avatarButton.right
            anchors.leftMargin: Theme.px(28)
            anchors.right: genderButton.left
            anchors.rightMargin: Theme.px(20)
            anchors.verticalCenter: parent.verticalCenter
            height: Math.max(Theme.touch, Theme.px(132))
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
                readOnly: !root.nameEditable
                enabled: root.nameEditable
                visible: nameInput.enabled
                color: Theme.text
                selectionColor: Theme.accent
                font.pixelSize: Math.max(Theme.fontBody, Theme.fontPx(60))
                font.family: Theme.fontFamily
                font.bold: true
                maximumLength: 20
                clip: true
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.role: Accessible.EditableText
                Accessible.name: Velmo.term("Player/name field")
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
            GameText {
                id: nameLabel
                anchors.fill: parent
                anchors.leftMargin: Theme.px(8)
                verticalAlignment: Text.AlignVCenter
                visible: !nameInput.visible
                // The name exactly as typed: no markup is read from it.
                text: root.playerName
                font.pixelSize: Math.max(Theme.fontBody, Theme.fontPx(64))
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(12, Theme.fontPx(40))
                elide: Text.ElideRight
            }
        }

        Button {
            id: genderButton
            focusPolicy: Qt.NoFocus
            anchors.right: deleteButton.left
            anchors.rightMargin: Theme.px(14)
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
                    id: genderPicture
                    anchors.centerIn: parent
                    source: root.genderSource
                    width: parent.width * 0.66
                    height: width
                    sourceSize.width: Math.ceil(width * Theme.pixelRatio)
                    sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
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
        }
    }
}

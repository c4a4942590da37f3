import QtQuick
import QtQuick.Controls.Basic
import Velmo.Platform
import Velmo.Shell

// One question of the editor's list (a row of its model): the text with its
// placeholders as chips, and below it the type switch, the on/off switch and
// delete, whose presses the list hands to the editor.
Item {
    id: row

    required property string shownContent
    required property string spokenContent
    required property int onn
    required property string typeCaption
    required property color typeColor
    required property color captionColor

    signal typePressed()
    signal onOffPressed()
    signal deletePressed()

    readonly property real pad: Theme.px(40)
    readonly property real pillHeight: Math.max(Theme.touch, Theme.px(132))
    readonly property real pillPadding: Theme.px(44)

    height: card.height

    Rectangle {
        id: card
        width: row.width
        height: rowColumn.implicitHeight + 2 * row.pad
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.surfaceHigh
        border.width: Math.max(1, Theme.px(3))

        Column {
            id: rowColumn
            x: row.pad
            y: row.pad
            width: parent.width - 2 * row.pad
            spacing: Theme.px(30)

            // Only the stored <b></b> and the chips of the placeholders are
            // markup; the editor made everything else literal.
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: row.shownContent
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                lineHeight: 1.1
                Accessible.role: Accessible.StaticText
                Accessible.name: row.spokenContent
            }

            Item {
                width: parent.width
                height: Math.max(controls.height, deleteButton.height)

                Flow {
                    id: controls
                    width: parent.width - deleteButton.width - Theme.px(24)
                    spacing: Theme.px(24)

                    Button {
                        id: typeButton
                            width: Math.max(Theme.px(300), typeCaption.implicitWidth + 2 * row.pillPadding)
                        height: row.pillHeight
                        hoverEnabled: false
                        padding: 0
                        background: Rectangle {
                            radius: height / 2
                            color: typeButton.down ? Qt.darker(row.typeColor, 1.2) : row.typeColor
                        }
                        // Declared here and handed to the button: an id inside
                        // the deferred contentItem would make it immediate.
                        contentItem: typeFace
                        Item {
                            id: typeFace
                            GameText {
                                id: typeCaption
                                            anchors.centerIn: parent
                                text: row.typeCaption
                                color: row.captionColor
                                font.bold: true
                                Accessible.ignored: true
                            }
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: Velmo.term("Own/type of").arg(row.spokenContent).arg(row.typeCaption)
                        Accessible.onPressAction: typeButton.clicked()
                        onClicked: row.typePressed()
                    }

                    Button {
                        id: onOffButton
                            width: Math.max(Theme.px(240), Math.max(onText.implicitWidth, offText.implicitWidth)
                                        + 2 * row.pillPadding)
                        height: row.pillHeight
                        hoverEnabled: false
                        padding: 0
                        background: Rectangle {
                            radius: height / 2
                            color: row.onn === 1 ? "#2E7D5B" : Theme.surfaceHigh
                            opacity: onOffButton.down ? 0.8 : 1
                        }
                        contentItem: onOffFace
                        Item {
                            id: onOffFace
                            GameText {
                                id: onText
                                            anchors.centerIn: parent
                                visible: row.onn === 1
                                text: Velmo.term("Own/on")
                                font.bold: true
                                Accessible.ignored: true
                            }
                            GameText {
                                id: offText
                                            anchors.centerIn: parent
                                visible: row.onn === 0
                                text: Velmo.term("Own/off")
                                color: Theme.textDim
                                font.bold: true
                                Accessible.ignored: true
                            }
                        }
                        Accessible.role: Accessible.CheckBox
                        Accessible.checkable: true
                        Accessible.checked: row.onn === 1
                        Accessible.name: Velmo.term("Own/in game").arg(row.spokenContent)
                        Accessible.onPressAction: onOffButton.clicked()
                        Accessible.onToggleAction: onOffButton.clicked()
                        onClicked: row.onOffPressed()
                    }
                }

                IconButton {
                    id: deleteButton
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    size: row.pillHeight
                    glyph: "\u2715"
                    accessibleName: Velmo.term("Own/delete").arg(row.spokenContent)
                    onClicked: row.deletePressed()
                }
            }
        }
    }
}

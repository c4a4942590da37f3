// The strip's delegates are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Shell
import Velmo.Gameplay

// The choice panel: whose turn it is, the category of the turn, truth or dare,
// and the category strip at its foot. Tall windows stack the player above the
// two choices; wide ones put the player beside them. The panel follows the
// game it is handed: ZibPanelManager says what it shows and when.
ZibPanelManager {
    id: root

    // The name of the turn's category, shown above the player.
    property string categoryName: ""
    readonly property bool wide: width > height * 1.15

    // Deep enough that the white labels read at 4.5:1.
    truthColor: "#1A78C2"
    dareColor: "#D6334A"
    shadeColor: Theme.background
    textColor: Theme.text
    // The strip decides from these whether it scrolls.
    levelPanelManager.viewWidth: scrollRect.width
    levelPanelManager.tileWidth: tiles.count > 0 && tiles.itemAt(0) ? tiles.itemAt(0).width : 0

    PanelGroup {
        id: thisGroup
        anchors.fill: parent
        panelState: root.panel

        // The card in the category colour, made readable, with a rim in the
        // colour itself.
        Rectangle {
            anchors.fill: parent
            radius: Theme.px(72)
            color: root.backdropColor
            border.width: Theme.px(10)
            border.color: root.backgroundColor
        }
        // Darkens the card towards its foot, behind the strip.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.px(10)
            radius: Theme.px(62)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00000000" }
                GradientStop { position: 0.55; color: "#14000000" }
                GradientStop { position: 1.0; color: "#59000000" }
            }
        }

        Item {
            id: upperArea
            anchors.top: parent.top
            anchors.bottom: stripHint.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: Theme.px(44)
            anchors.bottomMargin: Theme.px(24)
            anchors.leftMargin: Theme.px(44)
            anchors.rightMargin: Theme.px(44)

            readonly property real gap: Theme.px(root.wide ? 60 : 44)
            // Everything of the player's block but the avatar.
            readonly property real textsHeight: chip.height + yourTurn.height + choiceName.height + 3 * playerBlock.spacing

            Column {
                id: playerBlock
                x: 0
                y: root.wide ? (upperArea.height - height) / 2
                             : Math.max(0, (upperArea.height - height - upperArea.gap - choiceRow.height) / 2)
                width: root.wide ? upperArea.width * 0.38 : upperArea.width
                spacing: Theme.px(20)

                Rectangle {
                    id: chip
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, chipText.implicitWidth + Theme.px(88))
                    height: Math.max(Theme.px(84), chipText.implicitHeight + Theme.px(20))
                    radius: height / 2
                    // Opaque: translucent round shapes show seams in the software renderer.
                    color: Qt.darker(root.backdropColor, 1.45)

                    GameText {
                        id: chipText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, chip.width - Theme.px(40))
                        text: root.categoryName
                        font.bold: true
                        elide: Text.ElideRight
                        Accessible.name: Velmo.term("Gameplay/category") + " " + chipText.text
                    }
                }
                GameText {
                    id: yourTurn
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Velmo.term("Gameplay/your turn")
                    font.bold: true
                    elide: Text.ElideRight
                }
                AvatarDisc {
                    id: choiceAvatar
                    anchors.horizontalCenter: parent.horizontalCenter
                    // What the height leaves, within bounds.
                    width: root.wide
                           ? Math.max(Theme.px(260), Math.min(Theme.px(520), upperArea.height - upperArea.textsHeight))
                           : Math.max(Theme.px(200), Math.min(Theme.px(440), upperArea.height - upperArea.textsHeight
                                                                              - upperArea.gap - choiceRow.height))
                    height: width
                    source: root.avatarSource
                    discColor: root.avatarColor
                }
                GameText {
                    id: choiceName
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.playerName
                    style: Text.Raised
                    styleColor: "#66000000"
                    font.pixelSize: Theme.fontHuge
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontTitle
                    elide: Text.ElideRight
                    Accessible.name: Velmo.term("Gameplay/turn of") + " " + choiceName.text
                }
            }

            Row {
                id: choiceRow

                readonly property real roomWidth: root.wide ? upperArea.width - playerBlock.width - upperArea.gap
                                                            : upperArea.width

                x: root.wide ? playerBlock.width + upperArea.gap + (roomWidth - width) / 2 : (upperArea.width - width) / 2
                y: root.wide ? (upperArea.height - height) / 2 : playerBlock.y + playerBlock.height + upperArea.gap
                spacing: Theme.px(40)

                ChoiceButton {
                    id: leftBtn
                    width: Math.min(Theme.px(root.wide ? 720 : 640), (choiceRow.roomWidth - choiceRow.spacing) / 2)
                    height: root.wide ? Math.max(Theme.px(400), Math.min(Theme.px(640), upperArea.height * 0.6))
                                      : Math.max(Theme.px(300), Math.min(Theme.px(420), upperArea.height * 0.28))
                    accentColor: root.dareOnLeft ? root.dareColor : root.truthColor
                    glyph: root.dareOnLeft ? "!" : "?"
                    text: root.leftLabel
                    onClicked: root.game.ClickZib(root.leftDrawsTruth)
                }
                ChoiceButton {
                    id: rightBtn
                    width: leftBtn.width
                    height: leftBtn.height
                    accentColor: root.dareOnLeft ? root.truthColor : root.dareColor
                    glyph: root.dareOnLeft ? "?" : "!"
                    text: root.rightLabel
                    onClicked: root.game.ClickZib(!root.leftDrawsTruth)
                }
            }
        }

        GameText {
            id: stripHint
            anchors.bottom: levelList.top
            anchors.bottomMargin: Theme.px(6)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.px(44)
            anchors.rightMargin: Theme.px(44)
            horizontalAlignment: Text.AlignHCenter
            text: Velmo.term("Gameplay/strip hint")
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }

        // The category strip: its outer rectangle stands at the top of this
        // area with its width. It scrolls when its tiles do not fit (the
        // container then takes their width); otherwise it centres them.
        Item {
            id: levelList
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.px(14)
            anchors.rightMargin: Theme.px(14)
            anchors.bottomMargin: Theme.px(24)
            height: Theme.px(350)

            Item {
                id: levellistparent
                y: 0
                width: levelList.width
                height: Theme.px(350)

                Flickable {
                    id: scrollRect
                    objectName: "stripView"
                    anchors.fill: parent
                    contentWidth: lvlContainerParent.width
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    // Keeps the view within the content when the content
                    // narrows (a tile went, the window turned).
                    onContentWidthChanged: scrollRect.contentX = Math.max(0, Math.min(scrollRect.contentX, contentWidth - width))

                    Item {
                        id: lvlContainerParent
                        objectName: "stripTiles"
                        width: root.levelPanelManager.fitToContent ? tileRow.implicitWidth : scrollRect.width
                        height: scrollRect.height

                        Row {
                            id: tileRow
                            x: root.levelPanelManager.fitToContent ? 0 : Math.max(0, (parent.width - implicitWidth) / 2)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.px(root.levelPanelManager.spacing)
                            leftPadding: Theme.px(root.levelPanelManager.sidePadding)
                            rightPadding: Theme.px(root.levelPanelManager.sidePadding)

                            Repeater {
                                id: tiles
                                model: root.levelElementList
                                delegate: StripTile {
                                    id: tile
                                    onTapped: root.SelectCatInGame(tile.index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A tile right of the content's start comes to rest the inset from the
    // view's left edge; one at or left of it at the edge, within the content.
    onSnapRequested: function(tile) {
        tileRow.forceLayout();
        const item = tiles.itemAt(tile);
        if (!item)
            return;
        const offset = item.x + tileRow.x;
        const target = offset > 0 ? offset - Theme.px(root.levelPanelManager.snapInset) : offset;
        scrollRect.contentX = Math.max(0, Math.min(target, scrollRect.contentWidth - scrollRect.width));
        scrollRect.contentY = 0;
    }
}

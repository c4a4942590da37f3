// Delegates here are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Categories
import Velmo.Shell

// One category block, drawn from its row of the screen's groups model
// (LevelGroup): its title, the select-all control (first block only) and its
// tiles, each in the row the block's plan gave it. Rows carry their position
// in reference units (the first row at y = -450); a row's top edge sits at
// rowOrigin below the area's top for that first row.
Item {
    id: root

    required property int index
    required property string groupTitle
    required property bool canSelectAll
    required property bool decorated
    required property int blockHeight
    required property LevelTileList tiles

    // A press on select-all, and a tap on the tile at `tile` of `tiles`.
    signal selectAllPressed()
    signal tileTapped(int tile)

    readonly property real sideMargin: LevelLayout.sideMargin
    readonly property real gap: Theme.px(30)
    readonly property real rowOrigin: Theme.px(60)
    readonly property real pairWidth: (rect.width - root.gap) / 2

    // The y in pixels of a row at layout position `layoutY` (reference units).
    function rowY(layoutY: real): real {
        return Theme.px(-layoutY - 450) + root.rowOrigin
    }
    // The look and height of a tile of a row of `objType` (0 Top, 1 Middle,
    // 2 Bottom) with `storedCount` tiles, or of the one row of a block of one.
    function tileStyle(objType: int, storedCount: int, singleStorage: bool): int {
        if (singleStorage)
            return 2
        if (storedCount === 1)
            return 1
        return objType === 2 ? 2 : 0
    }
    function rowHeight(objType: int, singleStorage: bool): real {
        return Theme.px(singleStorage ? 520 : objType === 2 ? 480 : 400)
    }

    width: LevelLayout.blockWidth
    height: header.height + rect.height

    objectName: "levelGroup"

    Item {
        id: header
        width: root.width
        height: Theme.px(170)

        GameText {
            id: title
            objectName: "groupTitle"
            anchors.left: parent.left
            anchors.leftMargin: root.sideMargin + Theme.px(8)
            anchors.right: selectAll.visible ? selectAll.left : parent.right
            anchors.rightMargin: Theme.px(24)
            anchors.verticalCenter: parent.verticalCenter
            text: root.groupTitle
            font.pixelSize: Theme.fontTitle
            font.bold: true
            // A long localised title shrinks rather than being cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(Theme.fontTitle * 0.6)
            Accessible.role: Accessible.Heading
        }

        ActionButton {
            id: selectAll
            anchors.right: parent.right
            anchors.rightMargin: root.sideMargin
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.touch
            fontSize: Theme.fontSmall
            accentColor: Theme.surfaceHigh
            labelColor: Theme.accent2
            visible: root.canSelectAll
            text: Velmo.term("Level/select all")
            accessibleName: Velmo.term("Level/select all group").arg(title.text)
            onClicked: root.selectAllPressed()
        }
    }

    // The decoration behind the rows (phones only).
    GradientEffect {
        id: glow
        objectName: "groupGlow"
        enabled: root.decorated
        x: rect.x - Theme.px(20)
        y: rect.y - Theme.px(30)
        width: rect.width + Theme.px(40)
        height: rect.height
        radius: Theme.radius + Theme.px(20)
        firstColor: Qt.rgba(1, 0.31, 0.51, 0.16)
        secondColor: Qt.rgba(0.24, 0.76, 0.95, 0.0)
    }
    BookMockup {
        id: mockup
        objectName: "bookMockup"
        opacity: root.decorated ? 1 : 0
        x: rect.x - Theme.px(14)
        y: rect.y + root.rowOrigin - Theme.px(34)
        width: rect.width + Theme.px(28)
        height: Math.max(0, rect.height - root.rowOrigin - Theme.px(60))
    }

    Item {
        id: rect
        objectName: "groupRect"
        x: root.sideMargin
        y: header.height
        width: root.width - 2 * root.sideMargin
        height: Theme.px(root.blockHeight)

        Repeater {
            model: root.tiles
            delegate: CategoryTile {
                id: tile
                required property int objType
                required property int storedCount
                required property bool singleStorage
                required property vector3d localPosition
                required property int slot

                x: tile.slot * (root.pairWidth + root.gap)
                y: root.rowY(tile.localPosition.y)
                width: tile.storedCount === 1 ? rect.width : root.pairWidth
                height: root.rowHeight(tile.objType, tile.singleStorage)
                tileStyle: root.tileStyle(tile.objType, tile.storedCount, tile.singleStorage)
                onTapped: root.tileTapped(tile.index)
            }
        }
    }
}

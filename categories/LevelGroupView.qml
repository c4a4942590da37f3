// Templates and delegates here are made in this file's context and read its ids.
pragma ComponentBehavior: Bound
import QtQuick
import Velmo.Platform
import Velmo.Categories
import Velmo.Shell

// One category block: its title, the select-all control (first block only),
// and the area where the code places the rows copied from the templates below.
// Rows carry their position in reference units (the first row at y = -450); a
// row's top edge sits at rowOrigin below the area's top for that first row.
LevelGroup {
    id: root

    readonly property real sideMargin: LevelLayout.sideMargin
    readonly property real gap: Theme.px(30)
    readonly property real rowOrigin: Theme.px(60)
    readonly property real pairWidth: (rect.width - root.gap) / 2

    // The y in pixels of a row at layout position `layoutY` (reference units).
    function rowY(layoutY: real): real {
        return Theme.px(-layoutY - 450) + root.rowOrigin
    }

    width: LevelLayout.blockWidth
    height: header.height + rect.height

    titleText: title
    selectAllButton: selectAll
    groupRect: rect
    bookMockupGroup: mockup
    gradientObj: glow

    Item {
        id: header
        width: root.width
        height: Theme.px(170)

        GameText {
            id: title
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
        }
    }

    // The decoration behind the rows (phones only).
    GradientEffect {
        id: glow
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
        opacity: root.decorated ? 1 : 0
        x: rect.x - Theme.px(14)
        y: rect.y + root.rowOrigin - Theme.px(34)
        width: rect.width + Theme.px(28)
        height: Math.max(0, rect.height - root.rowOrigin - Theme.px(60))
    }

    Item {
        id: rect
        x: root.sideMargin
        y: header.height
        width: root.width - 2 * root.sideMargin
        height: Theme.px(root.blockHeight)
    }

    topSingle: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(400)
            y: root.rowY(localPosition.y)
            levelElements: [topSingleTile]
            CategoryTile { id: topSingleTile; anchors.fill: parent; tileStyle: 1 }
        }
    }
    topPair: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(400)
            y: root.rowY(localPosition.y)
            levelElements: [topLeft, topRight]
            CategoryTile { id: topLeft; width: root.pairWidth; height: parent.height }
            CategoryTile { id: topRight; x: root.pairWidth + root.gap; width: root.pairWidth; height: parent.height }
        }
    }
    middlePair: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(400)
            y: root.rowY(localPosition.y)
            levelElements: [middleLeft, middleRight]
            CategoryTile { id: middleLeft; width: root.pairWidth; height: parent.height }
            CategoryTile { id: middleRight; x: root.pairWidth + root.gap; width: root.pairWidth; height: parent.height }
        }
    }
    middleSingle: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(400)
            y: root.rowY(localPosition.y)
            levelElements: [middleSingleTile]
            CategoryTile { id: middleSingleTile; anchors.fill: parent; tileStyle: 1 }
        }
    }
    bottomSingle: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(480)
            y: root.rowY(localPosition.y)
            levelElements: [bottomSingleTile]
            CategoryTile { id: bottomSingleTile; anchors.fill: parent; tileStyle: 1 }
        }
    }
    bottomPair: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(480)
            y: root.rowY(localPosition.y)
            levelElements: [bottomLeft, bottomRight]
            CategoryTile { id: bottomLeft; width: root.pairWidth; height: parent.height; tileStyle: 2 }
            CategoryTile { id: bottomRight; x: root.pairWidth + root.gap; width: root.pairWidth; height: parent.height; tileStyle: 2 }
        }
    }
    singleStorage: Component {
        LevelStorageManager {
            width: rect.width
            height: Theme.px(520)
            y: root.rowY(localPosition.y)
            levelElements: [singleTile]
            CategoryTile { id: singleTile; anchors.fill: parent; tileStyle: 2 }
        }
    }
}

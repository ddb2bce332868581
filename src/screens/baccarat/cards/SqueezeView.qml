import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// Measured from the middle of the card.
CardOpenManual {
    id: view

    required property Item spot

    x: spot.x
    y: spot.y
    visible: false
    card: peel

    PeelCard {
        id: peel
        objectName: "peel"
        anchors.centerIn: parent
        width: 640
        height: 640
        cardSize: Qt.size(BaccaratLayout.cardSize.width * BaccaratLayout.squeezeScale,
                          BaccaratLayout.cardSize.height * BaccaratLayout.squeezeScale)
        density: UiBridge.pixelScale
    }
    MouseArea {
        id: grip
        objectName: "grip"
        anchors.centerIn: parent
        width: view.isUpright ? peel.cardSize.width : peel.cardSize.height
        height: 40 + (view.isUpright ? peel.cardSize.height : peel.cardSize.width)
        enabled: view.isTouchable
        cursorShape: !enabled ? Qt.ArrowCursor : pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => view.OnTouchBegan(mouse.x / width, mouse.y)
        onPositionChanged: mouse => view.OnTouchMoved(mouse.y)
        onReleased: view.OnTouchEnded()
        onCanceled: view.OnTouchEnded()
    }
    Item {
        objectName: "guide"
        y: grip.height / 2 - 76
        visible: view.showGuide

        Repeater {
            model: view.isUpright ? [0] : [-1, 0, 1]

            Rectangle {
                required property int modelData

                x: 172 * modelData - width / 2
                y: -height / 2
                width: 68
                height: width
                radius: width / 2
                rotation: -38 * modelData
                color: Theme.gold
                antialiasing: true

                Icon { anchors.centerIn: parent; icon: "chevron_up"; size: 48; tint: Theme.textOnGold }
            }
        }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: -124; text: Tr.term("Baccarat/Guide"); tone: Theme.faded(Theme.page, 0.85); solid: true }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        visible: view.showButtons
        spacing: Theme.gap

        Button { objectName: "turn"; width: 200; height: 100; compact: true; icon: "rotate"; text: Tr.term("Baccarat/Turn"); onClicked: view.OnClickRotation() }
        MainButton { objectName: "open"; width: 200; height: 100; compact: true; text: Tr.term("Baccarat/Open"); onClicked: view.OnClickOpen() }
    }
}

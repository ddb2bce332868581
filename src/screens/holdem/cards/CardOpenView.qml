import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

CardOpen {
    id: screen

    readonly property size cardSize: Qt.size(FeltStyle.cardSize.width * FeltStyle.magnification,
                                             FeltStyle.cardSize.height * FeltStyle.magnification)

    component Hint: Icon {
        id: hint

        size: 110
        tint: Theme.gold

        SequentialAnimation on opacity {
            running: hint.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.25; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }
    component Grip: MouseArea {
        required property var mode

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => mode.Press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => mode.Drag(Qt.point(mouse.x, mouse.y))
        onReleased: mouse => mode.Release(Qt.point(mouse.x, mouse.y))
        onCanceled: mode.Release(Qt.point(mouseX, mouseY))
    }

    objectName: "cardOpen"
    leftCard: leftAnchor
    rightCard: rightAnchor

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea { anchors.fill: parent }
    }

    Item {
        y: 560
        width: parent.width
        height: 840

        Item { id: leftAnchor; anchors.centerIn: parent; scale: FeltStyle.magnification }
        Item { id: rightAnchor; anchors.centerIn: parent; scale: FeltStyle.magnification }

        CardOpenSlide {
            id: slide
            objectName: "slide"
            anchors.fill: parent
            visible: false
            card: covering

            PlayingCard { anchors.centerIn: parent; width: screen.cardSize.width; height: screen.cardSize.height; name: slide.leftFace }
            PlayingCard { id: covering; width: screen.cardSize.width; height: screen.cardSize.height; name: slide.rightFace }
            Hint { objectName: "hint"; x: 790; anchors.verticalCenter: parent.verticalCenter; visible: slide.showArrow; icon: "forward" }
            Grip { mode: slide }
        }

        CardSqueeze {
            id: squeeze
            objectName: "squeeze"
            anchors.fill: parent
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                PeeledCard { width: screen.cardSize.width; height: screen.cardSize.height; face: squeeze.leftFace; back: squeeze.backPicture; peel: squeeze.frame }
                PeeledCard { width: screen.cardSize.width; height: screen.cardSize.height; face: squeeze.rightFace; back: squeeze.backPicture; peel: squeeze.frame }
            }
            Hint { objectName: "hint"; anchors.horizontalCenter: parent.horizontalCenter; y: 710; visible: squeeze.showArrow; icon: "chevron_up" }
            Grip { mode: squeeze }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.showSelectType ? 430 : 267
        visible: opacity > 0
        enabled: screen.showSelectType
        opacity: screen.showSelectType ? 1 : 0
        spacing: Theme.gap

        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        ToggleGroup { id: modes }
        Repeater {
            model: ["Off", "Squeeze", "Slide"]
            Pill {
                required property int index
                required property string modelData

                objectName: "openMode" + modelData
                width: 260
                height: 104
                group: modes
                text: Tr.term("Felt/Open" + modelData)
                isOn: screen.mode === index
                onToggled: on => { if (on) screen.SelectType(index) }
            }
        }
    }
}

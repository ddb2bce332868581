import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

// A wheel that turns for the fun of it: the server deals no prize for a spin.
PopupFrame {
    subtitle: Tr.term("Bonus/JustForFun")

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 760
        implicitHeight: 800

        Picture {
            id: wheel

            readonly property int peg: Math.floor((rotation + 15) / 30)

            y: 40
            width: 760
            height: width
            name: "bonus_wheel"
            onPegChanged: arrow.OnContact()

            NumberAnimation on rotation { id: spin; running: false; duration: 4500; easing.type: Easing.OutCubic }
        }
        WheelArrow {
            id: arrow
            objectName: "arrow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 112
            transformOrigin: Item.Top
            onTicked: flick.restart()

            Picture { anchors.fill: parent; name: "bonus_wheel_arrow" }
            NumberAnimation on rotation { id: flick; running: false; from: -18; to: 0; duration: Theme.quick }
        }
    }
    MainButton {
        objectName: "spin"
        Layout.fillWidth: true
        enabled: !spin.running
        text: Tr.term("Bonus/Spin")
        onClicked: {
            spin.to = wheel.rotation + 4 * 360 + 5 * 30
            spin.start()
        }
    }
}

import QtQuick
import Corvane.Ui
import Corvane.Table

ChatAction {
    id: action

    width: 150
    height: 150

    Picture { objectName: "thrownItem"; anchors.fill: parent; visible: name !== ""; name: action.icon; resolution: 1.5 }
    Item {
        anchors.centerIn: parent
        visible: action.splash !== ""
        opacity: Math.min(1, 4 * (1 - action.burst))

        Repeater {
            model: 6

            Emoji {
                required property int index
                readonly property real reach: 150 * Math.sqrt(action.burst)

                x: reach * Math.cos(index * Math.PI / 3) - width / 2
                y: reach * Math.sin(index * Math.PI / 3) - height / 2
                text: action.splash
                size: 56
            }
        }
        Emoji {
            objectName: "splash"
            anchors.centerIn: parent
            text: action.splash
            size: 160
            scale: Math.min(1, 0.4 + 4 * action.burst)
        }
    }
}

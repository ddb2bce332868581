import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

EmoticonBalloon {
    id: balloon

    implicitWidth: 3 * 84 + 12
    implicitHeight: 104

    Panel {
        objectName: "emoticonBalloon"
        anchors.fill: parent
        visible: balloon.emoji.length > 0
        radius: height / 2
        color: Theme.raised

        Repeater {
            model: 3

            EmoteButton {
                required property int index

                x: 6 + index * width
                y: 4
                width: 84
                height: 96
                chatId: balloon.emoji[index] ?? 0
                onSent: balloon.SendChat()
            }
        }
    }
}

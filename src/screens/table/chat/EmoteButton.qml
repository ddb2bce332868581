import QtQuick
import Corvane.Ui
import Corvane.Table

SendChat {
    id: button

    signal sent

    objectName: "chat" + chatId
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Pressable {
        anchors.fill: parent
        pressedScale: 0.85
        onClicked: {
            button.OnClick()
            button.sent()
        }

        Emoji { anchors.centerIn: parent; text: button.text; size: button.height * 0.62 }
    }
}

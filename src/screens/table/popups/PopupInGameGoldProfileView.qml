import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Table

PopupInGameGoldProfile {
    id: popup

    PopupFrame {
        title: Tr.term("Table/Profile")
        spacing: Theme.gap

        InfoRow { objectName: "record"; label: popup.gameState; value: popup.winRate }
        InfoRow { objectName: "gold"; visible: value !== ""; label: Tr.term("InGame/59"); value: popup.gold; valueColor: Theme.gold }
        InfoRow {
            objectName: "result"
            visible: value !== ""
            label: Tr.term("Table/Result")
            value: popup.goldAmount
            valueColor: popup.isLoss ? Theme.red : Theme.blue
        }
        MainButton {
            objectName: "addFriend"
            Layout.fillWidth: true
            visible: popup.showAddFriend
            enabled: popup.canAddFriend
            icon: "friends"
            text: Tr.term("Table/AddFriend")
            onClicked: popup.OnClickAddFriend()
        }
    }
}

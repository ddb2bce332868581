import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

// What stands in the four corners that the oval table leaves free.
Item {
    id: corners

    Column {
        x: 32
        y: 156

        TableIDTextView {}
        ObserverCountView {}
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 156
        spacing: 8

        TotalPrizeBtn {
            id: prize
            anchors.right: parent.right
            width: prizePlate.width
            height: prizePlate.height

            CornerPlate { id: prizePlate; objectName: "totalPrize"; icon: "trophy"; text: prize.totalPrize; onClicked: prize.OnClick() }
        }
        FriendMatch {
            id: friends
            anchors.right: parent.right
            width: 240
            height: 88

            Row {
                anchors.right: parent.right
                spacing: 8

                Icon { icon: "lock"; size: 36; tint: Theme.muted }
                Label { objectName: "password"; height: 36; text: friends.password; size: 30; bold: true }
            }
            Label {
                objectName: "profit"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: friends.amount
                color: [Theme.red, Theme.muted, Theme.green][friends.trend + 1]
                size: 32
                bold: true
            }
        }
    }
    Row {
        id: tools
        x: Theme.gap - 4
        y: 1604
        spacing: 8

        RecordBtn {
            id: record
            width: 108
            height: width

            IconButton { objectName: "record"; anchors.fill: parent; icon: "history"; onClicked: record.OnClick() }
        }
        ChatBtn {
            id: chat
            width: 108
            height: width

            IconButton { objectName: "chat"; anchors.fill: parent; icon: "chat"; onClicked: chat.OnClick() }
        }
    }
    EmoticonBalloonView { x: Theme.gap - 4; y: tools.y - height - 8 }
    ShotClockBtn {
        id: shotClock
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: tools.bottom
        width: clockPlate.width
        height: 96

        CornerPlate {
            id: clockPlate
            objectName: "shotClock"
            height: parent.height
            enabled: shotClock.isUsable
            icon: "clock"
            text: shotClock.text
            onClicked: shotClock.OnClick()
        }
    }
}

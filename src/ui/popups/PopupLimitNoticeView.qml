import QtQuick
import QtQuick.Layouts
import Corvane.Ui

PopupLimitNotice {
    id: notice

    labels: [Tr.term(isPopupTypeDate ? "Common/77" : "Common/76")]
    timer: countdown

    MessageFrame {
        icon: notice.isPopupTypeDate ? "lock" : "clock"

        Label {
            objectName: "targetDate"
            Layout.alignment: Qt.AlignHCenter
            visible: notice.isPopupTypeDate
            text: notice.targetDate
            color: Theme.gold
            size: 72
            bold: true
        }
        TimerView {
            id: countdown
            objectName: "timer"
            Layout.alignment: Qt.AlignHCenter
            visible: !notice.isPopupTypeDate
            color: Theme.gold
            size: 72
            bold: true
        }
        Caption { Layout.fillWidth: true; text: Tr.format("Common/223", [""]); wrapMode: Text.Wrap; centered: true }
        MainButton { objectName: "confirm"; Layout.fillWidth: true; text: Tr.term("Common/CONFIRM"); onClicked: notice.Hide() }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

ExpiryCountdown {
    id: countdown

    Layout.fillWidth: true
    implicitHeight: 40

    Icon { anchors.verticalCenter: parent.verticalCenter; icon: "clock"; size: 30; tint: label.color }
    Caption {
        id: label
        objectName: "remain"
        anchors.fill: parent
        anchors.leftMargin: 40
        text: countdown.expired ? Tr.term("Common/34") : countdown.remain
        color: countdown.expired ? Theme.red : Theme.muted
    }
}

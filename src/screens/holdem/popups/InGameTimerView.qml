import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Holdem

InGameTimer {
    id: banner

    objectName: "readyBanner"
    timer: CountdownTimer { id: clock; parent: banner; hasCountDown: true }

    MouseArea { anchors.fill: parent; visible: banner.isCountingDown }
    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900 - height / 2
        width: banner.isCountingDown ? height : 560
        height: 260
        radius: banner.isCountingDown ? height / 2 : Theme.radiusLarge
        color: Theme.faded(Theme.page, 0.88)
        highlighted: banner.isCountingDown

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            visible: !banner.isCountingDown
            spacing: Theme.gap

            Label { Layout.fillWidth: true; text: banner.title; size: 40; bold: true; centered: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Spinner { implicitWidth: 72; implicitHeight: 72 }
                Label { text: clock.time || banner.contents; color: Theme.gold; size: 72; bold: true }
            }
        }
        Label { anchors.centerIn: parent; visible: banner.isCountingDown; text: clock.countDown; color: Theme.gold; size: 150; bold: true }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

PopupWeeklyBonus {
    id: bonus

    PopupFrame {
        title: Tr.term("Bonus/Weekly")
        subtitle: bonus.remain

        GridLayout {
            columns: 4
            rowSpacing: 16
            columnSpacing: 16

            Repeater {
                model: 7

                Panel {
                    id: day

                    required property int index
                    readonly property bool taken: index < bonus.takenDays

                    objectName: "day" + (index + 1)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.columnSpan: index === 6 ? 2 : 1
                    implicitHeight: 220
                    color: highlighted ? Theme.faded(Theme.gold, 0.14) : Theme.raised
                    highlighted: index + 1 === bonus.selectedDay

                    Label { y: Theme.gap; width: parent.width; text: Tr.format("Bonus/Day", [day.index + 1]); size: 30; centered: true }
                    Icon {
                        objectName: day.taken ? "taken" : "open"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 88
                        size: 96
                        icon: day.taken ? "check" : "gift"
                        tint: day.taken ? Theme.green : day.highlighted ? Theme.gold : Theme.muted
                        scale: day.highlighted ? 1.15 : 1

                        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 6 } }
                    }
                }
            }
        }
        MainButton {
            objectName: "take"
            Layout.fillWidth: true
            enabled: bonus.available
            text: Tr.term("OutGame/7")
            onClicked: bonus.OnClickTake()
        }
    }
}

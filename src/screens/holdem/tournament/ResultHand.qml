import QtQuick
import QtQuick.Layouts
import Corvane.Table
import Corvane.Ui

Rectangle {
    id: hand

    property string caption
    property string rank
    property var cards: []

    Layout.fillWidth: true
    implicitHeight: 144
    radius: Theme.radiusSmall
    color: Theme.raised

    Stat { anchors.verticalCenter: parent.verticalCenter; x: 32; width: 330; label: hand.caption; value: hand.rank || "-" }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        spacing: 6

        Repeater {
            model: hand.cards

            PlayingCard { required property string modelData; width: 80; height: 112; name: modelData }
        }
    }
}

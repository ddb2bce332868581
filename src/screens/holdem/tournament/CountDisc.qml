import QtQuick
import Corvane.Ui

// A number in the middle of the table, which gives a beat whenever it changes.
Panel {
    id: disc

    property int count
    property string caption

    anchors.horizontalCenter: parent.horizontalCenter
    y: 900 - height / 2
    width: 320
    height: width
    radius: width / 2
    color: Theme.faded(Theme.page, 0.88)
    onCountChanged: if (highlighted) beat.restart()

    NumberAnimation { id: beat; target: disc; property: "scale"; from: 1.15; to: 1; duration: 250 }
    Column {
        anchors.centerIn: parent

        Caption { width: 240; visible: text !== ""; text: disc.caption; size: 32; centered: true }
        Label { objectName: "count"; width: 240; text: disc.count; color: Theme.gold; size: 140; bold: true; centered: true }
    }
}

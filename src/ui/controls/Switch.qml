import QtQuick
import Corvane.Ui

Toggle {
    id: toggle

    implicitWidth: 124
    implicitHeight: 88

    Pressable {
        anchors.fill: parent
        onClicked: toggle.Click()

        Rectangle {
            anchors.centerIn: parent
            width: 124
            height: 68
            radius: height / 2
            color: toggle.isOn ? Theme.green : Theme.line

            Rectangle {
                x: toggle.isOn ? parent.width - width - y : y
                y: 7
                width: parent.height - 2 * y
                height: width
                radius: width / 2
                color: Theme.text

                Behavior on x { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}

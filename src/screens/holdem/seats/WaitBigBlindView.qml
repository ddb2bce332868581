import QtQuick
import Corvane.Ui
import Corvane.Holdem

WaitBigBlind {
    id: wait

    implicitWidth: box.implicitWidth
    implicitHeight: Theme.touch

    CheckBox {
        id: box
        objectName: "waitBigBlind"
        anchors.centerIn: parent
        visible: wait.offered
        text: Tr.term("Felt/WaitBigBlind")
        isOn: wait.waiting
        onToggled: on => wait.SetWaiting(on)
    }
}

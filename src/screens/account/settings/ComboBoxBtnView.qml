import QtQuick
import Corvane.Account
import Corvane.Ui

ComboBoxBtn {
    id: value

    implicitWidth: 170
    implicitHeight: button.implicitHeight

    Button { id: button; anchors.fill: parent; compact: true; size: 32; text: value.label; textColor: Theme.gold; onClicked: value.OnClick() }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

FreeRefill {
    id: refill

    objectName: "freeRefill"
    Layout.fillWidth: true
    implicitHeight: button.implicitHeight
    isTypeChip: false
    // One dollar.
    freeRefillValue: 1000000

    Button {
        id: button

        anchors.fill: parent
        color: Theme.green
        icon: "gift"
        text: Tr.term("Refill/Due")
        onClicked: refill.OnClick()
    }
}

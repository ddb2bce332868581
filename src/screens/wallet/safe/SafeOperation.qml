import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

// An amount and the button that sends it. What is put inside stands above them.
Panel {
    id: operation

    required property SafeInput input
    property string title
    property string action
    property bool main: false
    default property alias extras: extraRow.data
    signal clicked

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 64

    children: ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 32
        spacing: 20

        RowLayout {
            Label { Layout.fillWidth: true; text: operation.title; bold: true }
            Label { objectName: "money"; text: operation.input.money; color: Theme.gold; bold: true }
        }
        RowLayout { id: extraRow; visible: children.length > 0 }
        RowLayout {
            spacing: Theme.gap

            Input {
                objectName: "amount"
                text: operation.input.text
                placeholder: Tr.term("Safe/Amount")
                onEdited: text => operation.input.Edit(text)
            }
            Button {
                objectName: "send"
                Layout.preferredWidth: 280
                Layout.preferredHeight: 112
                text: operation.action
                size: Theme.body
                color: operation.main ? Theme.gold : Theme.line
                textColor: operation.main ? Theme.textOnGold : Theme.text
                onClicked: operation.clicked()
            }
        }
    }
}

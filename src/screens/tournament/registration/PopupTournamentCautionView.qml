import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

// Its first label is the member's name.
Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Mtt/CautionTitle")

        Label { Layout.fillWidth: true; text: Tr.term("Mtt/Caution"); wrapMode: Text.Wrap; lineHeight: 1.15 }
        InfoRow { objectName: "member"; label: Tr.term("Mtt/Player"); value: popup.labels[0] ?? "" }
        MainButton { objectName: "confirm"; Layout.fillWidth: true; text: Tr.term("Common/99"); onClicked: popup.Click(0) }
    }
}

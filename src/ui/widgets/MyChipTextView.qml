import QtQuick
import Corvane.Ui

MyChipText {
    id: chips

    property alias size: label.size

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label { id: label; anchors.fill: parent; text: chips.text; color: Theme.gold; bold: true }
}

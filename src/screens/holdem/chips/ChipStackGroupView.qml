import QtQuick
import Corvane.Ui
import Corvane.Holdem

ChipStackGroup {
    id: pile

    readonly property bool isPot: caption !== ""

    Rectangle {
        x: pile.amountSide === 0 ? -width / 2 : pile.amountSide > 0 ? 48 : -48 - width
        y: pile.amountSide === 0 ? 28 : -height / 2
        visible: pile.amountText !== ""
        width: label.width + 28
        height: pile.isPot ? 52 : 42
        radius: height / 2
        color: FeltStyle.shade

        TextMetrics { id: whole; font: label.font; text: label.text }
        Label {
            id: label
            objectName: "amount"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(whole.advanceWidth) + 2, pile.isPot ? 204 : 128)
            text: pile.isPot ? Tr.term(pile.caption) + " " + pile.amountText : pile.amountText
            color: pile.isPot ? Theme.gold : Theme.text
            size: pile.isPot ? 32 : Theme.small
            bold: true
            centered: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }
    }
}

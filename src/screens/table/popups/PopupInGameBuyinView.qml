import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Table

PopupInGameBuyin {
    id: popup

    // A stray tap beside the slider should not cost the seat.
    hideOnOverlayClick: false
    timer: CountdownTimer { id: reservation; parent: popup }

    PopupFrame {
        title: Tr.term("Table/BuyIn")
        subtitle: popup.sbBB + "  ·  " + Tr.format("Table/SeatHeld", [reservation.time.trim()])
        hidesOnClose: false
        onCloseClicked: popup.OnClickCancel()

        Label {
            objectName: "amount"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap / 2
            text: popup.amount
            color: Theme.gold
            size: Theme.display
            bold: true
            centered: true
            fontSizeMode: Text.HorizontalFit
        }
        ColumnLayout {
            spacing: 0

            Slider {
                objectName: "gauge"
                minimum: popup.lowest
                maximum: popup.highest
                value: popup.position
                onMoved: value => popup.SetAmount(value)
            }
            RowLayout {
                Button {
                    objectName: "min"
                    compact: true
                    color: Theme.raised
                    text: Tr.format("Table/Min", [popup.minText])
                    onClicked: popup.SetAmount(popup.lowest)
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "max"
                    compact: true
                    color: Theme.raised
                    text: Tr.format("Table/Max", [popup.maxText])
                    onClicked: popup.SetAmount(popup.highest)
                }
            }
        }
        InfoRow { objectName: "balance"; label: popup.myChipLabel; value: popup.myChip }
        ButtonRow {
            Button { objectName: "cancel"; text: Tr.term("Popup/Cancel"); onClicked: popup.OnClickCancel() }
            MainButton { objectName: "confirm"; text: Tr.term("Popup/Confirm"); onClicked: popup.OnClickConfirm() }
        }
    }
}

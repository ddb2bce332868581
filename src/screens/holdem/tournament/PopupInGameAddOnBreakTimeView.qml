import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Ui

PopupInGameAddOnBreakTime {
    id: popup

    useOverlay: false
    hideOnBackButton: false
    timer: CountdownTimer { parent: popup }

    TableNotice {
        opacity: popup.progress
        title: popup.title

        Label { objectName: "time"; Layout.fillWidth: true; text: popup.timer.time.trim(); color: Theme.gold; size: Theme.display; bold: true; centered: true }
        Caption { objectName: "message"; Layout.fillWidth: true; visible: popup.offersAddOn; text: Tr.term("Mtt/AddOnNow"); centered: true; wrapMode: Text.Wrap }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Ui

PopupInGameHandForHand {
    id: popup

    useOverlay: false
    hideOnBackButton: false

    // Above the board, which still shows the last hand.
    TableNotice {
        y: 850 - height
        opacity: popup.progress
        title: popup.labels[0] ?? ""

        Caption { Layout.fillWidth: true; text: popup.labels[1] ?? ""; size: 32; centered: true; wrapMode: Text.Wrap }
        Spinner { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap / 2; implicitWidth: 72; implicitHeight: 72 }
    }
}

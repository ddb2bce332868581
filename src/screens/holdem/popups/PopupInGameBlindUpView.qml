import QtQuick
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    hideOnBackButton: false

    TableBanner { title: Tr.term("Holdem/BlindsUp"); detail: popup.labels[0] ?? ""; opacity: popup.progress }
}

import QtQuick
import Corvane.Ui
import Corvane.Holdem

ShowDownAni {
    id: popup

    hideOnBackButton: false

    TableBanner {
        title: Tr.term("Holdem/Showdown")
        opacity: popup.progress
        titleScale: 2 - popup.arrival
        bandOpacity: popup.bg
    }
}

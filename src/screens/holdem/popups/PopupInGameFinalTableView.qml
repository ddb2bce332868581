import QtQuick
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    TableBanner { title: Tr.term("Holdem/FinalTable"); opacity: popup.progress }
}

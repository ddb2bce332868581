import Corvane.Engine
import Corvane.Ui

Popup {
    PageFrame {
        title: Tr.term("Settings/BetSize")

        PopupSettingBettingView {}
    }
}

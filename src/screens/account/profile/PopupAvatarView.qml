import Corvane.Engine
import Corvane.Ui

Popup {
    PopupFrame {
        title: Tr.term("Account/Appearance")

        AvatarPanelView {}
        CardBackPanelView {}
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui
import Corvane.Table

// Its opener binds the buttons: 0 settings, 1 leave, and 2, which closes the menu unless it is given a label, an icon
// (picture 2) and an action of its own.
Popup {
    id: popup

    Overlay { popup: popup }
    Panel {
        x: Theme.gap
        y: Theme.gap
        width: 640
        height: column.implicitHeight + 2 * column.anchors.margins
        radius: Theme.radiusLarge
        opacity: popup.progress
        scale: 0.9 + 0.1 * popup.progress
        transformOrigin: Item.TopLeft

        MouseArea { anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 0

            MenuRow { objectName: "settings"; icon: "settings"; text: Tr.term("Table/Settings"); onClicked: popup.Click(0) }
            PopupInGameMenuSoundEffectToggle {
                id: sound
                Layout.fillWidth: true
                implicitHeight: Theme.touch

                MenuRow {
                    anchors.fill: parent
                    icon: sound.isOn ? "sound_on" : "sound_off"
                    text: Tr.term("Table/Sound")
                    onClicked: soundSwitch.Click()
                }
                Switch {
                    id: soundSwitch
                    objectName: "sound"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: sound.isOn
                    onToggled: on => sound.OnValueChanged(on)
                }
            }
            PopupInGameMenuAwayBtn {
                id: away
                Layout.fillWidth: true
                implicitHeight: Theme.touch

                MenuRow { objectName: "away"; anchors.fill: parent; icon: "away"; text: away.text; onClicked: away.OnClick() }
            }
            PopupInGameMenuMoveBtn {
                id: move
                Layout.fillWidth: true
                implicitHeight: Theme.touch

                MenuRow { objectName: "move"; anchors.fill: parent; icon: "move"; text: Tr.term("Table/Move"); onClicked: move.OnClick() }
            }
            MenuRow { objectName: "leave"; icon: "exit"; text: popup.buttonLabels[1] ?? ""; tone: Theme.red; onClicked: popup.Click(1) }
            Divider { Layout.margins: Theme.gap / 2 }
            MenuRow {
                objectName: "last"
                icon: popup.pictures[2] ?? "close"
                text: popup.buttonLabels[2] ?? Tr.term("Popup/Close")
                onClicked: popup.Click(2)
            }
        }
    }
}

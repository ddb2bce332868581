import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Baccarat

BetBar {
    id: bar

    component Action: BetButton {
        id: action

        property alias text: button.text
        property alias color: button.color
        property alias textColor: button.textColor
        property alias size: button.size
        property alias fitText: button.fitText

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        enabled: interactable

        Button { id: button; anchors.fill: parent; onClicked: action.OnClick() }
    }
    component Rebet: Action {
        property int side
        property bool doubled: false

        objectName: "rebet" + BaccaratLayout.names[side] + (doubled ? "X2" : "")
        text: BaccaratLayout.title(side) + (doubled ? " ×2" : " ×1")
        color: Qt.darker(BaccaratLayout.tones[side], 1.15)
        size: 30
        fitText: true
    }

    x: 28
    width: 1080 - 2 * x
    height: 252

    Panel {
        objectName: "watching"
        anchors.centerIn: parent
        width: parent.width
        height: 150
        visible: bar.watching

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "eye"; tint: Theme.muted }
            Label { anchors.verticalCenter: parent.verticalCenter; text: Tr.term("Baccarat/Watching"); color: Theme.muted }
        }
    }
    Item {
        anchors.fill: parent
        visible: !bar.watching

        RowLayout {
            width: parent.width
            height: 100
            spacing: 16

            Label { Layout.preferredWidth: 120; text: Tr.term("Baccarat/Rebet"); color: Theme.muted; size: 30; centered: true; fontSizeMode: Text.HorizontalFit }
            Rebet { type: BetButton.PlayerRebetting; side: BaccaratLayout.player }
            Rebet { type: BetButton.PlayerRebettingX2; side: BaccaratLayout.player; doubled: true }
            Rebet { type: BetButton.BankerRebetting; side: BaccaratLayout.banker }
            Rebet { type: BetButton.BankerRebettingX2; side: BaccaratLayout.banker; doubled: true }
        }
        RowLayout {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 132
            spacing: Theme.gap

            SelectedBetChip {
                id: choice
                Layout.fillHeight: true
                Layout.preferredWidth: 340

                Pressable {
                    objectName: "chooseChip"
                    anchors.fill: parent
                    onClicked: choice.OnClick()

                    Panel { anchors.fill: parent; color: Theme.raised }
                    Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 92; height: 92; name: choice.chip.picture ?? "" }
                    Label { x: 124; width: 150; height: parent.height; text: choice.chip.text ?? ""; color: Theme.gold; size: Theme.heading; bold: true; fontSizeMode: Text.HorizontalFit }
                    Icon { x: parent.width - 64; anchors.verticalCenter: parent.verticalCenter; icon: "chevron_up"; size: 44; tint: Theme.muted }
                }
            }
            Action { objectName: "reset"; type: BetButton.Reset; text: Tr.term("Baccarat/Reset") }
            Action {
                readonly property bool passes: type === BetButton.Pass

                objectName: passes ? "pass" : "complete"
                type: BetButton.Complete
                text: Tr.term(passes ? "InGame/108" : "Common/DONE")
                color: passes ? Qt.darker(Theme.green, 1.1) : Theme.gold
                textColor: passes ? Theme.text : Theme.textOnGold
            }
        }
    }
}

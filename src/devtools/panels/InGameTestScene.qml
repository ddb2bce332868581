import QtQuick
import QtQuick.Layouts
import Corvane.Devtools
import Corvane.Ui

InGameTest {
    id: panel

    ToggleGroup { id: groups }
    DeveloperPage {
        title: Tr.term("Developer/DirectEntry")
        enabled: panel.ready

        DeveloperSection {
            title: Tr.term("Developer/Account")

            ButtonRow {
                DropDown { objectName: "serverZone"; options: ["Local", "Dev", "Pro"]; current: panel.serverZone; onSelected: index => panel.serverZone = index }
                Input { objectName: "uuid"; text: panel.uuid; placeholder: Tr.term("Developer/DeviceId"); onEdited: text => panel.uuid = text }
            }
            Input { objectName: "token"; Layout.fillWidth: true; secret: true; text: panel.token; placeholder: Tr.term("Developer/Token"); onEdited: text => panel.token = text }
            Button { objectName: "connectOnly"; Layout.fillWidth: true; compact: true; text: Tr.term("Developer/ConnectToLobby"); onClicked: panel.OnClickOnlyGameConnect() }
        }
        DeveloperSection {
            title: Tr.term("Developer/Tables")

            RowLayout {
                Repeater {
                    model: ["Ring", "Omaha", "SitGo", "Baccarat", "Friend"]

                    Pill {
                        required property string modelData

                        objectName: "group" + modelData
                        Layout.fillWidth: true
                        text: modelData
                        group: groups
                        isOn: panel.group === modelData
                        onToggled: on => { if (on) panel.ChooseGroup(modelData) }
                    }
                }
            }
            DropDown { objectName: "channel"; Layout.fillWidth: true; options: panel.channels; current: panel.channel; onSelected: index => panel.channel = index }
            ButtonRow {
                Input { objectName: "tableID"; text: panel.tableID; placeholder: Tr.term("Developer/TableId"); onEdited: text => panel.tableID = text }
                Input { objectName: "friendPass"; text: panel.friendPass; placeholder: Tr.term("Developer/FriendPass"); onEdited: text => panel.friendPass = text }
            }
            ButtonRow {
                MainButton { objectName: "connect"; compact: true; text: Tr.term("Developer/Connect"); onClicked: panel.OnClickGameConnect(false) }
                Button { objectName: "joinChannel"; compact: true; text: Tr.term("Developer/JoinChannel"); onClicked: panel.OnClickJoinChannel() }
            }
        }
        DeveloperSection {
            title: Tr.term("Lobby/Tournaments")

            ButtonRow {
                Button { objectName: "mttConnect"; compact: true; text: Tr.term("Developer/Connect"); onClicked: panel.OnClickGameConnect(true) }
                DropDown { objectName: "mtt"; options: panel.tournaments; current: panel.tournament; placeholder: Tr.term("Common/TOURNAMENT"); onSelected: index => panel.tournament = index }
            }
            ButtonRow {
                Button { objectName: "mttReg"; enabled: panel.canRegister; compact: true; text: Tr.term("Lobby/Register"); onClicked: panel.OnClickTournamentReg() }
                Button { objectName: "mttUnReg"; enabled: panel.isRegistered; compact: true; text: Tr.term("Developer/Unregister"); onClicked: panel.OnClickTournamentUnReg() }
                Button { objectName: "mttEnter"; enabled: panel.isRegistered; compact: true; text: Tr.term("Developer/Enter"); onClicked: panel.OnClickTournamentEnter() }
            }
        }
    }
}

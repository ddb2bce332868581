import QtQuick
import QtQuick.Layouts
import Corvane.Devtools
import Corvane.Ui

LocalTest {
    id: panel

    DeveloperPage {
        title: Tr.term("Developer/LoadTest")

        Label { objectName: "tournamentInfo"; Layout.fillWidth: true; Layout.preferredHeight: 56; text: panel.tournamentInfo; color: Theme.gold; bold: true }
        DeveloperSection {
            title: Tr.term("Developer/Clients")

            ButtonRow {
                DropDown { objectName: "serverZone"; options: ["Dev", "Local", "Pro"]; current: panel.serverZone; onSelected: index => panel.serverZone = index }
                Input { objectName: "client"; text: panel.clientCount; placeholder: Tr.term("Developer/Clients"); onEdited: text => panel.OnValueChangedClientCount(text) }
            }
            ButtonRow {
                Input { objectName: "uuid"; enabled: panel.isSingleClient; text: panel.uuid; placeholder: Tr.term("Developer/DeviceId"); onEdited: text => panel.uuid = text }
                Input { objectName: "prefixUUID"; text: panel.prefixUUID; placeholder: Tr.term("Developer/Prefix"); onEdited: text => panel.prefixUUID = text }
                CheckBox { objectName: "randomUUID"; enabled: !panel.isSingleClient; text: Tr.term("Developer/RandomIds"); size: 32; isOn: panel.randomUUID; onToggled: on => panel.randomUUID = on }
            }
            ButtonRow {
                Button { objectName: "disconnect"; compact: true; text: Tr.term("Developer/Disconnect"); onClicked: panel.OnClickGameDisconnect() }
                MainButton { objectName: "connect"; compact: true; text: Tr.term("Developer/Connect"); onClicked: panel.OnClickGameConnect() }
            }
        }
        DeveloperSection {
            title: Tr.term("Developer/Tables")

            RowLayout {
                Repeater {
                    model: ["Developer/CheckCall", "Developer/Raise", "Developer/Fold", "Developer/AllIn"]

                    Pill {
                        required property int index
                        required property string modelData

                        objectName: "bet" + index
                        Layout.fillWidth: true
                        text: Tr.term(modelData)
                        isOn: panel.allowedBets[index]
                        onToggled: on => panel.OnValueChangedBettting(index, on)
                    }
                }
            }
            ButtonRow {
                DropDown { objectName: "channel"; options: panel.channels; current: panel.channel; onSelected: index => panel.channel = index }
                Button { objectName: "joinChannel"; compact: true; text: Tr.term("Developer/JoinChannel"); onClicked: panel.OnClickButton(LocalTest.JoinChannel) }
            }
            ButtonRow {
                Input { objectName: "cidInput"; text: panel.cidInput; placeholder: Tr.term("Developer/ChannelId"); onEdited: text => panel.cidInput = text }
                Input { objectName: "tableIDInput"; text: panel.tableIDInput; placeholder: Tr.term("Developer/TableId"); onEdited: text => panel.tableIDInput = text }
                Button { objectName: "joinTable"; compact: true; text: Tr.term("Developer/JoinTable"); onClicked: panel.OnClickButton(LocalTest.JoinTable) }
            }
            ButtonRow {
                DropDown { objectName: "tableIDs"; options: panel.tableIDs; current: 0; placeholder: Tr.term("Developer/NoTable"); onSelected: index => current = index }
                Button { objectName: "resove"; compact: true; text: Tr.term("Developer/SitBackIn"); onClicked: panel.OnClickButton(LocalTest.Resove) }
                Button { objectName: "leaveTable"; compact: true; text: Tr.term("Developer/LeaveTable"); onClicked: panel.OnClickButton(LocalTest.LeaveTable) }
            }
        }
        DeveloperSection {
            title: Tr.term("Lobby/Tournaments")

            ButtonRow {
                DropDown { objectName: "selectSortType"; options: panel.sortTypes; current: panel.sortType; placeholder: Tr.term("Lobby/Kind"); onSelected: index => panel.OnValueChangedSelectSortType(index) }
                Button { objectName: "getMTTList"; compact: true; text: Tr.term("Developer/FetchList"); onClicked: panel.OnClickButton(LocalTest.GetMTTList) }
            }
            DropDown { objectName: "mttList"; Layout.fillWidth: true; options: panel.tournaments; current: panel.tournament; placeholder: Tr.term("Lobby/NoTournaments"); onSelected: index => panel.tournament = index }
            ButtonRow {
                Button { objectName: "mttReg"; compact: true; text: Tr.term("Lobby/Register"); onClicked: panel.OnClickButton(LocalTest.MTTReg) }
                Button { objectName: "mttUnReg"; compact: true; text: Tr.term("Developer/Unregister"); onClicked: panel.OnClickButton(LocalTest.MTTUnReg) }
                Button { objectName: "mttEnter"; compact: true; text: Tr.term("Developer/Enter"); onClicked: panel.OnClickButton(LocalTest.MTTEnter) }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

TournamentListViewOption {
    id: options

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap / 2

        RowLayout {
            CheckBox {
                objectName: "onlyMine"
                text: Tr.term("Lobby/OnlyMine")
                size: 32
                onToggled: on => options.OnValueChangedShowReg(on)
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "filters"
                compact: true
                icon: options.isOn ? "chevron_up" : "filter"
                text: Tr.term("Lobby/Filters")
                onClicked: options.isOn = !options.isOn
            }
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: groups.implicitHeight + 2 * groups.y
            visible: options.isOn

            ColumnLayout {
                id: groups
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gap

                FilterRow {
                    objectName: "state"
                    enabled: !options.isShowRegTournament
                    title: Tr.term("Lobby/Status")
                    terms: ["Lobby/All", "Lobby/RegistrationOpen", "Common/48", "Common/50"]
                    values: options.stateToggles
                    onToggled: (index, on) => options.OnValueChangedStateToggle(index, on)
                }
                FilterRow {
                    objectName: "kind"
                    title: Tr.term("Lobby/Kind")
                    terms: ["Lobby/All", "Lobby/Freeroll", "Lobby/Guaranteed", "Lobby/Satellite", "Lobby/Private"]
                    values: options.typeToggles
                    onToggled: (index, on) => options.OnValueChangedTypeToggle(index, on)
                }
            }
        }
    }
}

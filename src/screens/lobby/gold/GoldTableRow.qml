import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

// What the rows of both games share: the stakes at the top left, and the buttons along the bottom.
Panel {
    id: entry

    required property var row
    required property GoldTableListAdapter list
    property string underStakes
    property bool showsButtons: true
    readonly property int headHeight: 140
    readonly property color tone: ["#4590AF", "#4FAF45", "#BF59D8", "#F24545", "#F4D275"][row.tier ?? 0]

    objectName: "table" + row.key
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Picture {
        x: 28
        y: (entry.headHeight - height) / 2
        width: 88
        height: 88
        name: "In_Gold_" + ["10K", "100K", "100M", "1M", "1B"][entry.row.tier ?? 0]
    }
    Column {
        x: 140
        y: (entry.headHeight - height) / 2
        width: 324

        Label {
            objectName: "stakes"
            width: parent.width
            text: entry.row.stakes ?? ""
            color: entry.tone
            size: Theme.heading
            bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }
        Caption { width: parent.width; visible: text !== ""; text: entry.underStakes; color: entry.tone }
    }
    RowLayout {
        x: 28
        y: entry.height - height - Theme.gap
        width: entry.width - 2 * x
        visible: entry.showsButtons
        spacing: Theme.gap

        Caption { Layout.fillWidth: true; text: Tr.term("Gold/Table") + " " + entry.row.key }
        Button {
            objectName: "create"
            enabled: entry.row.canCreate ?? true
            compact: true
            icon: "plus"
            text: Tr.term("Gold/NewTable")
            onClicked: entry.list.OnClickCreate(entry.row.key)
        }
        Button {
            objectName: "join"
            Layout.preferredWidth: 240
            enabled: entry.row.canJoin ?? true
            compact: true
            color: Theme.green
            text: Tr.term("Gold/Join")
            onClicked: entry.list.OnClickJoin(entry.row.key)
        }
    }
}

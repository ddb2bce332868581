import QtQuick
import Corvane.Lobby
import Corvane.Ui

// A sort header of the gold table list.
Pressable {
    id: header

    required property GoldTableListAdapter list
    property string field
    property string term
    readonly property bool current: list.sortField === field

    objectName: "sort" + field
    height: 96
    onClicked: list.OnClickField(field)

    Caption {
        id: caption
        width: Math.min(implicitWidth, header.width - arrow.width)
        height: parent.height
        text: Tr.term(header.term)
        color: header.current ? Theme.gold : Theme.muted
        font.weight: Font.DemiBold
    }
    Icon {
        id: arrow
        anchors.left: caption.right
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon: header.current && !header.list.sortsDescending ? "chevron_up" : "chevron_down"
        size: 36
        tint: header.current ? Theme.gold : Theme.line
    }
}

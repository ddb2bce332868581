import QtQuick
import QtQuick.Layouts

// Underlined tabs of equal width, named "tab0", "tab1" and so on. It only reports a tap; its owner sets `current`.
Item {
    id: tabs

    property var labels: []
    // For each tab, whether it shows a dot.
    property var marks: []
    property int current: 0
    property int size: Theme.body
    readonly property real tabWidth: width / Math.max(1, labels.length)
    signal selected(int index)

    Layout.fillWidth: true
    implicitHeight: 108

    Divider { anchors.bottom: parent.bottom; width: parent.width }
    Repeater {
        model: tabs.labels.length

        Pressable {
            id: tab

            required property int index

            objectName: "tab" + index
            x: index * tabs.tabWidth
            width: tabs.tabWidth
            height: tabs.height
            onClicked: if (index !== tabs.current) tabs.selected(index)

            Label {
                anchors.fill: parent
                anchors.margins: 8
                text: tabs.labels[tab.index] ?? ""
                color: tab.index === tabs.current ? Theme.gold : Theme.muted
                size: tabs.size
                font.weight: Font.DemiBold
                centered: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
            }
            Badge { anchors.right: parent.right; y: 8; scale: 0.7; marked: Boolean(tabs.marks[tab.index]) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        visible: tabs.current >= 0 && tabs.current < tabs.labels.length
        x: tabs.current * tabs.tabWidth
        width: tabs.tabWidth
        height: 6
        radius: 3
        color: Theme.gold
    }
}

import QtQuick

// A red dot, or a count.
Rectangle {
    id: badge

    property bool marked: false
    property int count: 0

    objectName: "badge"
    visible: marked || count > 0
    implicitHeight: count > 0 ? 44 : 30
    implicitWidth: count > 0 ? Math.max(implicitHeight, number.implicitWidth + 20) : implicitHeight
    radius: height / 2
    color: Theme.red

    Label {
        id: number
        anchors.centerIn: parent
        visible: badge.count > 0
        text: badge.count > 99 ? "99+" : badge.count
        size: 26
        bold: true
    }
}

import QtQuick

// A small coloured status.
Rectangle {
    id: tag

    property alias text: label.text
    property alias size: label.size
    property color tone: Theme.blue
    property bool solid: false

    implicitWidth: label.implicitWidth + 36
    implicitHeight: label.size + 22
    radius: height / 2
    color: solid ? tone : Theme.faded(tone, 0.18)

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.width - 20)
        color: tag.solid ? Theme.text : tag.tone
        size: Theme.small
        font.weight: Font.DemiBold
    }
}

import QtQuick
import Corvane.Ui

// A gold-edged band across the table, for an announcement that goes by itself.
Item {
    id: banner

    property string title
    property string detail
    property real titleScale: 1
    property real bandOpacity: 1

    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: -60
    width: parent.width
    height: lines.height + 88

    Rectangle {
        anchors.fill: parent
        color: Theme.faded(Theme.page, 0.9)
        opacity: banner.bandOpacity

        Divider { width: parent.width; height: 4; color: Theme.gold }
        Divider { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: Theme.gold }
    }
    Column {
        id: lines
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        scale: banner.titleScale

        Label {
            objectName: "title"
            width: parent.width
            text: banner.title
            color: Theme.gold
            size: 84
            bold: true
            centered: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 8
        }
        Label { objectName: "detail"; width: parent.width; visible: text !== ""; text: banner.detail; size: Theme.title; bold: true; centered: true }
    }
}

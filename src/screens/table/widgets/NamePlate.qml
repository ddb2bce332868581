import QtQuick
import Corvane.Ui

// A player's name over their stack. A long name is cut short; a long amount shrinks instead.
Rectangle {
    id: plate

    property alias name: nameLabel.text
    property alias flag: flagLabel.text
    property alias amount: amountLabel.text
    property bool dimmed: false
    property bool highlighted: false

    function flash(tone: color) {
        glow.color = tone
        fade.restart()
    }

    width: 228
    height: 92
    radius: Theme.radiusSmall
    color: Theme.faded(Theme.page, 0.94)
    border.width: highlighted ? 3 : Theme.hairline
    border.color: highlighted ? Theme.gold : Theme.line

    Rectangle {
        id: glow
        anchors.fill: parent
        radius: parent.radius
        opacity: 0

        NumberAnimation { id: fade; target: glow; property: "opacity"; from: 0.8; to: 0; duration: 900 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: 8
        opacity: plate.dimmed ? 0.6 : 1

        Label { id: flagLabel; objectName: "flag"; visible: text !== ""; height: 34; size: 22; font.family: Theme.emojiFamily }
        Label {
            id: nameLabel
            objectName: "name"
            width: Math.min(implicitWidth, plate.width - (flagLabel.visible ? 60 : 24))
            height: 34
            color: Theme.muted
            size: 27
        }
    }
    Label {
        id: amountLabel
        objectName: "stack"
        x: 10
        y: 42
        width: parent.width - 20
        height: 42
        opacity: plate.dimmed ? 0.5 : 1
        size: 33
        bold: true
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
}

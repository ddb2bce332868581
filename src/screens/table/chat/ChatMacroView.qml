import QtQuick
import Corvane.Ui
import Corvane.Table

// Stands on its tail: anchor its bottom over the seat.
ChatMacro {
    id: balloon

    // Where the tail is, from the left edge.
    property real tailX: width / 2

    implicitWidth: Math.min(340, phrase.implicitWidth + 44)
    implicitHeight: phrase.height + 44

    Item {
        anchors.fill: parent
        visible: balloon.openness > 0
        transform: Scale { origin.y: balloon.height; yScale: balloon.openness }

        Rectangle { x: balloon.tailX - width / 2; y: body.height - 14; width: 24; height: 24; rotation: 45; color: Theme.text }
        Rectangle { id: body; width: parent.width; height: parent.height - 14; radius: Theme.radiusSmall; color: Theme.text }
        Label {
            id: phrase
            objectName: "macro"
            anchors.centerIn: body
            width: balloon.width - 40
            text: balloon.chat
            color: Theme.page
            size: 30
            bold: true
            centered: true
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }
}

import QtQuick
import Corvane.Table

Emote {
    id: emote

    implicitWidth: 150
    implicitHeight: 150

    Emoji {
        objectName: "emote"
        anchors.centerIn: parent
        visible: text !== ""
        text: emote.face
        size: emote.width * 0.8
        scale: emote.growth
        rotation: emote.tilt
    }
}

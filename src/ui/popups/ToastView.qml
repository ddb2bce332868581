import QtQuick
import Corvane.Engine

// The first label is an ordinary message and the second an important one.
Popup {
    id: popup

    readonly property bool important: Boolean(labels[1])

    z: 2
    useOverlay: false
    hideOnBackButton: false
    displayTime: 2.5

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 - 40 * (1 - popup.progress)
        width: message.width + 2 * Theme.margin
        height: message.height + 2 * Theme.gap + 8
        radius: Theme.radiusLarge
        color: Theme.raised
        highlighted: popup.important
        opacity: popup.progress

        RichLabel {
            id: message
            objectName: "message"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 880)
            markup: popup.labels[popup.important ? 1 : 0] ?? ""
            color: popup.important ? Theme.gold : Theme.text
            centered: true
        }
    }
}

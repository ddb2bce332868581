import QtQuick
import Corvane.Engine

Popup {
    id: popup

    property alias scrim: overlay.color

    hideOnOverlayClick: false
    blockBackButton: true

    Overlay { id: overlay; popup: popup; silent: true; color: Theme.faded(Theme.page, 0.6) }
    Panel {
        anchors.centerIn: parent
        width: column.width + 3 * Theme.margin
        height: column.height + 3 * Theme.margin
        radius: Theme.radiusLarge
        opacity: popup.progress

        Column {
            id: column
            anchors.centerIn: parent
            spacing: Theme.margin

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            RichLabel {
                objectName: "message"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 760)
                visible: markup !== ""
                markup: popup.labels[0] ?? ""
                centered: true
            }
        }
    }
}

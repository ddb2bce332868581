import QtQuick
import QtQuick.Layouts
import Corvane.Engine

// A dialog in the middle of the screen. What is put inside stands in a column; the card grows to hold it.
Item {
    id: frame

    readonly property Popup popup: parent as Popup
    property string title
    property string subtitle
    property bool closable: true
    // Switch it off to handle closeClicked yourself.
    property bool hidesOnClose: true
    signal closeClicked
    property real cardWidth: width - 140
    // Set it for content that fills the height, such as a list.
    property real cardHeight: column.implicitHeight + 2 * column.anchors.margins
    property alias spacing: column.spacing
    default property alias content: column.data

    anchors.fill: parent
    onCloseClicked: if (hidesOnClose) popup.Hide()
    children: [
        Overlay { popup: frame.popup },
        Panel {
            id: card
            anchors.centerIn: parent
            width: frame.cardWidth
            height: Math.min(frame.cardHeight, frame.height - 160)
            radius: Theme.radiusLarge
            opacity: frame.popup.progress
            scale: 0.92 + 0.08 * frame.popup.progress

            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 52
                spacing: 32

                ColumnLayout {
                    Layout.rightMargin: frame.closable ? 80 : 0
                    Layout.fillHeight: false
                    visible: frame.title !== "" || frame.closable
                    spacing: 8

                    Label { objectName: "title"; Layout.fillWidth: true; text: frame.title; size: Theme.title; bold: true }
                    Caption { Layout.fillWidth: true; visible: text !== ""; text: frame.subtitle; size: 32 }
                }
            }
            IconButton {
                objectName: "close"
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                y: Theme.gap
                visible: frame.closable
                icon: "close"
                flat: true
                onClicked: frame.closeClicked()
            }
        }
    ]
}

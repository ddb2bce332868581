import QtQuick
import QtQuick.Layouts
import Corvane.Engine

// A popup that takes the whole screen, with a back button. What is put inside stands in a column under the title.
Item {
    id: frame

    readonly property Popup popup: parent as Popup
    property string title
    // Switch it off to handle closeClicked yourself.
    property bool hidesOnClose: true
    signal closeClicked
    // Controls at the right of the title.
    property alias actions: actionRow.data
    property alias spacing: column.spacing
    default property alias content: column.data

    anchors.fill: parent
    onCloseClicked: if (hidesOnClose) popup.Hide()
    children: [
        Overlay { popup: frame.popup },
        Rectangle {
            x: (1 - frame.popup.progress) * 160
            width: frame.width
            height: frame.height
            color: Theme.page
            opacity: frame.popup.progress

            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                RowLayout {
                    Layout.fillHeight: false
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.gap

                    IconButton { objectName: "close"; icon: "back"; onClicked: frame.closeClicked() }
                    Label { objectName: "title"; Layout.fillWidth: true; text: frame.title; size: Theme.title; bold: true }
                    RowLayout { id: actionRow; Layout.fillWidth: false; spacing: Theme.gap / 2 }
                }
            }
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Ui

TournamentFinalTableSlot {
    id: draw

    objectName: "finalTableDraw"
    visible: false

    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: draw.reelOpacity
        color: Theme.scrim

        ColumnLayout {
            anchors.centerIn: parent
            width: 760
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; icon: "crown"; size: 150; tint: Theme.gold }
            Label {
                Layout.fillWidth: true
                text: Tr.term("Holdem/FinalTable")
                color: Theme.gold
                size: 84
                bold: true
                centered: true
                font.capitalization: Font.AllUppercase
                fontSizeMode: Text.HorizontalFit
            }
            Label { Layout.fillWidth: true; text: Tr.term("Mtt/DealerDraw"); color: Theme.muted; size: 40; centered: true }
            Panel {
                id: window

                objectName: draw.isDrawn ? "drawn" : "reel"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                implicitHeight: 254
                radius: Theme.radiusLarge
                highlighted: draw.isDrawn
                clip: true

                Repeater {
                    model: draw.names

                    Label {
                        required property string modelData
                        required property int index

                        x: Theme.margin
                        y: (index - draw.reelPosition) * height
                        width: window.width - 2 * x
                        height: window.height
                        visible: Math.abs(y) < height
                        text: modelData
                        color: draw.isDrawn ? Theme.gold : Theme.text
                        size: 84
                        bold: true
                        centered: true
                    }
                }
            }
        }
    }
    CountDisc { visible: draw.countDown > 0; count: draw.countDown; highlighted: true }
}

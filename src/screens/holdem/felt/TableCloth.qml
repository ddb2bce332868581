import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

HoldemTableCloth {
    id: table

    property bool showPrint: true
    readonly property bool isFinal: ground === HoldemTableCloth.FinalTable
    readonly property bool gilded: ground !== HoldemTableCloth.Normal
    readonly property int shadeIndex: isFinal ? 6 : colorIndex

    Cloth { x: 84; y: 280; width: 912; height: 1250; shade: table.shadeIndex; gilded: table.gilded }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1092
        spacing: 2
        opacity: table.showPrint ? 1 : 0

        // On a final table the banner goes beside the mark or the logo, and both shrink a little: stacked, they
        // would reach the lower seats' bets.
        Row {
            id: imprint

            readonly property real share: table.isFinal ? 0.75 : 1

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Picture {
                objectName: "tableMark"
                anchors.verticalCenter: parent.verticalCenter
                width: 300 * imprint.share
                height: 64 * imprint.share
                visible: table.hasMark
                // Until the tournament's picture has been downloaded, the mark shows ours.
                name: table.mark !== "" ? table.mark : "table_mark"
                opacity: 0.5
            }
            ChangeImgByCompany {
                objectName: "tableLogo"
                anchors.verticalCenter: parent.verticalCenter
                width: 350 * imprint.share
                height: 80 * imprint.share
                visible: !table.hasMark
                loc: "TableLogo"
                tint: table.gilded ? Theme.faded(Theme.gold, 0.55) : Theme.faded(Theme.text, 0.16)
            }
            ChangeImgByCompany {
                objectName: "finalBanner"
                anchors.verticalCenter: parent.verticalCenter
                width: 272
                height: 68
                visible: table.isFinal
                loc: "FinalBanner"

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    width: parent.width * 0.6
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    text: Tr.term("Felt/FinalTable")
                    color: Theme.textOnGold
                    size: 28
                    bold: true
                    font.letterSpacing: 3
                }
            }
        }
        Label {
            objectName: "blinds"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (table.blinds ? Tr.term("Felt/Blinds") + " " + table.blinds : "")
                  + (table.ante ? "  ·  " + Tr.term("Felt/Ante") + " " + table.ante : "")
            color: Theme.faded(Theme.text, 0.6)
            size: 26
        }
        CountdownTimer {
            id: blindUp
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: 30
            visible: false

            Label {
                objectName: "blindUpTimer"
                anchors.centerIn: parent
                text: blindUp.time ? Tr.term("Felt/NextLevel") + " " + blindUp.time : ""
                color: Theme.faded(Theme.text, 0.6)
                size: 24
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Holdem

RaiseGauge {
    id: gauge

    objectName: "raiseGauge"
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    Panel { anchors.fill: parent; radius: Theme.radiusLarge }
    MouseArea { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 12

        RowLayout {
            spacing: 16

            IconButton { objectName: "minus"; icon: "minus"; tint: Theme.text; onClicked: gauge.OnClickPlusMinusButton(false) }
            ColumnLayout {
                spacing: 0

                Label {
                    objectName: "raiseAmount"
                    Layout.fillWidth: true
                    text: gauge.raiseAmountText
                    color: Theme.gold
                    size: Theme.title
                    bold: true
                    centered: true
                }
                Slider {
                    objectName: "slider"
                    implicitHeight: 88
                    maximum: gauge.lastStep
                    value: gauge.step
                    onMoved: value => gauge.OnValueChanged(value)
                    onPressedChanged: if (pressed) gauge.OnValueChanged(gauge.step)
                }
            }
            IconButton { objectName: "plus"; icon: "plus"; tint: Theme.text; onClicked: gauge.OnClickPlusMinusButton(true) }
        }
        RowLayout {
            spacing: 16
            // The first preset is the largest, and belongs under the slider's far end.
            layoutDirection: Qt.RightToLeft

            Repeater {
                model: 4

                Button {
                    required property int index

                    objectName: "preset" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 96
                    compact: true
                    size: 34
                    text: gauge.presets[index]?.label ?? ""
                    enabled: gauge.presets[index]?.usable ?? false
                    onClicked: gauge.OnClickRaiseButton(index)
                }
            }
        }
    }
}

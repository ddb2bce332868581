import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// One group of filters, named like "state0", "state1" after the group's own name.
ColumnLayout {
    id: filters

    property alias title: caption.text
    property var terms: []
    property var values: []
    signal toggled(int index, bool on)

    spacing: Theme.gap / 2

    Caption { id: caption }
    RowLayout {
        spacing: Theme.gap / 2

        Repeater {
            model: filters.terms

            Pill {
                required property int index
                required property string modelData

                objectName: filters.objectName + index
                Layout.fillWidth: true
                text: Tr.term(modelData)
                size: Theme.small
                isOn: filters.values[index]
                onToggled: on => filters.toggled(index, on)
            }
        }
    }
}

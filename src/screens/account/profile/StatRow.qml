import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// Figures side by side, each under the text of its term; "-" stands for a missing one.
Rectangle {
    id: figures

    property var terms: []
    property var values: []

    Layout.fillWidth: true
    implicitHeight: 132
    radius: Theme.radiusSmall
    color: Theme.raised

    Row {
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: figures.terms

            Stat {
                required property int index
                required property string modelData

                width: figures.width / figures.terms.length
                centered: true
                label: Tr.term(modelData)
                value: figures.values[index] ?? "-"
            }
        }
    }
}

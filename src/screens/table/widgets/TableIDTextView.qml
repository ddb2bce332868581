import QtQuick
import Corvane.Ui
import Corvane.Table

TableIDText {
    id: line

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Caption { id: label; objectName: "tableId"; text: line.text; size: 26 }
}

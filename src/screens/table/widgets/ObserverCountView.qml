import QtQuick
import Corvane.Ui
import Corvane.Table

ObserverCount {
    id: count

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Caption { id: label; objectName: "observers"; text: count.text; size: 26 }
}

import QtQuick
import Corvane.Ui

// Whatever can be tapped: it gives way under the finger, clicks, and fades when disabled.
Item {
    id: pressable

    property real pressedScale: 0.96
    readonly property bool containsPress: area.containsPress
    signal clicked

    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: containsPress ? pressedScale : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick / 2 } }

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            UiBridge.PlayCommonSound("BtnClick")
            pressable.clicked()
        }
    }
}

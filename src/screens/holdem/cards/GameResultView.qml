import QtQuick
import Corvane.Ui
import Corvane.Holdem

GameResult {
    id: result

    width: 560
    height: 84

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.2; color: FeltStyle.shade }
            GradientStop { position: 0.8; color: FeltStyle.shade }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Label {
        objectName: "handResult"
        anchors.fill: parent
        text: result.handResult
        color: Theme.gold
        size: 46
        bold: true
        centered: true
        font.letterSpacing: 2
    }
}

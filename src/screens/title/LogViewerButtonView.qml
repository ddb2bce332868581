import QtQuick
import Corvane.Title
import Corvane.Ui

LogViewerButton {
    id: button

    x: -16
    y: 560
    z: 100
    opacity: 0.7

    IconButton { objectName: "openLog"; width: 80; height: 80; icon: "menu"; onClicked: button.Open() }
}

import QtQuick
import Corvane.Ui
import Corvane.Table

Chip {
    id: chip

    width: 50
    height: 50

    Picture { anchors.fill: parent; name: chip.chipImage }
}

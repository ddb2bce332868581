import QtQuick.Layouts
import Corvane.Ui

Caption {
    Layout.fillWidth: true
    topPadding: Theme.gap / 2
    leftPadding: 8
    size: 30
    bold: true
}

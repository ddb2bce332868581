import QtQuick
import Corvane.Ui
import Corvane.Holdem

Betting {
    id: betting

    objectName: "betting"
    foldButton: fold
    callButton: call
    raiseButton: raise
    raiseGauge: gauge

    Rectangle {
        objectName: "dimmer"
        anchors.fill: parent
        visible: gauge.visible
        color: Theme.faded(Theme.page, 0.3)

        MouseArea { anchors.fill: parent; onClicked: betting.OnClickHideGauge() }
    }
    RaiseGaugeView { id: gauge; x: Theme.gap; y: fold.y - height - Theme.gap; width: parent.width - 2 * x; visible: false }
    BettingButtonView { id: fold; objectName: "fold"; slot: 0; mirrored: !betting.isRightHanded; color: Qt.darker(Theme.red, 1.08) }
    BettingButtonView { id: call; objectName: "call"; slot: 1; color: Qt.darker(Theme.green, 1.18) }
    BettingButtonView {
        id: raise
        objectName: "raise"
        slot: 2
        mirrored: !betting.isRightHanded
        color: Theme.gold
        textColor: Theme.textOnGold
    }
}

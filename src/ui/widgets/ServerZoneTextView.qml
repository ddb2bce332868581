import QtQuick
import Corvane.Ui

ServerZoneText {
    id: zone

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    RichLabel { id: label; anchors.fill: parent; markup: zone.serverZone; color: Theme.muted; size: Theme.small; centered: true }
}

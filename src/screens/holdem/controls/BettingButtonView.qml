import QtQuick
import Corvane.Ui
import Corvane.Holdem

BettingButton {
    id: action

    required property int slot
    property bool mirrored: false
    property alias color: face.color
    property alias textColor: face.textColor
    readonly property ActionSlot place: ActionSlot { index: action.slot; mirrored: action.mirrored }

    x: place.x
    y: place.y
    width: place.width
    height: place.height

    Button { id: face; anchors.fill: parent; size: Theme.heading; text: action.title; detail: action.amountText; onClicked: action.OnClick() }
}

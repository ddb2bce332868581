import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

HomeGameButton {
    id: tile

    // The terms of its name and, with "Hint" added, of the line under it.
    property string term
    property color tone
    // Cards to fan out, by their codes; or else an icon.
    property var cards: []
    property string icon

    Layout.fillWidth: true
    Layout.fillHeight: true

    Pressable {
        anchors.fill: parent
        pressedScale: 0.97
        onClicked: tile.OnClick()

        Panel {
            anchors.fill: parent
            border.color: Qt.tint(Theme.line, Theme.faded(tile.tone, 0.35))
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.faded(tile.tone, 0.42)) }
                GradientStop { position: 1; color: Qt.tint(Theme.surface, Theme.faded(tile.tone, 0.08)) }
            }
        }
        Repeater {
            model: tile.cards

            Picture {
                required property int index
                required property string modelData
                readonly property real place: index - (tile.cards.length - 1) / 2

                x: tile.width - 138 + place * 72 / tile.cards.length
                y: tile.height - height - 26
                width: 80
                height: 112
                name: "CardB_" + modelData
                resolution: 2
                rotation: place * 36 / tile.cards.length
                transformOrigin: Item.Bottom
                antialiasing: true
            }
        }
        Icon { x: tile.width - size - 40; y: tile.height - size - 24; icon: tile.icon; size: 116; tint: Qt.lighter(tile.tone, 1.2) }
        Label { x: 32; y: 26; width: parent.width - 2 * x; text: Tr.term(tile.term); size: Theme.heading; bold: true; fontSizeMode: Text.HorizontalFit }
        Caption { x: 32; y: 82; width: parent.width - 200; text: Tr.term(tile.term + "Hint"); color: Theme.faded(Theme.text, 0.7) }
        Row {
            objectName: "players"
            x: 32
            y: tile.height - height - 28
            visible: tile.userCount !== ""
            spacing: 10

            Icon { icon: "user"; size: 34; tint: Theme.muted }
            Label { text: tile.userCount; size: Theme.small; bold: true }
        }
    }
}

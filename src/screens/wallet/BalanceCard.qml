import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// The large amount at the top of a wallet screen.
Rectangle {
    id: card

    property string icon
    property string label
    property string amount
    property string detail
    property color tone: Theme.gold

    Layout.fillWidth: true
    implicitHeight: 250
    radius: Theme.radiusLarge
    border.width: Theme.hairline
    border.color: Theme.faded(tone, 0.35)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.faded(card.tone, 0.2)) }
        GradientStop { position: 1; color: Theme.surface }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        ColumnLayout {
            spacing: 4

            Caption { Layout.fillWidth: true; text: card.label; size: 32 }
            Label {
                Layout.fillWidth: true
                text: card.amount
                color: card.tone
                size: 76
                bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.body
            }
            Label { Layout.fillWidth: true; visible: text !== ""; text: card.detail }
        }
        Icon { icon: card.icon; size: 132; tint: card.tone }
    }
}

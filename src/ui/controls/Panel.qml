import QtQuick

// The card on which a row or a group of values stands.
Rectangle {
    property bool highlighted: false

    color: Theme.surface
    radius: Theme.radius
    border.width: highlighted ? 3 : Theme.hairline
    border.color: highlighted ? Theme.gold : Theme.line
}

import QtQuick

// Shows where a view stands while it moves.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    width: 8
    height: view.visibleArea.heightRatio * view.height
    radius: 4
    color: Theme.muted
    visible: view.movingVertically
}

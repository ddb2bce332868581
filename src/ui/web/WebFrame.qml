import QtQuick

// The ground under a transparent page, and the border round it.
Panel {
    required property rect pageFrame
    readonly property int rim: 12

    x: pageFrame.x - rim
    y: pageFrame.y - rim
    width: pageFrame.width + 2 * rim
    height: pageFrame.height + 2 * rim
    color: Theme.page
}

import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is taller than its room.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableData: [
        ColumnLayout { id: column; width: view.width; spacing: Theme.gap },
        ScrollMark { view: view }
    ]
}

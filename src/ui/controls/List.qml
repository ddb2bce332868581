import QtQuick
import QtQuick.Layouts

// A scrolling list over a KeyedListModel, with an empty state. Rows are reused, so a delegate keeps no state of its own.
ListView {
    id: list

    property string emptyText: Tr.term("List/Empty")
    property string emptyIcon: "cards"
    // Where a row that the model asks for comes to stand.
    property int scrollMode: ListView.Contain

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    spacing: Theme.gap
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000

    Connections {
        target: list.model instanceof QtObject ? list.model : null
        ignoreUnknownSignals: true

        function onScrollRequested(index) {
            // A row may just have changed its height.
            list.forceLayout()
            list.positionViewAtIndex(index, list.scrollMode)
        }
    }
    Column {
        objectName: "empty"
        parent: list
        anchors.centerIn: parent
        width: list.width - 2 * Theme.margin
        visible: list.count === 0 && list.emptyText !== ""
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: list.emptyIcon; size: 120; tint: Theme.line }
        Label { width: parent.width; text: list.emptyText; color: Theme.muted; centered: true; wrapMode: Text.Wrap }
    }
    ScrollMark { view: list }
}

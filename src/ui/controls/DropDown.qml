import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A choice from a list of texts. It only reports the choice; its owner sets `current`.
Pressable {
    id: box

    property var options: []
    // The indexes of options that show but cannot be picked.
    property var disabledOptions: []
    property int current: -1
    property string placeholder
    signal selected(int index)

    implicitWidth: 380
    implicitHeight: 96
    pressedScale: 0.98
    onClicked: sheet.active = true
    onVisibleChanged: sheet.active = false

    Panel { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised; highlighted: sheet.active }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: Theme.gap

        Label { Layout.fillWidth: true; text: box.options[box.current] ?? box.placeholder }
        Icon { icon: "chevron_down"; size: 44; tint: Theme.muted }
    }

    // The open list lies above every popup, where nothing clips it.
    Loader {
        id: sheet
        active: false
        parent: active ? UiBridge.popupLayer : box
        z: 1
        sourceComponent: MouseArea {
            id: outside

            readonly property point corner: box.mapToItem(UiBridge.popupLayer, 0, 0)

            width: UiBridge.popupLayer.width
            height: UiBridge.popupLayer.height
            onClicked: sheet.active = false
            // The back key closes the list, not the popup under it.
            readonly property bool closesOnBack: true
            Component.onCompleted: forceActiveFocus()
            Keys.onEscapePressed: sheet.active = false
            Keys.onBackPressed: sheet.active = false

            Panel {
                x: outside.corner.x
                y: Math.min(outside.corner.y + box.height + 8, outside.height - height - Theme.margin)
                width: box.width
                height: Math.min(box.options.length, 6.5) * 96 + 16
                radius: Theme.radiusSmall
                color: Theme.raised

                ListView {
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    model: box.options
                    boundsBehavior: Flickable.StopAtBounds
                    // The current choice opens a little above the middle.
                    Component.onCompleted: contentY = Math.max(0, Math.min(box.current * 96 - 0.4 * height,
                                                                           box.options.length * 96 - height))
                    delegate: Pressable {
                        id: option

                        required property int index
                        required property string modelData

                        objectName: "option" + index
                        width: ListView.view.width
                        height: 96
                        enabled: !box.disabledOptions.includes(index)
                        onClicked: {
                            box.selected(index)
                            sheet.active = false
                        }

                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gap
                            text: option.modelData
                            color: option.index === box.current ? Theme.gold : Theme.text
                        }
                    }
                }
            }
        }
    }
}

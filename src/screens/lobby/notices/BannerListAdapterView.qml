import QtQuick
import Corvane.Lobby
import Corvane.Ui

BannerListAdapter {
    id: carousel

    readonly property real pitch: width + Theme.gap

    objectName: "banners"
    implicitHeight: 300
    clip: true

    // What stands there while the service has no banner.
    Panel {
        anchors.fill: parent
        visible: carousel.banners.count === 0

        Skin { anchors.centerIn: parent; width: 200; height: 200; placeholder: "CORVANE_LOGO" }
    }
    Repeater {
        model: carousel.banners

        Panel {
            id: banner

            required property var row
            required property int index
            readonly property real offset: index - carousel.place
            readonly property int count: Math.max(1, carousel.banners.count)

            objectName: "banner" + row.key
            x: carousel.pitch * (carousel.loops ? offset - count * Math.round(offset / count) : offset)
            width: carousel.width
            height: carousel.implicitHeight
            visible: Math.abs(x) < width
            border.width: 0

            Picture { objectName: "picture"; anchors.fill: parent; name: banner.row.picture ?? ""; radius: Theme.radius }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.implicitHeight - 32
        visible: carousel.banners.count > 1
        spacing: 12

        Repeater {
            model: carousel.banners.count

            Rectangle {
                required property int index

                width: 14
                height: width
                radius: width / 2
                opacity: index === carousel.currentItemIndex ? 1 : 75 / 255
            }
        }
    }
    MouseArea {
        property real pressX
        property bool dragging: false

        function finish() {
            if (dragging) carousel.OnEndDrag()
            dragging = false
        }

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: pressX = mouseX
        onPositionChanged: {
            if (!dragging && Math.abs(mouseX - pressX) > Theme.gap) {
                dragging = true
                carousel.OnBeginDrag()
            }
            if (dragging) carousel.OnDrag((mouseX - pressX) / carousel.pitch)
        }
        onReleased: {
            if (dragging) return finish()
            if (!containsMouse) return
            UiBridge.PlayCommonSound("BtnClick")
            carousel.OnClick()
        }
        onCanceled: finish()
    }
}

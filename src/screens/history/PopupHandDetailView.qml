import QtQuick
import QtQuick.Layouts
import Corvane.History
import Corvane.Ui

PopupHandDetail {
    id: detail

    onSheetReplaced: sheet.contentY = 0

    PageFrame {
        title: Tr.term("History/Hand")
        actions: [
            IconButton {
                objectName: "like"
                enabled: detail.gameid !== ""
                icon: detail.like ? "star_filled" : "star"
                tint: detail.like ? Theme.gold : Theme.muted
                onClicked: detail.OnLikeToggled(!detail.like)
            },
            IconButton { objectName: "mail"; enabled: !detail.isEmpty; icon: "mail"; onClicked: detail.OnMailClicked() }
        ]

        Panel {
            Layout.fillWidth: true
            implicitHeight: 152
            color: Theme.raised

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 32
                anchors.rightMargin: 32
                spacing: Theme.gap

                Stat { objectName: "handId"; Layout.preferredWidth: 4; label: detail.handTime; value: detail.gameid }
                Stat {
                    objectName: "handPot"
                    Layout.preferredWidth: 3
                    label: Tr.term("History/TotalPot")
                    value: detail.handPotMoney
                    valueColor: Theme.gold
                }
                Button {
                    objectName: "switchView"
                    enabled: detail.gameid !== ""
                    compact: true
                    text: Tr.term(detail.showDetail ? "Common/56" : "Common/57")
                    onClicked: detail.OnToggleClicked()
                }
            }
        }
        ScrollColumn {
            id: sheet

            objectName: "sheet"
            visible: !detail.isEmpty
            spacing: 12

            Repeater { model: detail.activities; ActivityRow {} }
            Repeater { model: detail.players; PotPlayerRow {} }
        }
        List { visible: detail.isEmpty; emptyText: Tr.term("History/NoRecord") }
        RowLayout {
            Layout.fillHeight: false
            visible: detail.cuid !== ""
            spacing: Theme.gap

            IconButton {
                objectName: "previous"
                enabled: detail.currentPageIndex > 0
                icon: "back"
                onClicked: detail.OnLeftClicked()
            }
            Slider {
                objectName: "slider"
                enabled: detail.totalPageCount > 1
                maximum: Math.max(0, detail.totalPageCount - 1)
                value: detail.sliderValue
                onMoved: value => detail.OnSliderValueChanged(value)
            }
            Label {
                objectName: "page"
                Layout.minimumWidth: 150
                text: (detail.currentPageIndex + 1) + " / " + detail.totalPageCount
                bold: true
                centered: true
            }
            IconButton {
                objectName: "next"
                enabled: detail.currentPageIndex < detail.totalPageCount - 1
                icon: "forward"
                onClicked: detail.OnRightClicked()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

GiftListAdapter {
    id: gifts

    objectName: "gifts"
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        List {
            emptyIcon: "gift"
            emptyText: Tr.term("Mail/NoGifts")
            model: gifts.rows
            delegate: Panel {
                id: gift

                required property var row

                objectName: "gift" + row.id
                width: gifts.width
                height: 204
                ListView.onPooled: visible = false
                ListView.onReused: visible = true

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 32
                    spacing: 32

                    Icon { visible: gift.row.isTicket ?? false; icon: "ticket"; size: 96; tint: Theme.gold }
                    Picture {
                        visible: !gift.row.isTicket
                        implicitWidth: 96
                        implicitHeight: 96
                        name: gift.row.isGold ? "In_Gold_1M" : "in_chips_100"
                    }
                    ColumnLayout {
                        spacing: 4

                        TextFlowAniView {
                            objectName: "prize"
                            Layout.fillWidth: true
                            text: gift.row.prize ?? ""
                            textColor: Theme.gold
                            size: Theme.heading
                            bold: true
                        }
                        Label { objectName: "message"; Layout.fillWidth: true; text: gift.row.message ?? ""; size: 32 }
                        ExpiryCountdownView { id: countdown; expiresAt: gift.row.expiresAt ?? new Date(NaN) }
                    }
                    MainButton {
                        objectName: "take"
                        compact: true
                        enabled: Boolean(gift.row.canTake) && !countdown.expired
                        text: gift.row.takeLabel ?? ""
                        onClicked: gifts.OnClickTake(gift.row.id)
                    }
                }
            }
        }
        Caption { Layout.fillWidth: true; visible: gifts.rows.count > 0; text: Tr.term("Mail/GiftNote"); centered: true }
    }
}

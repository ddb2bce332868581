import QtQuick
import Corvane.Ui

// A received friend request; `row` also gives expiresAt.
PlayerRow {
    id: request

    signal accepted
    signal refused

    details: ExpiryCountdownView { id: countdown; expiresAt: request.row.expiresAt ?? new Date(NaN) }

    Button {
        objectName: "refuse"
        compact: true
        enabled: !countdown.expired
        text: Tr.term("Friends/Refuse")
        onClicked: request.refused()
    }
    MainButton {
        objectName: "accept"
        compact: true
        enabled: !countdown.expired
        text: Tr.term("Friends/Accept")
        onClicked: request.accepted()
    }
}

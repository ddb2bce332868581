pragma Singleton
import QtQuick
import Corvane.Ui

// Where everything lies on the table, and what each bet is called. Seats count from 1, down the left and up the right.
QtObject {
    readonly property int seatCount: 7
    readonly property size cardSize: Qt.size(110, 154)
    readonly property real squeezeScale: 3.1
    readonly property real cardRow: 480

    // The bet types.
    readonly property int player: 1
    readonly property int banker: 2
    readonly property int tie: 3
    readonly property var sideBets: [4, 5, 3, 6]
    readonly property var names: ["", "Player", "Banker", "Tie", "PlayerPair", "BankerPair", "Super6"]
    readonly property var tones: [Theme.muted, Theme.blue, Theme.red, Theme.green, Theme.blue, Theme.red, "#E8994E"]

    function title(type: int): string {
        return type ? Tr.term("Baccarat/" + names[type]) : ""
    }

    function seat(number: int): point {
        if (number === 4) return Qt.point(540, 1466)
        return Qt.point(number < 4 ? 126 : 954, 736 + 240 * (number < 4 ? number - 1 : 7 - number))
    }

    // The side bets lie down the middle. Each seat has its own Player and Banker areas.
    function area(type: int, number: int): rect {
        if (type > banker) return Qt.rect(404, 664 + 150 * sideBets.indexOf(type), 272, 142)
        if (number === 4) return Qt.rect(404 + 140 * (type - 1), 1264, 132, 108)
        return Qt.rect(number < 4 ? 248 : 688, seat(number).y - 72 + 110 * (type - 1), 144, 106)
    }

    // On a side area the seats' piles stand as the seats do around the table.
    function pile(type: int, number: int): point {
        const box = area(type, number)
        if (type <= banker) return Qt.point(box.x + box.width / 2, box.y + 60)
        const [across, down] = [[30, 30], [34, 98], [92, 100], [136, 72], [180, 100], [238, 98], [242, 30]][number - 1]
        return Qt.point(box.x + across, box.y + down)
    }

    // How far from the middle of the table, and on which side of it, a side's things lie.
    function sideX(type: int, distance: real): real {
        return type === player ? 540 - distance : 540 + distance
    }
}

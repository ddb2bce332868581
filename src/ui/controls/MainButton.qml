import QtQuick

// The one main action of a screen.
Button {
    color: Theme.gold
    textColor: Theme.textOnGold
}

import QtQuick.Layouts
import Corvane.Ui

// A player's position at the table, filled for the player's own.
Tag {
    Layout.preferredWidth: 116
    size: 24
    tone: solid ? Theme.blue : Theme.muted
}

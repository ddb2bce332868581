import QtQuick
import Corvane.Ui

// One character of the emoji font.
Label {
    font.family: Theme.emojiFamily
    elide: Text.ElideNone
    centered: true
}

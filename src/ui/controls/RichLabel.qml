import QtQuick
import Corvane.Ui

// Wrapped text that renders the tags of our own texts, and nobody else's. Set `markup`, not `text`.
Label {
    property string markup

    text: UiBridge.ToHtml(markup)
    textFormat: Text.RichText
    elide: Text.ElideNone
    wrapMode: Text.Wrap
}

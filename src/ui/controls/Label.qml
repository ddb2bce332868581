import QtQuick

// Text shown letter for letter, elided when it is too long.
Text {
    property int size: Theme.body
    property bool bold: false
    property bool centered: false

    color: Theme.text
    font.family: Theme.family
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Normal
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}

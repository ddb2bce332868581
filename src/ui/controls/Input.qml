import QtQuick

// One line of typing: `Input { text: s.amountText; onEdited: text => s.SetAmount(text) }`. After each edit the field
// shows `text` again, so its owner may clean or refuse what was typed.
InputFrame {
    id: input

    property string text
    property string placeholder
    property bool secret: false
    property alias maximumLength: field.maximumLength
    property alias readOnly: field.readOnly
    property alias horizontalAlignment: field.horizontalAlignment
    signal edited(string text)
    signal accepted
    signal finished

    function showText() {
        if (field.text !== text)
            field.text = text
    }

    active: field.activeFocus
    onTextChanged: showText()

    TextInput {
        id: field
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        clip: true
        color: Theme.text
        selectionColor: Theme.blue
        selectByMouse: true
        activeFocusOnTab: true
        echoMode: input.secret ? TextInput.Password : TextInput.Normal
        font.family: Theme.family
        font.pixelSize: Theme.body
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: input.accepted()
        onEditingFinished: input.finished()
        onTextEdited: {
            input.edited(text)
            input.showText()
        }

        Label {
            anchors.fill: parent
            visible: field.text === "" && field.preeditText === ""
            text: input.placeholder
            color: Theme.muted
            horizontalAlignment: field.horizontalAlignment
        }
    }
}

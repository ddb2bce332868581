import QtQuick

// Several lines of typing; used like Input.
InputFrame {
    id: input

    property string text
    property string placeholder
    signal edited(string text)

    function showText() {
        if (field.text === text)
            return
        const cursor = field.cursorPosition
        field.text = text
        field.cursorPosition = Math.min(cursor, field.length)
    }

    implicitHeight: 400
    active: field.activeFocus
    onTextChanged: showText()

    Flickable {
        id: view
        anchors.fill: parent
        anchors.margins: 28
        clip: true
        contentHeight: field.height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: field
            width: view.width
            height: Math.max(implicitHeight, view.height)
            color: Theme.text
            selectionColor: Theme.blue
            selectByMouse: true
            font.family: Theme.family
            font.pixelSize: Theme.body
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            onCursorRectangleChanged: view.contentY = Math.max(cursorRectangle.bottom - view.height,
                                                               Math.min(view.contentY, cursorRectangle.top))
            onTextChanged: {
                if (text === input.text)
                    return
                input.edited(text)
                input.showText()
            }

            Label {
                width: parent.width
                visible: field.text === "" && field.preeditText === ""
                text: input.placeholder
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
    }
}

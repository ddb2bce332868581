import QtQuick
import Corvane.Ui

TextFlowAni {
    id: marquee

    property alias size: label.size
    property alias bold: label.bold

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: isOverWidth
    textColor: Theme.text
    textWidth: label.implicitWidth

    Label {
        id: label
        x: marquee.textX
        height: parent.height
        text: marquee.text
        color: marquee.textColor
        elide: Text.ElideNone
    }
    Label {
        x: marquee.textX + marquee.copyDistance
        height: parent.height
        visible: marquee.isOverWidth
        text: marquee.text
        color: marquee.textColor
        size: label.size
        bold: label.bold
        elide: Text.ElideNone
    }
}

import QtQuick
import Corvane.Account
import Corvane.Ui

LanguageSelect {
    id: language

    implicitWidth: 320
    implicitHeight: list.implicitHeight

    DropDown {
        id: list
        objectName: "language"
        anchors.fill: parent
        options: language.names
        current: language.current
        onSelected: index => language.Select(index)
    }
}

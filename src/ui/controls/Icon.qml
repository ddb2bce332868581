import QtQuick

// One of assets/pictures/icons, named without its "icon_".
Picture {
    property string icon
    property int size: 56

    implicitWidth: size
    implicitHeight: size
    name: icon ? "icon_" + icon : ""
    tint: Theme.text
}

import QtQuick

Item {
    TitleSkin {}
}

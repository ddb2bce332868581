import QtQuick
import QtQuick.Layouts

// A dialog that says its popup's first label.
PopupFrame {
    id: frame

    property string icon

    closable: false
    cardWidth: 880
    spacing: Theme.margin

    Icon { Layout.alignment: Qt.AlignHCenter; visible: icon !== ""; icon: frame.icon; size: 132; tint: Theme.gold }
    ScrollColumn {
        RichLabel {
            objectName: "message"
            Layout.fillWidth: true
            topPadding: Theme.gap
            bottomPadding: Theme.gap
            markup: frame.popup.labels[0] ?? ""
            size: 40
            lineHeight: 1.15
            centered: true
        }
    }
}

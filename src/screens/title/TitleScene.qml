import QtQuick
import QtQuick.Layouts
import Corvane.Title
import Corvane.Ui

Title {
    id: title

    TitleSkin {}
    Caption { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: Theme.margin; text: title.versionText }
    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 320
        width: 720
        spacing: Theme.gap

        ProgressBar { objectName: "loadingBar"; fill: title.loadingBar }
        Label {
            objectName: "loadingText"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            text: title.loadingText
            color: Theme.muted
            centered: true
        }
    }
}

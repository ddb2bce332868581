import QtQuick
import Corvane.Title
import Corvane.Ui

PopupLogViewer {
    id: viewer

    PageFrame {
        title: Tr.term("Log/Title")
        actions: IconButton { objectName: "copy"; icon: "copy"; onClicked: viewer.Copy() }

        Tabs {
            labels: [Tr.term("Log/All"), Tr.term("Log/Warnings"), Tr.term("Log/Errors")]
            current: viewer.tab
            onSelected: index => viewer.SelectTab(index)
        }
        List {
            objectName: "lines"
            model: viewer.lines
            spacing: Theme.gap / 2
            emptyIcon: "check"
            delegate: Caption {
                required property var row

                width: ListView.view.width
                text: row.text ?? ""
                color: row.isError ? Theme.red : row.isWarning ? Theme.gold : Theme.muted
                wrapMode: Text.Wrap
                maximumLineCount: 6
            }
        }
    }
}

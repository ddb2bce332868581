import QtQuick
import QtQuick.Layouts
import Corvane.Devtools
import Corvane.Ui

DebugBillingTest {
    id: panel

    PopupFrame {
        title: Tr.term("Developer/Purchase")

        InfoRow {
            label: Tr.term("Developer/ShopId")
            flat: true

            DropDown { objectName: "shopID"; options: panel.shopIDs; current: panel.shopID; onSelected: index => panel.shopID = index }
        }
        MainButton { objectName: "buy"; Layout.fillWidth: true; text: Tr.term("Developer/Buy"); onClicked: panel.OnClickDebugBillingBtn() }
    }
}

import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupSettingAccount {
    id: account

    Layout.fillWidth: true
    Layout.fillHeight: true

    ScrollColumn {
        anchors.fill: parent
        spacing: 12

        InfoRow { objectName: "nick"; implicitHeight: 112; label: Tr.term("Account/Nickname"); value: account.nickName }
        InfoRow { objectName: "email"; implicitHeight: 112; label: Tr.term("Account/Email"); value: account.email }
        InfoRow {
            implicitHeight: 112
            label: Tr.term("Account/PlayerID")
            value: account.userKey

            Button { objectName: "copy"; implicitWidth: 96; compact: true; icon: "copy"; onClicked: account.OnClickCopyUserKey() }
        }

        SectionTitle { text: Tr.term("Account/Coupon") }
        Input {
            objectName: "coupon"
            enabled: account.canEnterCoupon
            text: account.coupon
            placeholder: Tr.term("Account/CouponHint")
            onEdited: text => account.SetCoupon(text)
        }

        SectionTitle { visible: account.showRecommender; text: Tr.term("Account/Referral") }
        SettingRow {
            objectName: "recommender"
            visible: account.showRecommender
            text: Tr.term("Account/TimeLeft")

            TimerView {
                Layout.rightMargin: Theme.gap
                type: CountdownTimer.Recommender
                countDownTo: account.recommenderEndTime
                bold: true
                onTimeOver: account.showRecommender = false
            }
            MainButton { objectName: "enterCode"; compact: true; text: Tr.term("Account/EnterCode"); onClicked: account.OnClickEnterCode() }
        }

        Button {
            objectName: "logout"
            Layout.fillWidth: true
            Layout.topMargin: Theme.margin
            enabled: account.canLogout
            icon: "exit"
            text: Tr.term("Account/Logout")
            onClicked: account.OnClickLogout()
        }
    }
}

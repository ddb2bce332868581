/*
 * Sends gold in two steps: the server first confirms a recipient by email or nickname and returns
 * a key, then the transfer goes to that key. Any change of recipient runs DropCheck, which
 * withdraws the confirmation and the amount together. Replies arrive through the lobby sequence's
 * callbacks, and isNameSent_ tells whether a check reply still concerns the name on screen. Past
 * transactions open in a web view that lives until its page calls back.
 */
#include "screens/wallet/cashier/popup_cashier.h"

#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "foundation/utilities.h"
#include "platform/settings.h"
#include "protocol/messages/gift.h"
#include "screens/wallet/typed_amount.h"
#include "ui/web/web_view.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;
using DataPool::MyInfo;

constexpr uint16_t kCheckByEmail = 1;
constexpr uint16_t kCheckByNickname = 2;

constexpr int kUnknownEmailTerm = 346;
constexpr int kUnknownNicknameTerm = 347;
constexpr int kTransferredTerm = 350;
constexpr int kVerifiedTerm = 352;

}  // namespace

void PopupCashier::Start() {
    VantorCallback& lobby = SequenceLobby::Instance().Callback();
    lobby.AddCallback("OnCheckTransferMoney", this, &PopupCashier::OnCheckTransferMoney);
    lobby.AddCallback("OnTransferMoney", this, &PopupCashier::OnTransferMoney);
    MyInfo::Instance().OnGoldUpdated.Add(this, &PopupCashier::ShowGold);
    ShowGold();
}

void PopupCashier::ShowGold() {
    gold = CommonUtil::ConvertChipToString(MyInfo::Instance().Gold());
}

void PopupCashier::SetByEmail(bool on) {
    byEmail = on;
    DropCheck();
}

// Writes only the field in use, so the other keeps its text when the player switches. The old key
// belongs to the old name and has to go.
void PopupCashier::SetRecipient(const QString& text) {
    (byEmail ? email : nickName) = text;
    DropCheck();
}

void PopupCashier::DropCheck() {
    // Makes OnCheckTransferMoney ignore a reply still on its way for the previous name.
    isNameSent_ = false;
    targetUserKey_.clear();
    isVerified = false;
    checkResult = QString();
    // Comes after isVerified is lowered, because SetAmount derives canTransfer from it.
    SetAmount({});
}

void PopupCashier::FailCheck() {
    DropCheck();
    // Set after DropCheck, which would wipe the message.
    checkResult = GetTranslationCommon(byEmail ? kUnknownEmailTerm : kUnknownNicknameTerm);
}

void PopupCashier::OnClickedCheck() {
    // The return key works behind the indicator, and the first name's answer would then confirm the second.
    if (CommonUtil::GetVisiblePopup("PopupLoading")) return;
    // A malformed address fails here with the same message as an unknown one, and no request is
    // sent.
    if (byEmail && !CommonUtil::IsValidEmail(email)) return FailCheck();
    CommonUtil::ShowLoading();
    checkResult = QString();
    isNameSent_ = true;
    GIFT::CheckTransferMoney::Instance().Send(byEmail ? kCheckByEmail : kCheckByNickname, byEmail ? email : nickName);
}

void PopupCashier::OnCheckTransferMoney(const Json& reply) {
    if (!isNameSent_) return;
    targetUserKey_ = FieldOf<QString>(DataOf(reply), "targetKey");
    // A reply without a key counts as a refusal, and FailCheck clears whatever key was just
    // stored.
    if (IsRefused(reply) || targetUserKey_.isEmpty()) return FailCheck();
    isVerified = true;
    checkResult = GetTranslationCommon(kVerifiedTerm);
}

void PopupCashier::SetAmount(const QString& typed) {
    Debug::Log("PopupCashier OnTranferAmountInputValueChanged input: " + typed);
    const int64_t held = MyInfo::Instance().Gold();
    const TypedAmount::Entry entry = TypedAmount::InDollars(typed, held);
    transferAmount_ = entry.amount;
    amountText = entry.text;
    // Worked out only here, so isVerified must be up to date before each call.
    canTransfer = isVerified && transferAmount_ > 0;
    if (entry.text.isEmpty()) return;
    Debug::LogFormat("PopupCashier OnTranferAmountInputValueChanged transferAmount: {0} Gold: {1}", entry.amount, held);
}

void PopupCashier::OnClickTransfer() {
    // Only a confirmed recipient and an amount above nothing may go.
    if (!canTransfer) return;
    CommonUtil::ShowLoading();
    checkResult = QString();
    GIFT::TransferMoney::Instance().Send(targetUserKey_, transferAmount_);
}

void PopupCashier::OnTransferMoney(const Json& reply) {
    // A refusal leaves recipient, key and amount in place for another try.
    if (IsRefused(reply)) return;
    // Both names are emptied, whichever was used; DropCheck then clears the key, so the next
    // transfer needs a new check.
    email = nickName = QString();
    DropCheck();
    CommonUtil::ShowToast(GetTranslationCommon(kTransferredTerm));
}

void PopupCashier::OnClickShowTransactionHistory() {
    if (!webView_) webView_ = Create<WebView>(this);
    const QString address = Settings::Instance().Text("historyBaseUrl") + "/page/global/transactionhistory?argu=" +
                            QUrl::toPercentEncoding(MyInfo::Instance().UserKey);
    webView_->Open(address, WhileAlive(std::bind_front(&PopupCashier::OnWebViewCallback, this)));
}

void PopupCashier::OnWebViewCallback(const QString& message, const QString& data) {
    // A page's data may be a credential.
    Debug::LogFormat("PopupCashier OnWebViewCallback message: {0} data: {1}", message, data.isEmpty() ? "" : "***");
    // The pointer is emptied before closing, so the back button returns to the popup and the next
    // click creates a fresh view.
    std::exchange(webView_, nullptr)->Close();
}

bool PopupCashier::OnBackButton() {
    // While a page is open it gets the back button first, and returning true reports the press as
    // handled.
    if (!webView_) return Popup::OnBackButton();
    webView_->Leave();
    return true;
}

}  // namespace Corvane

/*
 * Shows a gold or a chip safe and sends the requests to deposit, withdraw or move an amount.
 * Switching the kind clears what is shown and asks the server for that safe; SafeInfo's update
 * event then fills in the amounts and the recipients. Each input limits what is typed to its cap,
 * and the click handlers send that amount as digits once Submit has emptied the input.
 */
#include "screens/wallet/safe/popup_safe.h"

#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/wallet/safe_info.h"
#include "flow/replies.h"
#include "protocol/messages/shop.h"

namespace Corvane {
namespace {

using DataPool::MyInfo;
using DataPool::SafeInfo;

constexpr int kEnterChipsTerm = 27;
constexpr int kEnterGoldTerm = 28;

void ShowAmount(int64_t amount, Property<QString>& units, Property<QString>& money) {
    units = TypedAmount::Grouped(amount);
    money = CommonUtil::ConvertChipToString(amount);
}

}  // namespace

// An amount over the cap becomes the cap. Empty text gives amount 0 and no money text, which is
// how Clear resets an input.
void SafeInput::Edit(const QString& typed) {
    const TypedAmount::Entry entry = TypedAmount::InUnits(typed, cap_());
    amount_ = entry.amount;
    text = entry.text;
    money = entry.text.isEmpty() ? QString() : CommonUtil::ConvertChipToString(amount_);
}

void PopupSafe::Start() {
    MyInfo::Instance().OnGoldUpdated.Add(this, &PopupSafe::ShowHolding);
    SafeInfo::Instance().OnUpdateSafeInfo.Add(this, &PopupSafe::OnUpdateSafeInfo);
    OnChangeSafeType(false);
}

void PopupSafe::OnDestroy() {
    // The popup may close while a request is still unanswered, and the loading display could
    // otherwise stay.
    CommonUtil::HideLoading();
}

int64_t PopupSafe::MyAmount() const {
    // A player holds no chips outside the safe.
    return isTypeChip ? 0 : MyInfo::Instance().Gold();
}

int64_t PopupSafe::SafeAmount() const {
    return isTypeChip ? SafeInfo::Instance().Chip : SafeInfo::Instance().Gold;
}

int64_t PopupSafe::MostToDeposit() const {
    return std::min(SafeInfo::Instance().SafeLimit, MyAmount());
}

void PopupSafe::ShowHolding() {
    ShowAmount(MyAmount(), currentHoldingText, currentHoldingMoney);
}

void PopupSafe::OnChangeSafeType(bool chip) {
    CommonUtil::ShowLoading();
    // Set before the steps below, because MyAmount and the choice of request depend on it.
    isTypeChip = chip;
    ShowHolding();
    safeAmountText = safeAmountMoney = safeLimitText = safeLimitMoney = QString();
    // Without keys OnClickMove sends nothing, so no old recipient can be used before new data
    // arrives.
    userKeys_.clear();
    nickList = QStringList();
    for (SafeInput* input : {depositInput_, withdrawInput_, moveInput_}) input->Clear();
    chip ? SHOP::GetChipSafe::Instance().Send() : SHOP::GetGoldSafe::Instance().Send();
}

void PopupSafe::OnUpdateSafeInfo(const Json& safeData) {
    if (safeData.is_null()) return;
    ShowAmount(SafeInfo::Instance().SafeLimit, safeLimitText, safeLimitMoney);
    ShowAmount(SafeAmount(), safeAmountText, safeAmountMoney);

    QStringList nicks;
    userKeys_.clear();
    for (const Json& user : Optional(safeData, "safeList")) {
        const auto key = FieldOf<QString>(user, "userkey");
        // Skipped for both lists alike, so that `target` picks the nickname and the key of the
        // same player.
        if (key == MyInfo::Instance().UserKey || Optional(user, "nick").is_null()) continue;
        userKeys_.append(key);
        nicks.append(FieldOf<QString>(user, "nick"));
    }
    nickList = nicks;
    target = 0;
}

bool PopupSafe::HasAmount(const SafeInput& input) const {
    if (input.Amount() > 0) return true;
    CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationOutGame(isTypeChip ? kEnterChipsTerm : kEnterGoldTerm));
    return false;
}

QString PopupSafe::Submit(SafeInput& input) {
    // Read before Clear, which sets the amount to 0.
    const QString digits = QString::number(input.Amount());
    CommonUtil::ShowLoading();
    input.Clear();
    return digits;
}

void PopupSafe::OnClickDepoist() {
    if (!HasAmount(*depositInput_)) return;
    const QString amount = Submit(*depositInput_);
    isTypeChip ? SHOP::PushChipSafe::Instance().Send(amount) : SHOP::PushGoldSafe::Instance().Send(amount);
}

void PopupSafe::OnClickWithdraw() {
    if (!HasAmount(*withdrawInput_)) return;
    const QString amount = Submit(*withdrawInput_);
    isTypeChip ? SHOP::TakeChipSafe::Instance().Send(amount) : SHOP::TakeGoldSafe::Instance().Send(amount);
}

void PopupSafe::OnClickMove() {
    const QString key = userKeys_.value(target);
    // value() gives an empty key when `target` is out of range. Submit runs only when both tests
    // pass, so a blocked move neither empties the input nor shows the loading display.
    if (HasAmount(*moveInput_) && !key.isEmpty()) SHOP::MoveGoldSafe::Instance().Send(key, Submit(*moveInput_));
}

}  // namespace Corvane

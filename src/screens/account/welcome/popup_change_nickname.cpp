/*
 * Lets the player type a nickname, check it and confirm it. An edit withdraws the earlier result,
 * so canConfirm speaks only for the text now in the field. Confirming just sends the name; the
 * outcome arrives through the lobby's OnNickChange callback, which shows a message and then closes
 * the popup.
 */
#include "screens/account/welcome/popup_change_nickname.h"

#include "data/player/my_item_info.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "foundation/terms.h"
#include "platform/services/bad_word_filter.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationOutGame;

constexpr int kShortestName = 3;
constexpr double kResultTime = 2;
constexpr double kFadeTime = 0.25;

}  // namespace

void PopupChangeNickname::Start() {
    if (DataPool::MyItemInfo::Instance().IsCreateNick) return Hide();
    USER::NickUniqCheck::Instance().AddRecvListener(this, &PopupChangeNickname::OnNickUniqCheck);
    SequenceLobby::Instance().Callback().AddCallback(
        "OnNickChange", this, [this](const Json& isFirstNick) { StartRoutine(ShowChangeResult(isFirstNick == true)); });
}

void PopupChangeNickname::SetInput(const QString& typed) {
    QString name = typed;
    // Keeps letters and digits only: "a b_1" becomes "ab1". If the result equals the present
    // input, the return below preserves a check already passed.
    name.removeIf([](QChar letter) { return !letter.isLetter() && !letter.isDigit(); });
    if (name == input()) return;
    input = name;
    canCheck = name.size() >= kShortestName;
    canConfirm = false;
    checkResult = QString();
}

void PopupChangeNickname::OnClickCheck() {
    if (!canCheck) return;
    // A name caught by the filter is reported like a taken one, without asking the server.
    if (BadWordFilter::Instance().Contains(input)) return ShowCheckResult(false);
    // Replies are matched to names by order, so each request sent adds one entry and each reply
    // removes the oldest.
    checking_.append(input());
    USER::NickUniqCheck::Instance().Send(input);
}

void PopupChangeNickname::OnNickUniqCheck(const Json& reply) {
    if (checking_.isEmpty()) return;
    // Removed even if the reply proves to have no data; otherwise the next reply would be paired
    // with this name.
    const QString oldest = checking_.takeFirst();
    if (DataOf(reply).is_null()) return;
    // Where the server names what it has checked, a reply that was lost before cannot shift the order.
    const QString named = FieldOf<QString>(DataOf(reply), "nick");
    // A late answer is ignored: if "abc" was sent and the field now holds "abcd", nothing is
    // shown.
    if ((named.isEmpty() ? oldest : named) == input()) ShowCheckResult(FieldOf<bool>(DataOf(reply), "uniq"));
}

void PopupChangeNickname::ShowCheckResult(bool isFree) {
    canConfirm = isFree;
    checkResult = GetTranslationOutGame(isFree ? 16 : 15);
}

void PopupChangeNickname::OnClickConfirm() const {
    // Only a name that has passed both the filter and the server's check goes out.
    if (!canConfirm) return;
    USER::CreateNick::Instance().Send(input);
}

void PopupChangeNickname::OnClickReset() {
    // The empty text passes through SetInput, which also clears canCheck, canConfirm and the
    // result.
    if (canConfirm) SetInput({});
}

Routine PopupChangeNickname::ShowChangeResult(bool isFirstNick) {
    changeResult = GetTranslationOutGame(isFirstNick ? 19 : 49);
    co_await Seconds(kResultTime);
    const Tween fade = Animate().Value(1, 0, kFadeTime, [this](double value) { changeResultOpacity = value; });
    // Waits for the fade to end, so that the popup does not vanish while the message is still
    // visible.
    co_await fade;
    Hide();
}

}  // namespace Corvane

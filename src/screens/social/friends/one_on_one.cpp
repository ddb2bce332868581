#include "screens/social/friends/one_on_one.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/popups.h"
#include "data/texts/money_text.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "protocol/messages/friend.h"
#include "screens/social/friends/popup_friend.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertChipToString;
using DataPool::MyInfo;

constexpr int kFirstChipChannel = 10501;
constexpr int kFirstGoldChannel = 10701;
constexpr int kStakeCount = 5;
constexpr int kPassLength = 5;

/// Tells the player so, if they are taking a break from play.
bool IsStoppedByBreak() {
    const MyInfo& me = MyInfo::Instance();
    if (me.IsBlcok()) CommonUtil::ShowPopupLimitNotice(me.BlockEndTime());
    return me.IsBlcok();
}

bool IsAlreadyJoined(const QString& pass) {
    if (!MyInfo::Instance().IsInGame()) return false;
    for (const auto& [tid, joined] : HoldemTableManager::Instance().TablePass) {
        if (joined == pass) return true;
    }
    return false;
}

}  // namespace

void OneOnOneCreate::Start() {
    const PopupFriend* popup = PopupFriend::Instance();
    SetGold(popup ? popup->selectSubType() != ToNumber(NetCommon::HOLDEM_SUB_TYPE::friend_) : gold());
    init_ = true;
}

void OneOnOneCreate::OnEnable() {
    // At a table the balance moves while the panel is hidden.
    if (init_ && MyInfo::Instance().IsInGame()) SetGold(gold);
}

void OneOnOneCreate::SetGold(bool isGold) {
    gold = isGold;
    SetToggles();
    Reset();
}

void OneOnOneCreate::SetToggles() {
    buyInValue_.clear();
    const int first = gold ? kFirstGoldChannel : kFirstChipChannel;
    for (int cid = first; cid < first + kStakeCount; ++cid) {
        buyInValue_[cid] = DataPool::ChannelInfo::Instance().GetChannelBuyin(QString::number(cid));
        Debug::LogFormat("{0} {1}", cid, buyInValue_[cid]);
    }
}

void OneOnOneCreate::Reset() {
    selectedCID = 0;
    buyin = QString();

    // The client knows no chip balance.
    const int64_t balance = gold ? MyInfo::Instance().Gold() : 0;
    QList<QVariantMap> rows;
    bool affordsHigherStake = false;
    for (auto stake = buyInValue_.rbegin(); stake != buyInValue_.rend(); ++stake) {
        const auto& [cid, amount] = *stake;
        const bool isNoLimit = rows.isEmpty();
        if (!isNoLimit && amount <= balance) affordsHigherStake = true;
        rows.prepend({{"key", cid},
                      {"cid", cid},
                      {"label", isNoLimit ? QString("NL") : ConvertChipToString(amount)},
                      {"affordable", isNoLimit ? balance >= CommonDefine::Min_Limit : affordsHigherStake}});
    }
    stakes.SetRows(rows);
}

void OneOnOneCreate::OnToggleValueChanged(int cid, bool on) {
    Debug::LogFormat("OnToggleValueChanged {0}", cid);
    if (!on) return Reset();
    buyin = ConvertChipToString(buyInValue_.at(cid));
    selectedCID = cid;
}

void OneOnOneCreate::OnClickCreate() const {
    if (!gold && IsStoppedByBreak()) return;
    CommonUtil::ShowLoading();
    FRIEND::GameCreate::Instance().Send(selectedCID);
}

void OneOnOneJoin::OnNumberClicked(const QString& number) {
    password = password() + number;
    isComplete = password().size() == kPassLength && !IsAlreadyJoined(password);
}

void OneOnOneJoin::OnEraserClicked() {
    password = QString();
    isComplete = false;
}

void OneOnOneJoin::OnEnterClicked() const {
    if (IsStoppedByBreak()) return;
    CommonUtil::ShowLoading();
    FRIEND::GameJoin::Instance().Send(password);
}

}  // namespace Corvane

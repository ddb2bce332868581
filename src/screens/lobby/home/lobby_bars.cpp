/*
 * Fills the top bar, the home screen's game buttons and the notification marks from the data
 * pools. Each component subscribes in Awake and then runs its handler once, so that it shows what
 * the pools hold before the first event. The handlers read everything afresh from the pools. A
 * click on a game button leads to a notice, the gold lobby or the home menu.
 */
#include "screens/lobby/home/lobby_bars.h"

#include "data/channels/channel_info.h"
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/mission_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/texts/money_text.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "screens/lobby/home_lobby.h"

namespace Corvane {

using namespace DataPool;

void Top::Awake() {
    MyInfo::Instance().OnNickChanged.Add(this, &Top::Refresh);
    MyInfo::Instance().OnGoldUpdated.Add(this, &Top::Refresh);
    Refresh();
}

void Top::Refresh() {
    nick = MyInfo::Instance().Nick();
    gold = CommonUtil::ConvertChipToString(MyInfo::Instance().Gold());
}

void HomeGameButton::Awake() {
    ChannelInfo::Instance().onUpdateChannelState.Add(this, &HomeGameButton::OnUpdateChannelState);
    OnUpdateChannelState();
}

void HomeGameButton::OnUpdateChannelState() {
    const auto game = static_cast<HomeLobby::SubType>(subType());
    const int64_t count = ChannelInfo::Instance().GetUserCount(game);
    Debug::LogFormat("HomeGameButton OnUpdateChannelState {0} {1}", game, count);
    // With nobody there the text is empty, not "0".
    userCount = count > 0 ? QString::number(count) : QString();
}

void HomeGameButton::OnClick() const {
    using enum NetCommon::HOLDEM_SUB_TYPE;
    const auto game = static_cast<HomeLobby::SubType>(subType());
    // Tested first, so that the comparison by order below never sees these two.
    if (game == omahaRing || game == gold_omahaAOF) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationCommon(332));
    } else if (game >= free_ring && game != gold_tournament) {
        // The branch depends on the order of the enum: a value placed after free_ring comes here
        // unless it is excluded. The tab is set before the lobby is shown because
        // GoldLobby::SetToggleOn picks the game from it.
        LobbyState::Instance().CurrentTab = game;
        HomeLobby::Instance()->OnShowGoldLobby(false);
    } else {
        HomeLobby::Instance()->OnMenuClicked(game);
    }
}

void ButtonNoti::Awake() {
    // The fold adds Refresh to each event passed in, so a further source only needs to join the
    // list below.
    const auto follow = [this](auto&... events) { (events.Add(this, &ButtonNoti::Refresh), ...); };
    follow(GiftInfo::Instance().OnUpdateGiftList, MyItemInfo::Instance().OnUpdateTicketItemList,
           MessageInfo::Instance().OnUpdateMsgInfoList, MessageInfo::Instance().OnUpdateSystemMsgState,
           MissionInfo::Instance().OnUpdateMissionInfo);
    Refresh();
}

void ButtonNoti::Refresh() {
    const bool messages = MessageInfo::Instance().MsgCount() > 0;
    const bool gifts = GiftInfo::Instance().GiftCount() > 0;
    const bool tickets = MyItemInfo::Instance().UnusedTicketCount() > 0;
    switch (category()) {
        // The mailbox gathers three sources: a single unused ticket marks both Mailbox and Ticket,
        // but neither Message nor Gift.
        case Category::Mailbox: marked = messages || gifts || tickets; break;
        case Category::Mission: marked = MissionInfo::Instance().IsHaveAnyRecv(); break;
        case Category::Message: marked = messages; break;
        case Category::Gift: marked = gifts; break;
        case Category::Ticket: marked = tickets; break;
        // The mark keeps the value it had.
        case Category::More: break;
    }
}

}  // namespace Corvane

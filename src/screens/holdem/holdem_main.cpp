/*
 * Runs the hold'em screen: it takes the table's events, the player's button presses and the
 * replies to them. OnNotiGame is the entry for events. It filters them through Accepts, lets React
 * handle what concerns the screen itself, and then raises them on the callback hub where other
 * listeners pick them up. State is mostly kept in the shared model, where several flags are
 * one-shot requests that are cleared as they are read. PreMoveTable ends whatever belongs to the
 * old table before another one takes the screen.
 */
#include "screens/holdem/holdem_main.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "engine/application.h"
#include "engine/popup_manager.h"
#include "engine/transform.h"
#include "flow/game/game_manager.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/replies.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "platform/screen_awake.h"
#include "protocol/messages/account.h"
#include "protocol/messages/game.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"
#include "screens/holdem/multi_table/table_button_manager.h"
#include "screens/holdem/popups/in_game_timer.h"
#include "screens/holdem/seats/seat_manager.h"
#include "screens/holdem/table_on_screen.h"
#include "screens/table/chat/chat_action.h"
#include "screens/table/chat/chat_black_list.h"
#include "screens/table/object_pool.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;
using CommonDefine::Sound;
using GameDefine::SeatNum;
using NetEvent::GTOC;

/// Long enough to see one's own bet land before a waiting table takes the screen.
constexpr double kMoveAfterBet = 0.6;
constexpr double kTableListTime = 3;

// Matches by nickname, so it suits packs that carry `name`; other handlers here compare user keys
// instead.
bool NamesMe(const Json& pack) {
    return FieldOf<QString>(pack, "name") == DataPool::MyInfo::Instance().Nick();
}

void UpdateObserverCount() {
    GameManager::Instance().UpdateOberserverCount(Model().CurrentSitDownPlayer());
}

}  // namespace

void HoldemMain::Awake() {
    KeepScreenAwake(this, GetTranslationCommon("HOLDEM"));
    showTableListButton = Application::Instance().isDeveloper;
    GameMain::Awake();
}

void HoldemMain::Start() {
    DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Game);
    ListenForLeaving();
    ListenForNotices();
    Model().OnSetTableInfoCompleted.Add(this, &HoldemMain::OnSetTableInfoCompleted);
    Model().OnUpdateBettingInfo.Add(this, [this](const PlayerInfoPtr& player) {
        // The bets of other players must not take the screen away from this one.
        if (player->SeatNum != Model().MySeatNum) return;
        Invoke("MoveNextTable", kMoveAfterBet, [] { GameManager::Instance().MoveNextTable(); });
    });
    TOURNAMENT::TournamentTableList::Instance().AddRecvListener(this, &HoldemMain::OnDebugTMTTBLList);
    Application::Instance().OnBack.Add(this, [this] {
        // With a popup open, the back action leaves the menu closed, so the two do not stack.
        if (PopupManager::Instance().VisiblePopups().isEmpty()) OnClickMenu();
    });
    // Called directly as well, since the table info may have been completed before the listener
    // above was added.
    OnSetTableInfoCompleted();
}

void HoldemMain::PreMoveTable() {
    Model().SetMyPlayState(GameDefine::PlayState::None);
    // The list is emptied before the loop, because a finishing action erases itself from
    // chatActionList_, and doing so during the loop would invalidate it.
    for (ChatAction* action : std::exchange(chatActionList_, {})) {
        if (action) action->KillTweens();
    }
    StopAllRoutines();
    CancelInvoke();
}

QString HoldemMain::FirstTableButtonTID() const {
    return TableButtonManager::Instance()->TID();
}

// ---- Events of the table

void HoldemMain::OnNotiGame(GTOC gtoc, const Json& pack) {
    if (!Accepts(gtoc, pack)) return;
    // The screen reacts before the hub is told, so listeners find the model as React left it. An
    // event that Accepts turns down reaches neither.
    React(gtoc, pack);
    Callback().RaiseCallback(EnumName(gtoc), pack);
}

bool HoldemMain::Accepts(GTOC gtoc, const Json& pack) const {
    if (gtoc == GTOC::TOURNAMENT_DROP) {
        // A drop notice can concern another tournament than the one on screen, so the ids must
        // match.
        return Model().IsTournamentChannel() && ConvertTo<uint32_t>(Optional(pack, "mtt_id")) == Model().MTT_ID;
    }
    // A refused seat change at a ring table stops here, before OnSeatStateChange reads the seat
    // state and before listeners could act on it.
    return !(gtoc == GTOC::SEAT_STATE_CHANGE && Model().IsHoldemRing() && pack.contains("err"));
}

void HoldemMain::React(GTOC gtoc, const Json& pack) {
    const HoldemDataManager& model = Model();
    switch (gtoc) {
        case GTOC::ADD_MEMBER:
        case GTOC::REMOVE_MEMBER:
        case GTOC::ADD_TMT_OPSERVER:
        case GTOC::REMOVE_TMT_OPSERVER: return UpdateObserverCount();
        case GTOC::ADD_PLAYER: return OnAddPlayer(pack);
        case GTOC::REMOVE_PLAYER: return OnRemovePlayer(pack);
        case GTOC::INIT_GAME: return OnInitGame();
        case GTOC::GAME_INFO:
            if (model.IsTournamentChannel() && model.TableState <= GameDefine::TableState::IN_PROGRESS) HideLoading();
            return;
        case GTOC::NEW_ROUND: return NewRound();
        case GTOC::TURN_START: return OnTurnStart();
        case GTOC::START_GAME:
            return DataPool::ServerInfo::Instance().SetServerTime(CommonDefine::Location::Game,
                                                                  Optional(pack, "tableTime"));
        case GTOC::TIME_REBUY:
            if (model.IsRingOmahaChannel() || model.IsFriendChannel()) ACCOUNT::GetLoseChipInfo::Instance().Send();
            return;
        case GTOC::TIME_READY_START:
            if (model.IsSitGoChannel())
                InGameTimer::Instance()->StartTimer(GetTranslationInGame(38), model.GameStartTime);
            return;
        case GTOC::SEAT_STATE_CHANGE: return OnSeatStateChange(pack);
        case GTOC::FOLD: return OnFold(pack);
        case GTOC::PRIZE_LIST: return OnPrizeList();
        case GTOC::RELEASE_TABLE:
            // The release of a table other than the one shown must not close this screen.
            if (FieldOf<QString>(pack, "tid") == model.TID) OnClickExit();
            return;
        case GTOC::TOURNAMENT_DESTORY_TABLE:
        case GTOC::TMT_SHUFFLE_RESERVED:
            // OnKick sets IgnoreDestoryTableMsg for tournaments, so a player who was kicked is not
            // left waiting for the info of a next table.
            if (model.IsTournamentChannel() && !model.IgnoreDestoryTableMsg) StartRoutine(WaitRecvTableInfo());
            return;
        case GTOC::TOURNAMENT_DROP: return GetTournamentStateList::Instance().Send(model.MTT_ID);
        case GTOC::TIME_TMT_BREAK: return BreakTime();
        case GTOC::TMT_HAND_FOR_HAND_EVENT: return ShowPopupHandForHand();
        case GTOC::TMT_FINAL_SELECT_DEALER: return OnFinalSelectDealer();
        case GTOC::CHAT: return OnChat(pack);
        case GTOC::INGAME_KICK: return OnKick();
        default: return;
    }
}

void HoldemMain::OnAddPlayer(const Json& pack) {
    UpdateObserverCount();
    PlaySound(Sound::SitDown);
    UpdatePlayerCount();
    if (!Model().IsTournamentChannel()) return;
    // Someone else's arrival means that the player is no longer alone, so the pending wait popup
    // is dropped. The player's own arrival leaves it pending.
    if (FieldOf<QString>(pack, "id") != DataPool::MyInfo::Instance().UserKey) CancelInvoke("ShowPopupWaitToMove");
    // The flag is cleared as it is read, so later arrivals do not hide a loading display that was
    // put up for another reason.
    if (std::exchange(showPopupWaitToMove_, false)) HideLoading();
}

void HoldemMain::OnRemovePlayer(const Json& pack) {
    HoldemDataManager& model = Model();
    UpdateObserverCount();
    // For the player's own removal the away notice comes before the shop request. If both flags
    // are set, the notice is shown and ShowPopupShop stays set, since its branch is not evaluated.
    if (!NamesMe(pack)) {
        PlaySound(Sound::StandUp);
    } else if (std::exchange(model.ShowPopupAwayNoti, false)) {
        ShowPopupOneButton(GetTranslationInGame(48));
    } else if (std::exchange(model.ShowPopupShop, false)) {
        HideCurrentVisiblePopup();
        OnClickExit();
    }
    UpdatePlayerCount();
    // Checked after any removal: an observer whose table has emptied gives up watching it.
    if (model.IsTournamentObserver && model.IsLeftAlone()) {
        TOURNAMENT::TournamentObserverLeave::Instance().Send(model.MTT_ID, model.TID);
    }
}

void HoldemMain::OnInitGame() {
    if (!Model().IsTournamentChannel()) return HidePopup("PopupInGameShowDown");
    HideCurrentVisiblePopup("PopupInGameTournamentResult");
    OnClickMyRank();
    // The wait popup appears only if no result popup is visible, so it does not cover the player's
    // result.
    if (!GetVisiblePopup("PopupInGameTournamentResult") && Model().IsLeftAlone()) ShowPopupWaitToMoveSoon();
}

void HoldemMain::OnTurnStart() {
    const HoldemDataManager& model = Model();
    // The bet is sent for the player only while in the hand, on their turn, and with ForceSendBet
    // set.
    if (!model.IsInGameOrder(model.MySeatNum) || !model.IsMyTurn() || !model.ForceSendBet) return;
    // A routine from an earlier turn may still be waiting for the card to open. Without this stop,
    // both would send a bet.
    sendBet_.Stop();
    sendBet_ = StartRoutine(SendBet());
}

Routine HoldemMain::SendBet() {
    // The bet is held back until the player's card is open. The player info is read after the
    // wait, so that the blind is current.
    co_await Until([] { return Model().OpenMyCard; });
    const PlayerInfoPtr me = Model().MyPlayerInfo();
    // The small blind has put in less than the big blind and has to call, where the others can
    // check. A missing player info leads to a check as well.
    if (me && me->Blind == GameDefine::Blind::SB) {
        GAME::HOLDEM::BetCall::Instance().Send(Model().TID);
    } else {
        GAME::HOLDEM::BetCheck::Instance().Send(Model().TID);
    }
}

void HoldemMain::OnFold(const Json& pack) {
    // The name is tested first, so another player's fold does not use up the flag. On the player's
    // own fold the request to go away is sent, and the registry's copy is then cleared too.
    if (!NamesMe(pack) || !std::exchange(Model().ReserveToAway, false)) return;
    GAME::HOLDEM::ResoveEmptyGame::Instance().Send(Model().TID, true);
    Registry().SetReserverToAway(Model().TID, false);
}

void HoldemMain::OnSeatStateChange(const Json& pack) {
    const HoldemDataManager& model = Model();
    if (!model.IsHoldemRing()) return;
    const Json& state = pack.at("seatState");
    const auto seat = ConvertTo<SeatNum>(Optional(state, "seatNum"));
    // Another user's change just reserves the seat on screen. What follows is for the player's own
    // seat.
    if (FieldOf<QString>(state, "userkey") != DataPool::MyInfo::Instance().UserKey) {
        return SeatManager::Instance()->ReserveSeat(seat);
    }

    // The buy-in opens only if the model holds this seat as reserved. The sit-down buttons are
    // disabled below in either case.
    if (const auto held = model.SeatStates.find(seat); held != model.SeatStates.end() && held->second.IsReserve()) {
        const QDateTime reserveTime = ToUtc(ConvertTo<DateTime>(Optional(state, "reserveTime")));
        Popup* popup = ShowPopupWith(
            "PopupInGameBuyin",
            {{"cid", model.CID}, {"tid", model.TID}, {"seatNum", ToNumber(seat)}, {"reserveTime", reserveTime}});
        // The switch to the next table comes after the buy-in has closed, so that it does not
        // interrupt it.
        popup->OnHideFinished.Add(this, [] { GameManager::Instance().MoveNextTable(); });
    }
    SeatManager::Instance()->DisableAllSitDownBtn(seat);
}

void HoldemMain::OnChat(const Json& pack) {
    // The check depends on the sender's user key; a message without one is shown. A blocked sender
    // makes no sound either, as the check precedes it.
    if (pack.contains("sender_userkey") &&
        DataPool::ChatBlackList::Instance().IsBlackListed(FieldOf<QString>(pack, "sender_userkey"))) {
        return;
    }
    PlaySound(Sound::Chat);

    SeatManager& seats = *SeatManager::Instance();
    const SeatNum sender = Model().GetSeatNum(FieldOf<QString>(pack, "sender"));
    const SeatNum receiver = Model().GetSeatNum(FieldOf<QString>(pack, "toUser"));
    const auto id = ConvertTo<int32_t>(Optional(Embedded(pack.at("content")), "id"));
    // Any type other than an action is shown at the sender's seat and needs no receiver.
    if (ConvertTo<NetCommon::CHAT_TYPE>(Optional(pack, "chatType")) != NetCommon::CHAT_TYPE::action) {
        return seats.UserChat(sender, id);
    }

    // Either of them may have stood up while the message was on its way.
    if (sender == SeatNum::NOTSEATED || receiver == SeatNum::NOTSEATED) return;
    QQuickItem* from = seats.GetSeatTransform(sender);
    QQuickItem* to = seats.GetSeatTransform(receiver);
    if (!from || !to) return;

    // Taken out on the sender's seat, where the flight begins, before it is moved to the screen's
    // root.
    auto* action = ObjectPool::Instance()->Get<ChatAction>(PoolType::ChatAction, from);
    // It flies over the other seats, not under them.
    Transform::Reparent(action, this);
    chatActionList_.emplace_back(action);
    // The action leaves the list when it finishes, so PreMoveTable deals with those still in
    // flight.
    action->Set(id, sender == Model().MySeatNum, receiver == Model().MySeatNum, to,
                [this, action] { std::erase(chatActionList_, action); });
}

void HoldemMain::OnKick() {
    HoldemDataManager& model = Model();
    QString refund;
    if (model.IsSitGoChannel()) {
        refund = GetTranslationInGame(50);
    } else if (model.IsTournamentChannel()) {
        // Set before the popup, so that a table-closing event arriving while it is open is already
        // ignored.
        model.IgnoreDestoryTableMsg = true;
        refund = GetTranslationInGame(51);
    }
    ShowPopupOneButton(GetTranslationInGame(30) + '\n' + refund + '\n' + GetTranslationCommon(161));
}

// ---- Buttons

void HoldemMain::OnClickMenu() {
    Popup* menu = ShowPopup("PopupInGameMenu");
    menu->SetButtonLabel(1, GetTranslationInGame(33));
    menu->SetButtonAction(0, [menu] {
        menu->Hide();
        ShowPopupWith("PopupMe", {{"showGameTab", true}});
        // Its rewards tab shows what the pool holds, which nothing has asked for if the lobby's page was never opened.
        USER::GetUserWeekRakebackHistList::Instance().Send();
    });
    // This action uses the screen itself, which may be gone by the time the button is pressed,
    // hence the guard. The first action touches only the menu.
    menu->SetButtonAction(1, WhileAlive([this, menu] {
                              menu->Hide();
                              ConfirmExit();
                          }));
}

void HoldemMain::OnClickPrize() {
    TOURNAMENT::TournamentPrizeAmount::Instance().Send(Model().MTT_ID);
}

void HoldemMain::OnClickRank() {
    TOURNAMENT::TournamentChipRankList::Instance().Send(Model().MTT_ID);
}

void HoldemMain::OnClickMyRank() {
    const uint32_t mttID = Model().MTT_ID;
    // OnInitGame calls this too, so it has to do nothing for cash tables, for observers and before
    // the tournament id is known.
    if (!Model().IsTournamentChannel() || Model().IsObserver() || mttID == 0) return;
    TOURNAMENT::TournamentMyChipRank::Instance().Send(mttID,
                                                      DataPool::ChannelInfo::Instance().GetMyTournamentNick(mttID));
}

void HoldemMain::OnClickDebugTMTTBLList() {
    // The old list is cleared at once, so it is not mistaken for the answer to this request.
    tmtInfo = {};
    if (Model().MTT_ID != 0) TOURNAMENT::TournamentTableList::Instance().Send(Model().MTT_ID);
}

void HoldemMain::OnDebugTMTTBLList(const Json& reply) {
    if (!showTableListButton || reply.contains("err")) return;
    QStringList lines;
    for (const Json& table : Embedded(reply.at("data").at("tblList"))) {
        lines.append(
            Format("TID : {0} UserCnt : {1}", FieldOf<QString>(table, "tid"), FieldOf<QString>(table, "userCnt")));
    }
    tmtInfo = lines.join('\n');
    // The earlier timer is cancelled so that a new list gets its full time: with replies at 0 and
    // 2 seconds, the text goes at 5 and not at 3.
    CancelInvoke("CleatTmtInfo");
    Invoke("CleatTmtInfo", kTableListTime, [this] { tmtInfo = {}; });
}

}  // namespace Corvane::Holdem

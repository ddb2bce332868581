/*
 * Runs the lobby scene. On start it sends the requests whose data the lobby shows, begins a
 * three-second poll, hooks up events, and restores the view that the stored tab calls for. Tab
 * changes arrive through OnMenuClicked or OnTabToggleOn and end in GetChannelList, which announces
 * the change, settles the banner's size and then calls RefreshChannelList. View changes go through
 * ShowView, which also drives the slide. The current tab is shared state, so callers write it
 * before anything that reads it, such as GetChannelList or the listeners of OnGoldLobbyShown.
 */
#include "screens/lobby/home_lobby.h"

#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/popups.h"
#include "engine/application.h"
#include "engine/popup_manager.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/session/membership_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"
#include "screens/lobby/channels/channel_list_adapter.h"
#include "screens/lobby/notices/banner_list_adapter.h"
#include "screens/lobby/notices/broadcast_notice.h"
#include "screens/tournament/list/tournament_item.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationOutGame;
using DataPool::ChannelInfo;
using DataPool::MyInfo;
using enum NetCommon::HOLDEM_SUB_TYPE;

constexpr double ChangeSize_Duration = 0.1;
constexpr double OneHour = 3600;
constexpr double kIdleNoticeSeconds = 10;
constexpr double kPollSeconds = 3;
constexpr double kSlideSeconds = 0.18;
constexpr char kIdleTimer[] = "NotUsedLongTime";

// Returns a reference into the shared LobbyState, so assigning to CurrentTab() changes what the
// next lobby scene will restore.
HomeLobby::SubType& CurrentTab() {
    return DataPool::LobbyState::Instance().CurrentTab;
}

// Relies on the numeric order of the enumerators: whatever lies from ring to tournament counts as
// a tab.
bool IsOnTabBar(HomeLobby::SubType subType) {
    return subType >= ring && subType <= tournament;
}

void Quit() {
    Application::Instance().Quit();
}

void RequestLobbyData() {
    SHOP::GetChipSafe::Instance().Send();
    SHOP::GetGoldSafe::Instance().Send();
    if (ChannelInfo::Instance().RefreshTournamentList()) {
        TOURNAMENT::TournamentList::Instance().Send(tournament);
        TOURNAMENT::TournamentList::Instance().Send(gold_tournament);
    }
    TOURNAMENT::TournamentUserHist::Instance().Send();
    USER::ItemList::Instance().Send();
    USER::TicketItemList::Instance().Send();
    USER::MissionList::Instance().Send();
}

void GreetNewPlayer() {
    const QVariantMap insistent{{"hideOnOverlayClick", false}, {"hideOnBackButton", false}, {"blockBackButton", true}};
    for (const char* name : {"PopupChangeNickname", "PopupRecommender"})
        CommonUtil::ShowPopupWith(name, insistent, true);
}

// Runs at the start and again after each update of the player's tournaments. Both ids are
// references and std::exchange zeroes them as they are used, so an id is offered once: with
// ENTER_MTT_ID at 7, the popup gets 7, the field becomes 0, and the next call skips it.
void OfferWaitingTournaments() {
    uint32_t& running = MyInfo::Instance().ENTER_MTT_ID;
    uint32_t& reEntry = GameManager::Instance().ReEntry_MTTID;
    Debug::LogFormat("HomeLobby {0} {1}", running, reEntry);
    if (running != 0) CommonUtil::ShowTournamentEnterPopup(std::exchange(running, 0), true);
    if (reEntry != 0) TournamentItem::ShowDetail(std::exchange(reEntry, 0));
}

void EnterTournament(const Json& id) {
    const auto mttID = CommonUtil::ConvertTo<uint32_t>(id);
    CommonUtil::ShowLoading();
    TOURNAMENT::TournamentEnter::Instance().Send(mttID, ChannelInfo::Instance().GetMTTReEntrySeq(mttID));
}

}  // namespace

void HomeLobby::Start() {
    MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
    HoldemDataManager::Instance().IgnoreDestoryTableMsg = false;
    CommonUtil::HideLoading();
    RequestLobbyData();
    // The first tick comes only after three seconds, as RestoreView below does the first refresh
    // itself. On tabs that are not tournaments a tick does nothing.
    InvokeRepeating("RefreshChannelList", kPollSeconds, kPollSeconds, [this] { RefreshChannelList(); });
    Listen();
    RestoreView();
    RestartIdleTimer();

    if (!DataPool::MyItemInfo::Instance().IsCreateNick) GreetNewPlayer();
    OfferWaitingTournaments();
}

void HomeLobby::Listen() {
    VantorCallback& game = SequenceGame::Instance().Callback();
    game.AddCallback("OnTournamentNotiStart", this, EnterTournament);
    game.AddCallback("OnTournamentNotiCancel", this, [] { GetTournamentStateList::Instance().Send(); });
    MembershipManager::Instance().Callback().AddCallback("OnDestory", this, [this] {
        // The flag outlasts the cancelling: without it, the next input would reach
        // RestartIdleTimer and arm the timer again.
        isForcedOff_ = true;
        CancelInvoke();
    });

    // The lobby may be up before the registrations are in. The tournament to offer is chosen just after this event.
    ChannelInfo::Instance().OnTournamentMyInfoUpdated.Add(
        this, [this] { Invoke("OfferWaitingTournaments", 0, OfferWaitingTournaments); });

    Application& application = Application::Instance();
    application.OnBack.Add(this, &HomeLobby::OnBack);
    application.OnAnyInput.Add(this, &HomeLobby::RestartIdleTimer);
    application.OnPause.Add(this, &HomeLobby::RestartIdleTimer);
}

// Moves without animation, so a return to the lobby shows the earlier view at once. A stored tab
// that passes neither test leaves the view as it is.
void HomeLobby::RestoreView() {
    if (IsOnTabBar(CurrentTab())) {
        OnMenuClicked(CurrentTab(), true);
    } else if (CurrentTab() == free_ring || CurrentTab() == baccarrat_gold) {
        OnShowGoldLobby(true);
    }
}

void HomeLobby::ShowView(View next, bool instantAction) {
    // Comes before the early return, so the broadcast bar is put in its place even when the view
    // stays the same.
    BroadcastNotice::Instance().ChangeLobbyPosition(next == View::Home);
    if (view == next) return;
    view = next;
    slideTween_.Kill();
    // Going from Home to Lobby sets slide to 1 and animates it to 0 in 0.18 seconds; going to Home
    // starts from -1. An instant change sets 0 and starts no tween. The old tween is killed first,
    // or it would go on writing slide.
    slide = instantAction ? 0 : next == View::Home ? -1 : 1;
    if (!instantAction) slideTween_ = Animate(this).Number("slide", 0, kSlideSeconds);
}

void HomeLobby::OnMenuClicked(SubType subType, bool instantAction) {
    Debug::LogFormat("OnMenuClicked {0} {1}", subType, instantAction);
    // A sub type without rows is refused before any state changes, so the tab and the view still
    // match.
    if (!ChannelListAdapter::HasRowsFor(subType)) return;
    CurrentTab() = subType;
    showsTabSets = NetCommon::IsTournament(subType);
    // Nobody saw the banner before the view came up, so it need not be seen to go.
    const bool wasHidden = view != View::Lobby;
    // Overwrites view, which is why wasHidden is worked out before this call.
    ShowView(View::Lobby, instantAction);
    GetChannelList(instantAction || wasHidden);
}

void HomeLobby::OnShowGoldLobby(bool instantAction) {
    if (view == View::GoldLobby) return;
    // Keeps a baccarat or slot choice. Any other tab, such as tournament, becomes free_ring, so
    // the gold view never opens with a tab that belongs to the lobby view.
    if (CurrentTab() != baccarrat_gold && CurrentTab() != slot_gold) CurrentTab() = free_ring;
    ShowView(View::GoldLobby, instantAction);
    OnGoldLobbyShown.Raise();
}

void HomeLobby::OnHomeClicked() {
    ShowView(View::Home, false);
}

// Sub types above tournament, gold_tournament aside, lead to the gold lobby. With the lobby view
// already up, a type on the tab bar only switches the tab; otherwise OnMenuClicked opens the view.
// While the gold lobby is up, links to the remaining types do nothing.
void HomeLobby::ShowGamePage(SubType subType) {
    if (subType > tournament && subType != gold_tournament) return OnShowGoldLobby(false);
    if (view == View::Lobby && IsOnTabBar(subType)) return OnTabToggleOn(ToNumber(subType));
    if (view != View::GoldLobby) OnMenuClicked(subType);
}

void HomeLobby::OnTabToggleOn(int subType) {
    // A toggle that fires while another view is up must not overwrite the stored tab.
    if (view != View::Lobby) return;
    Debug::LogFormat("OnTabToggleOn {0}", subType);
    CurrentTab() = static_cast<SubType>(subType);
    GetChannelList(false);
}

// Tournament tabs shrink the banner to 0 and the others grow it to 1. Going from ring to
// tournament raises OnRefreshChannelList at once, animates bannerScale from 1 to 0 in 0.1 seconds,
// and calls RefreshChannelList when that ends. If the scale already fits or the change is instant,
// RefreshChannelList runs straight away.
void HomeLobby::GetChannelList(bool instantAction) {
    const double scale = NetCommon::IsTournament(CurrentTab()) ? 0 : 1;
    Debug::LogFormat("GetChannelList CurrentTab: {0} instantAction: {1} changeSize: {2} lobbyBanner: {3}", CurrentTab(),
                     instantAction, bannerScale != scale, bannerScale());
    tab = ToNumber(CurrentTab());
    OnRefreshChannelList.Raise();

    // After a quick second tab change, the earlier tween would otherwise still pull bannerScale
    // towards its own end.
    bannerTween_.Kill();
    if (bannerScale != scale) LogLayoutChange();
    if (instantAction) bannerScale = scale;
    // Exact comparison works because the target is exactly 0 or 1. A killed tween may leave a
    // value such as 0.4, and the new one then starts from there.
    if (bannerScale == scale) return RefreshChannelList();
    bannerTween_ =
        Animate(this).Number("bannerScale", scale, ChangeSize_Duration).OnComplete([this] { RefreshChannelList(); });
}

// Only writes to the log. A child that is not found is logged as zeros, so this may run before the
// list or the banner exists.
void HomeLobby::LogLayoutChange() const {
    const auto* list = findChild<ChannelListAdapter*>();
    const BannerListAdapter* banner = nullptr;
    for (const auto* each : findChildren<BannerListAdapter*>()) {
        if (!each->homeBanner()) banner = each;
    }
    const TournamentListViewOption* filters = list ? list->tlvo() : nullptr;
    Debug::LogFormat("ChangeLobbyBannerSizeAndChannelListSize {0} {1} {2} {3} {4}", CurrentTab(), list ? list->y() : 0,
                     banner ? banner->height() : 0, filters ? filters->height() : 0, filters && filters->isVisible());
}

void HomeLobby::RefreshChannelList() {
    Debug::Log("RefreshChannelList");
    if (!NetCommon::IsTournament(CurrentTab())) return;
    // OnRefreshChannelList is raised here only when Send returns false.
    if (!GetTournamentStateList::Instance().Send()) OnRefreshChannelList.Raise();
}

// Takes one step per press: visible popups keep the press from acting here, then another view goes
// back to Home, and only on Home does the question about quitting appear.
void HomeLobby::OnBack() {
    if (!PopupManager::Instance().VisiblePopups().isEmpty()) return;
    if (view != View::Home) return OnHomeClicked();
    // The QPointer turns null once the popup is destroyed, so a repeated press cannot stack a
    // second one.
    if (popupQuit_) return;
    popupQuit_ = CommonUtil::ShowPopupTwoButton(GetTranslationOutGame(11), GetTranslationOutGame(175),
                                                GetTranslationOutGame(12), Quit, {}, false);
}

void HomeLobby::RestartIdleTimer() {
    // Cancelling comes before the checks, so a pause drops the running timer, and each input
    // restarts the full hour.
    CancelInvoke(kIdleTimer);
    // Once the server has sent the player off, its own notice decides what follows.
    if (isForcedOff_ || Application::Instance().IsPaused()) return;
    Invoke(kIdleTimer, OneHour, [this] { NotUsedLongTime(); });
}

void HomeLobby::NotUsedLongTime() {
    CommonUtil::ShowPopupOneButton(GetTranslationOutGame(14), Quit)->HideAfter(kIdleNoticeSeconds);
}

}  // namespace Corvane

/*
 * Follows one tournament while its popup is open, working from the registry's record and from two
 * pools that outlive the popup. Start subscribes and then runs OnTournamentMyInfoUpdated by hand,
 * which requests the lists and passes on to OnUpdated for the button and the head counts; later
 * notifications enter the same chain. Whoever handles one calls CloseIfGone before touching the
 * record, except for ranking updates, which rely on the record kept by Tournament().
 */
#include "screens/tournament/detail/popup_tournament.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "data/tournament/tournament_table_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using namespace DataPool;
using namespace TOURNAMENT;
using State = TournamentChannel::TournamentState;

constexpr QColor Text_Black(29, 29, 29);
constexpr QColor Text_Red(185, 45, 45);

struct RegButton {
    int term;
    bool isEnabled;
};

// A nonzero MTTRank means the player is already out, which changes the label in some states only:
// Full with rank 7 gives the disabled term 100, with rank 0 the disabled term 48. Each state
// enabled here has its own case in OnClickRegButton; one enabled without it would give a button
// that does nothing.
RegButton RegButtonOf(const TournamentChannel& tournament) {
    constexpr RegButton kEliminated{100, false};
    const bool isOut = tournament.MTTRank != 0;
    switch (tournament.State()) {
        case State::Register: return {99, true};
        case State::Cancel: return {46, true};
        case State::EarlyEnter:
        case State::Enter:
        case State::InProgress: return {101, true};
        case State::Registering: return isOut ? kEliminated : RegButton{99, true};
        case State::ReEntry: return {102, true};
        case State::RegDeadline:
        case State::Full: return isOut ? kEliminated : RegButton{48, false};
        case State::InProgress_MP_Over_2:
        case State::Invitational:
        case State::Finished_Off: return isOut ? kEliminated : RegButton{300, false};
        case State::Finished: return {50, false};
        case State::BeforeReg:
        case State::Undefined: break;
    }
    return {99, false};
}

// Both pools are singletons, so rows left from one tournament would otherwise show up in the popup
// of the next.
void ClearLists() {
    TournamentRankInfo::Instance().Clear();
    TournamentTableInfo::Instance().Clear();
}

void ShowRegistrationForm(uint32_t mttID) {
    ShowPopupWith("PopupTournamentReg", {{"mttID", mttID}});
}

}  // namespace

void PopupTournament::Awake() {
    ClearLists();
}

void PopupTournament::Start() {
    if (CloseIfGone()) return;
    const TournamentChannel& tournament = Tournament();
    if (tournament.MultiGroup != 0) {
        hasPrizes = tournament.PrizeType != NetCommon::TMT_PRIZE_TYPE::mtt_empty_prize;
        hasLevels = !tournament.IsOff;
    }
    // Set after the flags above, because leaving None is what lets a tab start.
    tab = IsAtItsTable() ? Tab::Progress : Tab::DetailInfo;

    ChannelInfo& registry = ChannelInfo::Instance();
    registry.onUpdateChannelState.Add(this, &PopupTournament::OnUpdated);
    registry.OnRefreshTournamentList.Add(this, &PopupTournament::CloseIfGone);
    registry.OnTournamentMyInfoUpdated.Add(this, &PopupTournament::OnTournamentMyInfoUpdated);
    TournamentRankInfo::Instance().OnUpdateRankInfoList.Add(this, &PopupTournament::OnUpdateRankInfoList);
    OnTournamentMyInfoUpdated();
}

void PopupTournament::OnDestroy() {
    // The next one may have opened while this one was fading out.
    if (!Instance() || Instance() == this) ClearLists();
}

// Looks the record up anew on each call and keeps it, so the last one found still serves after the
// registry has dropped it. It throws only if none was ever found.
const TournamentChannel& PopupTournament::Tournament() {
    if (auto current = ChannelInfo::Instance().GetMTTInfo(mttID())) tournament_ = std::move(current);
    if (!tournament_) throw std::out_of_range("There is no tournament " + std::to_string(mttID()));
    return *tournament_;
}

bool PopupTournament::HasStarted() {
    return Tournament().StartTime <= ServerInfo::Instance().ServerTimeNow();
}

bool PopupTournament::IsAtItsTable() const {
    const auto& table = HoldemDataManager::Instance();
    return MyInfo::Instance().IsInGame() && table.IsTournamentChannel() && table.MTT_ID == mttID;
}

bool PopupTournament::IsPlayingIt() const {
    return MyInfo::Instance().IsInGame() && HoldemTableManager::Instance().CheckTournamentGamePlay(mttID);
}

// True tells the caller to stop, since the popup is already hiding.
bool PopupTournament::CloseIfGone() {
    if (ChannelInfo::Instance().GetMTTInfo(mttID())) return false;
    Hide();
    return true;
}

void PopupTournament::TournamentEnd() {
    // The player is moved off the progress tab before that tab is withdrawn.
    if (tab == Tab::Progress) tab = Tab::DetailInfo;
    canShowProgress = false;
}

void PopupTournament::GetPlayerList(bool getRegUserList) {
    if (getRegUserList) return TournamentRegUserList::Instance().Send(mttID);
    // Remembers that the ranking and the tables were requested, so that OnUpdated does not ask
    // again on every channel change.
    isSendRankTableList_ = true;
    if (ChannelInfo::Instance().IsRegistered(mttID)) TournamentGetPlayerTID::Instance().Send(mttID);
    TournamentChipRankList::Instance().Send(mttID);
    TournamentTableList::Instance().Send(mttID);
}

void PopupTournament::OnTournamentMyInfoUpdated() {
    if (CloseIfGone()) return;
    // Goes before OnUpdated: once this has sent the ranking requests, the flag is set and
    // OnUpdated does not repeat them. Before the start, and for an IsOff tournament at any time,
    // only the registered players are requested.
    GetPlayerList(!HasStarted() || Tournament().IsOff);
    OnUpdated();
}

void PopupTournament::OnUpdated() {
    if (CloseIfGone()) return;
    if (Tournament().IsFinished()) canShowProgress = false;
    // Catches a start that passes while the popup is open: the first update after StartTime swaps
    // the registered players for the ranking, once.
    if (!isSendRankTableList_ && HasStarted() && !Tournament().IsOff) GetPlayerList(false);
    UpdateRegButton();
    OnUpdateRankInfoList();
}

void PopupTournament::UpdateRegButton() {
    // Playing overrides the state: the button reads CONFIRM, is enabled and never cancels, in step
    // with OnClickRegButton, which then just hides the popup.
    const bool isPlaying = IsPlayingIt();
    const RegButton button = RegButtonOf(Tournament());
    regLabel = isPlaying ? GetTranslationCommon("CONFIRM") : GetTranslationCommon(button.term);
    isRegEnabled = isPlaying || button.isEnabled;
    isRegCancel = !isPlaying && Tournament().State() == State::Cancel;
    regLabelColor = isRegCancel ? Text_Red : Text_Black;
}

void PopupTournament::OnUpdateRankInfoList() {
    const TournamentChannel& tournament = Tournament();
    const TournamentRankInfo& ranking = TournamentRankInfo::Instance();
    const bool isLaterPhase = tournament.MultiPhase > 1;
    // A later phase counts as ranked even before its own start. A rank of 0 shows as "-".
    const bool isRanked = (isLaterPhase || HasStarted()) && tournament.MttState != NetCommon::MTT_STATE::tournament_end;
    const int32_t rank = isRanked ? ranking.MyRank() : 0;
    myRank = rank > 0 ? QString::number(rank) : "-";
    leftPlayer = Format("/{0}", ranking.LiveCount);

    // At the table of a first phase the length of the ranking list is the total; in the lobby or a
    // later phase it is RegCnt. With 120 registered and 40 in the list, a phase 2 table shows 120.
    const bool countsRegistrations = isLaterPhase || MyInfo::Instance().Location() == CommonDefine::Location::Lobby;
    totalPlayer =
        Format(GetTranslationCommon(103), countsRegistrations ? tournament.RegCnt : ranking.RankInfoList.size());
}

void PopupTournament::OnClickRegButton() {
    if (IsPlayingIt()) return Hide();
    switch (Tournament().State()) {
        case State::Register:
        case State::Registering:
        case State::ReEntry: return ShowRegistrationForm(mttID);
        case State::Cancel: return CancelRegistration();
        case State::EarlyEnter:
        case State::InProgress:
            ShowLoading();
            return TournamentEnter::Instance().Send(mttID(), ChannelInfo::Instance().GetMTTReEntrySeq(mttID));
        case State::Enter:
            ShowLoading();
            // Raised before the request goes out, so that it is already set when the history
            // arrives.
            isClickEnterBtn = true;
            return TournamentUserHist::Instance().Send();
        default: return;
    }
}

void PopupTournament::CancelRegistration() {
    const MyTournamentInfo* registration = ChannelInfo::Instance().RegisteredTournamentInfo.Find(mttID);
    if (!registration) return;
    // An entry with a ticket goes straight to the form; one without must first fetch the refund
    // details.
    if (registration->TicketID != 0) return ShowRegistrationForm(mttID);
    // The form names what will be refunded, and only the server is sure how the entry was paid.
    ShowLoading();
    TournamentRegCancelPreInfo::Instance().Send(mttID);
}

}  // namespace Corvane

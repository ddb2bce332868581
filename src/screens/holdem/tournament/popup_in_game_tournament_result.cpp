/*
 * Fills the popup that closes a tournament for the user, then sees to the departure from the
 * table. Start copies the result out of the model, passes it through the Show methods for place,
 * prize, hands and players, and starts the countdowns. Whichever way the popup closes after that,
 * by timer, re-entry or a table switch, Leave runs once hiding has finished. It works with the ids
 * stored in Start, because the model may describe another table by then.
 */
#include "screens/holdem/tournament/popup_in_game_tournament_result.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/popups.h"
#include "data/server_info.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/table_on_screen.h"
#include "tables/table_focus.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;
using CommonDefine::Sound;
using DataPool::ChannelInfo;
using ResultPlayerInfo = TournamentResult::ResultPlayerInfo;

constexpr std::chrono::seconds kShowTime{60};
constexpr double kTimeOverNoticeTime = 5;
constexpr int kHandSize = 5;

QStringList CardPictures(const QStringList& cards) {
    QStringList pictures;
    for (int i = 0; i < kHandSize; ++i) {
        // There are five pictures whatever the input: two cards give two faces and three backs, an
        // empty list gives five backs, and cards after the fifth are left out.
        pictures.append(i < cards.size() ? CardManager::GetCardName(cards[i]) : CardManager::GetCardBack());
    }
    return pictures;
}

QVariantMap RowOf(const ResultPlayerInfo& player) {
    return {{"name", player.Name}, {"userKey", player.UserKey}, {"avatarID", ToNumber(player.AvatarID)}};
}

}  // namespace

void PopupInGameTournamentResult::Start() {
    // Returns before Leave is attached, so a popup without a result does not send a departure.
    if (!Model().TournamentResult) return Hide(true);
    const TournamentResult result = *Model().TournamentResult;
    TOURNAMENT::TournamentUserHist::Instance().Send();
    mttID_ = result.MTTID;
    tid_ = Model().TID;
    // This can be null, so the methods below test it before they use it.
    tournament_ = ChannelInfo::Instance().GetMTTInfo(Model().MTT_ID);
    OnHideFinished.Add(this, &PopupInGameTournamentResult::Leave);

    ShowPlace(result);
    ShowPrize(result);
    ShowHands(result);
    ShowPlayers(result);
    StartCountDowns(result.IsGetPrize());
}

void PopupInGameTournamentResult::ShowPlace(const TournamentResult& result) {
    const bool isAdvanced = result.IsAdvancedNextTournament();
    const bool isWinner = result.MyRank() == 1 && !isAdvanced;
    // The prize is looked at first: without one the outcome is Eliminated even at rank 1. A user
    // who advances to the next tournament counts as Prized, not Won.
    outcome = !result.IsGetPrize() ? Outcome::Eliminated : isWinner ? Outcome::Won : Outcome::Prized;
    PlaySound(!result.IsGetPrize() ? Sound::Dropout : isWinner ? Sound::Rank1st : Sound::Rank);

    // A place can still slip while others enter, and a first phase has none.
    const bool isFinal =
        (Model().IsMTTBlock() || result.IsGetPrize()) && !(tournament_ && tournament_->MultiPhase == 1);
    nick = DataPool::MyInfo::Instance().Nick();
    rank = isFinal ? QString::number(result.MyRank()) : "-";
    totalUserCnt = QString::number(result.TotalUserCnt);
    if (tournament_)
        title = ChannelInfo::Instance().GetMTTTitle(isAdvanced ? tournament_->NextMTTID : tournament_->MTTID);
}

void PopupInGameTournamentResult::ShowPrize(const TournamentResult& result) {
    // Advancing goes before a prize, so a result with both shows the next phase alone: after phase
    // 1 the text gets 2.
    if (result.IsAdvancedNextTournament()) {
        if (tournament_) nextTournament = Format(GetTranslationInGame(75), tournament_->MultiPhase + 1);
    } else if (result.IsGetPrize()) {
        prize = result.MyPrize();
        if (result.IsGetTicketPrize()) ShowPopupReceive(prize(), CommonDefine::RecvType::Ticket);
    }
}

void PopupInGameTournamentResult::ShowHands(const TournamentResult& result) {
    bestHand = result.BestHandRank;
    bestCards = CardPictures(result.BestHandCards);
    lastHand = Model().MyLastHandRank;
    lastCards = CardPictures(Model().MyLastHands);
}

void PopupInGameTournamentResult::ShowPlayers(const TournamentResult& result) {
    // The winner was not knocked out by anybody, so the row stays unset at rank 1.
    if (result.MyRank() != 1 && result.PlayerWhoE) eliMe = RowOf(*result.PlayerWhoE);
    dropByMeCount = Format(GetTranslationInGame(74), result.DropPlayerCnt);
    dropPlayers.SetItems(result.DropPlayerList, &ResultPlayerInfo::UserKey, RowOf);
}

void PopupInGameTournamentResult::StartCountDowns(bool isPrized) {
    const uint16_t taken = ChannelInfo::Instance().GetMTTReEntrySeq(mttID_);
    const bool allowsReEntries =
        tournament_ && tournament_->IsReEntryTournament() && tournament_->ReEntryLimit >= taken;
    // Without re-entries, or with a prize, a plain 60 second delay closes the popup. Otherwise
    // hideTimer counts the same 60 seconds, and both end in OnTimeOver.
    if (!allowsReEntries || Model().IsMTTBlock() || isPrized) {
        Invoke("TimeOver", ToSeconds(kShowTime), [this] { OnTimeOver(); });
        return;
    }
    hideTimer()->OnTimeOver.Add(this, &PopupInGameTournamentResult::OnTimeOver);
    hideTimer()->Set(DataPool::ServerInfo::Instance().ServerTimeNow() + kShowTime, true);

    // Stricter than the test above. With a limit of 2, two re-entries taken still get hideTimer
    // but no offer, and one taken gets both.
    offersReEntry = !tournament_->IsTournamentRegBlock() && tournament_->ReEntryLimit > taken;
    if (!offersReEntry) return;
    reEntryTimer()->OnTimeOver.Add(this, [this] { canReEnter = false; });
    // Runs to the end of registration and not to the popup's own end: when it is over, re-entry is
    // switched off while the popup stays.
    reEntryTimer()->Set(tournament_->RegEndTime, true);
}

void PopupInGameTournamentResult::OnTimeOver() {
    // The delay may run out after the user has closed the popup.
    if (!IsShown()) return;
    // With other tables open the popup goes without a word; at the last table a notice comes
    // first, and its callback hides the popup.
    if (Registry().TableCount() > 1) return Hide();
    ShowPopupOneButton(GetTranslationInGame(73), WhileAlive([this] { Hide(); }))->HideAfter(kTimeOverNoticeTime);
}

void PopupInGameTournamentResult::OnClickReEntry() {
    // Stored before Hide, so the choice is already in place when Leave runs.
    TableFocus::Current().ReEntry_MTTID = mttID_;
    Hide();
}

void PopupInGameTournamentResult::OnClickNextTournament() {
    ShowPopupWith("PopupEntranceAvailable", {{"targetEvent", mttID_}});
}

void PopupInGameTournamentResult::Leave() {
    // A table switch closes the popup too, and by then the model is another table's.
    if (Model().TID == tid_) {
        ShowLoading();
        Model().Winners.clear();
    }
    ChannelInfo::Instance().RegisteredTournamentInfo.Remove(mttID_);
    // Sent even after a table switch, and with the stored ids, so that it names the table that was
    // left and not the one now on screen.
    TOURNAMENT::TournamentLeave::Instance().Send(mttID_, tid_);
}

}  // namespace Corvane::Holdem

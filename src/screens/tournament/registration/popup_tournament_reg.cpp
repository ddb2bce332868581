/*
 * Registers, re-enters or cancels, as the tournament's state at opening decides. Start settles the
 * mode and sets up the payment choice; OnClickConfirm sends the matching request, passing entries
 * to a personal tournament through a caution first. The form hides without waiting for the reply.
 */
#include "screens/tournament/registration/popup_tournament_reg.h"

#include "data/channels/channel_info.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/preferences.h"
#include "protocol/messages/tournament.h"

namespace Corvane {
namespace {

using namespace CommonUtil;
using namespace DataPool;
using State = TournamentChannel::TournamentState;

/// A table stays in sight and in play while the request is under way.
void ShowLoadingInLobby() {
    if (!MyInfo::Instance().IsInGame()) ShowLoading();
}

/// A personal tournament has the player confirm who they are, once for all its phases.
void AfterCaution(const TournamentChannel& tournament, const Action& proceed) {
    const QString key = GetPlayerPrefsKey(Format("TournamentCaution_{0}", tournament.MultiGroup));
    if (!tournament.IsPersonal() || Preferences::Instance().HasKey(key)) return proceed();

    Popup* caution = GetPopup("PopupTournamentCaution", {{"labels", QStringList{MembershipInfo::Instance().Name}}});
    // The key is stored only on this button, so a caution left any other way comes back next time.
    caution->SetButtonAction(0, [caution, key, proceed] {
        Preferences::Instance().SetInt(key, 1);
        proceed();
        caution->Hide();
    });
    caution->Show();
}

}  // namespace

void PopupTournamentReg::Start() {
    info_ = ChannelInfo::Instance().GetMTTInfo(mttID());
    // With info_ null, OnClickConfirm does nothing either.
    if (!info_) return Hide();
    const State state = info_->State();
    const bool isReEntry = state == State::ReEntry;
    isCancel = state == State::Cancel;
    title = Format(GetTranslationOutGame(isReEntry  ? 38
                                         : isCancel ? 39
                                                    : 40),
                   GetTranslationTournamentTitle(info_->MTTTitle, info_->BuyIn));

    const int limit = info_->ReEntryLimit;
    // A limit of 3 with ReEntrySeq at 1 gives the note "2 / 3"; an unlimited tournament gets none.
    const bool countsReEntries = isReEntry && limit < CommonDefine::UnlimitedCount;
    // Must precede Offer, which works out canPay from it.
    payment()->isMoneyOpen = !info_->IsTicketOnly;
    payment()->Offer(info_, countsReEntries ? Format("{0} / {1}", limit - info_->ReEntrySeq, limit) : QString());

    const MyTournamentInfo* registration = ChannelInfo::Instance().RegisteredTournamentInfo.Find(mttID);
    // Has to follow Offer, which resets the choice to money. A cancellation shows the way the
    // registration was paid: a nonzero TicketID means by ticket.
    payment()->SetBuyInText(isCancel && registration ? registration->TicketID != 0 : info_->IsTicketOnly);
}

void PopupTournamentReg::OnClickConfirm() {
    if (!info_) return;
    if (isCancel) {
        ShowLoadingInLobby();
        TOURNAMENT::TournamentRegCancel::Instance().Send(mttID);
        return Hide();
    }
    const std::optional<int64_t> ticketID = payment()->TicketID();
    // The form stays open, with the ticket choice now greyed by TicketID.
    if (!ticketID) return;
    // With a negative rank and ReEntrySeq at 1, 2 is sent; otherwise 0.
    const uint16_t reEntrySeq = info_->MTTRank < 0 ? info_->ReEntrySeq + 1 : 0;
    // Captures copies instead of the form, which is hidden below while the caution may still await
    // its button.
    AfterCaution(*info_, [id = mttID(), ticketID, reEntrySeq] {
        ShowLoadingInLobby();
        TOURNAMENT::TournamentReg::Instance().Send(id, *ticketID, reEntrySeq);
    });
    Hide();
}

}  // namespace Corvane

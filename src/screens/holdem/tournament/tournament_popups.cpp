/*
 * Fills the popups that a tournament table shows between hands and carries out the player's
 * choice. The break popup puts the player into the add-on state, and that state in turn decides
 * whether the offer is visible. The chip popup serves both rebuy and add-on: the opener's flag
 * selects its texts, allowance, deadline and request. Deadlines run on timers that close the popup
 * by themselves.
 */
#include "screens/holdem/tournament/tournament_popups.h"

#include "data/channels/channel_info.h"
#include "data/server_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;
using GameDefine::PlayState;

constexpr std::chrono::seconds kRebuyTime{5};

struct OfferTerms {
    int title, question, note, button;
};
constexpr OfferTerms kRebuyTerms{139, 62, 64, 66};
constexpr OfferTerms kAddOnTerms{140, 63, 65, 67};

QString AllowanceText(uint32_t left, uint32_t total) {
    // A limited allowance reads as (1/3), one left of three; from UnlimitedCount upwards a single
    // word replaces the numbers.
    return total < CommonDefine::UnlimitedCount ? Format("({0}/{1})", left, total)
                                                : Format("({0})", GetTranslationCommon(116));
}

bool IsMoving() {
    return Model().GameState() == GameDefine::GameState::MoveTable;
}

}  // namespace

// ---- PopupInGameAddChip

void PopupInGameAddChip::Start() {
    const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(Model().MTT_ID);
    // Without the tournament's record there is neither a price nor an allowance to show, so the
    // popup closes at once.
    if (!tournament) return Hide();
    const OfferTerms& terms = isPopupRebuy ? kRebuyTerms : kAddOnTerms;
    const QString name = GetTranslationTournamentTitle(tournament->MTTTitle, tournament->BuyIn);
    labels = {GetTranslationInGame(terms.title), Format(GetTranslationInGame(terms.question), name),
              GetTranslationInGame(terms.note)};
    SetButtonLabel(1, GetTranslationInGame(terms.button));
    payment()->Offer(tournament);

    timer()->postFix = isPopupRebuy ? AllowanceText(tournament->RemainRebuyCnt(), tournament->RebuyCnt)
                                    : AllowanceText(tournament->RemainAddonCnt(), tournament->AddonCnt);
    timer()->OnTimeOver.Add(this, [this] { Hide(); });
    // A rebuy gets five seconds from the server's present time, while an add-on lasts as long as
    // the break itself.
    timer()->Set(isPopupRebuy ? DataPool::ServerInfo::Instance().ServerTimeNow() + kRebuyTime : Model().BreakEnd, true);
}

void PopupInGameAddChip::OnClickBuy() {
    const std::optional<int64_t> ticketID = payment()->TicketID();
    // With no ticket ID from the payment nothing is sent, and the popup stays open.
    if (!ticketID) return;
    ShowLoading();
    if (isPopupRebuy) {
        TOURNAMENT::TournamentRebuy::Instance().Send(Model().MTT_ID, *ticketID);
    } else {
        // Leaving the add-on state withdraws the offer, since both the table's button and the
        // break popup show it in that state alone.
        Model().SetMyPlayState(PlayState::None);
        TOURNAMENT::TournamentAddOn::Instance().Send(Model().MTT_ID, *ticketID);
    }
    Hide();
}

// ---- PopupInGameAddOnBreakTime

void PopupInGameAddOnBreakTime::Start() {
    if (IsMoving()) return Hide(true);
    HoldemDataManager& model = Model();
    // The state is set before the handler is added; the direct call below then brings offersAddOn
    // up to date.
    if (!model.IsGameOver() && model.IsActivateAddon()) model.SetMyPlayState(PlayState::AddOn);
    title = GetTranslationInGame(model.BreakTimeType == GameDefine::TmtBreakTimeType::Last_Addon ? 141 : 79);
    model.OnChangePlayState.Add(this, &PopupInGameAddOnBreakTime::OnChangePlayState);
    OnChangePlayState();
    timer()->OnTimeOver.Add(this, &PopupInGameAddOnBreakTime::OnTimeOver);
    timer()->Set(model.BreakEnd, true);
}

void PopupInGameAddOnBreakTime::OnChangePlayState() {
    offersAddOn = Model().MyPlayState() == PlayState::AddOn;
}

void PopupInGameAddOnBreakTime::OnTimeOver() {
    HoldemMain* scene = HoldemMain::Instance();
    // The scene may be gone when the time runs out, and a table that is moving needs no waiting
    // popup.
    if (scene && !IsMoving()) scene->ShowPopupWaitToMove(true);
    Hide();
}

// ---- PopupInGameHandForHand

void PopupInGameHandForHand::Start() {
    const bool isOut = type == PopupType::DropOut;
    const int message = isOut ? 71 : type == PopupType::Open ? 69 : 72;
    // Title 70 is for a player's own exit; a tournament observer gets the general title even for
    // DropOut.
    labels = {GetTranslationInGame(isOut && !Model().IsTournamentObserver ? 70 : 142), GetTranslationInGame(message)};
}

}  // namespace Corvane::Holdem

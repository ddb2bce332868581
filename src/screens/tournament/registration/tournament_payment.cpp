/*
 * Holds the choice between money and ticket for one tournament and turns it into the ticket ID a
 * request needs. Offer must come first, since it supplies the tournament that the other methods
 * read.
 */
#include "screens/tournament/registration/tournament_payment.h"

#include "data/catalog/product_manager.h"
#include "data/player/my_item_info.h"
#include "data/texts/money_text.h"
#include "foundation/terms.h"

namespace Corvane {

using namespace CommonUtil;
using DataPool::MyItemInfo;

void TournamentPayment::Offer(DataPool::TournamentPtr tournament, const QString& note) {
    tournament_ = std::move(tournament);
    note_ = note;
    // Counting comes before SetBuyInText, which derives canPay from isTicketOpen.
    CountTickets();
    SetBuyInText(false);
}

void TournamentPayment::CountTickets() {
    const int32_t item = tournament_->TicketItemID;
    const MyItemInfo& items = MyItemInfo::Instance();
    isTicketOpen = item > 0 && items.IsTicketOwned(item);
    ticketLabel =
        isTicketOpen ? Format(GetTranslationOutGame(36), items.GetTicketCount(item)) : GetTranslationOutGame(37);
}

void TournamentPayment::SetBuyInText(bool ticket) {
    if (!tournament_) return;
    isTicket = ticket;
    canPay = ticket ? isTicketOpen() : isMoneyOpen();
    buyIn = ticket ? GetTranslationCommon("TICKET") : GetTranslationInGame(68);
    const QString price = ticket ? ProductManager::Instance().GetTicketName(tournament_->TicketItemID, 0)
                                 : ConvertChipToString(tournament_->BuyIn);
    // A price of "50" with the note "2 / 3" reads "50 (2 / 3)".
    buyInMsg = note_.isEmpty() ? price : Format("{0} ({1})", price, note_);
}

std::optional<int64_t> TournamentPayment::TicketID() {
    if (!isTicket) return 0;
    // An ID of 0 means no usable ticket is left. The recount renews the label and isTicketOpen but
    // not canPay, so that is cleared separately.
    if (const int64_t id = MyItemInfo::Instance().GetTicketID(tournament_->TicketItemID)) return id;
    CountTickets();
    canPay = false;
    return std::nullopt;
}

}  // namespace Corvane

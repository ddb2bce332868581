#pragma once

#include "data/channels/tournament_channel.h"
#include "engine/component.h"

namespace Corvane {

/// The choice between money and a ticket, with the price of each: for an entry, a rebuy or an add-on.
class TournamentPayment : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isTicket)
    /// A choice that is not open is greyed, and ignores taps.
    CORVANE_PROPERTY(bool, isMoneyOpen, true)
    CORVANE_PROPERTY(bool, isTicketOpen)
    /// The chosen way is open.
    CORVANE_PROPERTY(bool, canPay)
    CORVANE_PROPERTY(QString, ticketLabel)
    /// What is paid, and how much or which ticket.
    CORVANE_PROPERTY(QString, buyIn)
    CORVANE_PROPERTY(QString, buyInMsg)

public:
    /// Starts with the money chosen. A note follows the price.
    void Offer(DataPool::TournamentPtr tournament, const QString& note = {});
    Q_INVOKABLE void SetBuyInText(bool ticket);

    /// What the request names: the ticket that expires first, or 0 for money. Nothing when the chosen ticket has
    /// expired in the meantime, which also greys that choice.
    std::optional<int64_t> TicketID();

private:
    void CountTickets();

    DataPool::TournamentPtr tournament_;
    QString note_;
};

}  // namespace Corvane

#pragma once

#include "engine/component.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The player's unused tickets, a row for each kind and expiry. A row leads to the tournaments that its ticket opens.
class TicketListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void OnClickTicket(int itemID);

private:
    void OnEnable() override;
    void OnUpdateTicketItemList();
};

}  // namespace Corvane

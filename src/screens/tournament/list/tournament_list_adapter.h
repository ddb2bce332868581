#pragma once

#include "data/channels/tournament_channel.h"
#include "engine/component.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// Fills the model of a TournamentRows.
void SetTournamentRows(KeyedListModel& model, const DataPool::TournamentChannelList& tournaments);

/// The list of the entrance popup: the tournaments that a ticket can enter, or the other phases of a tournament.
/// Once it has rows it only loses some, so that nothing moves in under the player's finger.
class TournamentListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class GetDataType { Ticket, QualifyngSchedule, TargetEvent };
    Q_ENUM(GetDataType)

    // Set before it starts.
    CORVANE_PROPERTY(Corvane::TournamentListAdapter::GetDataType, type)
    CORVANE_PROPERTY(int, ticketItemID)
    CORVANE_PROPERTY(uint, mttID)

    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void OnClickTournament(uint id);

private:
    void Start() override;
    void Refresh();

    DataPool::TournamentChannelList data_;
};

}  // namespace Corvane

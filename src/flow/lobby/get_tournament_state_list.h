#pragma once

#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Asks for the states of tournaments, a long list in batches. SequenceLobby applies the replies.
class GetTournamentStateList : public VantorSingletonMono<GetTournamentStateList> {
public:
    static constexpr size_t MaxSend = 50;

    /// Refreshes all tournaments of the day, unless that is under way. False when there is none to ask for.
    bool Send();
    void Send(const std::vector<uint32_t>& mttIDs);
    void Send(uint32_t mttID);

    /// Gives up the batches that are still to go, so that the next Send starts afresh.
    void EndRun();

private:
    void Awake() override;
    void OnTournamentStateList();
    void Next();

    /// Those of the run that have not been asked for yet.
    std::vector<uint32_t> remaining_;
};

}  // namespace Corvane

#pragma once

#include "devtools/load_test/holdem_test.h"
#include "engine/single_instance.h"

namespace Corvane::LOCALTEST {

enum class ChannelKind { Ring, Omaha, SitGo, MTT, AnteRing };

/// Keeps the simulated clients alive, and holds the panel's selections. A client reads those at the moment that it
/// acts, so one change steers them all.
class LoadTest : public SingleInstance<LoadTest> {
public:
    LoadTest();

    /// The client lives as long as the process.
    GameTest& CreateClient() { return *clients_.emplace_back(std::make_unique<HoldemTest>()); }

    bool IsSitGoChannel() const { return channelKind == ChannelKind::SitGo; }
    bool IsMTTChannel() const { return channelKind == ChannelKind::MTT; }
    /// Nobody picks a seat or buys in again at such tables.
    bool SeatsItsPlayers() const { return IsSitGoChannel() || IsMTTChannel(); }

    uint32_t ChannelID = 0;
    ChannelKind channelKind = ChannelKind::Ring;
    int32_t MaxPlayer = 6;
    /// What the automatic players choose from; never empty.
    std::vector<NetEvent::CTOS> BetSelection{NetEvent::CTOS::C_BET_CHECK};
    QString MTT_ID;

    /// Something that the panel counts has changed in a client.
    Event<> OnClientChanged;

private:
    std::vector<std::unique_ptr<GameTest>> clients_;
};

}  // namespace Corvane::LOCALTEST

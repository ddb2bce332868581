#pragma once

#include "data/channels/tournament_channel.h"
#include "engine/component.h"

namespace Corvane {

class PopupTournament;

/// Base of whatever stands inside PopupTournament and shows something of its tournament.
class TournamentTab : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    PopupTournament& Owner() const;
    const DataPool::TournamentChannel& Tournament() const;

    /// At a table of this tournament these two are the table's; elsewhere they go by the clock.
    uint16_t BlindLevel() const;
    int64_t BigBlind() const;
    /// "5,000 (100BB)".
    QString StartChipText() const;

    static bool IsInLobby();
    static QString ChipText(int64_t chips);
    /// "(12.5BB)", or "(-)" when the big blind is not known.
    static QString BigBlindsText(int64_t chips, int64_t bigBlind);
};

/// A caption that is worded differently for chip and for gold tournaments.
class PopupTournamentChipType : public TournamentTab {
    Q_OBJECT
    QML_ELEMENT

    // Numbers of common terms, set where it is placed.
    CORVANE_PROPERTY(int, chipTransKey)
    CORVANE_PROPERTY(int, goldTransKey)
    CORVANE_PROPERTY(QString, text)

private:
    void Start() override;
};

}  // namespace Corvane
